#pragma once
// Trees that walks must stay out of or get through: a file system mounted inside a test's
// folder, and a tree deeper than any path can name.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>

namespace testing_support {

// A file system of `type` (tmpfs, proc) mounted at a folder for the test's lifetime.
class ScratchMount {
 public:
  explicit ScratchMount(const QString& folder, const char* type = "tmpfs")
      : ScratchMount(folder, type, type, 0) {}
  // The tree `source` shown again at `folder` (a bind mount).
  ScratchMount(const QString& folder, const QString& source)
      : ScratchMount(folder, QFile::encodeName(source).constData(), nullptr, MS_BIND) {}
  ~ScratchMount() {
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
  }
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }

 private:
  ScratchMount(const QString& folder, const char* source, const char* type, unsigned long flags)
      : folder_(folder) {
    QDir().mkpath(folder);
    mounted_ = ::mount(source, QFile::encodeName(folder).constData(), type, flags, nullptr) == 0;
    if (!mounted_) why_ = std::strerror(errno);
  }

  QString folder_;
  bool mounted_ = false;
  std::string why_;
};

#define SKIP_UNLESS_MOUNTED(m) \
  if (!(m).mounted()) GTEST_SKIP() << "cannot mount a file system here: " << (m).why()

// A chain of `levels` folders named `name` below `root`, made relative to open folders, with
// one file "f" every `fileEvery` levels and at the bottom. Returns the number of files.
inline int makeDeepTree(const QString& root, int levels, const char* name, int fileEvery) {
  QDir().mkpath(root);
  int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int files = 0;
  for (int level = 1; level <= levels && fd >= 0; ++level) {
    mkdirat(fd, name, 0755);
    const int inner = openat(fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    fd = inner;
    if (fd >= 0 && (level % fileEvery == 0 || level == levels)) {
      const int f = openat(fd, "f", O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
      if (f >= 0 && ::write(f, "x", 1) == 1) ++files;
      if (f >= 0) ::close(f);
    }
  }
  if (fd >= 0) ::close(fd);
  return files;
}

// Entries below a folder, counted by find (which gets through any depth); -1 on failure.
inline int countEntriesBelow(const QString& folder) {
  QProcess find;
  find.start(QStringLiteral("find"), {folder, QStringLiteral("-mindepth"), QStringLiteral("1")});
  if (!find.waitForFinished(60000) || find.exitCode() != 0) return -1;
  return static_cast<int>(find.readAllStandardOutput().count('\n'));
}

// Removes a tree of any depth (a temporary folder's own clean-up stops at the path limit).
inline void removeDeepTree(const QString& folder) {
  QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), folder});
}

}  // namespace testing_support
