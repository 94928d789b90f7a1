/*
 * Tests the tree view as two linked structures: a flat list of nodes, numbered from 1 in the order
 * of addition, and the tree of parents, children and siblings. Adding and removing must keep both
 * in step with the key lookup, the drop highlight and the items of the Qt tree. The fixture's
 * handlers log events as text, so that tests can compare their order whether code or the Qt widget
 * caused them.
 */
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "platform/forms/form.h"
#include "platform/forms/treeview.h"
#include "platform/lang/error.h"

namespace {

struct TreeFixture : ::testing::Test {
  forms::Form form;
  forms::TreeView tv;
  std::vector<QString> events;
  void SetUp() override {
    tv.create(form, 0, 0, 3000, 3000);
    tv.Expand = [this](forms::Node& n) { events.push_back("expand " + n.Key()); };
    tv.Collapse = [this](forms::Node& n) { events.push_back("collapse " + n.Key()); };
    tv.NodeClick = [this](forms::Node& n) { events.push_back("click " + n.Key()); };
  }
};

}  // namespace

TEST_F(TreeFixture, NodesKeepTheOrderOfAddition) {
  forms::Node& c = tv.Add(nullptr, forms::tvwLast, "c:\\", "(c:)");
  forms::Node& d = tv.Add(nullptr, forms::tvwLast, "d:\\", "(d:)");
  forms::Node& a = tv.Add(&c, forms::tvwChild, "c:\\a", "a", 1, 3);
  forms::Node& b = tv.Add(&c, forms::tvwChild, "c:\\b", "b", 1, 3);
  tv.Add(&a, forms::tvwChild, "\\c:\\a", " ", 1, 3);
  EXPECT_EQ(tv.Count(), 5);
  EXPECT_EQ(tv.Item(1), &c);
  // The numbering follows addition and not the place in the tree: d is number 2 although a, number
  // 3, is shown above it as a child of c.
  EXPECT_EQ(tv.Item(2), &d);
  EXPECT_EQ(tv.Item(3), &a);
  EXPECT_EQ(tv.Item(6), nullptr);
  EXPECT_EQ(c.Child(), &a);
  EXPECT_EQ(c.Children(), 2);
  EXPECT_EQ(a.Next(), &b);
  EXPECT_EQ(b.Next(), nullptr);
  EXPECT_EQ(c.Next(), &d);
  EXPECT_EQ(a.Parent(), &c);
  EXPECT_EQ(b.Index(), 4);
  // Keys are unique in the whole control, so adding a second "c:\\" throws.
  EXPECT_THROW(tv.Add(nullptr, forms::tvwLast, "c:\\", "again"), lang::Error);

  // Removing a node removes its subtree and closes the gap in the order.
  tv.setDropHighlight(&a);
  // Node a takes its one child along, so 5 nodes become 3 and b moves from number 4 to 3. The
  // highlight was on a and has to be cleared with it.
  tv.Remove(a);
  EXPECT_EQ(tv.Count(), 3);
  EXPECT_EQ(tv.Item(3), &b);
  EXPECT_EQ(tv.find("\\c:\\a"), nullptr);
  EXPECT_EQ(tv.DropHighlight(), nullptr);
  EXPECT_EQ(c.Children(), 1);
}

TEST_F(TreeFixture, RemovingTheFirstChildrenKeepsTheRestInOrder) {
  forms::Node& c = tv.Add(nullptr, forms::tvwLast, "c:\\", "(c:)");
  forms::Node& a = tv.Add(&c, forms::tvwChild, "c:\\a", "a");
  tv.Add(&c, forms::tvwChild, "c:\\b", "b");
  forms::Node& x = tv.Add(&c, forms::tvwChild, "c:\\x", "x");
  tv.Add(&a, forms::tvwChild, "\\c:\\a", " ");
  forms::Node& d = tv.Add(nullptr, forms::tvwLast, "d:\\", "(d:)");
  tv.setDropHighlight(&a);
  // The two children removed are a and b, and the child of a goes too: 6 nodes less 3 leaves c, x
  // and d, in that order.
  tv.RemoveFirstChildren(c, 2);
  EXPECT_EQ(tv.Count(), 3);
  EXPECT_EQ(tv.Item(2), &x);
  EXPECT_EQ(tv.Item(3), &d);
  EXPECT_EQ(tv.find("\\c:\\a"), nullptr);
  EXPECT_EQ(tv.find("c:\\b"), nullptr);
  EXPECT_EQ(tv.DropHighlight(), nullptr);
  EXPECT_EQ(c.Child(), &x);
  EXPECT_EQ(tv.itemOf(c)->childCount(), 1);
  tv.RemoveFirstChildren(c, 5);  // more than there are: all of them
  EXPECT_EQ(c.Children(), 0);
  EXPECT_EQ(tv.itemOf(c)->childCount(), 0);
  EXPECT_EQ(tv.Count(), 2);
}

TEST_F(TreeFixture, ExpandIsRaisedBeforeTheSetterReturns) {
  forms::Node& c = tv.Add(nullptr, forms::tvwLast, "c:\\", "(c:)");
  tv.Add(&c, forms::tvwChild, "\\c:\\", " ");
  // The handler replaces the placeholder child while the node is being expanded, so the control
  // must tolerate changes to the children of the very node it is working on.
  tv.Expand = [&](forms::Node& n) {
    events.push_back("expand " + n.Key());
    tv.Remove(*n.Child());
    tv.Add(&n, forms::tvwChild, "c:\\x", "x");
  };
  // The checks follow without running the event loop, so Expand must have been raised inside this
  // call.
  c.setExpanded(true);
  ASSERT_EQ(events, std::vector<QString>({"expand c:\\"}));
  EXPECT_EQ(c.Child()->Key(), "c:\\x");
  c.setExpanded(true);  // already expanded: nothing
  EXPECT_EQ(events.size(), 1u);
  c.setExpanded(false);
  EXPECT_EQ(events.back(), "collapse c:\\");
}

TEST_F(TreeFixture, UserActionsRaiseEvents) {
  forms::Node& c = tv.Add(nullptr, forms::tvwLast, "c:\\", "(c:)");
  tv.Add(&c, forms::tvwChild, "\\c:\\", " ");
  QTreeWidgetItem* item = tv.itemOf(c);
  // Acting on the Qt tree directly, instead of calling setExpanded, shows that the control listens
  // to the widget's own signals and updates the node from them.
  tv.tree()->expandItem(item);
  EXPECT_TRUE(c.Expanded());
  emit tv.tree()->itemClicked(item, 0);
  tv.tree()->collapseItem(item);
  EXPECT_EQ(events, std::vector<QString>({"expand c:\\", "click c:\\", "collapse c:\\"}));
}
