// Showing large files in the preview, and applying a filter to a large folder.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

#include "bench.h"
#include "core/navigation.h"
#include "core/preview.h"
#include "core/shared.h"
#include "mainwin/form1.h"
#include "platform/forms/prompter.h"
#include "support/temp_drives.h"

namespace {

// Answers every question with Yes, so the large files are read.
class YesPrompter : public forms::Prompter {
 public:
  int msgBox(const QString&, int, const QString&) override { return forms::vbYes; }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&, bool) override {
    return std::nullopt;
  }
  bool commonDialog(forms::CommonDialog&, forms::DialogKind) override { return false; }
};

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

// Whole paragraphs are added until `size` is reached, so the result passes it by at most one
// paragraph and the closing brace. The bold and red groups in every paragraph make the reader
// switch formats throughout, not just take in plain text.
QByteArray rtfDocument(qsizetype size) {
  QByteArray out =
      "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red200\\green0\\blue0;}\\f0 ";
  for (int i = 0; out.size() < size; ++i)
    out += "Paragraph " + QByteArray::number(i) + " with {\\b bold} and {\\cf1 red} words.\\par\n";
  return out + "}";
}

QByteArray textDocument(qsizetype size) {
  QByteArray out;
  for (int i = 0; out.size() < size; ++i)
    out += "Line " + QByteArray::number(i) + " of the large text file.\r\n";
  return out;
}

// The Click handler is removed first, so that setting the list index can't start the form's own
// filter work within the timing; the caller has to put it back if it needs it. The path is built
// from the folder File1 stands in, so the form must already have been taken to the folder that
// holds `name`.
void showFile(quor::Form1& form, int filter, const QString& name) {
  form.Combo1.Click = nullptr;
  form.Combo1.setListIndex(filter);
  form.File1.setPattern(name);
  form.shared.SelFile = form.File1.Path() + u'\\' + name;
  quor::ViewFile(form);
}

}  // namespace

QUOR_BENCH(preview) {
  testing_support::TempDrives drives;
  drives.mkdir(u'c', "big");
  QImage photo(6000, 4000, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
    // Varies from pixel to pixel, so the JPEG has detail to decode: x = 300, y = 5 gives red 300 &
    // 255 = 44, green 5 and blue (300 ^ 5) & 255 = 41.
    for (int x = 0; x < photo.width(); ++x) line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
  }
  photo.save(drives.host(u'c', "big/photo.jpg"), "JPEG", 90);
  writeFile(drives.host(u'c', "big/document.rtf"), rtfDocument(10 << 20));
  writeFile(drives.host(u'c', "big/document.txt"), textDocument(10 << 20));
  drives.mkdir(u'c', "many");
  // Numbers divisible by 3 become .bmp and the rest .txt: 3,334 and 6,666 files. All are empty, as
  // only their names matter to the filter.
  for (int i = 0; i < 10000; ++i)
    writeFile(drives.host(u'c', QStringLiteral("many/file%1.%2").arg(i).arg(i % 3 ? "txt" : "bmp")),
              {});

  // Set before the form is loaded, so any question from then on is answered without waiting. The
  // prompter is a local, so the pointer is cleared again at the end, before it goes out of scope.
  YesPrompter yes;
  forms::setPrompter(&yes);
  quor::Shared shared;
  quor::Form1 form(shared);
  form.Load();
  form.Timer1.setEnabled(false);
  form.Show();
  // Puts File1 in c:\big, which showFile relies on for its paths.
  quor::DirChange(form, "c:\\big");
  shared.ViewReady = true;

  bench::report("Show a 24-megapixel JPEG (median of 5)",
                bench::medianSeconds(5, [&] { showFile(form, 3, "photo.jpg"); }) * 1000, "ms");
  bench::report("Show a 10 MB RTF file under all files (median of 5)",
                bench::medianSeconds(5, [&] { showFile(form, 14, "document.rtf"); }) * 1000, "ms");
  bench::report("Show a 10 MB text file under all files (median of 5)",
                bench::medianSeconds(5, [&] { showFile(form, 14, "document.txt"); }) * 1000, "ms");

  // showFile left the handler empty. Without it, the index changes timed below would not reach
  // Combo1_Click and no filter would be applied.
  form.Combo1.Click = [&] { form.Combo1_Click(); };
  shared.ViewReady = false;  // the filter itself, not the preview of its first file
  quor::DirChange(form, "c:\\many");
  // Starting at 6, the runs select 1, 6, 1, 6, 1. Each one therefore changes the index, where
  // repeating the same value might leave nothing to do.
  int filter = 6;
  bench::report(
      "Apply a filter on a folder of 10,000 files (median of 5)",
      bench::medianSeconds(5, [&] { form.Combo1.setListIndex(filter = filter == 6 ? 1 : 6); }) *
          1000,
      "ms");
  forms::setPrompter(nullptr);
}
