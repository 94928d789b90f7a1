/*
 * Pins the text form of the settings file from both sides. writeSettingsFile turns a
 * SettingsRecord into bytes, splitSettingsLines cuts bytes into lines, and parseSettings or
 * lookUpKey take values back out of those lines. Favourite folders have their own reader,
 * readFavouriteLines, which fills slots and a count held by the caller. The writer tests compare
 * with literal text, so an error that writer and reader share still shows, while the round trips
 * check that nothing is lost between the two.
 */
#include <gtest/gtest.h>

#include "mainwin/settingsfile.h"
#include "platform/os/codec.h"

using namespace quor;

namespace quor {
// Failures show the record as the lines it writes.
void PrintTo(const SettingsRecord& r, std::ostream* out) {
  *out << "\n" << os::decodeFileText(writeSettingsFile(r)).toStdString();
}
}  // namespace quor

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

// A record as the exit fills it, every key with a value.
SettingsRecord knownRecord() {
  // Within each run of switches, neighbours hold opposite values, so two adjacent ones written or
  // read in each other's place fail a comparison. The favourites are left unset; tests that need
  // them add their own.
  SettingsRecord r;
  // Holds both non-ASCII text and a second equals sign: the value must run from the first '=' to
  // the end of the line.
  r.LastPath = u8("c:\\写真\\a=b");
  r.WisndowStatas = 2;
  r.Left = -120;
  r.Top = 300;
  r.Width = 9000;
  r.Height = 7005;
  r.LastFileList = -1;
  r.LastFilter = 15;
  r.Bar = 2415.5f;
  r.AutoMode = true;
  r.SetAutoH = false;
  r.NotIniBat = true;
  r.TxtEdi = false;
  r.AutoPlay = true;
  r.AutoRep = false;
  r.AutoRepv2 = true;
  r.StrSize = 10.5;
  r.Archive = true;
  r.Hide = false;
  r.System = true;
  r.SlideShowTimer = 500;
  r.BackcolorR = 255;
  r.BackcolorG = 0;
  r.BackcolorB = 128;
  r.Rnd = false;
  r.NodeExpand = true;
  r.NodeClose = false;
  r.MinWindow_on_MainWindow = true;
  r.MinWindowSize = false;
  r.MinWindowSizeType = 1;
  r.HideDirectory = 0;
  return r;
}

// The order of the lines and the spaces inside them are part of the format. StrSize and the
// colours keep a leading place for the sign, blank when the number is not negative, and the
// colours also end in a space; the other numbers have neither.
const char kKnownText[] =
    "LastPath=c:\\写真\\a=b\r\n"
    "WisndowStatas=2\r\n"
    "Left=-120\r\n"
    "Top=300\r\n"
    "Width=9000\r\n"
    "Height=7005\r\n"
    "LastFileList=-1\r\n"
    "LastFilter=15\r\n"
    "Bar=2415.5\r\n"
    "AutoMode=1\r\n"
    "SetAutoH=0\r\n"
    "NotIniBat=1\r\n"
    "TxtEdi=0\r\n"
    "AutoPlay=1\r\n"
    "AutoRep=0\r\n"
    "AutoRepv2=1\r\n"
    "StrSize= 10.5\r\n"
    "Archive=1\r\n"
    "Hide=0\r\n"
    "System=1\r\n"
    "SlideShowTimer=500\r\n"
    "BackcolorR= 255 \r\n"
    "BackcolorG= 0 \r\n"
    "BackcolorB= 128 \r\n"
    "Rnd=0\r\n"
    "NodeExpand=1\r\n"
    "NodeClose=0\r\n"
    "MinWindow_on_MainWindow=1\r\n"
    "MinWindowSize=0\r\n"
    "MinWindowSizeType=1\r\n"
    "HideDirectory=0\r\n";

// Gives the whole line, key included, so that spaces after the '=' stay visible to the caller.
// Matching the key together with its '=' keeps MinWindowSize from finding the MinWindowSizeType
// line.
QString lineOf(const QByteArray& bytes, const char* key) {
  for (const QString& line : splitSettingsLines(bytes))
    if (line.startsWith(QLatin1String(key) + u'=')) return line;
  return QStringLiteral("<none>");
}

}  // namespace

