/*
 * Exercises copying, deleting, creating and measuring files and folders, along with file details
 * and drive data, on real files in scratch drives. The tests prepare files through host paths,
 * call the os functions with drive paths such as "c:\\src", and then look at the host side again.
 * Failures are compared by error number, mostly through errorOf, and many refusals are followed by
 * a look at the files, because a refused operation must also leave the data as it was. treeOf
 * supplies the picture of a folder for these comparisons, and writeMixedTree the usual mixture of
 * files, links and a FIFO.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "platform/os/drives.h"
#include "platform/os/fileinfo.h"
#include "platform/os/files.h"
#include "support/error_number.h"
#include "support/scratch_trees.h"
#include "support/temp_drives.h"

using testing_support::errorOf;
using testing_support::ScratchMount;
using testing_support::TempDrives;

namespace {

// The target is stored as given and need not exist, which the dangling link and the relative link
// further down rely on. A failed ASSERT leaves this helper but not its caller, so the test goes on
// with the failure recorded.
void link(const QString& target, const QString& at) {
  ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
}

// Nothing opens the other end, so code that opened this FIFO for ordinary reading would block and
// hang the test.
void fifo(const QString& at) { ASSERT_EQ(mkfifo(QFile::encodeName(at).constData(), 0600), 0); }

// Lists a folder recursively with names relative to it: a folder as "sub/", what it holds as
// "sub/deep/", and a link as "to-a->a.txt". Just the last part of a link's target is kept, so that
// trees in different places can compare equal although the full targets differ.
QStringList treeOf(const QString& host) {
  QStringList out;
  QDir dir(host);
  // On Unix the System filter is what brings in FIFOs, and Hidden brings in names with a leading
  // dot, so a leftover temporary file shows up in the comparisons too.
  for (const QFileInfo& i : dir.entryInfoList(
           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
    // Links must be tested first: isDir follows a link, so "to-outside" would otherwise be listed
    // as a folder and the walk would leave the tree.
    if (i.isSymLink()) {
      out << i.fileName() + "->" + i.symLinkTarget().section('/', -1);
    } else if (i.isDir()) {
      out << i.fileName() + "/";
      for (const QString& inner : treeOf(i.filePath())) out << i.fileName() + "/" + inner;
    } else {
      out << i.fileName();
    }
  }
  return out;
}

// A folder with a nested file, a link to a folder outside, a link to a file and a FIFO.
void writeMixedTree(const TempDrives& drives) {
  // The lengths matter to the size test: "alpha" counts 5 bytes and "beta" 4, while the 4 bytes of
  // "keep" are reachable from src just through a link.
  drives.write(u'c', "src/a.txt", "alpha");
  drives.write(u'c', "src/sub/deep/b.bin", "beta");
  drives.write(u'c', "outside/keep.txt", "keep");
  link(drives.host(u'c', "outside"), drives.host(u'c', "src/to-outside"));
  link(drives.host(u'c', "src/a.txt"), drives.host(u'c', "src/to-a"));
  fifo(drives.host(u'c', "src/pipe"));
}

}  // namespace

TEST(Listing, TellsLinksFoldersRegularAndSpecialFilesApart) {
  TempDrives drives;
  writeMixedTree(drives);
  link(drives.host(u'c', "nowhere"), drives.host(u'c', "src/dangling"));
  std::map<QString, os::DirEntry> byName;
  for (const os::DirEntry& e : os::listHostFolder(drives.host(u'c', "src"))) byName[e.name] = e;
  // A link that leads nowhere is left out of the listing altogether. The look-up uses count
  // because operator[] would insert the name.
  EXPECT_FALSE(byName.count("dangling"));
  // The five are a.txt, sub, to-outside, to-a and pipe. The size is settled before the look-ups
  // below, which would add an empty entry for a missing name.
  ASSERT_EQ(byName.size(), 5u);
  EXPECT_TRUE(byName["a.txt"].isRegular() && !byName["a.txt"].link);
  EXPECT_EQ(byName["a.txt"].size, 5);
  EXPECT_TRUE(byName["sub"].walkable());
  // isFolder and isRegular describe what a link leads to, with the link flag set beside them.
  // walkable is false for a linked folder, which tells it apart from a real one such as "sub".
  EXPECT_TRUE(byName["to-outside"].isFolder() && byName["to-outside"].link);
  EXPECT_FALSE(byName["to-outside"].walkable());
  EXPECT_TRUE(byName["to-a"].isRegular() && byName["to-a"].link);
  EXPECT_EQ(byName["pipe"].kind, os::EntryKind::special);
  EXPECT_EQ(byName["pipe"].size, 0);
}

TEST(CopyFile, CopiesThroughATemporaryFileAndKeepsModeAndTime) {
  TempDrives drives;
  drives.write(u'c', "dir/src.txt", "new bytes");
  drives.write(u'c', "dir/old.txt", "old");
  const QByteArray src = QFile::encodeName(drives.host(u'c', "dir/src.txt"));
  chmod(src.constData(), 0640);
  // utimensat takes the access time first and the modification time second, so 1200000000 is the
  // one expected on the copy.
  const struct timespec times[2] = {{1000000000, 0}, {1200000000, 0}};
  utimensat(AT_FDCWD, src.constData(), times, 0);

  os::copyFile("c:\\dir\\src.txt", "c:\\dir\\new.txt");
  os::copyFile("c:\\dir\\src.txt", "c:\\DIR\\OLD.TXT");  // replaces, found without case
  EXPECT_EQ(drives.read(u'c', "dir/new.txt"), "new bytes");
  EXPECT_EQ(drives.read(u'c', "dir/old.txt"), "new bytes");
  const QFileInfo copy(drives.host(u'c', "dir/new.txt"));
  EXPECT_EQ(copy.lastModified().toSecsSinceEpoch(), 1200000000);
  // Mode 0640 lets the group read but not write and gives others nothing, so of these three bits
  // ReadGroup alone may be set. A copy left with the common default 0644 would also show
  // ReadOther.
  EXPECT_EQ(copy.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther),
            QFile::ReadGroup);
  // Three names show both that OLD.TXT replaced old.txt instead of standing beside it and that no
  // temporary file was left behind.
  EXPECT_EQ(treeOf(drives.host(u'c', "dir")), QStringList({"new.txt", "old.txt", "src.txt"}));
}

TEST(CopyFile, RefusesTheSameFileUnderAnyNameAndNonRegularSources) {
  TempDrives drives;
  drives.write(u'c', "dir/a.txt", "precious");
  link(drives.host(u'c', "dir/a.txt"), drives.host(u'c', "dir/alias.txt"));
  fifo(drives.host(u'c', "dir/pipe"));
  drives.mkdir(u'c', "dir/folder");

  // Identity goes by the file reached, so a link equals its target and case does not matter. A
  // missing file gives false and not an error.
  EXPECT_TRUE(os::sameFile("c:\\dir\\a.txt", "C:\\DIR\\A.TXT"));
  EXPECT_TRUE(os::sameFile("c:\\dir\\alias.txt", "c:\\dir\\a.txt"));
  EXPECT_FALSE(os::sameFile("c:\\dir\\a.txt", "c:\\dir\\missing.txt"));
  struct Row {
    const char *from, *to;
    int error;
  } rows[] = {
      {"c:\\dir\\a.txt", "C:\\DIR\\A.TXT", 75},      // the same file, other spelling
      {"c:\\dir\\a.txt", "c:\\dir\\alias.txt", 75},  // a link to the source
      {"c:\\dir\\pipe", "c:\\dir\\p2", 75},          // a FIFO: refused, never waited on
      {"c:\\dir\\folder", "c:\\dir\\f2", 75},
      {"c:\\dir\\a.txt", "c:\\dir\\folder", 75},  // onto a folder
      {"c:\\dir\\nope.txt", "c:\\dir\\x.txt", 53},
      {"c:\\dir\\a.txt", "c:\\nodir\\x.txt", 76},
  };
  // A missing source gives 53 and a missing destination folder 76; the refusals for what the two
  // names lead to give 75. The checks after the loop matter as much, since writing to the source
  // by way of its alias could destroy the bytes still to be copied.
  for (const Row& r : rows)
    EXPECT_EQ(errorOf([&] { os::copyFile(r.from, r.to); }), r.error) << r.to;
  EXPECT_EQ(drives.read(u'c', "dir/a.txt"), "precious");
  EXPECT_TRUE(QFileInfo(drives.host(u'c', "dir/alias.txt")).isSymLink());
  EXPECT_EQ(treeOf(drives.host(u'c', "dir")),
            QStringList({"a.txt", "alias.txt->a.txt", "folder/", "pipe"}));
}

TEST(DeleteAndMakeFolder, ActOnTheNameOnly) {
  TempDrives drives;
  drives.write(u'c', "target.txt", "t");
  link(drives.host(u'c', "target.txt"), drives.host(u'c', "link.txt"));
  drives.mkdir(u'c', "folder");
  os::deleteFile("c:\\link.txt");
  EXPECT_FALSE(QFileInfo(drives.host(u'c', "link.txt")).isSymLink());
  EXPECT_EQ(drives.read(u'c', "target.txt"), "t");
  EXPECT_EQ(errorOf([] { os::deleteFile("c:\\gone.txt"); }), 53);
  // deleteFile refuses a folder, and makeFolder below creates one level at a time: an existing
  // name gives 75, a missing parent 76.
  EXPECT_EQ(errorOf([] { os::deleteFile("c:\\folder"); }), 75);

  os::makeFolder("c:\\abc");
  EXPECT_TRUE(QFileInfo(drives.host(u'c', "abc")).isDir());
  EXPECT_EQ(errorOf([] { os::makeFolder("c:\\abc"); }), 75);
  EXPECT_EQ(errorOf([] { os::makeFolder("c:\\no\\such"); }), 76);
}

TEST(CopyFolder, CopiesTheTreeWithLinksAsLinksAndSkipsSpecialFiles) {
  TempDrives drives(QStringLiteral("cd"));
  writeMixedTree(drives);
  int yields = 0;
  for (int i = 0; i < 300; ++i) drives.write(u'c', QStringLiteral("src/many/%1").arg(i), "x");
  os::copyFolder("c:\\src", "d:\\X", false, [&] { ++yields; });
  // The expected tree is the source's own listing without the FIFO, so the copy must pass over it
  // without an error and without waiting on it.
  QStringList expected = treeOf(drives.host(u'c', "src"));
  expected.removeAll("pipe");
  EXPECT_EQ(treeOf(drives.host(u'd', "X")), expected);
  EXPECT_TRUE(QFileInfo(drives.host(u'd', "X/to-outside")).isSymLink());
  EXPECT_EQ(drives.read(u'd', "X/sub/deep/b.bin"), "beta");
  // How often the callback runs is left open; the copy just has to call it at least once along the
  // way.
  EXPECT_GT(yields, 0);
}

// Sizes on both sides of the copy's chunk, each file with its own time, mode and attributes.
TEST(CopyFolder, KeepsEachFilesBytesTimeModeAndStoredAttributes) {
  TempDrives drives(QStringLiteral("cd"));
  struct Row {
    const char* name;
    int size;
    mode_t mode;
    int attributes;
  } rows[] = {
      {"empty", 0, 0644, os::attrArchive},
      {"one", 1, 0600, os::attrHidden | os::attrSystem},
      {"chunk", 65536, 0640, os::attrReadOnly},
      {"chunk-and-one", 65537, 0604, os::attrHidden},
      {"large", 300001, 0755, os::attrArchive | os::attrReadOnly},
  };
  int64_t seconds = 1100000000;
  for (const Row& r : rows) {
    QByteArray bytes(r.size, '\0');
    // The content depends on both position and size: "chunk" starts 0, 7, 14 and "chunk-and-one"
    // starts 1, 8, 15, so bytes of one file cannot pass for the other's.
    for (int i = 0; i < r.size; ++i) bytes[i] = static_cast<char>(i * 7 + r.size);
    drives.write(u'c', QStringLiteral("src/") + r.name, bytes);
    const QByteArray host = QFile::encodeName(drives.host(u'c', QStringLiteral("src/") + r.name));
    ASSERT_EQ(chmod(host.constData(), r.mode), 0);
    // Braced initializers are evaluated from left to right, so the access time takes the old value
    // and the modification time the raised one. The first file gets 1100000000 and 1100001000, the
    // second 1100001000 and 1100002000. The extra 500 nanoseconds show whether the copy keeps more
    // than whole seconds.
    const struct timespec times[2] = {{seconds, 0}, {seconds += 1000, 500}};
    ASSERT_EQ(utimensat(AT_FDCWD, host.constData(), times, 0), 0);
    os::setAttr(QStringLiteral("c:\\src\\") + r.name, r.attributes);
  }
  os::copyFolder("c:\\src", "d:\\X", false, {});
  for (const Row& r : rows) {
    const QString source = QStringLiteral("src/") + r.name, copy = QStringLiteral("X/") + r.name;
    EXPECT_EQ(drives.read(u'd', copy), drives.read(u'c', source)) << r.name;
    struct stat a, b;
    ASSERT_EQ(stat(QFile::encodeName(drives.host(u'c', source)).constData(), &a), 0);
    ASSERT_EQ(stat(QFile::encodeName(drives.host(u'd', copy)).constData(), &b), 0);
    // "chunk" and "large" carry attrReadOnly and must still have modes 0640 and 0755: the
    // attribute is stored beside the mode and takes no write bits away.
    EXPECT_EQ(b.st_mode & 07777, r.mode) << r.name;
    EXPECT_EQ(b.st_mtim.tv_sec, a.st_mtim.tv_sec) << r.name;
    EXPECT_EQ(b.st_mtim.tv_nsec, a.st_mtim.tv_nsec) << r.name;
    EXPECT_EQ(os::getAttr(QStringLiteral("d:\\X\\") + r.name), r.attributes) << r.name;
  }
}

// A file of /proc says it is empty and still has bytes: the copy has them all.
TEST(CopyFile, CopiesAllOfAFileThatSaysItIsEmpty) {
  TempDrives drives;
  link("/proc/self/status", drives.host(u'c', "status"));
  os::copyFile("c:\\status", "c:\\copy.txt");
  // The other lines of this file can differ from one reading to the next, so the fixed start is
  // compared and not the whole text.
  EXPECT_TRUE(drives.read(u'c', "copy.txt").startsWith("Name:"));
}

TEST(CopyFolder, OverwritesOnlyWhenAskedAndRefusesItsOwnSubtree) {
  TempDrives drives(QStringLiteral("cd"));
  drives.write(u'c', "src/a.txt", "new");
  drives.write(u'c', "src/z.txt", "z");
  drives.write(u'd', "X/a.txt", "old");
  // errorOf gives just the number, and here the path is wanted as well. The lambda therefore
  // returns a heap copy of the error, which the test deletes, or null if nothing was thrown.
  const auto* error = [] {
    try {
      os::copyFolder("c:\\src", "d:\\X", false);
    } catch (const os::FileError& e) {
      return new os::FileError(e);
    }
    return static_cast<os::FileError*>(nullptr);
  }();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number(), 58);
  // The error names the file already present at the destination, not the source file or the
  // folder.
  EXPECT_EQ(error->path(), "d:\\X\\a.txt");
  delete error;
  EXPECT_EQ(drives.read(u'd', "X/a.txt"), "old");

  os::copyFolder("c:\\src", "d:\\X", true);
  EXPECT_EQ(drives.read(u'd', "X/a.txt"), "new");
  EXPECT_EQ(drives.read(u'd', "X/z.txt"), "z");

  EXPECT_TRUE(os::isInsideFolder("c:\\src\\in\\deeper", "c:\\SRC"));
  EXPECT_TRUE(os::isInsideFolder("c:\\src", "c:\\src"));
  // "c:\\src2" begins with the text "c:\\src" but is a sibling, so the comparison has to end at a
  // path separator. A folder does count as inside itself, as the line before shows.
  EXPECT_FALSE(os::isInsideFolder("c:\\src2", "c:\\src"));
  // A copy into its own subtree could keep finding its own output. It is refused before the
  // destination folder is made, which the check for "src/in" confirms.
  EXPECT_EQ(errorOf([] { os::copyFolder("c:\\src", "c:\\src\\in", true); }), 75);
  EXPECT_EQ(errorOf([] { os::copyFolder("c:\\src", "c:\\Src", true); }), 75);
  EXPECT_FALSE(QFileInfo::exists(drives.host(u'c', "src/in")));
  EXPECT_EQ(errorOf([] { os::copyFolder("c:\\none", "d:\\Y", true); }), 76);
}

TEST(DeleteFolderUnprivileged, RemovesReadOnlyContentsButNeverALinksTarget) {
  TempDrives drives;
  writeMixedTree(drives);
  drives.write(u'c', "src/ro/locked.txt", "l");
  chmod(QFile::encodeName(drives.host(u'c', "src/ro/locked.txt")).constData(), 0444);
  // Removing a file needs write permission on its folder, so with 0555 the locked file cannot go
  // until the folder itself has been opened up. Root is not bound by these modes, so the case
  // needs an ordinary user.
  chmod(QFile::encodeName(drives.host(u'c', "src/ro")).constData(), 0555);
  os::deleteFolderForced("c:\\src");
  EXPECT_FALSE(QFileInfo::exists(drives.host(u'c', "src")));
  EXPECT_EQ(treeOf(drives.host(u'c', "outside")), QStringList({"keep.txt"}));

  // A folder reached through a link: only the link goes.
  link(drives.host(u'c', "outside"), drives.host(u'c', "via"));
  os::deleteFolderForced("c:\\via");
  EXPECT_FALSE(QFileInfo(drives.host(u'c', "via")).isSymLink());
  EXPECT_EQ(treeOf(drives.host(u'c', "outside")), QStringList({"keep.txt"}));

  // A drive's root is refused outright with 75, and the check at the end shows that the drive's
  // contents are still there.
  EXPECT_EQ(errorOf([] { os::deleteFolderForced("c:\\"); }), 75);
  EXPECT_EQ(errorOf([] { os::deleteFolderForced("c:\\gone"); }), 76);
  EXPECT_TRUE(QFileInfo::exists(drives.host(u'c', "outside/keep.txt")));
}

TEST(FolderSize, SumsRegularFilesInSixtyFourBits) {
  TempDrives drives;
  writeMixedTree(drives);
  // A sparse file of 5 GiB: its size is what counts, beyond any 32-bit count.
  const QString big = drives.host(u'c', "src/sub/big.bin");
  {
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 5LL << 30 is 5,368,709,120 and needs the 64-bit literal, as a 32-bit int cannot hold it.
    // With the 9 bytes of text the expected sum is 5,368,709,129.
    ASSERT_TRUE(f.resize(5LL << 30));
  }
  int yields = 0;
  // alpha + beta + the sparse file; the link to "outside" (4 bytes) and the FIFO add nothing.
  EXPECT_EQ(os::folderSize("c:\\src", [&] { ++yields; }).bytes, 5 + 4 + (5LL << 30));
  EXPECT_EQ(errorOf([] { os::folderSize("c:\\gone"); }), 76);
}

TEST(FileDetails, TimesAndTypeNames) {
  TempDrives drives;
  drives.write(u'c', "photo.jpg", "not really a jpeg");
  drives.mkdir(u'c', "folder");
  const QByteArray host = QFile::encodeName(drives.host(u'c', "photo.jpg"));
  const struct timespec times[2] = {{1100000000, 0}, {1200000000, 0}};
  utimensat(AT_FDCWD, host.constData(), times, 0);
  const os::FileTimes t = os::fileTimes("c:\\PHOTO.JPG");
  EXPECT_EQ(t.accessed.toSecsSinceEpoch(), 1100000000);
  EXPECT_EQ(t.modified.toSecsSinceEpoch(), 1200000000);
  // utimensat cannot set a creation time, so there is no known value to compare and validity is
  // what can be checked.
  EXPECT_TRUE(t.created.isValid());
  EXPECT_EQ(errorOf([] { os::fileTimes("c:\\none"); }), 53);

  // By name, in Japanese whatever the locale.
  EXPECT_EQ(os::fileTypeName("c:\\photo.jpg"), QStringLiteral("JPEG 画像"));
  EXPECT_EQ(os::fileTypeName("c:\\folder"), QStringLiteral("フォルダー"));
  // Getting the Japanese names must not change the program's default locale on the way.
  EXPECT_EQ(QLocale().language(), QLocale::system().language());
}

TEST(DriveObject, SizesSerialAndTheRuntimesTypeNumbering) {
  TempDrives drives;
  drives.addMissingDrive(u'e');
  const os::DriveObject d = os::driveObject(u'C');
  EXPECT_EQ(d.letter, u'c');
  EXPECT_GT(d.totalBytes, 0);
  EXPECT_LE(d.freeBytes, d.totalBytes);
  // The drive object numbers the drive types one lower than os::driveType does, so the two values
  // must not be mixed.
  EXPECT_EQ(d.driveType, os::driveType("c:") - 1);
  EXPECT_FALSE(d.fileSystem.isEmpty());
  EXPECT_TRUE(d.shareName.isEmpty());
  // A drive that is set up but missing gives 71; a letter that was not set up at all gives 68.
  EXPECT_EQ(errorOf([] { os::driveObject(u'e'); }), 71);
  EXPECT_EQ(errorOf([] { os::driveObject(u'q'); }), 68);
}

TEST(FolderBounds, ADeleteOfATreeHoldingAnotherFileSystemOrDriveDeletesNothing) {
  TempDrives drives(QStringLiteral("cd"));
  drives.write(u'c', "mnt/a.txt", "a");
  drives.write(u'c', "mnt/dd/photos/p1.txt", "photo");
  drives.write(u'c', "media/b.txt", "b");
  const ScratchMount usb(drives.host(u'c', "media/usb"));
  SKIP_UNLESS_MOUNTED(usb);
  // Written after mounting, so the file lies on the mounted file system and not in the folder
  // underneath it.
  drives.write(u'c', "media/usb/music.mp3", "m");
  // Drive d: becomes the folder mnt/dd inside the tree of c:, so a walk through c:\\mnt runs into
  // another drive without crossing a mount. The drive table has to be loaded again before the new
  // setting counts.
  qputenv("QUOR_DRIVES", (QStringLiteral("c=") + drives.host(u'c') + QStringLiteral(";d=") +
                          drives.host(u'c', "mnt/dd"))
                             .toLocal8Bit());
  os::DriveTable::reload();
  struct Row {
    const char* folder;
    const char* bound;  // named in the refusal
  } rows[] = {{"c:\\mnt", "d:\\"}, {"c:\\media", "c:\\media\\usb"}};
  for (const Row& r : rows) {
    try {
      os::deleteFolderForced(r.folder);
      ADD_FAILURE() << r.folder << " deleted";
    } catch (const os::FolderBoundError& e) {
      EXPECT_EQ(e.path(), r.bound);
    }
  }
  // a.txt lies outside the bound and must survive too, so the bound has to be found before the
  // first deletion and not when the walk reaches it.
  EXPECT_EQ(treeOf(drives.host(u'c', "mnt")),
            QStringList({"a.txt", "dd/", "dd/photos/", "dd/photos/p1.txt"}));
  EXPECT_EQ(treeOf(drives.host(u'c', "media")), QStringList({"b.txt", "usb/", "usb/music.mp3"}));

  // Copy and size leave them out, and say which.
  const os::WalkReport copied = os::copyFolder("c:\\media", "c:\\copy", false);
  EXPECT_EQ(copied.notEntered, QStringList({"c:\\media\\usb"}));
  // The mounted folder is missing from the copy altogether; not even an empty "usb" is made.
  EXPECT_EQ(treeOf(drives.host(u'c', "copy")), QStringList({"b.txt"}));
  const os::FolderSize size = os::folderSize("c:\\mnt");
  // The 1 byte is a.txt; the 5 bytes of "photo" belong to drive d: and are not counted.
  EXPECT_EQ(size.bytes, 1);
  EXPECT_EQ(size.report.notEntered.size(), 1);
}

namespace {

// Read-only by its stored attribute (which binds root too) or by its mode (unprivileged).
void expectReadOnlyFilesKept(const TempDrives& drives) {
  EXPECT_EQ(errorOf([] { os::deleteFile("c:\\dir\\ro.txt"); }), 70);
  EXPECT_EQ(errorOf([] { os::copyFile("c:\\dir\\a.txt", "c:\\dir\\ro.txt"); }), 70);
  // src holds just ro.txt, so this copy meets the protected file at once, and permission to
  // overwrite does not lift its protection.
  EXPECT_EQ(errorOf([] { os::copyFolder("c:\\src", "c:\\dir", true); }), 70);
  EXPECT_EQ(drives.read(u'c', "dir/ro.txt"), "keep me");
  EXPECT_EQ(treeOf(drives.host(u'c', "dir")), QStringList({"a.txt", "ro.txt"}));
}

void writeReadOnlyCase(const TempDrives& drives) {
  drives.write(u'c', "dir/a.txt", "new");
  drives.write(u'c', "dir/ro.txt", "keep me");
  drives.write(u'c', "src/ro.txt", "other");
}

}  // namespace

TEST(ReadOnlyFiles, AFileMarkedReadOnlyIsNeitherDeletedNorReplaced) {
  TempDrives drives;
  writeReadOnlyCase(drives);
  os::setAttr("c:\\dir\\ro.txt", os::attrReadOnly | os::attrArchive);
  expectReadOnlyFilesKept(drives);
  // Its link is no file of its own: it goes.
  link(drives.host(u'c', "dir/ro.txt"), drives.host(u'c', "ro-link"));
  os::deleteFile("c:\\ro-link");
  EXPECT_FALSE(QFileInfo(drives.host(u'c', "ro-link")).isSymLink());
}

TEST(ReadOnlyFilesUnprivileged, AFileTheUserMayNotWriteIsNeitherDeletedNorReplaced) {
  TempDrives drives;
  writeReadOnlyCase(drives);
  const QByteArray ro = QFile::encodeName(drives.host(u'c', "dir/ro.txt"));
  ASSERT_EQ(chmod(ro.constData(), 0444), 0);
  expectReadOnlyFilesKept(drives);
  // The mode must still be 0444: a refused operation may not leave the file opened up for writing.
  struct stat st;
  ASSERT_EQ(stat(ro.constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
}

// A name already taken in a folder this user may not write: the taken name, a read-only
// target or the folder's refusal is the reason given, as it would be in a writable folder.
TEST(CopyFolderUnprivileged, ATakenNameInAFolderTheUserMayNotWriteSaysWhy) {
  TempDrives drives(QStringLiteral("cd"));
  drives.write(u'c', "src/a.txt", "new");
  drives.write(u'd', "locked/a.txt", "old");
  const QByteArray locked = QFile::encodeName(drives.host(u'd', "locked"));
  ASSERT_EQ(chmod(locked.constData(), 0555), 0);
  // The same folder gives two reasons. Without overwriting, the taken name comes first; with
  // overwriting that is no obstacle, and the folder's own refusal shows.
  EXPECT_EQ(errorOf([] { os::copyFolder("c:\\src", "d:\\locked", false); }), lang::errFileExists);
  EXPECT_EQ(errorOf([] { os::copyFolder("c:\\src", "d:\\locked", true); }),
            lang::errPermissionDenied);
  // Added after the folder copies, so b.txt is a free name in the locked folder and the folder's
  // mode is the one reason left.
  drives.write(u'c', "src/b.txt", "b");
  EXPECT_EQ(errorOf([] { os::copyFile("c:\\src\\b.txt", "d:\\locked\\b.txt"); }),
            lang::errPermissionDenied);
  EXPECT_EQ(drives.read(u'd', "locked/a.txt"), "old");
  // Without the write bit an ordinary user could not remove a.txt from this folder afterwards.
  chmod(locked.constData(), 0755);
}

TEST(CopyFolder, CopiesNamesAsLongAsTheFileSystemTakesAndLeavesNoTemporaryFiles) {
  TempDrives drives(QStringLiteral("cd"));
  // 255 bytes is the usual limit for one name on Linux file systems, so a temporary name made by
  // adding to this one would be too long.
  const QString longName(255, u'n');
  drives.write(u'c', "src/" + longName, "long");
  // The target is a bare name, which resolves in the link's own folder. The copied link therefore
  // leads to the copy in X, and reading through it at the end gives "long".
  link(longName, drives.host(u'c', "src/" + QString(255, u'l')));
  os::copyFolder("c:\\src", "d:\\X", false);
  os::copyFolder("c:\\src", "d:\\X", true);  // and replaced
  EXPECT_EQ(treeOf(drives.host(u'd', "X")), treeOf(drives.host(u'c', "src")));
  EXPECT_EQ(drives.read(u'd', "X/" + QString(255, u'l')), "long");
}

TEST(DeleteFolderUnprivileged, OpensUpReadOnlyAndUnreadableFoldersOfTheTreeOnly) {
  TempDrives drives;
  drives.write(u'c', "parent/src/ro/locked.txt", "l");
  drives.write(u'c', "parent/src/shut/inner/secret.txt", "s");
  drives.write(u'c', "parent/sibling.txt", "keep");
  // Mode 0 on "shut" prevents both listing and entering it, so its contents cannot even be found
  // until it is opened. "ro" can be read, but nothing can be removed from it.
  for (const auto& [path, mode] : {std::pair{"parent/src/ro/locked.txt", 0444},
                                   {"parent/src/ro", 0555},
                                   {"parent/src/shut", 0}})
    ASSERT_EQ(chmod(QFile::encodeName(drives.host(u'c', path)).constData(), mode), 0);
  os::deleteFolderForced("c:\\parent\\src");
  EXPECT_EQ(treeOf(drives.host(u'c', "parent")), QStringList({"sibling.txt"}));
  // Removing src needs write permission on its parent, which was there from the start and must
  // still be there afterwards.
  EXPECT_EQ(QFileInfo(drives.host(u'c', "parent")).permissions() & QFile::WriteOwner,
            QFile::WriteOwner);
}
