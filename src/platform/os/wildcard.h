#pragma once
// Wildcard patterns of file lists: "*" and "?", matched without case.
#include <QString>
#include <QStringList>
#include <vector>

namespace os {

// True when `name` matches `pattern`. "*.*" matches every name, "*." names without a dot.
bool matchWildcard(const QString& pattern, const QString& name);
// Splits a ";"-separated pattern list, dropping empty items.
QStringList splitPatterns(const QString& patternList);

// One pattern made ready once for matching many names as matchWildcard matches them.
class Wildcard {
 public:
  explicit Wildcard(const QString& pattern);
  bool matches(const QString& name) const;

 private:
  enum class Kind { Nothing, Everything, NoExtension, NoExtensionMatching, EndsWith, General };
  Kind kind_;
  QString text_;  // the pattern, its trailing "." cut off, or the ending a "*" leads to
};

// A ";"-separated pattern list made ready once: a name matches when it matches one of them.
class Wildcards {
 public:
  explicit Wildcards(const QString& patternList);
  bool matches(const QString& name) const;

 private:
  std::vector<Wildcard> patterns_;
};

}  // namespace os
