/*
 * Converts between the options dialog's texts and the values the program keeps, without touching a
 * control. An empty optional tells the caller to refuse the input.
 */
#include "dialogs/optionvalues.h"

#include <cstdint>
#include <limits>

#include "platform/lang/numeric.h"

namespace quor {

// Dividing by 1000.0 keeps the fraction: 500 gives 0.5, not 0.
QString intervalText(int milliseconds) { return lang::CStr(milliseconds / 1000.0); }

std::optional<int> intervalMilliseconds(const QString& text) {
  const double seconds = lang::Val(text);
  // Text without a leading number reads as 0 and is refused here; the negated test refuses NaN
  // too.
  if (!(seconds >= 0.1)) return std::nullopt;
  constexpr double kMost = std::numeric_limits<int32_t>::max();
  const double ms = seconds * 1000;
  // Limits the value before the cast, which is undefined for a double beyond the int range.
  if (!(ms < kMost)) return static_cast<int>(kMost);
  // Halves go to the even neighbour: 0.3125 seconds is 312.5 and becomes 312.
  return static_cast<int>(lang::roundHalfEven(ms));
}

std::optional<double> textSizePoints(const QString& text) {
  const double points = lang::Val(text);
  if (!(points >= 4)) return std::nullopt;
  return points;
}

namespace {
// A count as the runtime's Str writes it: one blank, then the digits.
QString countText(qsizetype n) { return lang::Str(static_cast<double>(n)); }
}  // namespace

QString pluginCountMessage(const QStringList& names) {
  const qsizetype n = names.size();
  if (n == 0) return QStringLiteral("このフォルダにはSusiePluginはありません");
  qsizetype k = 0;
  // Only the first two letters count, in either case.
  for (const QString& name : names)
    if (name.left(2).toUpper() == QLatin1String("IF")) ++k;
  const QString head = QStringLiteral("このフォルダにはSusiePlugingが") + countText(n);
  if (k > 0)
    return head + QStringLiteral("個有ります内、") + countText(k) +
           QStringLiteral("個がQuorに有効です");
  return head + QStringLiteral("個有りますがQuorに有効なプラグインは有りません");
}

QString storedPluginFolder(const QString& folder) {
  return folder.endsWith(u'\\') ? folder.chopped(1) : folder;
}

}  // namespace quor
