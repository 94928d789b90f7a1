#include "platform/lang/numeric.h"

#include <climits>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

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
  while (i < n && isBlank(text[i])) ++i;
  // The number's characters are gathered and converted once, so a decimal text gives the
  // nearest double ("0.3125" is exact), as summing digit by digit would not.
  std::string number;
  if (i < n && (text[i] == u'+' || text[i] == u'-'))
    number += static_cast<char>(text[i++].unicode());
  bool digits = false;
  auto takeDigits = [&] {
    for (; i < n; ++i) {
      if (isBlank(text[i])) continue;
      if (text[i] < u'0' || text[i] > u'9') break;
      number += static_cast<char>(text[i].unicode());
      digits = true;
    }
  };
  takeDigits();
  if (i < n && text[i] == u'.') {
    ++i;
    number += '.';
    takeDigits();
  }
  if (!digits) return 0;
  // from_chars reads "." whatever the locale; it takes no "+".
  const char* first = number.data() + (number.front() == '+' ? 1 : 0);
  double value = 0;
  const auto [end, ec] = std::from_chars(first, number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Too many digits for a double: beyond its range when there is a whole part, else 0.
    const std::string whole(first, std::find(first, end, '.'));
    const bool large = whole.find_first_not_of("0-") != std::string::npos;
    value = large ? HUGE_VAL : 0;
    if (number.front() == '-') value = -value;
  }
  return value;
}

int64_t roundHalfEven(double value) {
  if (!std::isfinite(value)) return 0;
  // Values beyond the 64-bit range (a settings file holding 4e30) saturate instead of
  // overflowing the conversion.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (value >= kTwoTo63) return std::numeric_limits<int64_t>::max();
  if (value < -kTwoTo63) return std::numeric_limits<int64_t>::min();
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

QString withoutExponent(const QString& numberText) {
  const qsizetype e = numberText.indexOf(u'E');
  if (e < 0) return numberText;
  bool ok = false;
  const int exponent = numberText.mid(e + 1).toInt(&ok);
  if (!ok) return numberText;
  // The sign or blank in front, then the mantissa's digits with the point taken out.
  const QString mantissa = numberText.left(e);
  qsizetype first = 0;
  while (first < mantissa.size() && !mantissa[first].isDigit() && mantissa[first] != u'.') ++first;
  QString digits = mantissa.mid(first);
  qsizetype point = digits.indexOf(u'.');
  if (point < 0) point = digits.size();
  digits.remove(u'.');
  point += exponent;
  if (point <= 0) {
    digits.prepend(QString(-point, u'0'));
    point = 0;
  } else if (point > digits.size()) {
    digits.append(QString(point - digits.size(), u'0'));
  }
  QString whole = digits.left(point), fraction = digits.mid(point);
  while (fraction.endsWith(u'0')) fraction.chop(1);
  while (whole.size() > 1 && whole.startsWith(u'0')) whole.remove(0, 1);
  if (whole.isEmpty()) whole = QStringLiteral("0");
  return mantissa.left(first) + whole + (fraction.isEmpty() ? QString() : u'.' + fraction);
}

QString wholeNumberText(double value) {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (std::isfinite(value) && std::fabs(value) >= kTwoTo63) return QString::number(value, 'f', 0);
  return QString::number(roundHalfEven(value));
}

QString formatFixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

namespace {
// The characters that end a word for the proper case: blank, tab, line feed, vertical tab,
// form feed, carriage return, NUL and the full-width blank; no other space.
bool endsWord(QChar c) {
  switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\0':
    case 0x3000: return true;
    default: return false;
  }
}
}  // namespace

QString StrConvProper(const QString& text) {
  QString out = text.toLower();
  bool start = true;
  for (QChar& c : out) {
    if (c.isLetter()) {
      if (start) c = c.toUpper();
      start = false;
    } else {
      start = endsWord(c);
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

int clampedInt(double value) {
  if (std::isnan(value)) return 0;
  if (value <= INT_MIN) return INT_MIN;
  if (value >= INT_MAX) return INT_MAX;
  return static_cast<int>(roundHalfEven(value));
}

}  // namespace lang
