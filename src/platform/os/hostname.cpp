#include "platform/os/hostname.h"

#include <fcntl.h>
#include <unistd.h>

#include <QStringDecoder>
#include <algorithm>

namespace os {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at `at` and its code point; 0 when none starts there.
int validSequence(const unsigned char* s, qsizetype left, char32_t& cp) {
  const unsigned char b = s[0];
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  int length;
  char32_t min;
  if ((b & 0xE0) == 0xC0) {
    length = 2, min = 0x80, cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    length = 3, min = 0x800, cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    length = 4, min = 0x10000, cp = b & 0x07;
  } else {
    return 0;
  }
  if (left < length) return 0;
  for (int i = 1; i < length; ++i) {
    if (!isContinuation(s[i])) return 0;
    cp = (cp << 6) | (s[i] & 0x3F);
  }
  // Overlong forms, encoded surrogates and code points beyond Unicode are no valid UTF-8:
  // decoding them would give a text that two different names share.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

bool isAscii(QByteArrayView bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

void appendUtf8(QByteArray& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

QString decodeHostName(QByteArrayView bytes) {
  // Nearly every name is plain ASCII or valid UTF-8: the toolkit's decoder is the fast way,
  // and it refuses what is not valid (overlong forms and encoded surrogates included). A
  // leading byte-order mark is part of the name.
  if (isAscii(bytes)) return QString::fromLatin1(bytes);
  QStringDecoder utf8(QStringDecoder::Utf8,
                      QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  QString valid = utf8(bytes);
  if (!utf8.hasError()) return valid;
  QString out;
  out.reserve(bytes.size());
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n;) {
    char32_t cp;
    const int length = validSequence(s + i, n - i, cp);
    if (length == 0) {
      out += QChar(static_cast<char16_t>(kEscapeBase + s[i]));
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      out += QChar(QChar::highSurrogate(cp));
      out += QChar(QChar::lowSurrogate(cp));
    } else {
      out += QChar(static_cast<char16_t>(cp));
    }
    i += length;
  }
  return out;
}

QByteArray encodeHostName(QStringView name) {
  if (std::none_of(name.begin(), name.end(), [](QChar c) { return c.isSurrogate(); }))
    return name.toUtf8();
  QByteArray out;
  out.reserve(name.size());
  const qsizetype n = name.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = name[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(name[i + 1].unicode())) {
      appendUtf8(out, QChar::surrogateToUcs4(u, name[i + 1].unicode()));
      ++i;
    } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
      out += static_cast<char>(u - kEscapeBase);
    } else if (QChar::isSurrogate(u)) {
      appendUtf8(out, QChar::ReplacementCharacter);
    } else {
      appendUtf8(out, u);
    }
  }
  return out;
}

QUrl hostFileUrl(const QString& hostPath) {
  return QUrl::fromEncoded("file://" + encodeHostName(hostPath).toPercentEncoding("/"),
                           QUrl::StrictMode);
}

ToolkitPath::ToolkitPath(const QString& hostPath) {
  const QByteArray bytes = encodeHostName(hostPath);
  if (hostPath.toUtf8() == bytes) {
    path_ = hostPath;
    return;
  }
  // Without waiting: a FIFO without a writer would block an ordinary open.
  fd_ = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ >= 0) path_ = QStringLiteral("/proc/self/fd/%1").arg(fd_);
}

ToolkitPath::~ToolkitPath() {
  if (fd_ >= 0) ::close(fd_);
}

QString hostPathOfUrl(const QUrl& url) {
  if (!url.isLocalFile()) return QString();
  return decodeHostName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

}  // namespace os
