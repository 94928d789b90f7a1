// The filter box: applying a filter, switching the panes and the user filter items.
#include "core/preview.h"
#include "core/sizetext.h"
#include "mainwin/form1.h"
#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "platform/os/listingcache.h"

namespace quor {

namespace {

// Turns the index chosen in Combo1 into a file pattern and a preview pane, and keeps the user's
// own filters listed behind the built-in ones. A choice runs Combo1_Click, which sets File1's
// pattern and then has SetF switch the pane and select the first file. Indexes below
// kBuiltInFilters are built-in filters and later ones are rows of shared.FilterTable, so the order
// of the items in Combo1 must keep to this split.
constexpr int kBuiltInFilters = kBuiltInFilterCount;

}  // namespace

// Taking off the number of built-in filters gives the table row, so index kBuiltInFilters + 2
// reads row 2. An index outside both ranges gives an empty string.
QString Form1::filterPatterns(int index) const {
  if (const BuiltInFilter* f = builtInFilter(index))
    return builtInPatterns(index) +
           (f->kind == PreviewKind::AllPictures ? shared.SpiExt : QString());
  const int row = index - kBuiltInFilters;
  if (row >= 0 && row < kFilterRows) return shared.FilterTable[row].patterns.asText();
  return QString();
}

Form1::Pane Form1::paneOf(int index) const {
  if (index < 0) return Pane::Unchanged;
  if (const BuiltInFilter* f = builtInFilter(index)) return paneOf(f->kind);
  const int row = index - kBuiltInFilters;
  // Only the upper bound needs a test: a negative index has already left, and a built-in one was
  // answered by its kind.
  if (row >= kFilterRows) return Pane::Unchanged;
  switch (shared.FilterTable[row].readModeNumber()) {
    case readPicture: return Pane::Picture;
    case readText: return Pane::Text;
    case readBrowser: return Pane::Browser;
    case readMedia: return Pane::Media;
    default: return Pane::Unchanged;
  }
}

Form1::Pane Form1::paneOf(PreviewKind kind) {
  switch (kind) {
    case PreviewKind::AllPictures:
    case PreviewKind::Picture: return Pane::Picture;
    case PreviewKind::Text:
    case PreviewKind::AllFiles: return Pane::Text;
    case PreviewKind::Browser: return Pane::Browser;
    case PreviewKind::Media: return Pane::Media;
    case PreviewKind::Program: return Pane::Unchanged;
  }
  return Pane::Unchanged;
}

void Form1::showPane(Pane pane) {
  if (pane == Pane::Unchanged) return;
  const bool picture = pane == Pane::Picture;
  if (picture) {
    // The picture is emptied and shrunk to nothing before BP shows, so the previous file's picture
    // does not reappear.
    MP.setPicture(gdi::Picture());
    MP.Move(0, 0, 0, 0);
  }
  BP.setVisible(picture);
  TS.setVisible(picture);
  YS.setVisible(picture);
  RT.setVisible(pane == Pane::Text);
  if (pane == Pane::Text) {
    RT.setText(QString());
    RT.Move(0, BP.Top(), Width() - 50, Height() - Dir1.Top() - Dir1.Height() - STB.Height() - 460);
  }
  WB1.setVisible(pane == Pane::Browser);
  MCC.setVisible(pane == Pane::Media);
  if (pane == Pane::Media) MCC.setLeft(200);
}

void Form1::Combo1_Click() {
  const os::ListingScope oneReading;
  const int index = Combo1.ListIndex();
  if (index < 0) {
    forms::MsgBox(QStringLiteral("ERROR01\r\nファイルパターンに予期せぬエラーが発生しました\r\nファ"
                                 "イルパターンを初期化します"),
                  forms::vbOKOnly, shared.AppTitle);
    Combo1.setListIndex(0);
    return;
  }
  // A failure here is swallowed, so the pane and the selection are still brought up to date.
  lang::skipOnFailure([&] { File1.setPattern(filterPatterns(index)); });
  SetF();
  lang::skipOnFailure([&] {
    // Both tests count: with no file selected, SelFile may hold the folder path that SetF put
    // there.
    if (os::fileExists(shared.SelFile) && File1.ListIndex() >= 0)
      Bytes.setCaption(SizeText(os::fileLength(shared.SelFile)));
    else
      Bytes.setCaption(noFileSizeText());
  });
  if (Visible()) TV.SetFocus();
}

void Form1::SetF() {
  showPane(paneOf(Combo1.ListIndex()));
  lang::skipOnFailure([&] { File1.setListIndex(-1); });
  // SelFile names the folder before row 0 is selected, so an empty list leaves it on the folder
  // and not on a file of the old list.
  shared.SelFile = File1.Path();
  if (File1.ListCount() > 0) lang::skipOnFailure([&] { File1.setListIndex(0); });
  setStatusFileForm();
}

void Form1::rebuildUserFilterItems() {
  const int n = Combo1.ListCount();
  // Each removal moves the later items up, so the same position is removed every time; n was read
  // before the loop and stays the full count.
  for (int i = 0; i < n - kBuiltInFilters; ++i) Combo1.RemoveItem(kBuiltInFilters);
  for (int row = 0; row < kFilterRows; ++row) {
    const UserFilter& filter = shared.FilterTable[row];
    // Stopping at the first free row keeps item kBuiltInFilters + row in step with the table row.
    if (filter.isFree()) break;
    Combo1.AddItem(filter.name.asText());
  }
}

}  // namespace quor
