#pragma once
// A folder on a small memory file system of its own that can be filled: once full, every
// write into it fails with ENOSPC, as on a real full disk (a file size limit gives EFBIG
// instead). Mounting needs the right to (root); without it mounted() is false.
#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QString>

namespace testing_support {

class FilledDisk {
 public:
  explicit FilledDisk(const QString& hostFolder) : host_(hostFolder), folder_(hostFolder.toUtf8()) {
    QDir().mkpath(hostFolder);
    mounted_ = ::mount("quor-test", folder_.constData(), "tmpfs", 0, "size=256k,mode=0777") == 0;
  }
  ~FilledDisk() {
    if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
  }
  FilledDisk(const FilledDisk&) = delete;
  FilledDisk& operator=(const FilledDisk&) = delete;

  bool mounted() const { return mounted_; }
  // Takes up the room that is left; the files written before stay as they are.
  void fill() const {
    QFile filler(host_ + QStringLiteral("/.filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
  }

 private:
  QString host_;
  QByteArray folder_;
  bool mounted_ = false;
};

}  // namespace testing_support
