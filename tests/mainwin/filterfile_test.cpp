/*
 * Checks the filter file in both directions: writeFilterFile turns a table into bytes and
 * readFilterCells fills a table from bytes. The writer tests pin exact bytes, the reader tests
 * feed short hand-made, cut or junk input, and the round trips require the table read back to
 * equal the one written. A full table is 1000 rows of three cells, and the reader's result counts
 * cells, so a complete file gives 3000. The last test covers how a single row interprets its
 * cells.
 */
#include <gtest/gtest.h>

#include <memory>

#include "mainwin/filterfile.h"
#include "platform/os/codec.h"

using namespace quor;

namespace quor {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FilterCell. The form's value indexes the array: the names must keep the enum's order, and a new
// form needs an entry here.
void PrintTo(const FilterCell& c, std::ostream* out) {
  const char* forms[] = {"Empty", "Text", "Number"};
  *out << forms[static_cast<int>(c.form)] << "(" << c.asText().toStdString() << ")";
}
}  // namespace quor

namespace {

using Cell = FilterCell;
QString u8(const char* text) { return QString::fromUtf8(text); }

std::unique_ptr<FilterTable> emptyTable() { return std::make_unique<FilterTable>(); }

UserFilter row(Cell name, Cell patterns, Cell mode) { return {name, patterns, mode}; }

}  // namespace

// A comma ends each cell, the last one included, and rows have no separator of their own: 1000
// rows of three empty cells give 3000 bytes.
TEST(FilterWriter, EmptyTableIsThreeThousandCommas) {
  EXPECT_EQ(writeFilterFile(*emptyTable()), QByteArray(3000, ','));
}

TEST(FilterWriter, CellForms) {
  auto table = emptyTable();
  (*table)[0] = row(Cell::text(u8("画像")), Cell::text("*.JPG;*.jpg"), Cell::number(0));
  (*table)[1] = row(Cell::text("a,b"), Cell::text(""), Cell::text("2"));
  (*table)[2] = row(Cell::text("x"), Cell{}, Cell::number(3));
  const QByteArray bytes = writeFilterFile(*table);
  // An empty text is written as a pair of quotes, an Empty cell as nothing. The comma inside "a,b"
  // is data, so the head ends nine cells and 3000 - 9 commas remain.
  const QByteArray head = QByteArray::fromHex("2289e6919c22") +  // "画像" in code page 932
                          ",\"*.JPG;*.jpg\",0,\"a,b\",\"\",\"2\",\"x\",,3,";
  EXPECT_EQ(bytes, head + QByteArray(3000 - 9, ','));
}

TEST(FilterWriter, TextsCodePage932CannotHoldMakeAUtf8File) {
  auto table = emptyTable();
  (*table)[0] = row(Cell::text(u8("Café")), Cell::text("*.txt"), Cell::number(1));
  const QByteArray bytes = writeFilterFile(*table);
  // One character outside the code page, here é, switches the whole file to UTF-8 with a byte
  // order mark. Reading it back must not take the mark as part of the first cell.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF\"Caf\xC3\xA9\","));
  auto back = emptyTable();
  EXPECT_EQ(readFilterCells(bytes, *back), 3000);
  EXPECT_EQ(*back, *table);
}

TEST(FilterReader, ReadsBackWhatWasWrittenInItsForm) {
  auto table = emptyTable();
  (*table)[0] = row(Cell::text(u8("写真, 全部")), Cell::text("*.a;*.b"), Cell::number(0));
  (*table)[1] = row(Cell::text("T"), Cell::text("*.txt"), Cell::text("1"));
  (*table)[2] = row(Cell::text(u8("引用\"符\",付き")), Cell::text("*.q"), Cell::number(2));
  (*table)[999] = row(Cell::text("last"), Cell::text(""), Cell::number(3));
  // Numbers whose runtime text has an exponent, which the reader does not take.
  (*table)[3] = row(Cell::text("big"), Cell::text("*.b"), Cell::number(1e16));
  (*table)[4] = row(Cell::text("small"), Cell::text("*.s"), Cell::number(-1.5e-20));
  auto back = emptyTable();
  EXPECT_EQ(readFilterCells(writeFilterFile(*table), *back), 3000);
  EXPECT_EQ(*back, *table);
  // Quotes alone carry the form: row 1 was written with "1" and comes back as Text, row 0 with a
  // bare 0 and comes back as Number.
  EXPECT_EQ((*back)[1].ReadMode.form, Cell::Form::Text);
  EXPECT_EQ((*back)[0].ReadMode.form, Cell::Form::Number);
}