TEST(SettingsWriter, KnownValuesGiveTheExactBytes) {
  SettingsRecord r = knownRecord();
  r.FavPath = makeFavPath();
  // Slot 2 stays empty, and the writer stops at the first empty slot. Slot 3 therefore never
  // reaches the file, although FavCount says 3.
  r.FavPath[0] = u8("c:\\");
  r.FavPath[1] = u8("d:\\音楽=新");
  r.FavPath[3] = u8("c:\\after-the-gap");
  r.FavCount = 3;
  const QByteArray bytes = writeSettingsFile(r);

  // The expected text is a UTF-8 literal, so it is encoded to code page 932 before the comparison.
  // Every character in it must exist in that code page, or there is no result to dereference.
  const QByteArray expected =
      *os::encodeCp932(u8(kKnownText) + u8("DirPath 0=c:\\\r\nDirPath 1=d:\\音楽=新\r\n"));
  EXPECT_EQ(bytes, expected);
  // Code page 932 itself, not UTF-8: 写真 is 8E CA 90 5E.
  EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("4c617374506174683d633a5c8eca905e")));
}

TEST(SettingsWriter, NumberForms) {
  // Bar is a float and keeps seven significant digits, so 1234.5678 becomes 1234.568. StrSize is a
  // double with up to fifteen, and a value below one loses its leading zero: 1/3 gives "
  // .333333333333333". A minus sign takes the place of the leading blank, so the colour -1 is
  // written as "-1 ".
  struct Row {
    float bar;
    double strSize;
    int colour;
    const char* barLine;
    const char* strSizeLine;
    const char* colourLine;
  } rows[] = {
      {3000.0f, 10.5, 255, "Bar=3000", "StrSize= 10.5", "BackcolorR= 255 "},
      {1234.5678f, 12, 0, "Bar=1234.568", "StrSize= 12", "BackcolorR= 0 "},
      {1000.0f / 3, 9.75, 7, "Bar=333.3333", "StrSize= 9.75", "BackcolorR= 7 "},
      {-15.0f, -2.5, -1, "Bar=-15", "StrSize=-2.5", "BackcolorR=-1 "},
      {65535.5f, 1.0 / 3, 42, "Bar=65535.5", "StrSize= .333333333333333", "BackcolorR= 42 "},
  };
  for (const Row& row : rows) {
    SettingsRecord r = knownRecord();
    r.Bar = row.bar;
    r.StrSize = row.strSize;
    r.BackcolorR = row.colour;
    const QByteArray bytes = writeSettingsFile(r);
    EXPECT_EQ(lineOf(bytes, "Bar"), row.barLine);
    EXPECT_EQ(lineOf(bytes, "StrSize"), row.strSizeLine);
    EXPECT_EQ(lineOf(bytes, "BackcolorR"), row.colourLine);
  }
}

TEST(SettingsWriter, FavouriteLines) {
  SettingsRecord r = knownRecord();
  r.FavPath = makeFavPath();
  // Fills every slot, so that each step below is decided by the count or by one cleared slot
  // alone.
  for (int i = 0; i < kFavPathSlots; ++i) r.FavPath[i] = QStringLiteral("c:\\f%1").arg(i);

  r.FavCount = 0;  // no favourites, whatever the slots hold
  EXPECT_EQ(splitSettingsLines(writeSettingsFile(r)).size(), kSettingsKeyCount);

  r.FavCount = kFavPathSlots;  // all slots filled: the last slot is never written
  QStringList lines = splitSettingsLines(writeSettingsFile(r));
  // The favourites start right after the fixed keys, at index kSettingsKeyCount, and end with slot
  // 9998, one short of the last slot.
  ASSERT_EQ(lines.size(), kSettingsKeyCount + kFavPathSlots - 1);
  EXPECT_EQ(lines[kSettingsKeyCount], "DirPath 0=c:\\f0");
  EXPECT_EQ(lines.back(), "DirPath 9998=c:\\f9998");

  r.FavCount = 1;  // the count only switches the lines on; the slots decide how many
  // Slots 0 and 1 now stand before the first gap, so two lines are expected although the count is
  // 1 and slots from 3 on are still filled.
  r.FavPath[2].clear();
  lines = splitSettingsLines(writeSettingsFile(r));
  ASSERT_EQ(lines.size(), kSettingsKeyCount + 2);
  EXPECT_EQ(lines.back(), "DirPath 1=c:\\f1");
}

