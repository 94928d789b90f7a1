#pragma once
// Reading host folders as they are, for the walks of the folder commands: links are reported
// as links and never followed, and nothing is opened that could block.
#include <sys/types.h>

#include <QByteArray>
#include <vector>

namespace os::hostwalk {

struct Entry {
  QByteArray name;
  mode_t mode = 0;  // of the entry itself (lstat)
  int64_t size = 0;
  dev_t device = 0;
};

// Entries of a host folder ("." and ".." left out); false when it cannot be read.
bool read(const QByteArray& folder, std::vector<Entry>& out);

// True for the kernel's virtual file systems (proc, sysfs, cgroups, ...), which walks skip:
// their files are endless or their sizes meaningless.
bool isVirtualFileSystem(const QByteArray& folder);

// Device of a host path (links followed); 0 when missing.
dev_t deviceOf(const QByteArray& path);

inline QByteArray join(const QByteArray& folder, const QByteArray& name) {
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// Calls `yield` once per 256 steps, often enough to repaint, rarely enough to cost nothing.
class Pacer {
 public:
  template <typename F>
  void step(const F& yield) {
    if (++count_ % 256 == 0 && yield) yield();
  }

 private:
  unsigned count_ = 0;
};

}  // namespace os::hostwalk
