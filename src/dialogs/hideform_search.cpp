// The search tool's walk: breadth first, with the result list as its queue.
#include <sys/stat.h>

#include "dialogs/hideform.h"
#include "platform/lang/error.h"
#include "platform/os/hostname.h"
#include "platform/os/paths.h"
#include "platform/os/walker.h"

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
  bounds_.reset();
  unread_ = 0;
  emptyLists();
  if (!loaded()) return;
  Label3.setCaption(QStringLiteral("Format serch program..."));
  if (!yield()) return;
  const QString start = Label1.Caption() + QStringLiteral("<D>");
  List1.AddItem(start);
  lang::skipOnFailure([&] {
    if (const os::walker::Place place =
            os::walker::start(os::encodeHostName(os::toHostPath(Label1.Caption())))) {
      walkable_.insert(start, place);
      bounds_.emplace(*place);
    }
  });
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
  opener_.clear();
  searching_ = false;
  SortResults();
}

bool HideForm::readFolder(const os::walker::Place& folder, std::vector<os::walker::Entry>& entries,
                          std::vector<bool>& isFolder) {
  const int fd = opener_.open(folder);
  if (fd < 0) return false;
  entries.clear();
  // The kernel's virtual file systems list nothing: their trees are endless.
  if (os::walker::isVirtualFileSystem(fd)) return true;
  if (!os::walker::readKinds(fd, entries)) return false;
  // Links to folders count as folders; asked at once, while the folder's handle is valid.
  isFolder.clear();
  for (const os::walker::Entry& e : entries) {
    struct stat st;
    isFolder.push_back(e.kind == os::walker::Kind::folder ||
                       (e.kind == os::walker::Kind::link &&
                        fstatat(fd, e.name.constData(), &st, 0) == 0 && S_ISDIR(st.st_mode)));
  }
  return true;
}

void HideForm::listFolder(const QString& entry) {
  // File entries, links and folders beyond the walk's bounds list nothing.
  const auto found = walkable_.constFind(entry);
  if (found == walkable_.cend()) return;
  const os::walker::Place place = found.value();
  walkable_.erase(found);
  std::vector<os::walker::Entry> names;
  std::vector<bool> isFolder;
  // A folder that cannot be read (access denied, a drive gone) lists nothing; the walk goes on
  // and its summary says so.
  if (!readFolder(place, names, isFolder)) {
    ++unread_;
    return;
  }
  const QString folder = entry.left(entry.size() - 3);
  const bool folders = !Option2.Value(), files = !Option1.Value();
  for (size_t i = 0; i < names.size(); ++i) {
    const os::walker::Entry& e = names[i];
    const QString name = os::decodeHostName(e.name);
    if (name.contains(u'\\')) continue;  // no drive path can name it
    if (folders) {
      if (isFolder[i]) {
        const QString found = folder + name + QStringLiteral("\\<D>");
        List1.AddItem(found);
        if (e.kind == os::walker::Kind::folder && bounds_->of(e) == os::walker::Bound::none)
          walkable_.insert(found, os::walker::child(place, e));
      }
      Label3.setCaptionFrom([folder, name] { return walkText(folder, name, false); });
    }
    if (files) {
      if (!isFolder[i]) List1.AddItem(folder + name + QStringLiteral("\\<F>"));
      Label3.setCaptionFrom([folder, name] { return walkText(folder, name, true); });
    }
    if (!yield()) return;
  }
}

}  // namespace quor
