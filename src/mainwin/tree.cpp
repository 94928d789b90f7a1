// The drive and folder tree: lazy reading of folders, the path procedures beside it and the
// refresh command.
#include <QHash>
#include <QTreeWidget>

#include "core/navigation.h"
#include "mainwin/form1.h"
#include "platform/lang/error.h"
#include "platform/lang/events.h"
#include "platform/os/drives.h"
#include "platform/os/fileinfo.h"
#include "platform/os/listingcache.h"
#include "platform/os/paths.h"

namespace quor {

namespace {

constexpr int kFolderImage = 1, kFolderSelectedImage = 3;
constexpr int kHiddenImage = 6, kHiddenSelectedImage = 7;

bool isNotReady(int number) {
  return number == lang::errDeviceUnavailable || number == lang::errDiskNotReady;
}

}  // namespace

QString Form1::DriveKey(const QString& entry) { return entry.left(2) + u'\\'; }

QString Form1::DriveText(const QString& entry) { return u'(' + entry + u')'; }

int Form1::DriveImageNum(int driveType) {
  switch (driveType) {
    case os::driveNoRootDir:
    case os::driveFixed: return 5;
    case os::driveRemovable:
    case os::driveRemote: return 4;
    case os::driveCdRom: return 2;
    default: return 0;
  }
}

QString Form1::PlusEn(const QString& path) { return path.endsWith(u'\\') ? path : path + u'\\'; }

QString Form1::DirName(const QString& path) {
  // Reads backwards one character at a time, yielding before each, as the tree expects.
  for (int i = path.size() - 1; i >= 0; --i) {
    lang::DoEvents();
    if (path[i] == u'\\') return path.mid(i + 1);
  }
  return path;
}

QString Form1::PathTail(const QString& path) {
  const int cut = path.lastIndexOf(u'\\');
  return cut < 0 ? path : path.mid(cut + 1);
}

bool Form1::hasSubfolders(const QString& path) const {
  const int wanted = os::attrDirectory | (shared.HideDirectory == 1 ? os::attrHidden : 0);
  return os::hasSubfolder(path, wanted);
}

bool Form1::Plus2(const QString& path) { return hasSubfolders(path); }

void Form1::Plus(const QString& path) {
  lang::skipOnFailure([&] {
    if (!hasSubfolders(path)) return;
    forms::Node* node = TV.find(path);
    if (!node) return;
    TV.Add(node, forms::tvwChild, u'\\' + path, QStringLiteral(" "), kFolderImage,
           kFolderSelectedImage);
  });
}

void Form1::DriveCheck(const QString& mode) {
  if (mode != QStringLiteral("ALL")) return;
  TV.Clear();
  for (int i = 0; i < Drive1.ListCount(); ++i) {
    const QString entry = Drive1.List(i);
    const int image = DriveImageNum(os::driveType(entry));
    lang::skipOnFailure(
        [&] { TV.Add(nullptr, forms::tvwLast, DriveKey(entry), DriveText(entry), image, image); });
    Plus(DriveKey(entry));
  }
}

void Form1::TV_Expand(forms::Node& node) {
  const os::ListingScope oneReading;
  try {
    List2.Clear();
    const QString folder = PlusEn(node.Key());
    const int wanted = os::attrDirectory | (shared.HideDirectory == 1 ? os::attrHidden : 0);
    // The listing's attributes and host names serve the later steps, so no path is resolved
    // or read a second time per child.
    QHash<QString, os::DirEntry> listed;
    for (const os::DirEntry& entry : os::Dir(folder, wanted)) {
      lang::DoEvents();
      if ((entry.attributes & os::attrDirectory) && entry.name != u"." && entry.name != u"..") {
        List2.AddItem(folder + entry.name);
        listed.insert(folder + entry.name, entry);
      }
    }
    if (List2.ListCount() == 0) return;
    const QString hostFolder = os::toHostPath(folder);
    struct Child {
      QString path;
      bool hasSubfolders;
      bool hidden;
      QString name;
    };
    // A copy: a handler that runs while a name is read may refill the hidden list.
    const QStringList paths = List2.items();
    QStringList hosts;
    for (const QString& path : paths) {
      const QString& name = listed[path].name;
      hosts << (hostFolder.endsWith(u'/') ? hostFolder + name : hostFolder + u'/' + name);
    }
    // The probes do not yield, so they may all run first, side by side.
    const std::vector<bool> hasSubfolders = os::hostHaveSubfolders(hosts, wanted);
    std::vector<Child> children;
    children.reserve(paths.size());
    for (const QString& path : paths) {
      // Names are taken before the tree hides, so no yield happens while it is hidden.
      children.push_back({path, hasSubfolders[children.size()],
                          (listed[path].attributes & os::attrHidden) != 0, DirName(path)});
    }
    TV.setVisible(false);
    if (forms::Node* placeholder = node.Child()) TV.Remove(*placeholder);
    std::vector<forms::Node*> added;
    for (const Child& c : children) {
      added.push_back(&TV.Add(&node, forms::tvwChild, c.path, c.name,
                              c.hidden ? kHiddenImage : kFolderImage,
                              c.hidden ? kHiddenSelectedImage : kFolderSelectedImage));
    }
    for (size_t i = 0; i < children.size(); ++i) {
      if (children[i].hasSubfolders)
        TV.Add(added[i], forms::tvwChild, u'\\' + children[i].path, QStringLiteral(" "),
               kFolderImage, kFolderSelectedImage);
    }
    TV.setVisible(true);
    if (TV.isShowing()) TV.SetFocus();
    if (shared.NodeExpand) MakeNodeCurrent(*this, node);
  } catch (const lang::Error& e) {
    TV.setVisible(true);
    if (e.number() == lang::errPathNotFound) DriveCheck(QStringLiteral("ALL"));
  }
}

void Form1::TV_Collapse(forms::Node& node) {
  const os::ListingScope oneReading;
  try {
    TV.setVisible(false);
    TV.RemoveFirstChildren(node, node.Children());
    Plus(node.Key());
    TV.setVisible(true);
    if (shared.NodeClose) MakeNodeCurrent(*this, node);
  } catch (const lang::Error& e) {
    TV.setVisible(true);
    if (e.number() == lang::errPathNotFound) DriveCheck(QStringLiteral("ALL"));
  }
}

void Form1::TV_NodeClick(forms::Node& node) {
  const os::ListingScope oneReading;
  for (;;) {
    try {
      TV.setDropHighlight(nullptr);
      TV.setDropHighlight(&node);
      if (node.Children() == 0) Plus(node.Key());
      Dir1.setPath(node.Key());
      DirChange(*this, Dir1.Path());
      return;
    } catch (const lang::Error& e) {
      if (isNotReady(e.number())) {
        const int answer =
            forms::MsgBox(QStringLiteral("デバイスの準備ができていません。"), forms::vbRetryCancel,
                          shared.AppTitle + QStringLiteral("-Device Error"));
        if (answer == forms::vbRetry) continue;
        lang::skipOnFailure([&] { GoPath(*this, File1.Path()); });
      } else if (e.number() == lang::errPathNotFound) {
        DriveCheck(QStringLiteral("ALL"));
      }
      return;
    }
  }
}

void Form1::ReViewS_Click() {
  const os::ListingScope oneReading;
  const QString folder = File1.Path();
  os::forgetListings();  // the user asks for what is on disk now
  DriveCheck(QStringLiteral("ALL"));
  // A folder that can no longer be reached leaves the tree showing the drives.
  lang::skipOnFailure([&] { GoPath(*this, folder); });
  lang::skipOnFailure([&] { File1.Refresh(); });
}

}  // namespace quor
