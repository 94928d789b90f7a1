#include "mainwin/filterfile.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "platform/lang/numeric.h"
#include "platform/os/codec.h"
#include "platform/os/fileinfo.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace quor {

namespace {

constexpr int kCells = kFilterRows * kFilterCellsPerRow;

// With three cells to a row, index 7 is row 2, cell 1: the patterns of the third filter. The index
// must stay below kCells.
FilterCell& cellAt(FilterTable& table, int index) {
  UserFilter& row = table[static_cast<size_t>(index / kFilterCellsPerRow)];
  switch (index % kFilterCellsPerRow) {
    case 0: return row.name;
    case 1: return row.patterns;
    default: return row.ReadMode;
  }
}

QString cellText(const FilterCell& cell) {
  switch (cell.form) {
    case FilterCell::Form::Text: {
      QString text = cell.textValue;
      text.replace(u'"', QStringLiteral("\"\""));
      return u'"' + text + u'"';
    }
    case FilterCell::Form::Number: return lang::withoutExponent(lang::CStr(cell.numberValue));
    case FilterCell::Form::Empty: break;
  }
  return {};
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// An unquoted field holding nothing but a decimal number reads as that number.
FilterCell bareCell(const QString& field) {
  if (field.isEmpty()) return {};
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
  // The whole field must match: "-.5" is a number, while "12a" and "1e5" stay text.
  if (number.match(field).hasMatch()) {
    const double value = lang::Val(field);
    if (std::isfinite(value)) return FilterCell::number(value);
  }
  return FilterCell::text(field);
}

// The fields of the file one by one, as the runtime's input statement reads them.
class FieldReader {
 public:
  explicit FieldReader(const QString& text) : text_(text) {}

  // Gives nullopt only at the end of the text; a field with nothing in it, as between two commas,
  // is an Empty cell. The comma after the last written cell therefore adds no extra cell.
  std::optional<FilterCell> next() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return std::nullopt;
    if (text_[pos_] == u'"') {
      FilterCell cell = FilterCell::text(quotedText());
      // Anything between the closing quote and the next delimiter is dropped.
      skipToDelimiter();
      return cell;
    }
    const qsizetype start = pos_;
    while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_])) ++pos_;
    QString field = text_.mid(start, pos_ - start);
    while (!field.isEmpty() && isBlank(field.back())) field.chop(1);
    consumeDelimiter();
    return bareCell(field);
  }

 private:
  // Up to the closing quote; a doubled quote stands for one. A file cut inside the text
  // gives what was there.
  QString quotedText() {
    QString out;
    for (++pos_; pos_ < text_.size(); ++pos_) {
      if (text_[pos_] != u'"') {
        out += text_[pos_];
      } else if (pos_ + 1 < text_.size() && text_[pos_ + 1] == u'"') {
        out += u'"';
        ++pos_;
      } else {
        ++pos_;
        break;
      }
    }
    return out;
  }
  void skipToDelimiter() {
    while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_])) ++pos_;
    consumeDelimiter();
  }
  void consumeDelimiter() {
    if (pos_ >= text_.size()) return;
    // CR LF counts as one delimiter; taken singly, the LF would yield an additional empty cell and
    // shift all later ones.
    if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ++pos_;
    ++pos_;
  }

  // Not a copy: the decoded text must outlive the reader, as the local in readFilterCells does.
  const QString& text_;
  qsizetype pos_ = 0;
};

}  // namespace

QString filterFilePath(const QString& programFolder) {
  return os::joinPath(programFolder, QStringLiteral("Viv011.vaf"));
}

QByteArray writeFilterFile(const FilterTable& table) {
  QString text;
  text.reserve(kCells * 2);
  for (const UserFilter& row : table) {
    for (const FilterCell* cell : {&row.name, &row.patterns, &row.ReadMode})
      text += cellText(*cell) + u',';
  }
  return os::encodeFileText(text);
}

int readFilterCells(const QByteArray& bytes, FilterTable& table) {
  const QString text = os::decodeFileText(bytes);
  FieldReader reader(text);
  int read = 0;
  // Fields beyond the table's size are ignored. When the file ends early, the remaining cells keep
  // what the table held before, and the returned count tells how many were set.
  while (read < kCells) {
    auto cell = reader.next();
    if (!cell) break;
    cellAt(table, read++) = std::move(*cell);
  }
  return read;
}

int readFilterFile(const QString& drivePath, FilterTable& table) {
  if (!os::fileExists(drivePath)) return 0;
  return readFilterCells(os::readWholeFile(drivePath), table);
}

}  // namespace quor
