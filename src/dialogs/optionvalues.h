#pragma once
// The options dialog's value rules: the texts it shows for the interval and the text size,
// the checks and readings of what the user typed, the plug-in count message and the form
// in which the plug-in folder is stored.
#include <QString>
#include <QStringList>
#include <optional>

namespace quor {

// The slideshow interval in seconds, as the shortest decimal text (500 gives "0.5").
QString intervalText(int milliseconds);
// The interval typed in seconds, in milliseconds; nullopt below 0.1 seconds. The text is
// read once, by its leading number, for the check and the value alike ("0.5s" gives 500);
// an interval beyond the largest 32-bit count of milliseconds gives that count.
std::optional<int> intervalMilliseconds(const QString& text);
// The text size typed, in points; nullopt below 4.
std::optional<double> textSizePoints(const QString& text);

// What the count label says of a folder's "*.spi" files (their names).
QString pluginCountMessage(const QStringList& names);

// The plug-in folder as the registry holds it: without a trailing "\" ("c:\" gives "c:").
QString storedPluginFolder(const QString& folder);

}  // namespace quor