TEST(SettingsWriter, TextsThatCodePage932CannotHoldSwitchTheFileToUtf8) {
  SettingsRecord r = knownRecord();
  // The é has no place in code page 932. One such character changes the encoding of the whole
  // file, and the byte order mark at its start lets the reader tell the two encodings apart.
  r.LastPath = u8("c:\\Café\\日本");
  const QByteArray bytes = writeSettingsFile(r);
  EXPECT_TRUE(
      bytes.startsWith("\xEF\xBB\xBF"
                       "LastPath=c:\\Caf\xC3\xA9"));
  EXPECT_EQ(parseSettings(splitSettingsLines(bytes)).LastPath, u8("c:\\Café\\日本"));
}

// A line break in a folder name would start a line that reads as another key.
TEST(SettingsWriter, FolderNamesWithLineBreaksStayOffTheFile) {
  SettingsRecord r = knownRecord();
  r.LastPath = u8("c:\\evil\r\nLeft=5");
  // The middle favourite is dropped rather than ending the list as an empty slot would, and the
  // numbering closes up: c:\c moves from slot 2 to "DirPath 1".
  r.FavPath = {u8("c:\\a"), u8("c:\\b\nTop=1"), u8("c:\\c")};
  r.FavCount = 3;
  const QStringList lines = splitSettingsLines(writeSettingsFile(r));
  EXPECT_EQ(lines[0], "LastPath=");
  // LastPath is the first line and the first match for a key counts, so a smuggled "Left=5" would
  // win over the record's own -120.
  EXPECT_EQ(lookUpKey(lines, "Left"), "-120");
  EXPECT_EQ(lines.mid(kSettingsKeyCount), QStringList({"DirPath 0=c:\\a", "DirPath 1=c:\\c"}));
}

TEST(SettingsWriter, ValuesNotGivenAreWrittenEmptyAndReadBackAsMissing) {
  SettingsRecord r;
  r.Top = 5;
  const QStringList lines = splitSettingsLines(writeSettingsFile(r));
  EXPECT_EQ(lines[0], "LastPath=");
  // Index 21 is the place of BackcolorR in the fixed order. A missing colour is written without
  // the spaces that surround a given one, so the value is truly empty.
  EXPECT_EQ(lines[21], "BackcolorR=");
  SettingsRecord back = parseSettings(lines);
  // Equality covers the unset fields too: an empty value must come back as missing, not as zero,
  // false or an empty path.
  EXPECT_EQ(back, r);
}

TEST(SettingsReader, EveryKeyReadsBackAsWritten) {
  const SettingsRecord r = knownRecord();
  EXPECT_EQ(parseSettings(splitSettingsLines(writeSettingsFile(r))), r);
  SettingsRecord other = knownRecord();
  other.Bar = 1234.568f;  // seven digits: what the file can carry
  other.StrSize = -0.25;
  other.BackcolorG = 17;
  EXPECT_EQ(parseSettings(splitSettingsLines(writeSettingsFile(other))), other);
  // Values whose runtime text has an exponent, or that lie beyond 64 bits, come back the same.
  SettingsRecord huge = knownRecord();
  // Lies past the signed 64-bit limit of about 9.22e18, so a trip through an integer would change
  // it. Height goes further still on the negative side.
  huge.LastFileList = 9999999989918099999.0;
  huge.Height = -4e30;
  huge.Bar = 1e9f;
  huge.StrSize = 1.5e-20;
  EXPECT_EQ(parseSettings(splitSettingsLines(writeSettingsFile(huge))), huge);
}

