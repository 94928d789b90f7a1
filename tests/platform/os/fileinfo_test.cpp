#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>

#include "platform/os/fileinfo.h"
#include "platform/os/listingcache.h"
#include "platform/os/paths.h"
#include "platform/os/wildcard.h"
#include "support/listing_clock.h"
#include "support/temp_drives.h"

using testing_support::TempDrives;

namespace {

QStringList names(const std::vector<os::DirEntry>& entries) {
  QStringList out;
  for (const auto& e : entries) out << e.name;
  return out;
}

}  // namespace

TEST(Attributes, FromTheNameModeAndDosAttrib) {
  TempDrives drives;
  drives.write(u'c', "plain.txt", "1");
  drives.write(u'c', ".dotfile", "1");
  drives.write(u'c', "locked.txt", "1");
  drives.mkdir(u'c', "folder");
  chmod(QFile::encodeName(drives.host(u'c', "locked.txt")).constData(), 0444);
  EXPECT_EQ(os::getAttr("c:\\plain.txt"), os::attrArchive);
  EXPECT_EQ(os::getAttr("c:\\.dotfile"), os::attrArchive | os::attrHidden);
  EXPECT_EQ(os::getAttr("c:\\locked.txt"), os::attrArchive | os::attrReadOnly);
  EXPECT_EQ(os::getAttr("c:\\folder"), os::attrDirectory);

  // The extended attribute, once written, is what counts; the folder bit stays the file
  // system's.
  os::setAttr("c:\\plain.txt", os::attrSystem | os::attrHidden);
  EXPECT_EQ(os::getAttr("c:\\plain.txt"), os::attrSystem | os::attrHidden);
  os::setAttr("c:\\folder", os::attrHidden);
  EXPECT_EQ(os::getAttr("c:\\folder"), os::attrHidden | os::attrDirectory);

  // The binary record form written by other file servers (version 3: attribute after the
  // version pair and the valid-flags word).
  const char record[12] = {3, 0, 3, 0, 1, 0, 0, 0, 0x21, 0, 0, 0};
  setxattr(QFile::encodeName(drives.host(u'c', ".dotfile")).constData(), "user.DOSATTRIB", record,
           sizeof record, 0);
  EXPECT_EQ(os::getAttr("c:\\.dotfile"), os::attrArchive | os::attrReadOnly);
}

TEST(Dir, ListsByAttributesAndPattern) {
  TempDrives drives;
  drives.write(u'c', "b.TXT");
  drives.write(u'c', "a.txt");
  drives.write(u'c', "c.jpg");
  drives.write(u'c', "noext");
  drives.write(u'c', ".hidden.txt");
  drives.mkdir(u'c', "Sub");
  drives.mkdir(u'c', "sys");
  os::setAttr("c:\\sys", os::attrSystem);
  EXPECT_EQ(names(os::Dir("c:\\*.txt", 0)), QStringList({"a.txt", "b.TXT"}));
  EXPECT_EQ(names(os::Dir("c:\\*.txt", os::attrHidden)),
            QStringList({".hidden.txt", "a.txt", "b.TXT"}));
  EXPECT_EQ(names(os::Dir("c:\\*.", 0)), QStringList({"noext"}));
  EXPECT_EQ(names(os::Dir("c:\\*", os::attrDirectory)),
            QStringList({"a.txt", "b.TXT", "c.jpg", "noext", "Sub"}));
  EXPECT_EQ(names(os::Dir("c:\\*", os::attrDirectory | os::attrSystem)),
            QStringList({"a.txt", "b.TXT", "c.jpg", "noext", "Sub", "sys"}));
  // A plain name finds that one entry, without regard to case.
  EXPECT_EQ(names(os::Dir("c:\\SUB", os::attrDirectory)), QStringList({"Sub"}));
  EXPECT_TRUE(os::Dir("c:\\SUB", 0).empty());
  EXPECT_TRUE(os::hasSubfolder("c:\\", os::attrDirectory));
  EXPECT_FALSE(os::hasSubfolder("c:\\Sub", os::attrDirectory));
  EXPECT_FALSE(os::hasSubfolder("c:\\gone", os::attrDirectory));
}

