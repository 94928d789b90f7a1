// Printing what the preview shows: the picture at its own size, or the text (the selection
// when there is one).
#include "mainwin/failures.h"
#include "mainwin/form1.h"
#include "platform/forms/printer.h"
#include "platform/lang/error.h"

namespace quor {

void Form1::pri_Click() { PrintF(); }

void Form1::PrintF() {
  const QString& title = shared.AppTitle;
  // Failures used to pass unseen; a print that fails now says so.
  try {
    if (BP.Visible()) {
      PR.ShowPrinter();
      if (!PR.lastAccepted()) return;
      const gdi::Picture& picture = MP.Picture();
      if (MP.Visible() && !picture.isNull() && picture.pixelSize().width() > 0 &&
          picture.pixelSize().height() > 0)
        forms::Printer::printPicture(picture);
    } else if (RT.Visible()) {
      PR.Flags = forms::cdlPDReturnDC | forms::cdlPDNoPageNums;
      if (RT.SelLength() > 0) PR.Flags |= forms::cdlPDSelection;
      PR.ShowPrinter();
      if (!PR.lastAccepted()) return;
      RT.SelPrint(forms::Printer::engine());
    } else {
      forms::MsgBox(QStringLiteral("error そのタイプは、印刷コマンドの実行はできません"),
                    forms::vbOKOnly, title);
    }
  } catch (const lang::Error& e) {
    reportFailure(QStringLiteral("印刷できませんでした"), e, title);
  }
}

}  // namespace quor
