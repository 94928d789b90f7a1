// File lists: every file of the current folder, or the file list as it shows, written one full
// path a line to a text or playlist file.
#include "mainwin/failures.h"
#include "mainwin/form1.h"
#include "platform/lang/error.h"
#include "platform/os/codec.h"
#include "platform/os/files.h"

namespace quor {

namespace {

// The export's name from its save dialog; empty when cancelled or refused.
QString chooseListFile(forms::CommonDialog& dialog, const QString& title) {
  dialog.Filter = QStringLiteral("テキストファイル(*.txt)|*.txt|オーディオリスト(*.m3u)|*.m3u");
  dialog.FileName.clear();
  dialog.ShowSave();
  if (!dialog.lastAccepted() || dialog.FileName.isEmpty()) return QString();
  return confirmReplace(dialog.FileName, title) ? dialog.FileName : QString();
}

// A line of the list must find its file again: a name holding a line end would split it,
// and one whose bytes are not text (kept as escapes) would be written as other bytes.
bool fitsOneLine(const QString& path) {
  return !path.contains(u'\r') && !path.contains(u'\n') && QStringView(path).isValidUtf16();
}

void reportLeftOut(int count, const QString& title) {
  forms::MsgBox(QString::number(count) +
                    QStringLiteral("個のファイルは、名前に改行か文字として読めないバイトを含むため"
                                   "リストに書き出しませんでした"),
                forms::vbInformation, title);
}

QStringList entriesOf(const forms::FileListBox& list) {
  QStringList names;
  names.reserve(list.ListCount());
  for (int i = 0; i < list.ListCount(); ++i) names << list.List(i);
  return names;
}

}  // namespace

void Form1::writeFileList(const forms::FileListBox& (Form1::*listed)()) {
  const QString& title = shared.AppTitle;
  QString target;
  try {
    target = chooseListFile(ComD, title);
    if (target.isEmpty()) return;
    const forms::FileListBox& list = (this->*listed)();
    const QStringList names = entriesOf(list);
    const QString prefix = PlusEn(list.Path());
    QString text;
    text.reserve(names.size() * (prefix.size() + 16));
    int leftOut = 0;
    for (const QString& name : names) {
      const QString path = prefix + name;
      if (!fitsOneLine(path)) {
        ++leftOut;
        continue;
      }
      text += path + QStringLiteral("\r\n");
    }
    os::writeFileAtomic(target, os::encodeFileText(text));
    if (leftOut > 0) reportLeftOut(leftOut, title);
  } catch (const lang::Error& e) {
    reportFailure(target + QStringLiteral("にファイルリストを書き込めませんでした"), e, title);
  }
}

// Every file of the file list's folder, hidden and system ones included, whatever its filter.
const forms::FileListBox& Form1::allFilesOfFolder() {
  File2.setPattern(QStringLiteral("*"));
  File2.setPath(File1.Path());
  return File2;
}

const forms::FileListBox& Form1::shownFiles() { return File1; }

void Form1::DirFL_Click() { writeFileList(&Form1::allFilesOfFolder); }

void Form1::NowFlistToFL_Click() { writeFileList(&Form1::shownFiles); }

}  // namespace quor