// A folder large enough to be read by several threads comes out in one order: by name without
// case, and names that differ only in case in code order.
TEST(Listing, ALargeFolderIsSortedAcrossItsReaders) {
  TempDrives drives;
  QStringList expected;
  for (int i = 0; i < 7000; ++i) {
    const QString name =
        QStringLiteral("%1%2.jpg").arg(i % 3 ? "p" : "P").arg(i, 5, 10, QChar(u'0'));
    expected << name;
    drives.write(u'c', name);
  }
  // Twins that fold to the same name: upper case sorts first.
  drives.write(u'c', "P03500.jpg");  // beside p03500.jpg
  drives.write(u'c', "p06999.jpg");  // beside P06999.jpg
  const qsizetype first = expected.indexOf("p03500.jpg"), last = expected.indexOf("P06999.jpg");
  ASSERT_TRUE(first >= 0 && last >= 0);
  expected.insert(last + 1, "p06999.jpg");
  expected.insert(first, "P03500.jpg");
  EXPECT_EQ(names(os::listHostFolder(os::toHostPath("c:\\"))), expected);
}

TEST(Wildcards, MatchWithoutCase) {
  struct Row {
    const char* pattern;
    const char* name;
    bool match;
  } rows[] = {
      {"*.*", "noext", true},
      {"*.*", "a.b.c", true},
      {"*.", "noext", true},
      {"*.", "a.txt", false},
      {"*.JPG", "x.jpg", true},
      {"*.jpg", "x.jpeg", false},
      {"*.jpg", "jpg", false},
      {"*g", "x.jpg", true},
      {"*.j?g", "x.JPG", true},
      {"a.", "A", true},
      {"a.", "a.b", false},
      {"*", "", true},
      {"?.txt", "a.txt", true},
      {"?.txt", "ab.txt", false},
      {"a*b*c", "aXbYc", true},
      {"a*b*c", "aXbY", false},
      {"*.spi", "IFpng.SPI", true},
      // Only letters fold: "@" and "`" lie 32 apart like "A" and "a" but are not one letter.
      {"@.txt", "`.txt", false},
      {"[*", "{x", false},
      {"*.ÄBC", "x.äbc", true},
      {"*.ＪＰＧ", "x.ｊｐｇ", true},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(os::matchWildcard(r.pattern, r.name), r.match) << r.pattern << " " << r.name;
    EXPECT_EQ(os::Wildcards(r.pattern).matches(r.name), r.match) << r.pattern << " " << r.name;
  }
  EXPECT_EQ(os::splitPatterns("*.bmp;;*.gif; "), QStringList({"*.bmp", "*.gif"}));
  const os::Wildcards list(" *.bmp;;a.;*.gif ");
  for (const char* name : {"x.BMP", "a", "y.gif"}) EXPECT_TRUE(list.matches(name)) << name;
  for (const char* name : {"x.bmpx", "b", "a.txt", "gif"}) EXPECT_FALSE(list.matches(name)) << name;
  EXPECT_FALSE(os::Wildcards(" ; ").matches("x"));
}

namespace {

// Puts a folder's times a minute back, as for a folder nobody is changing.
void settle(const QString& hostFolder) {
  timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 60;
  times[1] = times[0];
  utimensat(AT_FDCWD, QFile::encodeName(hostFolder).constData(), times, 0);
}

}  // namespace

