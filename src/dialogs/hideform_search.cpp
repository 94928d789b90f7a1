// The search tool's walk: breadth first, with the result list as its queue.
#include <sys/stat.h>

#include <QFile>

#include "dialogs/hideform.h"
#include "platform/lang/error.h"
#include "platform/os/hostwalk.h"
#include "platform/os/paths.h"

namespace quor {

QString HideForm::walkText(const QString& folder, const QString& name, bool file) {
  return QStringLiteral("directory/") + folder + QStringLiteral(" 検索中... ") +
         QStringLiteral("Find ") + name + u'>' +
         (file ? QStringLiteral("file!!") : QStringLiteral("directory!!"));
}

void HideForm::emptyLists() {
  for (int i = List1.ListCount(); i > 0; --i) {
    List1.RemoveItem(0);
    if (!yield()) return;
  }
  for (int i = SorList.ListCount(); i > 0; --i) {
    if (!yield()) return;
    SorList.RemoveItem(0);
  }
}

void HideForm::SearchFolders() {
  searching_ = true;
  setSearchControlsEnabled(false);
  Check2.setEnabled(true);
  walkable_.clear();
  emptyLists();
  if (!loaded()) return;
  Label3.setCaption(QStringLiteral("Format serch program..."));
  if (!yield()) return;
  const QString start = Label1.Caption() + QStringLiteral("<D>");
  List1.AddItem(start);
  lang::skipOnFailure(
      [&] { walkable_.insert(start, QFile::encodeName(os::toHostPath(Label1.Caption()))); });
  // The number of entries is read again on every pass: the walk adds to its own queue.
  for (int p = 0; p < List1.ListCount(); ++p) {
    List1.setListIndex(p);
    listFolder(List1.List(p));
    if (!loaded()) return;
    if (Check1.Value() == 0) break;
    Label3.setCaption(QStringLiteral("Serch Next Directory......>"));
    if (!yield()) return;
  }
  walkable_.clear();
  searching_ = false;
  SortResults();
}

namespace {

bool isFolderTarget(const QByteArray& host, const os::hostwalk::Entry& e) {
  if (S_ISDIR(e.mode)) return true;
  struct stat st;
  return S_ISLNK(e.mode) && stat(host.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

void HideForm::listFolder(const QString& entry) {
  // File entries, links and virtual file systems list nothing.
  const auto found = walkable_.constFind(entry);
  if (found == walkable_.cend()) return;
  const QByteArray host = found.value();
  walkable_.erase(found);
  if (os::hostwalk::isVirtualFileSystem(host)) return;
  std::vector<os::hostwalk::Entry> names;
  // A folder that cannot be read (access denied, a drive gone) lists nothing; the walk goes on.
  if (!os::hostwalk::read(host, names)) return;
  const QString folder = entry.left(entry.size() - 3);
  const bool folders = !Option2.Value(), files = !Option1.Value();
  for (const os::hostwalk::Entry& e : names) {
    const QString name = QFile::decodeName(e.name);
    if (name.contains(u'\\')) continue;  // no drive path can name it
    const QByteArray path = os::hostwalk::join(host, e.name);
    const bool isFolder = isFolderTarget(path, e);
    if (folders) {
      if (isFolder) {
        const QString found = folder + name + QStringLiteral("\\<D>");
        List1.AddItem(found);
        if (S_ISDIR(e.mode)) walkable_.insert(found, path);
      }
      Label3.setCaption(walkText(folder, name, false));
    }
    if (files) {
      if (!isFolder) List1.AddItem(folder + name + QStringLiteral("\\<F>"));
      Label3.setCaption(walkText(folder, name, true));
    }
    if (!yield()) return;
  }
}

}  // namespace quor
