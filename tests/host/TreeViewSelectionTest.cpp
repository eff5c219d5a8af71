// A tree view's re-read of its tree and its selection: with the keep flag the
// selected nodes still in the new tree stay selected, in their order; without
// it the selection is cleared; a selection that changes is broadcast once.
#include <functional>

#include "tests/host/TestTreeView.h"

namespace {

// Each test starts from the same tree with its rows already read. 11 and 12 are shown under the
// open node 1, while 121 and 21 are in the tree but hidden under collapsed parents. The tests
// select nodes of both sorts, because staying selected depends on being in the tree and not on
// having a row.
class TreeViewSelectionTest : public TreeViewFixture {
 protected:
  // root: 1 (11, 12 (121)), 2 (21), 3; node 1 expanded, 2 and 12 collapsed.
  void SetUp() override {
    TreeViewFixture::SetUp();
    tree_.Add(0, 1);
    tree_.Add(0, 2);
    tree_.Add(0, 3);
    tree_.Add(1, 11);
    tree_.Add(1, 12);
    tree_.Add(12, 121);
    tree_.Add(2, 21);
    // The tree is filled first, so this read finds all seven nodes, and node 1 is expanded only
    // after that.
    Rows()->ChangeRoot(kTrue);
    Rows()->ExpandNode(N(1));
  }
};

// Every case starts from the selection 12, 21, 3, 11, 121, so the expected list is that one
// without the dropped nodes. One broadcast is expected just where the two lists differ, however
// many nodes go.
struct RereadCase {
  const char* name;
  std::function<void(TestTree&)> change;
  bool16 keep;
  std::vector<uint32> selected;  // after the re-read, in order
  int broadcasts;
};

TEST_F(TreeViewSelectionTest, RereadKeepsTheSelectedNodesStillInTheTree) {
  const std::vector<RereadCase> cases = {
      {"nothing changed", [](TestTree&) {}, kTrue, {12, 21, 3, 11, 121}, 0},
      {"a shown node is taken out", [](TestTree& t) { t.Remove(1, 11); }, kTrue, {12, 21, 3, 121}, 1},
      {"a node under a collapsed one is taken out", [](TestTree& t) { t.Remove(2, 21); }, kTrue,
       {12, 3, 11, 121}, 1},
      {"a top-level node is taken out", [](TestTree& t) { t.Remove(0, 3); }, kTrue, {12, 21, 11, 121}, 1},
      {"a subtree is taken out with its collapsed children", [](TestTree& t) { t.Remove(1, 12); }, kTrue,
       {21, 3, 11}, 1},
      {"a shown node moves under a collapsed one",
       [](TestTree& t) {
         // 11 ends up under the collapsed node 2. It loses its row but is still in the tree, so
         // all five nodes stay selected and nothing is broadcast.
         t.Remove(1, 11);
         t.Add(2, 11);
       },
       kTrue, {12, 21, 3, 11, 121}, 0},
      {"a collapsed node's parent no longer lists it (its parent link stays)",
       [](TestTree& t) { t.children[2].clear(); }, kTrue, {12, 3, 11, 121}, 1},
      {"a shown node the adapter gives no parent stays while it is shown",
       [](TestTree& t) { t.parent.erase(11); }, kTrue, {12, 21, 3, 11, 121}, 0},
      {"a hidden node the adapter gives no parent is dropped", [](TestTree& t) { t.parent.erase(121); }, kTrue,
       {12, 21, 3, 11}, 1},
      {"the keep flag 0 clears the selection", [](TestTree&) {}, kFalse, {}, 1},
      {"the keep flag 0 clears it after a change too", [](TestTree& t) { t.Remove(0, 3); }, kFalse, {}, 1},
  };
  // The cases edit the fixture's tree in place, so each one is started again from this copy.
  const TestTree original = tree_;
  for (const RereadCase& c : cases) {
    SCOPED_TRACE(c.name);
    tree_ = original;
    Rows()->ChangeRoot(kTrue);
    Selection()->SetSelection(Nodes({12, 21, 3, 11, 121}));
    // Restoring the tree and setting the selection may broadcast too. The log is emptied after
    // both, so that only the re-read under test is counted.
    broadcasts_.changes.clear();

    c.change(tree_);
    const int32 rereads = Rows()->GetChangeRootCount();
    Rows()->ChangeRoot(c.keep);

    EXPECT_EQ(SelectedIds(), c.selected);
    ASSERT_EQ(static_cast<int>(broadcasts_.changes.size()), c.broadcasts);
    for (ClassID change : broadcasts_.changes) EXPECT_EQ(change, kListSelectionChangedMessage);
    EXPECT_EQ(Rows()->GetChangeRootCount(), rereads + 1);
  }
}

TEST_F(TreeViewSelectionTest, ClearingAnEmptySelectionBroadcastsNothing) {
  Selection()->DeselectAll();
  broadcasts_.changes.clear();
  // An empty selection has nothing to clear with the flag off and nothing to keep with it on, so
  // neither re-read may broadcast.
  Rows()->ChangeRoot(kFalse);
  Rows()->ChangeRoot(kTrue);
  EXPECT_TRUE(SelectedIds().empty());
  EXPECT_TRUE(broadcasts_.changes.empty());
}

TEST_F(TreeViewSelectionTest, SelectionKeptThroughExpandingAndCollapsing) {
  Selection()->SetSelection(Nodes({121, 11}));
  broadcasts_.changes.clear();
  // 121 has no children and is hidden under 12. Collapsing node 1 then hides 11 as well, so
  // neither selected node is shown at the end, and both must still be selected.
  Rows()->ExpandNode(N(121));
  Rows()->CollapseNode(N(1));
  Rows()->ExpandNode(N(2));
  EXPECT_EQ(SelectedIds(), (std::vector<uint32>{121, 11}));
  EXPECT_TRUE(broadcasts_.changes.empty());
}

}  // namespace
