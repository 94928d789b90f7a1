/*
 * Turns a count into a short text with its unit. Two functions share one helper, which cuts toward
 * zero and differs only in the unit table passed in, while the label's rule rounds halves up and
 * has its own limits.
 */
#include "core/sizetext.h"

#include <cmath>

#include "platform/lang/numeric.h"

namespace quor {

namespace {

// Thresholds and units shared by FSize and FSize2.
QString sizeWithUnits(int64_t count, const char* const units[4]) {
  double value = static_cast<double>(count);
  const char* unit = units[0];
  // The limits are decimal but the divisors are 1024, so a count just over a limit falls below
  // one: 1001 / 1024 is cut to 0.97.
  if (count >= 1000000001) {
    value = count / 1024.0 / 1024.0 / 1024.0;
    unit = units[3];
  } else if (count >= 1000001) {
    value = count / 1024.0 / 1024.0;
    unit = units[2];
  } else if (count >= 1001) {
    value = count / 1024.0;
    unit = units[1];
  }
  value = std::trunc(value * 100) / 100;
  return lang::Str(value) + QString::fromLatin1(unit);
}

}  // namespace

QString FSize(int64_t bytes) {
  static const char* const units[4] = {"byte", "KB", "MB", "GB"};
  return sizeWithUnits(bytes, units);
}

QString FSize2(int64_t kilobytes) {
  static const char* const units[4] = {"KB", "MB", "GB", "TB"};
  return sizeWithUnits(kilobytes, units);
}

QString SizeText(int64_t bytes) {
  if (bytes <= 1023) return QString::number(bytes) + QStringLiteral("ﾊﾞｲﾄ");
  // 1023999 still reads "1000KB", and 1024000 is the first count to read "1MB".
  const bool megabytes = bytes >= 1024000;
  const double quotient = megabytes ? bytes / 1024000.0 : bytes / 1024.0;
  const double rounded = std::floor(quotient * 100 + 0.5) / 100;
  // Two fixed decimals guarantee a point, which stops the zero trimming: "1000.00" becomes "1000."
  // and then "1000".
  QString number = QString::number(rounded, 'f', 2);
  while (number.endsWith(u'0')) number.chop(1);
  if (number.endsWith(u'.')) number.chop(1);
  return number + (megabytes ? QStringLiteral("MB") : QStringLiteral("KB"));
}

QString noFileSizeText() { return QStringLiteral("0ﾊﾞｲﾄ"); }

}  // namespace quor
