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

}  // namespace

bool matchWildcard(const QString& pattern, const QString& name) {
  const QString p = pattern.trimmed();
  if (p.isEmpty()) return false;
  if (p == QStringLiteral("*.*") || p == QStringLiteral("*")) return true;
  if (p == QStringLiteral("*.")) return !name.contains(u'.');
  // A pattern ending in "." asks for names without an extension.
  if (p.endsWith(u'.') && !p.endsWith(QStringLiteral(".."))) {
    return !name.contains(u'.') && matchFrom(p.left(p.size() - 1), 0, name, 0);
  }
  return matchFrom(p, 0, name, 0);
}

QStringList splitPatterns(const QString& patternList) {
  QStringList out;
  for (const QString& item : patternList.split(u';')) {
    const QString t = item.trimmed();
    if (!t.isEmpty()) out << t;
  }
  return out;
}

bool matchAnyPattern(const QStringList& patterns, const QString& name) {
  for (const QString& p : patterns)
    if (matchWildcard(p, name)) return true;
  return false;
}

}  // namespace os
