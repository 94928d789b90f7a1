#include "platform/forms/treeview.h"

#include <QFont>
#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>
#include <unordered_set>

#include "platform/forms/imagelist.h"
#include "platform/lang/error.h"

namespace forms {

namespace {
constexpr int kNodeRole = Qt::UserRole + 1;
constexpr int errKeyNotUnique = 35602;
}  // namespace

void Node::setText(const QString& text) {
  text_ = text;
  if (item_) item_->setText(0, text);
}

Node* Node::Next() const {
  const std::vector<Node*>* siblings = nullptr;
  if (parent_) {
    siblings = &parent_->children_;
  } else if (tree_) {
    // Top-level siblings follow one another in the order of addition.
    const auto& order = tree_->order_;
    auto it = std::find(order.begin(), order.end(), this);
    // If a root, its child and a second root were added in turn, the first root's search passes
    // over the child and returns the second root.
    for (++it; it < order.end(); ++it)
      if (!(*it)->parent_) return *it;
    return nullptr;
  } else {
    return nullptr;
  }
  auto it = std::find(siblings->begin(), siblings->end(), this);
  if (it == siblings->end() || ++it == siblings->end()) return nullptr;
  return *it;
}

void Node::setExpanded(bool expanded) {
  if (tree_) tree_->setNodeExpanded(*this, expanded);
}

int Node::Index() const {
  if (!tree_) return 0;
  const auto& order = tree_->order_;
  // Searched on each call, since removals shift later positions; the first node gives 1, an
  // unknown one 0.
  auto it = std::find(order.begin(), order.end(), this);
  return it == order.end() ? 0 : static_cast<int>(it - order.begin()) + 1;
}

TreeView::TreeView() = default;
TreeView::~TreeView() = default;

QTreeWidget* TreeView::tree() const { return static_cast<QTreeWidget*>(widget_.data()); }

void TreeView::create(Container& parent, double left, double top, double width, double height,
                      bool visible) {
  auto* t = new QTreeWidget;
  t->setHeaderHidden(true);
  t->setColumnCount(1);
  t->setUniformRowHeights(true);
  t->setExpandsOnDoubleClick(true);
  t->setAnimated(false);
  attach(parent, t, left, top, width, height, visible);
  QObject::connect(t, &QTreeWidget::itemExpanded, owner(),
                   [this](QTreeWidgetItem* i) { onUserExpanded(i, true); });
  QObject::connect(t, &QTreeWidget::itemCollapsed, owner(),
                   [this](QTreeWidgetItem* i) { onUserExpanded(i, false); });
  QObject::connect(t, &QTreeWidget::itemClicked, owner(),
                   [this](QTreeWidgetItem* i, int) { onUserClicked(i); });
}

void TreeView::setLabelEdit(int mode) {
  // Any mode but tvwManual counts as tvwAutomatic.
  labelEdit_ = mode == tvwManual ? tvwManual : tvwAutomatic;
  tree()->setEditTriggers(labelEdit_ == tvwManual ? QAbstractItemView::NoEditTriggers
                                                  : QAbstractItemView::SelectedClicked);
}

Node* TreeView::nodeOf(QTreeWidgetItem* item) const {
  return item ? static_cast<Node*>(item->data(0, kNodeRole).value<void*>()) : nullptr;
}

Node& TreeView::Add(Node* relative, int relationship, const QString& key, const QString& text,
                    int image, int selectedImage) {
  // Checked before anything is created, so a refused key leaves the tree as it was; empty keys are
  // not checked and may repeat.
  if (!key.isEmpty() && byKey_.count(key))
    throw lang::Error(errKeyNotUnique, QStringLiteral("Key is not unique in collection"));
  auto owned = std::make_unique<Node>();
  Node* node = owned.get();
  node->tree_ = this;
  node->key_ = key;
  node->text_ = text;
  node->image_ = image;
  node->selectedImage_ = selectedImage;
  node->item_ = new QTreeWidgetItem(QStringList{text});
  node->item_->setData(0, kNodeRole, QVariant::fromValue(static_cast<void*>(node)));
  applyImages(*node);

  // tvwChild puts the node under relative; any other relationship puts it beside relative, under
  // the same parent, and a null parent means the top level.
  Node* parent =
      (relative && relationship == tvwChild) ? relative : (relative ? relative->parent_ : nullptr);
  SignalGuard guard(tree());
  if (parent) {
    node->parent_ = parent;
    // Record and item are both appended, so children_ and the item's children keep the same order,
    // which RemoveFirstChildren relies on.
    parent->children_.push_back(node);
    parent->item_->addChild(node->item_);
  } else {
    tree()->addTopLevelItem(node->item_);
  }
  order_.push_back(node);
  if (!key.isEmpty()) byKey_[key] = node;
  owned_.push_back(std::move(owned));
  return *node;
}

// Merges two list images into one icon, whose Normal and Selected modes let Qt switch the picture
// with the selection; each is copied in its available sizes. Without an image list the item gets
// no icon.
void TreeView::applyImages(Node& node) {
  if (!images_) return;
  QIcon icon;
  const QIcon normal = images_->image(node.image_);
  const QIcon selected = images_->image(node.selectedImage_);
  for (const QSize& size : normal.availableSizes())
    icon.addPixmap(normal.pixmap(size), QIcon::Normal);
  for (const QSize& size : selected.availableSizes())
    icon.addPixmap(selected.pixmap(size), QIcon::Selected);
  node.item_->setIcon(0, icon);
}

void TreeView::collectSubtree(Node& node, std::vector<Node*>& out) {
  out.push_back(&node);
  for (Node* c : node.children_) collectSubtree(*c, out);
}

// The highlight leaves a node before its item goes.
void TreeView::releaseHighlight(const std::vector<Node*>& doomed) {
  if (std::find(doomed.begin(), doomed.end(), dropHighlight_) != doomed.end())
    setDropHighlight(nullptr);
}

// Drops the records of removed nodes whose items are already deleted.
void TreeView::forgetNodes(const std::vector<Node*>& doomed) {
  const std::unordered_set<Node*> gone(doomed.begin(), doomed.end());
  order_.erase(
      std::remove_if(order_.begin(), order_.end(), [&](Node* n) { return gone.count(n) > 0; }),
      order_.end());
  // An unkeyed node has nothing in byKey_, so erasing its empty key does nothing.
  for (Node* n : doomed) byKey_.erase(n->key_);
  // The nodes are destroyed here, so this comes last; references to them end with it.
  owned_.erase(
      std::remove_if(owned_.begin(), owned_.end(),
                     [&](const std::unique_ptr<Node>& n) { return gone.count(n.get()) > 0; }),
      owned_.end());
}

void TreeView::Remove(Node& node) {
  std::vector<Node*> doomed;
  collectSubtree(node, doomed);
  releaseHighlight(doomed);
  if (node.parent_) {
    auto& siblings = node.parent_->children_;
    // The parent outlives the node, so its list must drop the pointer.
    siblings.erase(std::find(siblings.begin(), siblings.end(), &node));
  }
  {
    SignalGuard guard(tree());
    delete node.item_;  // deletes the children's items too
  }
  forgetNodes(doomed);
}

void TreeView::RemoveFirstChildren(Node& parent, int count) {
  auto& children = parent.children_;
  // Limited to the children there are: asking for 10 of 3 removes 3, and a negative count none.
  const auto n = static_cast<size_t>(std::clamp(count, 0, static_cast<int>(children.size())));
  if (n == 0) return;
  std::vector<Node*> doomed;
  for (size_t i = 0; i < n; ++i) collectSubtree(*children[i], doomed);
  releaseHighlight(doomed);
  {
    SignalGuard guard(tree());
    // Taking all children in one call avoids shifting the item's list for each of them.
    if (n == children.size()) {
      qDeleteAll(parent.item_->takeChildren());
    } else {
      for (size_t i = 0; i < n; ++i) delete parent.item_->takeChild(0);
    }
  }
  children.erase(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(n));
  forgetNodes(doomed);
}

void TreeView::Clear() {
  // Just dropped: its item goes with the rest, so its marking need not be undone.
  dropHighlight_ = nullptr;
  {
    SignalGuard guard(tree());
    tree()->clear();
  }
  order_.clear();
  byKey_.clear();
  owned_.clear();
}

Node* TreeView::Item(int index) const {
  return index >= 1 && index <= static_cast<int>(order_.size()) ? order_[index - 1] : nullptr;
}

Node* TreeView::find(const QString& key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : it->second;
}

void TreeView::setDropHighlight(Node* node) {
  // The old mark is undone first, so at most one node shows it; an empty QVariant gives the
  // background back to the view.
  if (dropHighlight_ && dropHighlight_->item_) {
    QFont f = dropHighlight_->item_->font(0);
    f.setBold(false);
    dropHighlight_->item_->setFont(0, f);
    dropHighlight_->item_->setData(0, Qt::BackgroundRole, QVariant());
  }
  dropHighlight_ = node;
  if (node && node->item_) {
    QFont f = node->item_->font(0);
    f.setBold(true);
    node->item_->setFont(0, f);
    // A light tint of the selection colour, so the mark and the selection stay apart.
    node->item_->setData(0, Qt::BackgroundRole, tree()->palette().highlight().color().lighter(180));
    node->item_->setData(0, Qt::ForegroundRole, QVariant());
    tree()->scrollToItem(node->item_);
  }
}

void TreeView::setNodeExpanded(Node& node, bool expanded) {
  if (node.expanded_ == expanded) return;
  node.expanded_ = expanded;
  {
    // expanded_ already has the new state, so a signal from this call would be ignored in
    // onUserExpanded and the event is raised once.
    SignalGuard guard(tree());
    node.item_->setExpanded(expanded);
  }
  if (expanded && Expand) Expand(node);
  if (!expanded && Collapse) Collapse(node);
}

void TreeView::onUserExpanded(QTreeWidgetItem* item, bool expanded) {
  Node* node = nodeOf(item);
  if (!node || node->expanded_ == expanded) return;
  node->expanded_ = expanded;
  if (expanded && Expand) Expand(*node);
  if (!expanded && Collapse) Collapse(*node);
}

void TreeView::onUserClicked(QTreeWidgetItem* item) {
  if (Node* node = nodeOf(item); node && NodeClick) NodeClick(*node);
}

}  // namespace forms
