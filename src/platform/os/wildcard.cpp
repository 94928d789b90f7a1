/*
 * Sorts each pattern into a kind once, so that testing a name costs only what that kind needs: a
 * constant answer, a search for a dot, a comparison of the ending or the full matcher. The
 * constructor sets the kind and the text to compare, and matching reads both without changing
 * them. A list is split at ";" and its patterns are tried in turn until one fits.
 */
#include "platform/os/wildcard.h"

namespace os {

namespace {

// Letters compare without case; plain ASCII, most names, needs no table look-up.
bool sameLetter(QChar a, QChar b) {
  const char16_t x = a.unicode(), y = b.unicode();
  if (x == y) return true;
  if (x < 0x80 && y < 0x80) {
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    return lower(x) == lower(y);
  }
  return a.toCaseFolded() == b.toCaseFolded();
}

// Going back to the latest "*" alone is enough, as an earlier one need never take more. With
// "a*bc" and "abbc", "c" fails at the second "b", so the "*" takes one more letter and "bc" then
// fits the end.
bool matchFrom(const QString& p, int pi, const QString& n, int ni) {
  // Iterative matcher with one back-tracking point per "*".
  int starP = -1, starN = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == u'?' || sameLetter(p[pi], n[ni]))) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == u'*') {
      starP = pi++;
      starN = ni;
    } else if (starP >= 0) {
      pi = starP + 1;
      ni = ++starN;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == u'*') ++pi;
  // Pattern left over after trailing "*" means the name was too short.
  return pi == p.size();
}

bool endsWith(const QString& name, const QString& ending) {
  // Signed, so a name shorter than the ending gives a negative offset.
  const qsizetype offset = name.size() - ending.size();
  if (offset < 0) return false;
  for (qsizetype i = 0; i < ending.size(); ++i)
    if (!sameLetter(ending[i], name[offset + i])) return false;
  return true;
}

bool hasWildcard(QStringView text) { return text.contains(u'*') || text.contains(u'?'); }

}  // namespace

Wildcard::Wildcard(const QString& pattern) : kind_(Kind::General) {
  const QString p = pattern.trimmed();
  if (p.isEmpty()) {
    kind_ = Kind::Nothing;
  } else if (p == QStringLiteral("*.*") || p == QStringLiteral("*")) {
    // The general matcher would demand a dot for "*.*" and miss a name like "README".
    kind_ = Kind::Everything;
  } else if (p == QStringLiteral("*.")) {
    kind_ = Kind::NoExtension;
  } else if (p.endsWith(u'.') && !p.endsWith(QStringLiteral(".."))) {
    // A pattern ending in "." asks for names without an extension.
    kind_ = Kind::NoExtensionMatching;
    // "a*." keeps "a*", which accepts "abc" but not "abc.txt", as matches() refuses names with a
    // dot first.
    text_ = p.left(p.size() - 1);
  } else if (p.startsWith(u'*') && !hasWildcard(QStringView(p).mid(1))) {
    // "*.jpg" and its like, most patterns, only compare the name's ending.
    kind_ = Kind::EndsWith;
    text_ = p.mid(1);
  } else {
    text_ = p;
  }
}

bool Wildcard::matches(const QString& name) const {
  switch (kind_) {
    case Kind::Nothing: return false;
    case Kind::Everything: return true;
    case Kind::NoExtension: return !name.contains(u'.');
    case Kind::NoExtensionMatching: return !name.contains(u'.') && matchFrom(text_, 0, name, 0);
    case Kind::EndsWith: return endsWith(name, text_);
    case Kind::General: return matchFrom(text_, 0, name, 0);
  }
  return false;
}

bool matchWildcard(const QString& pattern, const QString& name) {
  return Wildcard(pattern).matches(name);
}

QStringList splitPatterns(const QString& patternList) {
  QStringList out;
  for (const QString& item : patternList.split(u';')) {
    const QString t = item.trimmed();
    if (!t.isEmpty()) out << t;
  }
  return out;
}

Wildcards::Wildcards(const QString& patternList) {
  for (const QString& p : splitPatterns(patternList)) patterns_.emplace_back(p);
}

// An empty list matches no name.
bool Wildcards::matches(const QString& name) const {
  for (const Wildcard& p : patterns_)
    if (p.matches(name)) return true;
  return false;
}

}  // namespace os
