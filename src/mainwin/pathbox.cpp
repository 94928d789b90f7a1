// Going to a place by its path: the path box, the path input command and the open command.
#include "core/navigation.h"
#include "mainwin/form1.h"
#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "platform/os/paths.h"

namespace quor {

namespace {

// Attributes of the entry of a path, -1 when there is none. A drive that is missing or not
// ready, and a text that is no drive path, pass their failure on.
int entryAttributes(const QString& path) { return os::hostAttributes(os::toHostPath(path)); }

bool isFolder(int attributes) { return attributes >= 0 && (attributes & os::attrDirectory); }

// Whether a path names an existing folder. A text that is no drive path ("foo") names none;
// a drive that is missing or not ready passes its failure on.
bool namesFolder(const QString& path) {
  try {
    return isFolder(entryAttributes(path));
  } catch (const lang::Error& error) {
    if (error.number() == lang::errPathNotFound) return false;
    throw;
  }
}

}  // namespace

void Form1::Combo2_Click() { openPathBoxText(Combo2.Text()); }

void Form1::Combo2_KeyDown(int& keyCode, int) {
  if (keyCode == forms::vbKeyReturn) Combo2_Click();
}

void Form1::openPathBoxText(const QString& text) {
  const QString caption = shared.AppTitle + QStringLiteral(" - PathDirectInput");
  QString opening = text;
  try {
    if (text == u"..") {
      QString parent = Dir1.Path();
      if (parent.size() == 3) return;  // a drive root has no parent
      while (!parent.isEmpty() && !parent.endsWith(u'\\')) parent.chop(1);
      opening = parent;
      Dir2.setPath(parent);
      GoPath(*this, parent);
      return;
    }
    const int attributes = entryAttributes(text);
    if (isFolder(attributes)) {
      Dir2.setPath(text);
      GoPath(*this, text);
    } else if (attributes >= 0 && !(attributes & (os::attrHidden | os::attrSystem))) {
      openPathBoxFile(text);
    } else {
      forms::MsgBox(text + QStringLiteral("は存在しません"), forms::vbOKOnly, caption);
    }
  } catch (const lang::Error& error) {
    reportPathFailure(opening, error.number(), caption);
  }
}

void Form1::openPathBoxFile(const QString& path) {
  const QString name = PathTail(path);
  Dir2.setPath(path.left(path.size() - name.size()));
  GoPath(*this, path);
  int found = -1;
  for (int i = 0; i < File1.ListCount() && found < 0; ++i)
    if (File1.List(i) == name) found = i;
  File1.setListIndex(found);
}

void Form1::reportPathFailure(const QString& path, int number, const QString& caption) {
  switch (number) {
    case lang::errFileNotFound:
    case lang::errPathNotFound:
      forms::MsgBox(path + QStringLiteral("は存在しません"), forms::vbOKOnly, caption);
      break;
    case lang::errDeviceUnavailable:
    case lang::errDiskNotReady:
      forms::MsgBox(path + QStringLiteral("は利用出来ない状況にあります"), forms::vbOKOnly,
                    caption);
      break;
    default: break;
  }
}

void Form1::directdir_Click() { PathIn(); }

void Form1::PathIn() {
  QString answer =
      forms::InputBox(QStringLiteral("パスを入力してください\r\n例：'C:\\windows\\system\\'"),
                      QStringLiteral("Quor"));
  if (answer.isEmpty()) return;
  try {
    if (!answer.endsWith(u'\\')) answer += u'\\';
    if (!namesFolder(answer)) {
      forms::MsgBox(QStringLiteral("エラー　パスが見つかりません"), forms::vbOKOnly,
                    shared.AppTitle);
      return;
    }
    // Only the folder commands' current folder changes; the views keep what they show.
    Drive1.setDrive(answer.left(3));
    Dir1.setPath(answer);
  } catch (const lang::Error&) {
  }
}

void Form1::Openfile_Click() {
  shared.NoFileClick = true;
  PR.Filter = Combo1.Text() + u'|' + File1.Pattern();
  PR.Flags = forms::cdlOFNHideReadOnly;
  PR.DialogTitle = QStringLiteral("開く");
  lang::skipOnFailure([&] { PR.ShowOpen(); });
  if (PR.lastAccepted() && !PR.FileName.isEmpty()) {
    lang::skipOnFailure([&] { showOpenedFile(PR.FileName, PR.FileTitle); });
  }
  shared.NoFileClick = false;
}

void Form1::showOpenedFile(const QString& path, const QString& title) {
  shared.SelFile = path;
  GoPath(*this, path.left(path.size() - title.size()));
  const QString wanted = title.toUpper();
  for (int i = 0; i < File1.ListCount(); ++i) {
    if (File1.List(i).toUpper() != wanted) continue;
    File1.setListIndex(i);  // the click handler waits while NoFileClick is on
    shared.NoFileClick = false;
    File1_Click();
    return;
  }
}

}  // namespace quor
