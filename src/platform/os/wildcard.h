#pragma once
// Wildcard patterns of file lists: "*" and "?", matched without case.
#include <QString>
#include <QStringList>

namespace os {

// True when `name` matches `pattern`. "*.*" matches every name, "*." names without a dot.
bool matchWildcard(const QString& pattern, const QString& name);
// Splits a ";"-separated pattern list, dropping empty items.
QStringList splitPatterns(const QString& patternList);
// True when `name` matches one of the patterns of the list.
bool matchAnyPattern(const QStringList& patterns, const QString& name);

}  // namespace os