TEST(Listing, OneReadingServesUntilTheFolderChanges) {
  const FrozenListingClock clock;  // each change below is made just before its reading
  TempDrives drives;
  drives.write(u'c', "pics/a.jpg");
  drives.write(u'c', "pics/b.jpg");
  const QString folder = drives.host(u'c', "pics");
  settle(folder);
  const uint64_t before = os::folderReadings();
  auto listInScope = [&] {
    const os::ListingScope scope;
    return names(os::listHostFolder(folder));
  };
  EXPECT_EQ(listInScope(), QStringList({"a.jpg", "b.jpg"}));
  EXPECT_EQ(listInScope(), QStringList({"a.jpg", "b.jpg"}));
  EXPECT_EQ(os::folderReadings(), before + 1);
  os::listHostFolder(folder);  // outside a scope the disk is read
  EXPECT_EQ(os::folderReadings(), before + 2);

  drives.write(u'c', "pics/c.jpg");  // a new entry changes the folder's time
  EXPECT_EQ(listInScope(), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
  EXPECT_EQ(os::folderReadings(), before + 3);

  // A reading taken just after a change may share its folder time with a later change: it
  // serves its own scope only.
  drives.write(u'c', "pics/d.jpg");
  {
    const os::ListingScope scope;
    EXPECT_EQ(os::listHostFolder(folder).size(), 4u);
    os::listHostFolder(folder);
  }
  EXPECT_EQ(os::folderReadings(), before + 4);
  listInScope();
  EXPECT_EQ(os::folderReadings(), before + 5);

  // Attributes set through the program, and a refresh, read the folder again.
  settle(folder);
  listInScope();
  os::setAttr("c:\\pics\\a.jpg", os::attrHidden);
  {
    const os::ListingScope scope;
    EXPECT_EQ(os::listHostFolder(folder).front().attributes, os::attrHidden);
  }
  os::forgetListings();
  listInScope();
  EXPECT_EQ(os::folderReadings(), before + 8);
}

TEST(Listing, AReadingAheadServesTheFirstScopeWhileTheFolderIsUnchanged) {
  TempDrives drives;
  drives.write(u'c', "pics/a.jpg");
  const QString folder = drives.host(u'c', "pics");
  settle(folder);
  auto listInScope = [&] {
    const os::ListingScope scope;
    return names(os::listHostFolder(folder));
  };

  uint64_t before = os::folderReadings();
  os::readFolderAhead(folder);
  os::readFolderAhead(folder);  // already being read
  EXPECT_EQ(listInScope(), QStringList({"a.jpg"}));
  EXPECT_EQ(os::folderReadings(), before + 1);

  // A change after the reading began is seen: the folder is read again.
  before = os::folderReadings();
  os::readFolderAhead(folder);
  drives.write(u'c', "pics/b.jpg");
  EXPECT_EQ(listInScope(), QStringList({"a.jpg", "b.jpg"}));
  EXPECT_EQ(os::folderReadings(), before + 2);

  // An attribute set through the program drops it too.
  settle(folder);
  os::readFolderAhead(folder);
  os::setAttr("c:\\pics\\a.jpg", os::attrHidden);
  {
    const os::ListingScope scope;
    EXPECT_EQ(os::listHostFolder(folder).front().attributes, os::attrHidden);
  }

  // Outside a scope the disk is read as ever; the reading ahead waits for the scope.
  settle(folder);
  os::readFolderAhead(folder);
  before = os::folderReadings();
  EXPECT_EQ(names(os::listHostFolder(folder)), QStringList({"a.jpg", "b.jpg"}));
  EXPECT_EQ(listInScope(), QStringList({"a.jpg", "b.jpg"}));
  EXPECT_EQ(os::folderReadings(), before + 1);
}

TEST(Listing, SubfolderProbesAgreeWithAReadingTheScopeHolds) {
  TempDrives drives;
  drives.mkdir(u'c', "withsub/inner");
  drives.mkdir(u'c', "withlink/target");
  drives.mkdir(u'c', "withhidden/.dot");
  drives.write(u'c', "plain/file.txt");
  const QString withLink = drives.host(u'c', "withlink");
  ASSERT_EQ(symlink("target", QFile::encodeName(withLink + "/link").constData()), 0);
  ASSERT_EQ(rename(QFile::encodeName(withLink + "/target").constData(),
                   QFile::encodeName(drives.host(u'c', "elsewhere")).constData()),
            0);  // the link now dangles: it is no folder
  const QStringList hosts = {drives.host(u'c', "withsub"), withLink,
                             drives.host(u'c', "withhidden"), drives.host(u'c', "plain")};
  for (const int attributes : {int(os::attrDirectory), os::attrDirectory | os::attrHidden}) {
    const std::vector<bool> probed = os::hostHaveSubfolders(hosts, attributes);
    const os::ListingScope scope;
    for (const QString& host : hosts) os::listHostFolder(host);
    EXPECT_EQ(os::hostHaveSubfolders(hosts, attributes), probed) << attributes;
  }
  EXPECT_EQ(os::hostHaveSubfolders(hosts, os::attrDirectory),
            std::vector<bool>({true, false, false, false}));

  // A folder changed since the scope read it is probed on disk.
  settle(hosts[0]);
  const os::ListingScope scope;
  os::listHostFolder(hosts[0]);
  ASSERT_EQ(rmdir(QFile::encodeName(hosts[0] + "/inner").constData()), 0);
  EXPECT_EQ(os::hostHaveSubfolders({hosts[0]}, os::attrDirectory), std::vector<bool>({false}));
}

TEST(Listing, SubfolderProbesMadeAheadAnswerTheFirstScopeWhileTheFoldersAreUnchanged) {
  TempDrives drives;
  drives.mkdir(u'c', "top/withsub/inner");
  drives.mkdir(u'c', "top/withhidden/.dot");
  drives.mkdir(u'c', "top/empty");
  const QString top = drives.host(u'c', "top");
  const QStringList hosts = {top + "/withsub", top + "/withhidden", top + "/empty"};
  for (const QString& host : hosts) settle(host);
  const std::vector<bool> plain = os::hostHaveSubfolders(hosts, os::attrDirectory);
  const std::vector<bool> hidden =
      os::hostHaveSubfolders(hosts, os::attrDirectory | os::attrHidden);
  EXPECT_EQ(plain, std::vector<bool>({true, false, false}));
  EXPECT_EQ(hidden, std::vector<bool>({true, true, false}));

  // A probe made ahead answers for any attributes, once, in a scope.
  os::probeSubfoldersAhead({top});
  {
    const os::ListingScope scope;
    EXPECT_EQ(os::hostHaveSubfolders(hosts, os::attrDirectory | os::attrHidden), hidden);
  }
  os::probeSubfoldersAhead({top});
  os::probeSubfoldersAhead({top});  // already being probed
  {
    const os::ListingScope scope;
    EXPECT_EQ(os::hostHaveSubfolders(hosts, os::attrDirectory), plain);
  }

  // A folder changed after it was probed is probed again. (The first question waits for the
  // probes, so the change surely comes after them.)
  os::probeSubfoldersAhead({top});
  {
    const os::ListingScope scope;
    EXPECT_EQ(os::hostHaveSubfolders({hosts[0]}, os::attrDirectory), std::vector<bool>({true}));
    drives.mkdir(u'c', "top/empty/new");
    EXPECT_EQ(os::hostHaveSubfolders(hosts, os::attrDirectory),
              std::vector<bool>({true, false, true}));
  }
}

// A stored attribute comes from another system; what the owner may do here still counts.
TEST(Attributes, OwnerWithoutWriteIsReadOnlyWithAStoredAttributeToo) {
  TempDrives drives;
  drives.write(u'c', "stored.txt", "1");
  os::setAttr("c:\\stored.txt", os::attrArchive);
  EXPECT_EQ(os::getAttr("c:\\stored.txt"), os::attrArchive);
  chmod(QFile::encodeName(drives.host(u'c', "stored.txt")).constData(), 0444);
  EXPECT_EQ(os::getAttr("c:\\stored.txt"), os::attrArchive | os::attrReadOnly);
  EXPECT_EQ(os::listHostFolder(drives.host(u'c')).at(0).attributes,
            os::attrArchive | os::attrReadOnly);
}
