// Files dropped from a file manager on the main window, its picture box or its status bar:
// the first file's folder becomes current, the filter of its kind is selected and the file
// is shown in its pane.
#include "core/preview.h"
#include "mainwin/form1.h"
#include "platform/gdi/loader.h"
#include "platform/lang/error.h"

namespace quor {

namespace {

enum class DropGroup { Pictures, Html, RichText, Text, Media, Other };

// The group of a path by its last four characters, compared without case, in this order.
DropGroup groupOf(const QString& path) {
  static const QStringList pictures = {".bmp", ".gif", ".jpg", ".ico", ".wmf", "jpeg"};
  static const QStringList html = {".HTM", "HTML", ".HTA"};
  static const QStringList text = {".txt", ".ini", ".bat"};
  static const QStringList media = {".mpa", ".AVI", ".mpg", ".wav", ".mid", ".mp3", ".wma",
                                    ".wax", ".wmv", ".wmx", "mpeg", ".mpe", ".m1v", ".mp2",
                                    "mpv2", "mp2v", ".rim", ".aif", "aiff"};
  const QString key = path.right(4);
  if (pictures.contains(key, Qt::CaseInsensitive)) return DropGroup::Pictures;
  if (html.contains(key, Qt::CaseInsensitive)) return DropGroup::Html;
  if (key.compare(QStringLiteral(".rtf"), Qt::CaseInsensitive) == 0) return DropGroup::RichText;
  if (text.contains(key, Qt::CaseInsensitive)) return DropGroup::Text;
  if (media.contains(key, Qt::CaseInsensitive)) return DropGroup::Media;
  return DropGroup::Other;
}

// ViewReady comes back on however the drop handling ends.
class PreviewGateClosed {
 public:
  explicit PreviewGateClosed(Shared& shared) : shared_(shared) { shared_.ViewReady = false; }
  ~PreviewGateClosed() { shared_.ViewReady = true; }
  PreviewGateClosed(const PreviewGateClosed&) = delete;
  PreviewGateClosed& operator=(const PreviewGateClosed&) = delete;

 private:
  Shared& shared_;
};

}  // namespace

void Form1::wireDrops() {
  setOLEDropMode(forms::vbOLEDropManual);
  MP.setOLEDropMode(forms::vbOLEDropManual);
  STB.setOLEDropMode(forms::vbOLEDropManual);
  RT.setOLEDropMode(forms::vbOLEDropManual);
  OLEDragDrop = [this](const forms::DropData& d, int& e, int b, int s, double x, double y) {
    Form_OLEDragDrop(d, e, b, s, x, y);
  };
  MP.OLEDragDrop = [this](const forms::DropData& d, int& e, int b, int s, double x, double y) {
    MP_OLEDragDrop(d, e, b, s, x, y);
  };
  STB.OLEDragDrop = [this](const forms::DropData& d, int& e, int b, int s, double x, double y) {
    STB_OLEDragDrop(d, e, b, s, x, y);
  };
  RT.OLEDragDrop = [this](const forms::DropData& d, int& e, int b, int s, double x, double y) {
    RT_OLEDragDrop(d, e, b, s, x, y);
  };
}

void Form1::Form_OLEDragDrop(const forms::DropData& data, int&, int, int, double, double) {
  openDroppedFiles(data);
}

void Form1::MP_OLEDragDrop(const forms::DropData& data, int&, int, int, double, double) {
  openDroppedFiles(data);
}

void Form1::STB_OLEDragDrop(const forms::DropData& data, int&, int, int, double, double) {
  openDroppedFiles(data);
}

// A drop on the text preview has no action, and the text box inserts nothing itself.
void Form1::RT_OLEDragDrop(const forms::DropData&, int&, int, int, double, double) {}

void Form1::openDroppedFiles(const forms::DropData& data) {
  try {
    const QString first = data.file(1);
    if (data.count() > 1)
      forms::MsgBox(QStringLiteral("複数のファイルが読まれましたが") + first +
                    QStringLiteral("だけを有効とします"));
    PreviewGateClosed gate(shared);
    ComB(first);
  } catch (const lang::Error&) {
    forms::MsgBox(QStringLiteral("OLE Command Error"), forms::vbOKOnly, shared.AppTitle);
  }
}

// Stops at the first entry whose full path is the dropped one (with case), else at the last.
// Selecting the entries before it would only run File1_Click for each while the preview gate
// is closed, leaving nothing behind that the last selection does not overwrite, so only that
// entry is selected: the same outcome, without a click per entry of a big folder.
void Form1::locateDroppedFile(const QString& path) {
  const int count = File1.ListCount();
  if (count == 0) return;
  const QString folder = PlusEn(Dir1.Path());
  int found = count - 1;
  for (int i = 0; i < count; ++i) {
    if (folder + File1.List(i) == path) {
      found = i;
      break;
    }
  }
  File1.setListIndex(found);
}

// A big file is read whole only after the question the all-files preview asks: a dropped disk
// image would otherwise fill the memory.
void Form1::loadDroppedText(const QString& path, int type) {
  if (ConfirmLargeText(path)) RT.LoadFile(path, type);
}

void Form1::ComB(const QString& path) {
  if (path.isEmpty()) return;
  try {
    Drive1.setDrive(path.left(2));
    const int cut = path.lastIndexOf(u'\\');
    const QString folder = cut >= 0 ? path.left(cut + 1) : path;
    Dir1.setPath(folder);
    File1.setPath(folder);
    switch (groupOf(path)) {
      case DropGroup::Pictures:
        Combo1.setListIndex(0);
        File1.setListIndex(0);
        locateDroppedFile(path);
        MP.setPicture(gdi::LoadPicture(path));
        break;
      case DropGroup::Html:
        Combo1.setListIndex(9);
        File1.setListIndex(0);
        WB1.Navigate(path);
        break;
      case DropGroup::RichText:
        Combo1.setListIndex(8);
        locateDroppedFile(path);
        loadDroppedText(path, forms::rtfRTF);
        break;
      case DropGroup::Text:
        Combo1.setListIndex(8);
        locateDroppedFile(path);
        loadDroppedText(path, forms::rtfText);
        break;
      case DropGroup::Media:
        Combo1.setListIndex(10);
        locateDroppedFile(path);
        MediaSteps(*this);
        break;
      case DropGroup::Other:
        Combo1.setListIndex(14);
        locateDroppedFile(path);
        loadDroppedText(path, forms::rtfText);
        break;
    }
  } catch (const lang::Error&) {
    forms::MsgBox(QStringLiteral("Command Line Error!"));
  }
}

}  // namespace quor
