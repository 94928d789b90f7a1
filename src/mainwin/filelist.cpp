// The file list: selecting a file and the status line.
#include "core/preview.h"
#include "core/sizetext.h"
#include "mainwin/form1.h"
#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"

namespace quor {

QString Form1::composeSelFile() const {
  QString path = File1.Path();
  // A drive root already ends in "\", other folders may not: "c:\" and "c:\pics" give "c:\a.txt"
  // and "c:\pics\a.txt".
  if (!path.endsWith(u'\\')) path += u'\\';
  return path + File1.FileName();
}

void Form1::setStatusFileForm() {
  STB.setSimpleText(shared.SelFile + QStringLiteral("   ") + File1.Path() + QStringLiteral("内") +
                    QString::number(File1.ListCount()) + QStringLiteral("のファイル"));
}

void Form1::setStatusObjectForm() {
  STB.setSimpleText(shared.SelFile + QStringLiteral("   ") + File1.Path() + QStringLiteral("内") +
                    QString::number(File1.ListCount()) + QStringLiteral("のオブジェクト"));
}

void Form1::File1_Click() {
  // While NoFileClick is set, a selection change leaves SelFile, the status line and the preview
  // as they were.
  if (shared.NoFileClick) return;
  shared.SelFile = composeSelFile();
  // A size that cannot be read must not stop the preview, so a failure here is skipped and
  // ViewFile still runs.
  lang::skipOnFailure([&] {
    if (os::fileExists(shared.SelFile) && File1.ListIndex() >= 0) {
      Bytes.setCaption(FSize(os::fileLength(shared.SelFile)));
      setStatusFileForm();
    }
  });
  ViewFile(*this);
}

}  // namespace quor

namespace quor {

void Form1::File1_GotFocus() {
  shared.SelFile = composeSelFile();
  setStatusObjectForm();
}

void Form1::File1_KeyDown(int& keyCode, int) {
  if (keyCode != forms::vbKeyReturn && keyCode != forms::vbKeyUp && keyCode != forms::vbKeyDown)
    return;
  shared.SelFile = composeSelFile();
  setStatusObjectForm();
  const int index = Combo1.ListIndex();
  // With filters 9 to 13 a key updates the path and status line but starts no preview; a click
  // still calls ViewFile.
  if (index < 9 || index > 13) ViewFile(*this);
}

}  // namespace quor
