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
  return pi == p.size();
}

bool endsWith(const QString& name, const QString& ending) {
  const qsizetype offset = name.size() - ending.size();
  if (offset < 0) return false;
  for (qsizetype i = 0; i < ending.size(); ++i)
    if (!sameLetter(ending[i], name[offset + i])) return false;
  return true;
}

bool hasWildcard(QStringView text) { return text.contains(u'*') || text.contains(u'?'); }

}  // namespace

Wildcards::Pattern Wildcards::prepare(const QString& pattern) {
  const QString p = pattern.trimmed();
  if (p == QStringLiteral("*.*") || p == QStringLiteral("*")) return {Kind::Everything, {}};
  if (p == QStringLiteral("*.")) return {Kind::NoExtension, {}};
  // A pattern ending in "." asks for names without an extension.
  if (p.endsWith(u'.') && !p.endsWith(QStringLiteral("..")))
    return {Kind::NoExtensionMatching, p.left(p.size() - 1)};
  // "*.jpg" and its like, most patterns, only compare the name's ending.
  if (p.startsWith(u'*') && !hasWildcard(QStringView(p).mid(1))) return {Kind::EndsWith, p.mid(1)};
  return {Kind::General, p};
}

bool Wildcards::matches(const Pattern& pattern, const QString& name) {
  switch (pattern.kind) {
    case Kind::Everything: return true;
    case Kind::NoExtension: return !name.contains(u'.');
    case Kind::NoExtensionMatching:
      return !name.contains(u'.') && matchFrom(pattern.text, 0, name, 0);
    case Kind::EndsWith: return endsWith(name, pattern.text);
    case Kind::General: return matchFrom(pattern.text, 0, name, 0);
  }
  return false;
}

bool matchWildcard(const QString& pattern, const QString& name) {
  if (pattern.trimmed().isEmpty()) return false;
  return Wildcards::matches(Wildcards::prepare(pattern), name);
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
  for (const QString& p : splitPatterns(patternList)) patterns_.push_back(prepare(p));
}

bool Wildcards::matches(const QString& name) const {
  for (const Pattern& p : patterns_)
    if (matches(p, name)) return true;
  return false;
}

}  // namespace os
