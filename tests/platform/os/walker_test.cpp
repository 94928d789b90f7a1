/*
 * Walks scratch folder trees on disk and compares what the walker reports with sorted lists of
 * text lines. A recording visitor turns the calls it gets into lines, and a helper runs one walk
 * and returns them, so most tests build a tree, walk it and compare lists. The later tests also go
 * through folder sizing, copying and forced deletion, which take drive paths such as c:\tree
 * rather than host paths. Several tests change state of the whole process or disk, such as the
 * environment, the handle limit or a folder's mode.
 */
#include "platform/os/walker.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/os/drives.h"
#include "platform/os/files.h"
#include "support/error_number.h"
#include "support/qstring_printer.h"
#include "support/scratch_trees.h"
#include "support/temp_drives.h"

using testing_support::errorOf;
using testing_support::ScratchMount;
using testing_support::TempDrives;

namespace {

namespace walker = os::walker;

// What a walk did, one line per call, with paths relative to the start.
struct Recorder : walker::Visitor {
  QStringList lines;
  // Must be set before the walk and carry no trailing slash, because the cut below counts one
  // separator after it.
  QByteArray start;

  // With start "/t/tree", the host path "/t/tree/sub/b.txt" loses 7 + 1 bytes and gives
  // "sub/b.txt". The cut is made on raw bytes, before decoding, so the count holds for non-ASCII
  // names too.
  QString relative(const walker::Place& folder, const QByteArray& name) const {
    return QFile::decodeName(folder->hostPathOf(name).mid(start.size() + 1));
  }
  void enter(const walker::Place& folder, const walker::Entry& e) override {
    lines << "enter " + relative(folder, e.name);
  }
  void leave(const walker::Place&, const walker::Place&) override {}
  void item(const walker::Place& folder, const walker::Entry& e) override {
    // Indexed by the numeric value of the entry's kind, so the order here must follow that
    // enumeration.
    static const char* kinds[] = {"folder", "file", "link", "special"};
    lines << QString(kinds[static_cast<int>(e.kind)]) + ' ' + relative(folder, e.name);
  }
  void bounded(const walker::Place& folder, const walker::Entry& e, walker::Bound why) override {
    lines << QString(why == walker::Bound::driveRoot ? "drive " : "mount ") +
                 relative(folder, e.name);
  }
  bool unreadable(const walker::Place& folder, int) override {
    lines << "unreadable " + QFile::decodeName(folder->hostPath().mid(start.size() + 1));
    return false;
  }
};

QStringList walkOf(const QString& host) {
  Recorder r;
  r.start = QFile::encodeName(host);
  const walker::Place start = walker::start(r.start);
  // Keeps a start that failed apart from a walk that reported nothing, which gives an empty list.
  if (!start) return {"no start"};
  walker::Opener opener;
  walker::walk(start, opener, r, {});
  // Folder listings come in no fixed order. Sorting makes the result comparable, but the tests
  // then say nothing about the order of calls.
  r.lines.sort();
  return r.lines;
}

// A failed assertion returns from this helper only; the calling test goes on.
void link(const QString& target, const QString& at) {
  ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
}

}  // namespace

TEST(Walker, ReportsLinksAndSpecialFilesAsTheyAreAndNeverFollowsThem) {
  TempDrives drives;
  drives.write(u'c', "tree/a.txt", "a");
  drives.write(u'c', "tree/sub/b.txt", "b");
  drives.write(u'c', "outside/secret.txt", "s");
  link(drives.host(u'c', "outside"), drives.host(u'c', "tree/to-outside"));
  // Points back at an ancestor, so a walk that followed it would go round again.
  link(drives.host(u'c', "tree"), drives.host(u'c', "tree/sub/cycle"));
  ASSERT_EQ(mkfifo(QFile::encodeName(drives.host(u'c', "tree/pipe")).constData(), 0600), 0);
  EXPECT_EQ(walkOf(drives.host(u'c', "tree")),
            QStringList({"enter sub", "file a.txt", "file sub/b.txt", "link sub/cycle",
                         "link to-outside", "special pipe"}));
}

TEST(Walker, StaysOnTheFileSystemItStartsOn) {
  TempDrives drives;
  drives.write(u'c', "tree/a.txt", "a");
  const ScratchMount scratch(drives.host(u'c', "tree/mnt"));
  SKIP_UNLESS_MOUNTED(scratch);
  drives.write(u'c', "tree/mnt/inside.txt", "i");
  const ScratchMount proc(drives.host(u'c', "tree/sub/proc"), "proc");
  SKIP_UNLESS_MOUNTED(proc);
  // The tree shown again inside itself keeps its device number: a cycle all the same.
  const ScratchMount again(drives.host(u'c', "tree/sub/again"), drives.host(u'c', "tree"));
  SKIP_UNLESS_MOUNTED(again);
  EXPECT_EQ(walkOf(drives.host(u'c', "tree")), QStringList({"enter sub", "file a.txt", "mount mnt",
                                                            "mount sub/again", "mount sub/proc"}));
  // A walk that starts in a virtual file system walks nothing.
  EXPECT_EQ(walkOf(drives.host(u'c', "tree/sub/proc")), QStringList());
  EXPECT_EQ(walkOf("/proc/self"), QStringList());
}