TEST(SettingsReader, KeyLookupRules) {
  // The longer keys stand before the shorter ones they begin with, and with the opposite value. A
  // lookup that ignored the '=' would take HideDirectory's 1 for Hide, where 0 is expected.
  const QStringList lines = {
      "LastPath=c:\\Windows\\System\\Left=5",  // folder named like keys: only LastPath
      "HideDirectory=1",
      "Hide=0",
      "AutoRepv2=1",
      "AutoRep=0",
      "MinWindowSizeType=1",
      "MinWindowSize=0",
      "Top=100",
      "Top=200",  // the first line counts
      "top=7",
      " Width=7",  // keys compare exactly, from the line's start
      "Width",
      "Height=",  // empty: missing
      "",
      "garbage \x01 line",
  };
  const SettingsRecord r = parseSettings(lines);
  EXPECT_EQ(r.LastPath, "c:\\Windows\\System\\Left=5");
  // System and Left occur only inside the folder name of the first line, so neither may be found.
  EXPECT_EQ(r.System, std::nullopt);
  EXPECT_EQ(r.Left, std::nullopt);
  EXPECT_EQ(r.HideDirectory, 1);
  EXPECT_EQ(r.Hide, false);
  EXPECT_EQ(r.AutoRepv2, true);
  EXPECT_EQ(r.AutoRep, false);
  EXPECT_EQ(r.MinWindowSizeType, 1);
  EXPECT_EQ(r.MinWindowSize, false);
  EXPECT_EQ(r.Top, 100);
  EXPECT_EQ(r.Width, std::nullopt);
  EXPECT_EQ(r.Height, std::nullopt);
  // lookUpKey tells an empty value from an absent key, while parseSettings treats both as missing.
  EXPECT_EQ(lookUpKey(lines, "Height"), "");
  EXPECT_EQ(lookUpKey(lines, "Bar"), std::nullopt);
}

TEST(SettingsReader, NumericValues) {
  struct Row {
    const char* line;
    SettingsRecord expected;
  };
  // Builds a record with a single field set, so each comparison also demands that the line left
  // every other field unset.
  auto with = [](auto field, auto value) {
    SettingsRecord r;
    r.*field = value;
    return r;
  };
  // Reading takes the number a text begins with and ignores the rest: 750ms gives 750, and a text
  // without a leading number gives 0. Spaces between sign and digits are skipped. A switch is on
  // for any value other than zero, tested before rounding, so 0.4 is on although it would round to
  // 0.
  const Row rows[] = {
      {"SlideShowTimer=2.5", with(&SettingsRecord::SlideShowTimer, 2)},  // half to even
      {"SlideShowTimer=3.5", with(&SettingsRecord::SlideShowTimer, 4)},
      {"SlideShowTimer=750ms", with(&SettingsRecord::SlideShowTimer, 750)},
      {"SlideShowTimer=abc", with(&SettingsRecord::SlideShowTimer, 0)},
      {"BackcolorG= 200 ", with(&SettingsRecord::BackcolorG, 200)},
      {"Left=- 1 5", with(&SettingsRecord::Left, -15)},
      {"Left=99999999999", SettingsRecord{}},  // overflows: the setting stays
      {"StrSize= 12.25", with(&SettingsRecord::StrSize, 12.25)},
      {"StrSize=x", with(&SettingsRecord::StrSize, 0.0)},
      {"Bar=2415.5", with(&SettingsRecord::Bar, 2415.5f)},
      {"Bar=1e50", with(&SettingsRecord::Bar, 1.0f)},
      {"AutoMode=-1", with(&SettingsRecord::AutoMode, true)},
      {"AutoMode=0.4", with(&SettingsRecord::AutoMode, true)},
      {"AutoMode=off", with(&SettingsRecord::AutoMode, false)},
      {"AutoMode= 0 ", with(&SettingsRecord::AutoMode, false)},
      {"LastFileList=-1", with(&SettingsRecord::LastFileList, -1.0)},
      {"LastFileList=2.6", with(&SettingsRecord::LastFileList, 2.6)},  // the restore rounds
  };
  for (const Row& row : rows)
    EXPECT_EQ(parseSettings({QString::fromUtf8(row.line)}), row.expected) << row.line;
}

