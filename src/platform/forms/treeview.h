#pragma once
// The tree view: nodes with key, text, image and selected image, kept in the order they were
// added; each node knows its parent, first child, child count and next sibling. Setting a
// node expanded raises Expand before the setter returns; the user's expand, collapse and
// click raise Expand, Collapse and NodeClick. The drop-highlight node is marked in the view.
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/forms/control.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace forms {

class ImageList;
class TreeView;

class Node {
 public:
  const QString& Key() const { return key_; }
  const QString& Text() const { return text_; }
  void setText(const QString& text);
  int Image() const { return image_; }
  int SelectedImage() const { return selectedImage_; }
  Node* Parent() const { return parent_; }
  Node* Child() const { return children_.empty() ? nullptr : children_.front(); }
  int Children() const { return static_cast<int>(children_.size()); }
  Node* Next() const;
  bool Expanded() const { return expanded_; }
  // Expanding raises the tree's Expand event, collapsing its Collapse event.
  void setExpanded(bool expanded);
  // Position in the tree's order of addition, from 1.
  int Index() const;
  const std::vector<Node*>& children() const { return children_; }

 private:
  friend class TreeView;
  TreeView* tree_ = nullptr;
  QString key_, text_;
  int image_ = 0, selectedImage_ = 0;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  bool expanded_ = false;
  QTreeWidgetItem* item_ = nullptr;
};

enum TreeRelationship : int {
  tvwFirst = 0,
  tvwLast = 1,
  tvwNext = 2,
  tvwPrevious = 3,
  tvwChild = 4
};
enum LabelEditMode : int { tvwAutomatic = 0, tvwManual = 1 };

class TreeView : public Control {
 public:
  TreeView();
  ~TreeView() override;
  void create(Container& parent, double left, double top, double width, double height,
              bool visible = true);
  void setImageList(const ImageList* images) { images_ = images; }

  // Adds a node under `relative` (nullptr: top level). Error 35602 when the key is taken.
  Node& Add(Node* relative, int relationship, const QString& key, const QString& text,
            int image = 0, int selectedImage = 0);
  // Removes a node with its whole subtree.
  void Remove(Node& node);
  // Removes the first `count` children of `parent` with their subtrees, as that many
  // removals of the first child would, in one pass over the tree.
  void RemoveFirstChildren(Node& parent, int count);
  void Clear();
  int Count() const { return static_cast<int>(order_.size()); }
  // The node at a position of the order of addition, from 1; nullptr outside.
  Node* Item(int index) const;
  Node* find(const QString& key) const;

  Node* DropHighlight() const { return dropHighlight_; }
  void setDropHighlight(Node* node);

  // tvwAutomatic: a click on the selected node may start editing its label; tvwManual: only
  // code changes labels. Nodes are added without the editable flag, so neither mode lets the
  // user rename a node here; the mode is kept as the program set it.
  int LabelEdit() const { return labelEdit_; }
  void setLabelEdit(int mode);

  std::function<void(Node&)> Expand, Collapse, NodeClick;

  // The visible item of a node (tests click it).
  QTreeWidgetItem* itemOf(const Node& node) const { return node.item_; }
  QTreeWidget* tree() const;

 private:
  friend class Node;
  void setNodeExpanded(Node& node, bool expanded);
  void applyImages(Node& node);
  void onUserExpanded(QTreeWidgetItem* item, bool expanded);
  void onUserClicked(QTreeWidgetItem* item);
  void collectSubtree(Node& node, std::vector<Node*>& out);
  void releaseHighlight(const std::vector<Node*>& doomed);
  void forgetNodes(const std::vector<Node*>& doomed);
  Node* nodeOf(QTreeWidgetItem* item) const;

  std::vector<std::unique_ptr<Node>> owned_;
  std::vector<Node*> order_;
  std::unordered_map<QString, Node*> byKey_;
  Node* dropHighlight_ = nullptr;
  const ImageList* images_ = nullptr;
  int labelEdit_ = 0;
};

}  // namespace forms
