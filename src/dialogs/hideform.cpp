// The search tool's window: its design, layout and the handlers around the search.
#include "dialogs/hideform.h"

#include <QStyle>

#include "core/mainform.h"
#include "core/preview.h"
#include "platform/forms/prompter.h"
#include "platform/lang/error.h"
#include "platform/lang/events.h"
#include "platform/os/curdir.h"
#include "platform/os/fileinfo.h"
#include "platform/os/launch.h"
#include "platform/os/paths.h"

namespace quor {

namespace {
const QString kNotSelected = QStringLiteral("選択されていません");
}

HideForm::HideForm(MainForm& main) : main_(main) {
  setCaption(QStringLiteral("フォルダ/ファイル検索ﾂｰﾙ"));
  setBorderStyle(forms::bsSizableToolWindow);
  setIcon(window()->style()->standardIcon(QStyle::SP_FileDialogContentsView));
  setDesignClientSize(8550, 8085);
  createControls();
  wireEvents();
  // The folder is set after the wiring, so Dir1_Change() is already in place. A folder that cannot
  // be shown leaves the list as it was created.
  lang::skipOnFailure([&] { Dir1.setPath(os::processCurrentFolder()); });
}

void HideForm::createControls() {
  Drive1.create(*this, 120, 90, 2205, 300);
  Dir1.create(*this, 120, 420, 2205, 1980);
  Command1.create(*this, 2400, 90, 1425, 315, QStringLiteral("検索開始"));
  Command1.setDefault(true);
  Frame1.create(*this, 2370, 480, 1365, 1065, QStringLiteral("検索対象"));
  Option1.create(Frame1, 90, 240, 1215, 195, QStringLiteral("ディレクトリ"));
  Option2.create(Frame1, 90, 480, 1035, 225, QStringLiteral("ファイル"));
  Option3.create(Frame1, 90, 750, 1065, 195, QStringLiteral("両方"));
  // One option of each frame is on from the start, so a search always has a target and a sort
  // order.
  Option1.setValue(true);
  Frame2.create(*this, 3780, 480, 1695, 1095, QStringLiteral("ソート"));
  Option4.create(Frame2, 120, 210, 1455, 225, QStringLiteral("名前"));
  Option5.create(Frame2, 90, 480, 1545, 255, QStringLiteral("Ｄ＞Ｆ"));
  Option6.create(Frame2, 90, 750, 1455, 255, QStringLiteral("Ｆ＞Ｄ"));
  Option4.setValue(true);
  Check1.create(*this, 2400, 1590, 1935, 225, QStringLiteral("下層ディレクトリ検索"));
  Check2.create(*this, 2400, 1830, 2775, 255, QStringLiteral("高速処理(リストボックスを隠す)"));
  Check2.setEnabled(false);
  Label1.create(*this, 2400, 2130, 2775, 255);
  Mes.create(*this, 120, 2430, 9315, 255);
  Label3.create(Mes, 0, 0, 9210, 180);
  List1.create(*this, 120, 2730, 9345, 3300);
  SorList.create(*this, 7440, 6510, 1545, 3480, true, false);
  Text1.create(*this, 150, 6060, 9345, 270);
  Command2.create(*this, 120, 6360, 975, 345, QStringLiteral("反映"));
  Label2.create(*this, 1080, 6450, 540, 180, QStringLiteral("出力先"));
  Combo1.create(*this, 1710, 6390, 1965, 300, forms::vbComboDropdownList);
  // Command2_Click() decides by these positions: 0 is the main window and 2 is this tool, so the
  // order must not change.
  for (const char* item : {"親フォーム", "フォルダーフォーム", "フォルダ検索ツール"})
    Combo1.AddItem(QString::fromUtf8(item));
  Command3.create(*this, 3720, 6330, 1035, 375, QStringLiteral("開く"));
}

void HideForm::wireEvents() {
  Drive1.Change = [this] { Drive1_Change(); };
  Dir1.Change = [this] { Dir1_Change(); };
  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  Option3.Click = [this] { Option3_Click(); };
  // The three sort options share one handler, so it has to find out for itself which of them is
  // on.
  Option4.Click = [this] { SortResults(); };
  Option5.Click = [this] { SortResults(); };
  Option6.Click = [this] { SortResults(); };
  Check2.Click = [this] { Check2_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Text1.Change = [this] { Text1_Change(); };
}

// The label is set here as well, so it shows a starting folder even if no change event has
// arrived.
void HideForm::Form_Load() {
  Combo1.setListIndex(0);
  setStartLabel();
}

// A drive root such as "C:\" already ends in a backslash and is left alone; "C:\data" becomes
// "C:\data\".
void HideForm::setStartLabel() {
  const QString path = Dir1.Path();
  Label1.setCaption(path.endsWith(u'\\') ? path : path + u'\\');
}

void HideForm::Drive1_Change() {
  // A drive that cannot be read leaves the folder list where it was.
  if (!lang::skipOnFailure([&] { Dir1.setPath(Drive1.Drive()); }))
    lang::skipOnFailure([&] { Drive1.setDrive(Dir1.Path()); });
}

void HideForm::Dir1_Change() { setStartLabel(); }

void HideForm::Option1_Click() { Check1.setEnabled(true); }
// The box is only disabled; its tick is kept for when folders are searched again.
void HideForm::Option2_Click() { Check1.setEnabled(false); }
void HideForm::Option3_Click() { Check1.setEnabled(true); }

// Hiding the list does not empty it: its entries are there again when the box is cleared.
void HideForm::Check2_Click() { List1.setVisible(Check2.Value() == 0); }

void HideForm::Command1_Click() {
  // A sort run from an option button leaves this button enabled; the two must not work on
  // the lists at once.
  if (searching_ || sorting_) return;
  SearchFolders();
}

void HideForm::Text1_Change() {
  // An empty text begins every entry, yet names none of them: nothing is selected.
  const QString text = Text1.Text();
  List1.setListIndex(text.isEmpty() ? -1 : List1.FindString(text, -1));
}

bool HideForm::yield() {
  lang::DoEventsWhenDue();
  return loaded();
}

// The sort options are included because a click on them starts SortResults(), which works on the
// same lists as a search.
void HideForm::setSearchControlsEnabled(bool on) {
  for (forms::OptionButton* o : {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6})
    o->setEnabled(on);
  Command1.setEnabled(on);
  Check1.setEnabled(on);
}

// Returns an empty text both without a selection and for an empty entry. The message has been
// shown by then, so callers just return.
QString HideForm::selectedEntry() {
  const QString entry = List1.ListIndex() >= 0 ? List1.Text() : QString();
  if (entry.isEmpty()) forms::MsgBox(kNotSelected);
  return entry;
}

void HideForm::Command2_Click() {
  const QString entry = selectedEntry();
  if (entry.isEmpty()) return;
  // An entry ends in a three-character mark such as "<D>". "C:\data\<D>" gives the path
  // "C:\data\".
  const QString path = entry.left(entry.size() - 3);
  if (Combo1.ListIndex() == 1) return;
  // A file entry, or a folder gone since the search, cannot become a current folder.
  if (!os::folderExists(path)) {
    forms::MsgBox(path + QStringLiteral(" はフォルダとして開けません"));
    return;
  }
  if (Combo1.ListIndex() == 0) {
    // The first two characters are the drive, such as "C:". It is set before the folder, so the
    // folder has the last word, and under its own guard, so the folder is tried even if the drive
    // fails.
    lang::skipOnFailure([&] { main_.Drive1.setDrive(entry.left(2)); });
    lang::skipOnFailure([&] { main_.Dir1.setPath(path); });
  } else if (Combo1.ListIndex() == 2) {
    // The same order applied to this tool's own lists, which makes the found folder the start of
    // the next search.
    lang::skipOnFailure([&] { Drive1.setDrive(entry.left(2)); });
    lang::skipOnFailure([&] { Dir1.setPath(path); });
  }
}

void HideForm::Command3_Click() {
  const QString entry = selectedEntry();
  if (entry.isEmpty()) return;
  const QString path = entry.left(entry.size() - 3);
  // Folders go to the file manager and return here; everything below deals with file entries,
  // whose path loses one more character after the mark.
  if (entry.endsWith(QStringLiteral("<D>"))) {
    if (!os::startFileManager(path))
      forms::MsgBox(path + QStringLiteral(" をファイルマネージャーで開けませんでした"));
    return;
  }
  // A device, FIFO or socket found by the walk is listed, never opened.
  const QString file = path.left(path.size() - 1);
  // The kind stays unset when it cannot be determined. An unset kind is not equal to `special`, so
  // such a file still goes on to ShellOpen().
  std::optional<os::EntryKind> kind;
  lang::skipOnFailure([&] { kind = os::hostEntryKind(os::toHostPath(file)); });
  if (kind == os::EntryKind::special) {
    forms::MsgBox(file + QStringLiteral(" は開けない種類のファイルです"));
    return;
  }
  ShellOpen(file);
}

void HideForm::Form_Resize() {
  // The minimum size comes first because the sizes below are differences. With the heights given
  // in createControls(), a height of 4500 leaves List1 about 655; a much lower window would make
  // it negative.
  if (Width() < 5700) setWidth(5700);
  if (Height() < 4500) setHeight(4500);
  // Three times the left margin is taken off the window's width: with a margin of 120, a width of
  // 5700 gives controls 5340 wide.
  const double w = Width() - 3 * Mes.Left();
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Mes, &Label3, &List1, &Text1})
    c->setWidth(w);
  List1.setHeight(Height() - List1.Top() - Text1.Height() - Command2.Height() - 500);
  // From here each position builds on the one set before it: Text1 under List1, Command2 under
  // Text1, and the rest in line with Command2. List1 must therefore have its new height first.
  Text1.Move(Mes.Left(), List1.Top() + List1.Height() + 60, Text1.Width(), Text1.Height());
  Command2.setTop(Text1.Top() + Text1.Height() + 60);
  Command3.setTop(Command2.Top());
  Label2.setTop(Command2.Top() + 60);
  // Together with the 60 added for Label2, this puts the box 30 below the top of Command2.
  Combo1.setTop(Label2.Top() - 30);
}

}  // namespace quor
