// Folder commands: a new folder in the current folder, copying and deleting the current folder.
#include "mainwin/failures.h"
#include "mainwin/form1.h"
#include "platform/lang/error.h"
#include "platform/lang/events.h"
#include "platform/os/appfolder.h"
#include "platform/os/fileinfo.h"
#include "platform/os/files.h"

namespace quor {

namespace {

const os::Yield kRepaint = [] { lang::DoEvents(); };

// A folder name joined into a path must stay one name in the current folder: "v1..2" is
// one, ".." is the parent.
bool isSingleFolderName(const QString& name) {
  if (name.trimmed().isEmpty()) return false;
  if (name.contains(u'\\') || name.contains(u'/')) return false;
  return name != u"." && name != u"..";
}

// A folder as the runtime's folder listing sees it: hidden folders are not seen.
bool listedFolderExists(const QString& path) {
  try {
    return !os::Dir(path, os::attrDirectory).empty();
  } catch (const lang::Error&) {
    return false;
  }
}

bool isDriveRoot(const QString& path) { return path.size() <= 3 && path.endsWith(u'\\'); }

// Folders a copy left out, a few by name: the user must not take the copy for a whole one.
QString notCopiedText(const QStringList& folders) {
  constexpr int kNamed = 10;
  QString text = QStringLiteral(
      "次のフォルダは別のドライブまたはファイルシステムなので、"
      "コピーしませんでした");
  for (int i = 0; i < folders.size() && i < kNamed; ++i)
    text += QStringLiteral("\r\n") + folders[i];
  if (folders.size() > kNamed)
    text += QStringLiteral("\r\nほか") + QString::number(folders.size() - kNamed) +
            QStringLiteral("個");
  return text;
}

// The question before the delete says what goes: a link goes alone.
QString deleteQuestion(const QString& folder) {
  if (os::isLink(folder))
    return folder + QStringLiteral(
                        "はリンクです。リンクだけを削除します"
                        "（リンク先のフォルダとその中のファイルは削除しません）\r\n"
                        "よろしいですか？");
  return folder + QStringLiteral(
                      "とその中のすべてのファイルとフォルダを削除します\r\n"
                      "よろしいですか？");
}

}  // namespace

void Form1::makedir_Click() {
  const QString& title = shared.AppTitle;
  const QString name = forms::InputBox(QStringLiteral("新しいフォルダ名を入力してください"),
                                       QStringLiteral("フォルダの作成"));
  if (name.isEmpty()) return;
  if (!isSingleFolderName(name)) {
    forms::MsgBox(
        QStringLiteral("「") + name +
            QStringLiteral("」はフォルダ名に使えません\r\n"
                           "（\\ と / を含まない、. と .. 以外の名前を入力してください）"),
        forms::vbExclamation, title);
    return;
  }
  const QString path = PlusEn(Dir1.Path()) + name;
  if (listedFolderExists(path) || os::fileExists(path)) {
    forms::MsgBox(path + QStringLiteral("はすでに存在しています"), forms::vbOKOnly, title);
    return;
  }
  try {
    os::makeFolder(path);
  } catch (const lang::Error& e) {
    reportFailure(path + QStringLiteral("を作成できませんでした"), e, title);
    return;
  }
  lang::skipOnFailure([&] { Dir1.Refresh(); });
}

void Form1::XCopy_Click() {
  const QString& title = shared.AppTitle;
  QString source = PlusEn(Dir1.Path());
  QString target =
      PlusEn(forms::InputBox(QStringLiteral("コピー先のパスを入力してください。もし存在しなければそ"
                                            "のフォルダを作成することも出来ます"),
                             title, Dir1.Path()));
  // Refused before any folder is made: a copy into its own tree would never end.
  if (target.size() > 1 && os::isInsideFolder(target, source)) {
    forms::MsgBox(target + QStringLiteral("はコピー元の") + source +
                      QStringLiteral("の中にあるため、コピーできません"),
                  forms::vbExclamation, title);
    return;
  }
  for (int p = 4; p <= target.size(); ++p) {
    if (target[p - 1] != u'\\') continue;
    const QString folder = target.left(p - 1);
    // A hidden folder that is there counts too: creating it again could only fail.
    if (os::folderExists(folder)) continue;
    if (forms::MsgBox(folder + QStringLiteral("は存在しません作成しますか？"), forms::vbYesNo,
                      title) != forms::vbYes) {
      forms::MsgBox(QStringLiteral("処理を取り消しました"), forms::vbOKOnly, title);
      return;
    }
    try {
      os::makeFolder(folder);
    } catch (const lang::Error& e) {
      reportFailure(folder + QStringLiteral("を作成できませんでした"), e, title);
      return;
    }
  }
  if (target.size() != 3) target.chop(1);
  if (source.size() != 3) source.chop(1);
  const int overwrite = forms::MsgBox(
      QStringLiteral("もし同じファイル及びフォルダがあった場合上書きしますか？（はい＝上書き許可 "
                     "いいえ＝上書きしない\u3000キャンセル＝処理の取り消し）"),
      forms::vbYesNoCancel, title);
  if (overwrite == forms::vbCancel) return;
  try {
    const os::WalkReport report =
        os::copyFolder(source, target, overwrite == forms::vbYes, kRepaint);
    if (!report.notEntered.isEmpty())
      forms::MsgBox(notCopiedText(report.notEntered), forms::vbExclamation, title);
  } catch (const lang::Error& e) {
    reportFailure(
        source + QStringLiteral("を") + target + QStringLiteral("にコピーできませんでした"), e,
        title);
  }
}

void Form1::MoveFolder_Click() {
  const QString& title = shared.AppTitle;
  const QString current = Dir1.Path();
  if (isDriveRoot(current)) {
    forms::MsgBox(current + QStringLiteral("はドライブのルートフォルダなので削除できません"),
                  forms::vbExclamation, title);
    return;
  }
  QString folder = current;
  if (folder.endsWith(u'\\')) folder.chop(1);
  if (os::isInsideFolder(os::AppPath(), folder)) {
    forms::MsgBox(folder + QStringLiteral("にはQuorのプログラムフォルダがあるので削除できません"),
                  forms::vbExclamation, title);
    return;
  }
  // The current folder may not be the one the tree shows: the question names it in full.
  if (forms::MsgBox(deleteQuestion(folder), forms::vbYesNo | forms::vbDefaultButton2, title) !=
      forms::vbYes)
    return;
  try {
    os::deleteFolderForced(folder, kRepaint);
  } catch (const os::FolderBoundError& e) {
    forms::MsgBox(folder + QStringLiteral("の中に別のドライブまたはファイルシステム（") + e.path() +
                      QStringLiteral("）があるので削除できません\r\n何も削除していません"),
                  forms::vbExclamation, title);
  } catch (const lang::Error& e) {
    reportFailure(folder + QStringLiteral("を削除できませんでした"), e, title);
  }
}

}  // namespace quor
