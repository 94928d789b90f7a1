/*
 * Reads single folders for the recursive walks and tells them where not to go. A listing carries
 * each entry's mode, size and device, taken without following links, so a walk can choose its next
 * step without another stat. The device numbers show where a mount begins, and the file system
 * type then tells whether it is a virtual one.
 */
#include "platform/os/hostwalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace os::hostwalk {

bool read(const QByteArray& folder, std::vector<Entry>& out) {
  out.clear();
  DIR* dir = opendir(folder.constData());
  if (!dir) return false;
  const int fd = dirfd(dir);
  while (const dirent* d = readdir(dir)) {
    const char* name = d->d_name;
    if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
    struct stat st;
    // An entry that vanished since readdir is left out and does not fail the listing.
    if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    out.push_back({QByteArray(name), st.st_mode, static_cast<int64_t>(st.st_size), st.st_dev});
  }
  closedir(dir);
  return true;
}

bool isVirtualFileSystem(const QByteArray& folder) {
  struct statfs fs;
  if (statfs(folder.constData(), &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
    case 0x62656570:  // configfs
    case 0x65735543:  // fusectl
      return true;
    default: return false;
  }
}

dev_t deviceOf(const QByteArray& path) {
  struct stat st;
  return stat(path.constData(), &st) == 0 ? st.st_dev : 0;
}

}  // namespace os::hostwalk
