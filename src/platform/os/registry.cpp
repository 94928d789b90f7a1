#include "platform/os/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include <vector>

#include "platform/lang/error.h"
#include "platform/os/files.h"

namespace os {

namespace {

// A name or value that would not survive as a bare INI field is written in double quotes
// with backslash escapes; everything else stays readable as it is.
bool needsQuotes(const QString& text, bool isName) {
  if (text.contains(u'\r') || text.contains(u'\n') || text.startsWith(u'"')) return true;
  return isName && (text.contains(u'=') || text.contains(u']') || text.startsWith(u'['));
}

QString quoted(const QString& text, bool isName) {
  if (!needsQuotes(text, isName)) return text;
  QString out = QStringLiteral("\"");
  for (const QChar c : text) {
    if (c == u'\\' || c == u'"') out += u'\\';
    if (c == u'\n') {
      out += QStringLiteral("\\n");
    } else if (c == u'\r') {
      out += QStringLiteral("\\r");
    } else {
      out += c;
    }
  }
  return out + u'"';
}

// Reads a field at `pos`: a quoted one up to its closing quote, else up to `stop` (or the
// end). Leaves `pos` after the field.
QString readField(const QString& line, qsizetype& pos, QChar stop) {
  QString out;
  if (pos < line.size() && line[pos] == u'"') {
    for (++pos; pos < line.size() && line[pos] != u'"'; ++pos) {
      if (line[pos] == u'\\' && pos + 1 < line.size()) {
        const QChar e = line[++pos];
        out += e == u'n' ? QChar(u'\n') : e == u'r' ? QChar(u'\r') : e;
      } else {
        out += line[pos];
      }
    }
    if (pos < line.size()) ++pos;
    return out;
  }
  const qsizetype end = stop.isNull() ? -1 : line.indexOf(stop, pos);
  out = end < 0 ? line.mid(pos) : line.mid(pos, end - pos);
  pos = end < 0 ? line.size() : end;
  return out;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

struct Section {
  QString name;  // "app\section"
  std::vector<std::pair<QString, QString>> values;
};

class Store {
 public:
  // Lines that are neither a section header nor "key=value" inside a section are ignored.
  void parse(const QString& text) {
    qsizetype current = -1;
    for (const QString& line : text.split(u'\n')) {
      QString l = line;
      if (l.endsWith(u'\r')) l.chop(1);
      qsizetype pos = 0;
      if (l.startsWith(u'[')) {
        pos = 1;
        current = sectionIndex(readField(l, pos, u']'));
        continue;
      }
      const QString key = readField(l, pos, u'=');
      if (current < 0 || pos >= l.size() || l[pos] != u'=') continue;
      ++pos;
      sections_[current].values.emplace_back(key, readField(l, pos, QChar()));
    }
  }

  QString serialize() const {
    QString out;
    for (const Section& s : sections_) {
      out += u'[' + quoted(s.name, true) + QStringLiteral("]\n");
      for (const auto& [key, value] : s.values)
        out += quoted(key, true) + u'=' + quoted(value, false) + u'\n';
    }
    return out;
  }

  const QString* find(const QString& name, const QString& key) const {
    for (const Section& s : sections_) {
      if (!sameName(s.name, name)) continue;
      for (const auto& [k, v] : s.values)
        if (sameName(k, key)) return &v;
    }
    return nullptr;
  }

  void set(const QString& name, const QString& key, const QString& value) {
    Section& s = section(name);
    for (auto& [k, v] : s.values) {
      if (sameName(k, key)) {
        v = value;
        return;
      }
    }
    s.values.emplace_back(key, value);
  }

 private:
  // The first section of that name, made when there is none.
  qsizetype sectionIndex(const QString& name) {
    for (qsizetype i = 0; i < qsizetype(sections_.size()); ++i)
      if (sameName(sections_[i].name, name)) return i;
    sections_.push_back({name, {}});
    return qsizetype(sections_.size()) - 1;
  }
  Section& section(const QString& name) { return sections_[sectionIndex(name)]; }

  std::vector<Section> sections_;
};

QString sectionName(const QString& app, const QString& section) { return app + u'\\' + section; }

// The store as it is on disk; an absent file is an empty store. Throws when the file is
// there but cannot be read, so a save never drops what it could not see.
Store loadStore() {
  Store store;
  QFile file(registryFilePath());
  if (!file.exists()) return store;
  if (!file.open(QIODevice::ReadOnly)) {
    throw lang::Error(file.error() == QFileDevice::PermissionsError ? lang::errPermissionDenied
                                                                    : lang::errPathFileAccess);
  }
  store.parse(QString::fromUtf8(file.readAll()));
  return store;
}

}  // namespace

QString registryFilePath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + "/.config";
  return base + QStringLiteral("/Quor/registry.ini");
}

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue) {
  try {
    const Store store = loadStore();
    if (const QString* value = store.find(sectionName(app, section), key)) return *value;
  } catch (const lang::Error&) {
  }
  return defaultValue;
}

void SaveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value) {
  if (app.isEmpty() || section.isEmpty() || key.isEmpty()) throw lang::Error(lang::errInvalidCall);
  Store store = loadStore();
  store.set(sectionName(app, section), key, value);
  const QString path = registryFilePath();
  if (!QDir().mkpath(QFileInfo(path).path())) throw lang::Error(lang::errPathNotFound);
  writeHostFileAtomic(path, store.serialize().toUtf8());
}

}  // namespace os
