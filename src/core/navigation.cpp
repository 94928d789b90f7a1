#include "core/navigation.h"

#include <vector>

#include "core/mainform.h"
#include "core/preview.h"
#include "core/sizetext.h"
#include "platform/lang/error.h"
#include "platform/os/fileinfo.h"
#include "platform/os/listingcache.h"

namespace quor {

namespace {

constexpr int kMaxParts = 61;
constexpr int kDriveCandidates = 26;

bool partMatches(const forms::Node& node, const QString& part, int level) {
  const QString upper = part.toUpper();
  if (node.Key().toUpper() == upper) return true;
  return level >= 1 && node.Text().toUpper() == upper;
}

std::vector<forms::Node*> candidatesAt(forms::TreeView& tree, forms::Node* matched, int level) {
  std::vector<forms::Node*> out;
  if (level == 0) {
    for (int i = 1; i <= std::min(kDriveCandidates, tree.Count()); ++i) out.push_back(tree.Item(i));
  } else if (matched) {
    out = matched->children();
  }
  return out;
}

// The first entry matching the path, folders included, as the runtime's Dir finds it.
bool pathHasEntry(const QString& path) {
  try {
    return !os::Dir(path, os::attrDirectory).empty();
  } catch (const lang::Error&) {
    return false;
  }
}

bool holdsPart(forms::TreeView& tree, forms::Node* matched, const QString& part, int level) {
  for (forms::Node* candidate : candidatesAt(tree, matched, level))
    if (partMatches(*candidate, part, level)) return true;
  return false;
}

// A level of the tree read before a folder was made in it (or probed as having no subfolders
// then) lacks that folder, and the walk would end at the level's folder instead. When the
// part names a folder on disk that the level does not hold, the level is read again through
// the tree's expand handler, which takes the one child left as the placeholder it replaces.
void rereadLevelFor(forms::TreeView& tree, forms::Node& node, const QString& part, int level) {
  if (holdsPart(tree, &node, part, level)) return;
  const QString key = node.Key();
  if (!os::folderExists((key.endsWith(u'\\') ? key : key + u'\\') + part)) return;
  if (node.Children() == 0)
    tree.Add(&node, forms::tvwChild, u'\\' + key, QStringLiteral(" "));
  else
    tree.RemoveFirstChildren(node, node.Children() - 1);
  if (!node.Expanded())
    node.setExpanded(true);
  else if (tree.Expand)
    tree.Expand(node);
}

// Walks the tree one level per part; returns the deepest node matched.
forms::Node* walkTree(forms::TreeView& tree, const QStringList& parts) {
  forms::Node* matched = nullptr;
  int level = 0;
  for (int p = 0; p < parts.size(); ++p) {
    const QString& part = parts[p];
    const bool lastPart = p + 1 >= parts.size();
    if (matched && level >= 1) rereadLevelFor(tree, *matched, part, level);
    forms::Node* found = nullptr;
    bool walkEnds = false;
    for (forms::Node* candidate : candidatesAt(tree, matched, level)) {
      if (!partMatches(*candidate, part, level)) continue;
      found = candidate;
      if (lastPart) {
        walkEnds = true;
        break;
      }
      if (candidate->Children() == 1) {
        candidate->setExpanded(true);  // reads an unread level through the tree's handler
        break;
      }
    }
    if (!found) continue;  // an unmatched part is skipped; the same candidates stay
    matched = found;
    if (!walkEnds && matched->Children() == 0)
      rereadLevelFor(tree, *matched, parts[p + 1], level + 1);
    if (walkEnds || matched->Children() == 0) break;
    ++level;
  }
  return matched;
}

void showEmptyFolder(MainForm& f) {
  f.STB.setSimpleText(QStringLiteral("not file find   ") + f.File1.Path() + QStringLiteral("内") +
                      QString::number(f.File1.ListCount()) + QStringLiteral("のオブジェクト"));
  f.MP.setPicture(gdi::Picture());
  f.MP.Move(0, 0, 0, 0);
  f.RT.setText(QString());
  f.shared.SelFile.clear();
}

void writeSizeLabel(MainForm& f) {
  if (f.File1.ListIndex() >= 0 && os::fileExists(f.shared.SelFile))
    f.Bytes.setCaption(SizeText(os::fileLength(f.shared.SelFile)));
  else
    f.Bytes.setCaption(noFileSizeText());
}

// Selects the first file again unless it is still the selection: the file list reports no
// change then, so the file shown a moment ago is neither decoded nor asked about twice. A
// handler that moved the selection while the preview yielded still gets the first file back.
void reselectFirstFile(MainForm& f) {
  if (f.File1.ListCount() == 0 || f.File1.ListIndex() == 0) return;
  lang::skipOnFailure([&] { f.File1.setListIndex(0); });
}

void refillPathBox(MainForm& f) {
  const QString folder = f.Dir1.Path();
  f.Combo2.setText(folder);
  f.Combo2.setVisible(false);
  f.Combo2.Clear();
  f.Combo2.AddItem(QStringLiteral(".."));
  f.Combo2.AddItem(folder);
  for (int i = 0; i < f.Dir1.ListCount(); ++i) f.Combo2.AddItem(f.Dir1.List(i));
  f.Combo2.setText(f.Dir1.Path());
  f.Combo2.setVisible(true);
  f.Combo2.ZOrder(0);
  f.Combo2.Refresh();
}

}  // namespace

QStringList pathParts(const QString& path) {
  QStringList parts{path.left(3)};
  QString current;
  bool open = true;
  for (int i = 3; i < path.size(); ++i) {
    if (path[i] == u'\\') {
      if (current.isEmpty()) {
        open = false;  // an empty part ends the list
        break;
      }
      parts << current;
      current.clear();
      if (parts.size() >= kMaxParts) {
        open = false;
        break;
      }
    } else {
      current += path[i];
    }
  }
  if (open && !current.isEmpty() && parts.size() < kMaxParts) parts << current;
  if (parts.first().isEmpty()) parts.clear();
  return parts;
}

void GoPath(MainForm& f, const QString& path) {
  const os::ListingScope oneReading;
  if (!pathHasEntry(path)) return;
  forms::Node* node = walkTree(f.TV, pathParts(path));
  if (node) MakeNodeCurrent(f, *node);
}

void MakeNodeCurrent(MainForm& f, forms::Node& node) {
  f.Dir1.setPath(node.Key());  // a failure here is the caller's
  DirChange(f, f.Dir1.Path());
  f.TV.setDropHighlight(nullptr);
  f.TV.setDropHighlight(&node);
}

void DirChange(MainForm& f, const QString& path) {
  const os::ListingScope oneReading;
  lang::skipOnFailure([&] { f.Dir1.setPath(path); });
  if (f.shared.DirBusy) return;
  f.shared.DirBusy = true;
  ClearPreview(f);
  lang::skipOnFailure([&] { f.File1.setPath(f.Dir1.Path()); });
  if (f.File1.ListCount() > 0)
    lang::skipOnFailure([&] { f.File1.setListIndex(0); });
  else
    lang::skipOnFailure([&] { showEmptyFolder(f); });
  lang::skipOnFailure([&] { WriteFolderCaption(f); });
  lang::skipOnFailure([&] { WriteInfoLabel(f); });
  reselectFirstFile(f);
  lang::skipOnFailure([&] { writeSizeLabel(f); });
  lang::skipOnFailure(
      [&] { f.makedir.setCaption(f.Dir1.Path() + QStringLiteral("に新しいフォルダを作成")); });
  lang::skipOnFailure([&] { refillPathBox(f); });
  f.shared.DirBusy = false;
}

}  // namespace quor
