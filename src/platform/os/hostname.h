#pragma once
// Host file names as texts and back, without loss. A Linux name is any run of bytes; most are
// UTF-8, but a name copied from an old disk or archive may hold bytes that are not. Such a
// byte becomes a lone surrogate (U+DC80..U+DCFF) in the text and the same byte again on the
// way back, so every entry a listing shows is reached by its own bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QUrl>

namespace os {

// Valid UTF-8 decoded as such; each byte of an invalid sequence (stray continuation, cut
// sequence, overlong form, encoded surrogate, beyond U+10FFFF) to U+DC00 + byte.
QString decodeHostName(QByteArrayView bytes);
// The inverse of decodeHostName. A lone surrogate that no decoding gives (a text typed or
// cut in the middle of a pair) becomes the replacement character's bytes.
QByteArray encodeHostName(QStringView name);

// A file address for a host path that keeps its bytes (percent-encoded), for the desktop's
// programs; and the host path a local file address names, the other way.
QUrl hostFileUrl(const QString& hostPath);
QString hostPathOfUrl(const QUrl& url);

// A path for the toolkit's own file access (players, readers), which encodes names as UTF-8:
// the host path itself where that keeps its bytes, else /proc/self/fd/N of the file opened
// here by its bytes, valid while this object lives. Empty when the file cannot be opened.
class ToolkitPath {
 public:
  explicit ToolkitPath(const QString& hostPath);
  ~ToolkitPath();
  ToolkitPath(const ToolkitPath&) = delete;
  ToolkitPath& operator=(const ToolkitPath&) = delete;
  const QString& path() const { return path_; }

 private:
  int fd_ = -1;
  QString path_;
};

}  // namespace os
