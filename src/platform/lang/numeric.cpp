#include "platform/lang/numeric.h"

#include <cmath>
#include <cstdio>

#include "platform/lang/error.h"

namespace lang {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Shortest decimal form with up to `digits` significant digits, without exponent where the
// runtime would not use one. Str drops the zero before the point; CStr keeps it.
QString plainNumber(double magnitude, int digits, bool leadingZero) {
  if (magnitude == 0) return QStringLiteral("0");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", digits, magnitude);
  QString text = QString::fromLatin1(buf);
  if (text.contains(u'e')) {
    // Spell out moderate exponents as the runtime does; keep E notation for very large or
    // very small values.
    const int exp10 = static_cast<int>(std::floor(std::log10(magnitude)));
    if (exp10 >= -digits && exp10 < digits) {
      std::snprintf(buf, sizeof buf, "%.*f", std::max(0, digits - 1 - exp10), magnitude);
      text = QString::fromLatin1(buf);
    } else {
      text.replace(u'e', u'E');
      return text;
    }
  }
  if (text.contains(u'.')) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
  }
  if (!leadingZero && text.startsWith(QStringLiteral("0."))) text.remove(0, 1);
  return text;
}

}  // namespace

double Val(const QString& text) {
  int i = 0;
  const int n = text.size();
  auto skipBlanks = [&] {
    while (i < n && isBlank(text[i])) ++i;
  };
  skipBlanks();
  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  double value = 0;
  bool digits = false;
  for (; i < n; ++i) {
    if (isBlank(text[i])) continue;
    if (text[i] < u'0' || text[i] > u'9') break;
    value = value * 10 + (text[i].unicode() - u'0');
    digits = true;
  }
  if (i < n && text[i] == u'.') {
    ++i;
    double scale = 0.1;
    for (; i < n; ++i) {
      if (isBlank(text[i])) continue;
      if (text[i] < u'0' || text[i] > u'9') break;
      value += (text[i].unicode() - u'0') * scale;
      scale /= 10;
      digits = true;
    }
  }
  if (!digits) return 0;
  return negative ? -value : value;
}

int64_t roundHalfEven(double value) {
  if (!std::isfinite(value)) return 0;
  const double floorValue = std::floor(value);
  const double diff = value - floorValue;
  int64_t result = static_cast<int64_t>(floorValue);
  if (diff > 0.5) {
    ++result;
  } else if (diff == 0.5 && (result % 2 != 0)) {
    ++result;
  }
  return result;
}

double roundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Snap to the nearest representable decimal first, so 2.675 rounds as written.
  const double scaled = std::stod(QString::number(value * scale, 'g', 15).toStdString());
  return static_cast<double>(roundHalfEven(scaled)) / scale;
}

QString CStr(double value) {
  if (value < 0) return u'-' + plainNumber(-value, 15, true);
  return plainNumber(value, 15, true);
}

QString Str(double value) {
  if (value < 0) return u'-' + plainNumber(-value, 15, false);
  return u' ' + plainNumber(value, 15, false);
}

QString CStrSingle(float value) {
  if (value < 0) return u'-' + plainNumber(-static_cast<double>(value), 7, true);
  return plainNumber(static_cast<double>(value), 7, true);
}

QString formatFixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString StrConvProper(const QString& text) {
  QString out = text.toLower();
  bool start = true;
  for (QChar& c : out) {
    if (c.isLetter()) {
      if (start) c = c.toUpper();
      start = false;
    } else {
      start = c.isSpace() || c == u'\0';
    }
  }
  return out;
}

}  // namespace lang

namespace lang {

int16_t CInt(double value) {
  // Rounding first: 32767.4 still fits, 32767.5 rounds to 32768 and does not.
  if (!std::isfinite(value) || std::fabs(value) > 1e12) throw Error(errOverflow);
  const int64_t n = roundHalfEven(value);
  if (n < INT16_MIN || n > INT16_MAX) throw Error(errOverflow);
  return static_cast<int16_t>(n);
}

int16_t clampedCInt(double value) {
  if (std::isnan(value)) return 0;
  if (value <= INT16_MIN) return INT16_MIN;
  if (value >= INT16_MAX) return INT16_MAX;
  return CInt(value);
}

}  // namespace lang