TEST(FilterReader, FieldRules) {
  struct Row {
    const char* bytes;
    std::vector<Cell> cells;  // the leading cells after reading
    // Cells ended by a comma, a line break or the end of input. The comma after the last field
    // starts no further cell, so "1\r\n2," counts 2, and input that is empty or only blanks counts
    // 0.
    int read;
  } rows[] = {
      {"\"a\" ,b,", {Cell::text("a"), Cell::text("b")}, 2},
      {"\"a\"junk,2,", {Cell::text("a"), Cell::number(2)}, 2},
      {",,7,", {Cell{}, Cell{}, Cell::number(7)}, 3},
      {"  3 ,-1.5,.5,", {Cell::number(3), Cell::number(-1.5), Cell::number(0.5)}, 3},
      {"\"x,y\",\"\",", {Cell::text("x,y"), Cell::text("")}, 2},
      {"1\r\n2,", {Cell::number(1), Cell::number(2)}, 2},
      {"abc def ,2x,", {Cell::text("abc def"), Cell::text("2x")}, 2},
      {"\"a\"\"b\",", {Cell::text("a\"b")}, 1},
      {"\"a\"b\",c,", {Cell::text("a"), Cell::text("c")}, 2},  // a lone quote inside
      {"", {}, 0},
      {"   ", {}, 0},
  };
  for (const Row& r : rows) {
    auto table = emptyTable();
    EXPECT_EQ(readFilterCells(r.bytes, *table), r.read) << r.bytes;
    // Only row 0 is compared, so a case may list at most three cells; a fourth would index past
    // the end of got.
    const std::vector<Cell> got = {(*table)[0].name, (*table)[0].patterns, (*table)[0].ReadMode};
    for (size_t i = 0; i < r.cells.size(); ++i) EXPECT_EQ(got[i], r.cells[i]) << r.bytes;
  }
}

TEST(FilterReader, CutFileKeepsTheCellsItDoesNotReach) {
  auto table = emptyTable();
  for (int i = 0; i < 3; ++i)
    (*table)[i] =
        row(Cell::text(QStringLiteral("new%1").arg(i)), Cell::text("*.n"), Cell::number(1));
  const QByteArray full = writeFilterFile(*table);

  auto old = [] {
    auto t = emptyTable();
    for (int i = 0; i < 4; ++i)
      (*t)[i] = row(Cell::text(QStringLiteral("old%1").arg(i)), Cell::text("*.o"), Cell::text("2"));
    return t;
  };

  // Cut after row 1's name: that row keeps its later cells, later rows all of theirs.
  auto cutAfterName = old();
  // The 7 is the length of "new1" with its quotes and comma. Row 0 gives three cells and this name
  // the fourth.
  EXPECT_EQ(readFilterCells(full.left(full.indexOf("\"new1\",") + 7), *cutAfterName), 4);
  EXPECT_EQ((*cutAfterName)[0], (*table)[0]);
  EXPECT_EQ((*cutAfterName)[1].name, Cell::text("new1"));
  EXPECT_EQ((*cutAfterName)[1].patterns, Cell::text("*.o"));
  EXPECT_EQ((*cutAfterName)[1].ReadMode, Cell::text("2"));
  EXPECT_EQ((*cutAfterName)[2].name, Cell::text("old2"));

  // Cut inside a text: what is there is read.
  auto cutInText = old();
  // Keeps the opening quote and "ne". Two full rows make six cells, and the unclosed text counts
  // as the seventh.
  EXPECT_EQ(readFilterCells(full.left(full.indexOf("\"new2\"") + 3), *cutInText), 7);
  EXPECT_EQ((*cutInText)[2].name, Cell::text("ne"));
  EXPECT_EQ((*cutInText)[2].patterns, Cell::text("*.o"));
}

TEST(FilterReader, DamagedBytesNeverOverrunTheTable) {
  QByteArray junk;
  // The unsigned product wraps by definition, so the junk is the same on each run.
  for (int i = 0; i < 20000; ++i) junk += static_cast<char>((i * 2654435761u) >> 24);
  // These commas alone outnumber the 3000 cells, so the input outlasts the table and the reader
  // has to stop at its end.
  junk += QByteArray(5000, ',');
  auto table = emptyTable();
  EXPECT_EQ(readFilterCells(junk, *table), 3000);
  // A cut multi-byte character at the end.
  EXPECT_EQ(readFilterCells("\"\x89", *table), 1);
}

TEST(UserFilter, ReadModeComparesAsANumber) {
  struct Row {
    Cell mode;
    int number;
  } rows[] = {
      {Cell::number(2), 2},  {Cell::text("2"), 2},      {Cell{}, 0},
      {Cell::text(""), 0},   {Cell::number(7), 7},      {Cell::text("1.5"), -1},
      {Cell::text(" 3"), 3}, {Cell::number(1e300), -1},
  };
  for (const Row& r : rows) {
    UserFilter f;
    f.ReadMode = r.mode;
    // Empty and "" count as 0, and 7 comes through unchanged. A fraction such as 1.5, or a value
    // too large for int such as 1e300, gives -1.
    EXPECT_EQ(f.readModeNumber(), r.number) << r.mode.asText().toStdString();
  }
  UserFilter free;
  free.name = Cell::text("");
  EXPECT_TRUE(free.isFree());
  free.name = Cell::number(0);
  EXPECT_FALSE(free.isFree());
}
