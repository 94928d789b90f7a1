// The main window's controls at their design geometry (twips) and design properties.
#include <QColor>

#include "core/builtinfilters.h"
#include "mainwin/form1.h"

namespace quor {

namespace {
// The full-width letters belong to the font's Japanese name; ASCII letters in their place would
// spell a different name.
const QString kUiFont = QStringLiteral("ＭＳ Ｐゴシック");
}

// Geometry is left, top, width, height in twips, 1440 to the inch: at 96 dpi 15 twips make a
// pixel, so the client area of 8880 by 7950 is 592 by 530 pixels. Form_Resize later replaces many
// of these values.
void Form1::createControls() {
  setBackColor(QColor(192, 192, 192));
  setDesignClientSize(8880, 7950);

  Combo2.create(*this, 4650, 30, 1995, 300, forms::vbComboDropdown);
  Combo1.create(*this, 2370, 420, 2355, 300, forms::vbComboDropdownList);
  // Items go in in the table's order, so moving a row of builtInFilters() moves its entry in the
  // box.
  for (const BuiltInFilter& filter : builtInFilters())
    Combo1.AddItem(QString::fromUtf8(filter.caption));

  TV.create(*this, 60, 780, 4125, 1335);
  // The tree gets the list's address, so ImageList2 must outlive its use there.
  TV.setImageList(&ImageList2);
  TV.setFont(kUiFont, 9);
  TV.setToolTipText(QStringLiteral("ディレクトリリストです、ディレクトリを選択します"));

  File1.create(*this, 4740, 390, 1635, 1080);
  File1.setFont(kUiFont, 8.25, true);

  Bytes.create(*this, 4770, 1470, 90, 180, QStringLiteral("0"));
  Bytes.setAutoSize(true);
  Info.create(*this, 6420, 1230, 1635, 405);
  Info.setBackColor(QColor(255, 255, 0));
  Info.setWordWrap(true);
  // The size label rests on the information label's top edge; it stays in front, so a face
  // taller than the design font never hides the lower part of the size.
  Bytes.ZOrder(0);

  Bar.create(*this, 2910, 1620, 105, 135);
  Bar.setBackColor(QColor(64, 64, 64));
  Bar.setMousePointer(forms::vbSizeNS);
  Bar.setBorderStyle(0);

  // BP is the window through which the picture is seen. MP is its child, and the scroll bars shift
  // MP to negative offsets: a TS value of 300 puts MP's top at -300.
  BP.create(*this, 30, 1800, 6675, 4065);
  BP.setBackColor(QColor(128, 128, 128));
  MP.create(BP, 0, 30, 120, 120);
  MP.setBackColor(QColor(255, 255, 255));
  MP.setScaleMode(forms::vbPixels);
  MP.setAutoSize(true);
  MP.setBorderStyle(0);

  // The last argument goes with the bar's shape: true for the upright one, false for the flat one.
  TS.create(*this, 6720, 1770, 225, 4065, true);
  YS.create(*this, 60, 5820, 6615, 225, false);
  RT.create(*this, 4500, 1620, 975, 1365);

  WB1.create(*this, 60, 6150, 6165, 285, false);
  createMediaPanel();
  // The strip that follows the mouse during a splitter drag: Bar_MouseDown shows it and
  // Bar_MouseUp hides it again.
  Tmp.create(*this, 0, 1800, 6975, 90, false);
  Tmp.setBackColor(QColor(0, 0, 255));
  Tmp.setBorderStyle(0);

  createHiddenControls();
  STB.create(*this, 240);
}

// MCC comes first because the other controls here are its children, placed relative to its corner.
void Form1::createMediaPanel() {
  MCC.create(*this, 7770, 2580, 7365, 3525, false);
  MCC.setBackColor(QColor(192, 192, 192));
  Label1.create(MCC, 60, 30, 1530, 180, QStringLiteral("メディアコントロール"));
  NoeP.create(MCC, 1710, 30, 2580, 360);
  Command4.create(MCC, 120, 360, 675, 300, QStringLiteral("再生"));
  Command5.create(MCC, 120, 690, 675, 300, QStringLiteral("停止"));
  Command5.setEnabled(false);
  Command8.create(MCC, 810, 690, 885, 300, QStringLiteral("初期化"));
  Check1.create(MCC, 840, 390, 825, 255, QStringLiteral("repeat"));
  Label2.create(MCC, 840, 420, 780, 180);
  Label2.setAutoSize(true);
  OPM.create(MCC, 1770, 450, 60, 60);
  OPM.setAutoSize(true);
}

// Unseen controls still carry state: Dir1 holds the current folder that the folder commands act
// on, and Form_Resize derives the visible lists' sizes from Dir1 and Drive1.
void Form1::createHiddenControls() {
  Drive1.create(*this, 0, 420, 2295, 300, false);
  Dir1.create(*this, 30, 750, 4605, 870, false);
  Dir1.setFont(kUiFont, 8.25);
  Dir2.create(*this, 0, 0, 1200, 900, false);
  File2.create(*this, 0, 0, 1200, 900, false);
  File2.setPattern(QStringLiteral("*.spi"));
  // Plug-in files marked hidden or system are to be listed as well.
  File2.setHidden(true);
  File2.setSystem(true);
  File3.create(*this, 0, 0, 1200, 900, false);
  List1.create(*this, 0, 0, 1200, 900, false, false);
  List2.create(*this, 0, 0, 1200, 900, true, false);
  nICO.create(*this, 0, 0, 480, 480, false);
  MMC.create(*this, 6450, 420, 3540, 315, false);
  TB.create(*this, 0, 0, 8880, 420);
  Timer1.setInterval(1000);
}

}  // namespace quor