TEST(Walker, NeverEntersAnotherDrivesRoot) {
  TempDrives drives;
  drives.write(u'c', "mnt/dd/photos/p1.txt", "p");
  drives.write(u'c', "mnt/own.txt", "o");
  // Drive d: lies inside drive c:, so a walk of c:'s mnt folder meets the root of d: as a plain
  // subfolder.
  qputenv("QUOR_DRIVES", (QStringLiteral("c=") + drives.host(u'c') + QStringLiteral(";d=") +
                          drives.host(u'c', "mnt/dd"))
                             .toLocal8Bit());
  os::DriveTable::reload();
  EXPECT_EQ(walkOf(drives.host(u'c', "mnt")), QStringList({"drive dd", "file own.txt"}));
}

TEST(WalkerUnprivileged, PassesOverAFolderItCannotReadAndSaysSo) {
  TempDrives drives;
  drives.write(u'c', "tree/a.txt", "alpha");
  drives.write(u'c', "tree/shut/hidden.txt", "1234567");
  drives.write(u'c', "tree/open/b.txt", "beta!!");
  const QByteArray shut = QFile::encodeName(drives.host(u'c', "tree/shut"));
  // Mode 0 stops the owner but not root, so the expectations hold only for an unprivileged
  // process.
  ASSERT_EQ(chmod(shut.constData(), 0), 0);
  EXPECT_EQ(walkOf(drives.host(u'c', "tree")),
            QStringList({"enter open", "file a.txt", "file open/b.txt", "unreadable shut"}));
  const os::FolderSize size = os::folderSize("c:\\tree");
  // "alpha" and "beta!!" give 5 + 6; the 7 bytes in the shut folder are left out.
  EXPECT_EQ(size.bytes, 11);
  EXPECT_EQ(size.report.unreadable, 1);
  chmod(shut.constData(), 0755);
}

// Deeper than any path can name, with fewer handles allowed than levels.
TEST(DeepTree, IsCopiedSizedAndDeletedWhole) {
  TempDrives drives(QStringLiteral("cd"));
  // Each level adds a separator and "d", so 3000 levels make about 6000 bytes, past Linux's path
  // limit of 4096.
  constexpr int kLevels = 3000;
  const int files = testing_support::makeDeepTree(drives.host(u'c', "deep"), kLevels, "d", 500);
  ASSERT_EQ(files, 6);
  ASSERT_EQ(testing_support::countEntriesBelow(drives.host(u'c', "deep")), kLevels + files);
  struct rlimit saved;
  getrlimit(RLIMIT_NOFILE, &saved);
  struct rlimit few = saved;
  // Only the soft limit drops, so an unprivileged process can raise it again afterwards.
  few.rlim_cur = 256;
  setrlimit(RLIMIT_NOFILE, &few);

  EXPECT_EQ(os::folderSize("c:\\deep").bytes, files);
  os::copyFolder("c:\\deep", "d:\\copy", false);
  EXPECT_EQ(testing_support::countEntriesBelow(drives.host(u'd', "copy")), kLevels + files);
  // A failure deep down names its file in full, whichever file the listings give first.
  try {
    os::copyFolder("c:\\deep", "d:\\copy", false);
    ADD_FAILURE() << "copied over existing files";
  } catch (const os::FileError& e) {
    EXPECT_EQ(e.number(), 58);
    const QStringList names = e.path().split('\\');
    // For example, "d:\copy\d\d\f" splits into 5 parts, which leaves a depth of 2.
    const qsizetype depth = names.size() - 3;  // "d:", "copy", the levels, "f"
    EXPECT_TRUE(e.path() == "d:\\copy" + QString("\\d").repeated(depth) + "\\f" && depth > 0 &&
                (depth % 500 == 0 || depth == kLevels))
        << e.path().left(40).toStdString() << "... of " << depth << " levels";
  }
  os::deleteFolderForced("c:\\deep");
  os::deleteFolderForced("d:\\copy");
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_FALSE(QFile::exists(drives.host(u'c', "deep")));
  EXPECT_FALSE(QFile::exists(drives.host(u'd', "copy")));
  testing_support::removeDeepTree(drives.host(u'c', "deep"));
  testing_support::removeDeepTree(drives.host(u'd', "copy"));
}
