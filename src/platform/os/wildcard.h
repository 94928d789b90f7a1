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

// A ";"-separated pattern list made ready once for matching many names: a name matches when
// it matches one of the patterns as matchWildcard matches it.
class Wildcards {
 public:
  explicit Wildcards(const QString& patternList);
  bool matches(const QString& name) const;

 private:
  enum class Kind { Everything, NoExtension, NoExtensionMatching, EndsWith, General };
  struct Pattern {
    Kind kind;
    QString text;  // the pattern, its trailing "." cut off, or the ending a "*" leads to
  };
  static Pattern prepare(const QString& pattern);
  static bool matches(const Pattern& pattern, const QString& name);
  friend bool matchWildcard(const QString&, const QString&);
  std::vector<Pattern> patterns_;
};

}  // namespace os