TEST(SettingsReader, LinesOfDamagedFiles) {
  // Line ends of every kind, empty lines kept, no line made of a final line end.
  EXPECT_EQ(splitSettingsLines("a\r\n\r\nb\nc\rd\r\n"), QStringList({"a", "", "b", "c", "d"}));
  // A last line without a line end still counts as a line.
  EXPECT_EQ(splitSettingsLines("last"), QStringList({"last"}));
  EXPECT_TRUE(splitSettingsLines("").isEmpty());

  // A file cut in the middle of a line: what is there is used.
  QByteArray cut = writeSettingsFile(knownRecord());
  // "Width=" takes six bytes, so cutting eight bytes after its start leaves "Width=90". The
  // shortened number is read as 90, and the keys behind the cut are missing.
  cut.truncate(cut.indexOf("Width=9000") + 8);
  const SettingsRecord r = parseSettings(splitSettingsLines(cut));
  EXPECT_EQ(r.Top, 300);
  EXPECT_EQ(r.Width, 90);
  EXPECT_EQ(r.Height, std::nullopt);
  EXPECT_EQ(r.HideDirectory, std::nullopt);

  // Bytes that are no text at all.
  QByteArray junk;
  // 7919 is odd, so its multiples run through all 256 byte values, sixteen times over in 4096
  // steps. Zero bytes and stray line breaks are therefore among the junk.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) % 256);
  // The line break gives Top a line of its own. The final 0x81 is the first half of a two-byte
  // character in code page 932, left without its second half.
  junk += "\r\nTop=42\r\n\x81";
  EXPECT_EQ(parseSettings(splitSettingsLines(junk)).Top, 42);
}

TEST(FavouriteReader, SlotsAndCount) {
  FavPathSlots fav = makeFavPath();
  // Marks a slot that no line names, to show that the reader leaves such slots as they were.
  fav[7] = "kept";
  int count = 0;
  readFavouriteLines({"LastPath=c:\\DirPath 3=x", "DirPath 0=c:\\a", "DirPath 1=c:\\b=c",
                      "DirPath 4=c:\\e", "DirPath 20000=c:\\far", "DirPath -3=c:\\neg",
                      "DirPathNoEquals", "DirPath 2.5=c:\\half", "dirpath 5=c:\\case"},
                     fav, count);
  // Lines count even when they store nothing: the ones numbered 20000 and -3 and the one without
  // '=' are among the seven. The LastPath line and the lower-case dirpath are not.
  EXPECT_EQ(count, 7);  // one for each line beginning with "DirPath"
  EXPECT_EQ(fav[0], "c:\\a");
  EXPECT_EQ(fav[1], "c:\\b=c");
  EXPECT_EQ(fav[2], "c:\\half");
  EXPECT_EQ(fav[3], "");
  EXPECT_EQ(fav[4], "c:\\e");
  EXPECT_EQ(fav[5], "");
  EXPECT_EQ(fav[7], "kept");

  // Written favourites come back slot for slot, with their count.
  SettingsRecord r = knownRecord();
  r.FavPath = {u8("c:\\一"), u8("c:\\二=2"), u8("d:\\")};
  r.FavCount = 3;
  FavPathSlots back = makeFavPath();
  int backCount = 0;
  readFavouriteLines(splitSettingsLines(writeSettingsFile(r)), back, backCount);
  EXPECT_EQ(backCount, 3);
  // Compares one slot more than was written, so a value stored past the end would show.
  EXPECT_EQ(QStringList(back.begin(), back.begin() + 4),
            QStringList({u8("c:\\一"), u8("c:\\二=2"), u8("d:\\"), ""}));
}

TEST(FavouriteReader, CountStaysWithinTheSlots) {
  QStringList lines;
  // Every line names slot 0, so the count follows the lines and not the slots filled. Five lines
  // more than there are slots must leave it at kFavPathSlots.
  for (int i = 0; i < kFavPathSlots + 5; ++i) lines << QStringLiteral("DirPath 0=x");
  FavPathSlots fav = makeFavPath();
  int count = 0;
  readFavouriteLines(lines, fav, count);
  EXPECT_EQ(count, kFavPathSlots);
}
