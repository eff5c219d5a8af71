// The panel's tree model walked over whole documents: shape, order, parents
// and indexes, and the neutral answers at its edges.
#include "tests/ui/PanelFixture.h"

namespace {

// A node of another type than UID nodes, which the tree treats as no node.
class OtherNode final : public NodeIDClass {
 public:
  NodeType GetNodeType() const override { return 0x7E01; }
  bool Equals(const NodeIDClass&) const override { return true; }
  std::string Describe() const override { return "other"; }
};

class PanelTreeModelTest : public PanelFixture {
 protected:
  // Walks the whole tree: every child's parent is the node it was found
  // under and its index is its place there, except page items the model
  // gives no parent (buttons), which answer kInvalidNodeID.
  void ExpectParentsAndIndexesAgree() {
    auto adapter = Adapter();
    ASSERT_TRUE(adapter);
    int visited = 0;
    std::function<void(const NodeID&, int)> walk = [&](const NodeID& parent, int depth) {
      ASSERT_LT(depth, 32) << "tree deeper than the document";
      for (int32 i = 0; i < adapter->CountChildren(parent); ++i) {
        NodeID child = adapter->GetChildAt(parent, i);
        ++visited;
        ASSERT_TRUE(child.IsValid()) << parent.Describe() << " child " << i;
        EXPECT_EQ(adapter->IndexOfChild(parent, child), i) << child.Describe();
        const UID uid = UIDNodeID::From(child)->GetUID();
        if (db_->GetClass(uid) == kPushButtonItemBoss)
          EXPECT_EQ(adapter->GetParentOf(child), kInvalidNodeID) << child.Describe();
        else
          EXPECT_EQ(adapter->GetParentOf(child), parent) << child.Describe();
        walk(child, depth + 1);
      }
    };
    walk(adapter->GetRoot(), 0);
    EXPECT_GT(visited, 0);
  }
};

TEST_F(PanelTreeModelTest, ThreeSpreadsWithoutLinksetsShowNoMasterAndNoChildren) {
  EXPECT_EQ(FullText(), "Spread 1\nSpread 2\nSpread 3\n");
  ExpectParentsAndIndexesAgree();
  EXPECT_EQ(Adapter()->GetParentOf(Adapter()->GetRoot()), kInvalidNodeID);
  EXPECT_EQ(Adapter()->GetSampleNode(), N(kInvalidUID));
}

TEST_F(PanelTreeModelTest, WholeDocumentInStoredOrderWithParentsAndIndexesAgreeing) {
  UID master = MasterSpreadUID(db_, 0);
  UID onMaster = Create({Rect(master)}, master);
  UID a = Rect(s1_), b = Rect(s1_), c = Rect(s1_);
  UID outer = Create({a}, s1_);
  UID inner = Create({c}, outer);
  ASSERT_EQ(Link({b}, outer), kSuccess);
  UID second = Create({}, s2_);
  UIDs members;
  UID group = Group(s2_, 2, &members);
  UID button = NewItem(s2_, PageItemKind::kButton);
  UID first = Create({group, button}, s2_);
  ASSERT_EQ(Rename({second}, "B"), kSuccess);
  ASSERT_EQ(Rename({first}, "A"), kSuccess);
  ASSERT_NE(onMaster, kInvalidUID);
  ASSERT_NE(inner, kInvalidUID);

  EXPECT_EQ(FullText(),
            "A-Master\n"
            "  Linkset 1\n"
            "    <rectangle>\n"
            "Spread 1\n"
            "  Linkset 2\n"
            "    <rectangle>\n"
            "    Linkset 3\n"
            "      <rectangle>\n"
            "    <rectangle>\n"
            "Spread 2\n"
            "  B\n"
            "  A\n"
            "    <group>\n"
            "      <square>\n"
            "      <square>\n"
            "    \n"
            "Spread 3\n");
  ExpectParentsAndIndexesAgree();
  EXPECT_EQ(Adapter()->GetParentOf(N(inner)), N(outer));
  EXPECT_EQ(Adapter()->GetParentOf(N(outer)), N(s1_));
  EXPECT_EQ(Adapter()->GetParentOf(N(s1_)), Adapter()->GetRoot());
  EXPECT_EQ(Adapter()->GetParentOf(N(members[0])), N(group)) << "a grouped item's parent is its group";
  EXPECT_EQ(Adapter()->GetParentOf(N(button)), kInvalidNodeID);
}

TEST_F(PanelTreeModelTest, EdgesAnswerNoNode) {
  UID a = Rect(s1_);
  UID linkset = Create({a}, s1_);
  UID empty = Create({}, s2_);
  auto adapter = Adapter();
  const NodeID other(std::make_shared<OtherNode>());
  struct Case {
    const char* name;
    NodeID got;
    NodeID expected;
  } cases[] = {
      {"linkset child -1", adapter->GetChildAt(N(linkset), -1), kInvalidNodeID},
      {"linkset child count", adapter->GetChildAt(N(linkset), 1), kInvalidNodeID},
      {"empty linkset child 0", adapter->GetChildAt(N(empty), 0), kInvalidNodeID},
      {"child of a leaf", adapter->GetChildAt(N(a), 0), kInvalidNodeID},
      {"child of another node type", adapter->GetChildAt(other, 0), kInvalidNodeID},
      {"parent of another node type", adapter->GetParentOf(other), kInvalidNodeID},
      {"parent of the root", adapter->GetParentOf(adapter->GetRoot()), kInvalidNodeID},
      {"parent of the document", adapter->GetParentOf(N(kDocumentRootUID)), kInvalidNodeID},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
  EXPECT_EQ(adapter->IndexOfChild(N(empty), N(a)), -1);
  EXPECT_EQ(adapter->IndexOfChild(N(linkset), N(a)), 0);
  EXPECT_EQ(adapter->IndexOfChild(other, N(a)), -1);
  EXPECT_EQ(adapter->IndexOfChild(N(linkset), other), -1);
  EXPECT_EQ(adapter->CountChildren(other), 0);
  EXPECT_EQ(adapter->CountChildren(N(a)), 0);
}

TEST_F(PanelTreeModelTest, MasterSpreadsShowOnlyWhenTheyHoldLinksets) {
  ASSERT_EQ(RunAsCommand("Masters",
                         [&] {
                           LayoutBuilder::AddMasterSpread(db_, "B-Master");
                           return kSuccess;
                         }),
            kSuccess);
  UID second = MasterSpreadUID(db_, 1);
  Create({Rect(second)}, second);
  EXPECT_EQ(FullText(), "B-Master\n  Linkset 1\n    <rectangle>\nSpread 1\nSpread 2\nSpread 3\n");
  ExpectParentsAndIndexesAgree();
  // The master without linksets, and a linkset, are not among the root's children.
  auto adapter = Adapter();
  EXPECT_EQ(adapter->IndexOfChild(adapter->GetRoot(), N(MasterSpreadUID(db_, 0))), -1);
  EXPECT_EQ(adapter->IndexOfChild(adapter->GetRoot(), adapter->GetChildAt(N(second), 0)), -1);
}

TEST_F(PanelTreeModelTest, NoDocumentMeansAnEmptyTree) {
  session_->CloseDocument(db_);
  db_ = nullptr;
  EXPECT_EQ(Adapter()->CountChildren(Adapter()->GetRoot()), 0);
  EXPECT_EQ(Adapter()->GetChildAt(Adapter()->GetRoot(), 0), kInvalidNodeID);
  EXPECT_EQ(TreeViewRendering::ShownText(TreeView()), "");
}

TEST_F(PanelTreeModelTest, MemberListsFormingACycleStillEndEveryWalk) {
  UID a = Rect(s1_);
  UID outer = Create({a}, s1_);
  UID inner = Create({}, outer);
  SetMembers(inner, {outer, inner, a});  // as a damaged file may hold them
  ExpandAll();
  EXPECT_EQ(TreeViewRendering::ShownText(TreeView()),
            "- Spread 1\n"
            "  - Linkset 1\n"
            "      <rectangle>\n"
            "    - Linkset 2\n"
            "      - Linkset 1\n"
            "      - Linkset 2\n"
            "        <rectangle>\n"
            "  Spread 2\n"
            "  Spread 3\n");
  EXPECT_FALSE(FullText().empty());
  EXPECT_TRUE(Adapter()->GetParentOf(N(inner)).IsValid());
}

TEST_F(PanelTreeModelTest, DocumentReopenedFromItsFileShowsTheSameTree) {
  UID a = Rect(s1_), b = Rect(s2_);
  UID outer = Create({a}, s1_);
  Create({b}, s2_);
  Create({}, outer);
  const std::string before = FullText();
  IDataBase* reopened = SaveAndReopen(db_);
  ASSERT_NE(reopened, nullptr);
  session_->CloseDocument(db_);
  db_ = reopened;
  EXPECT_EQ(FullText(), before);
  ExpectParentsAndIndexesAgree();
}

// Linksets nested as deep as a document may hold them, made by the model's
// commands: the panel shows every level, indented by its depth, keeps the
// rows across a switch of the front document, reads the whole tree, orders a
// selection by it, and its Delete button acts on the deepest linkset.
TEST_F(PanelTreeModelTest, NestingAsDeepAsTheDocumentHoldsShowsEveryLevel) {
  struct Case {
    const char* name;
    int depth;
  };
  // With the shadow checks (Debug and sanitizer builds) every question to the
  // model also walks the whole document, which makes a deep chain slow to
  // make: there the chain stops at 300, still deeper than the rows once went.
#if LINKSETS_SHADOW_CHECKS
  const std::vector<Case> cases{{"three hundred", 300}};
#else
  const std::vector<Case> cases{{"a thousand", 1000}, {"three thousand", 3000}};
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db_ = NewDocument({.spreads = 1});
    s1_ = SpreadUID(db_, 0);
    HidePanel();  // not read again for every linkset made
    const UID a = Rect(s1_);
    UIDs chain{Create({a}, s1_)};
    while (static_cast<int>(chain.size()) < c.depth) chain.push_back(Create({}, chain.back()));
    ASSERT_NE(chain.back(), kInvalidUID);
    ShowPanel();
    Rows()->ExpandNode(N(chain.back()));

    // Spread 1, Linkset 1, its rectangle, Linkset 2, ..., the deepest.
    const int32 deepest = c.depth + 1;
    auto expectEveryLevel = [&] {
      ASSERT_EQ(Rows()->GetRowCount(), c.depth + 2);
      EXPECT_EQ(Rows()->GetRowNode(deepest), N(chain.back()));
      EXPECT_EQ(Rows()->GetRowLevel(deepest), c.depth);
      EXPECT_EQ(Rows()->GetRowLevel(300), 299);
      EXPECT_EQ(Label(chain.back()), "Linkset " + std::to_string(c.depth));
      InterfacePtr<ITreeViewWidgetMgr> widgets(TreeView(), UseDefaultIID());
      EXPECT_EQ(widgets->GetIndentForNode(N(chain.back())), c.depth * widgets->GetLevelIndent(N(chain.back())));
    };
    ASSERT_NO_FATAL_FAILURE(expectEveryLevel());

    // Another document in front, then this one again.
    IDataBase* other = NewDocument({.spreads = 1});
    session_->SetFrontDocument(other);
    EXPECT_EQ(Rows()->GetRowCount(), 1);
    session_->SetFrontDocument(db_);
    ASSERT_NO_FATAL_FAILURE(expectEveryLevel());
    session_->CloseDocument(other);

    // The whole tree, read without the rows.
    int levels = 0;
    for (auto level = TreeViewRendering::FullTree(TreeView()); !level.empty(); level = std::move(level.back().children))
      ++levels;
    EXPECT_EQ(levels, c.depth + 1);

    // Delete takes the selection in tree order: the top-level linkset comes
    // first, so both are ungrouped (in click order it would unlink).
    SelectNodes({chain.back(), chain.front()});
    EXPECT_TRUE(Press(kLinksetsUIDeleteButtonWidgetID));
    EXPECT_EQ(DocumentList().size(), chain.size() - 2);
    EXPECT_EQ(Manager()->GetParentLinkset(chain[1]), kInvalidUID);
    EXPECT_EQ(Members(chain[chain.size() - 2]), UIDs{});
    session_->CloseDocument(db_);
  }
}

}  // namespace

namespace {

// Hiding the panel keeps its open nodes (of the shown rows) and selection on
// the document; showing it again opens the kept nodes in one go. What it
// shows then is what it showed before: rows, levels, frames, labels, open
// nodes, selection.
TEST_F(PanelTreeModelTest, ShownAgainThePanelShowsTheRowsAndSelectionItHad) {
  const UID a = Rect(s1_), b = Rect(s1_), c = Rect(s1_), d = Rect(s2_), e = Rect(s2_);
  const UID outer = Create({a}, s1_);
  const UID inner = Create({c}, outer);
  const UID deepest = Create({b}, inner);
  const UID second = Create({d}, s2_);
  const UID closed = Create({e}, second);
  struct Row {
    NodeID node;
    int32 level;
    PMRect frame;
    bool operator==(const Row&) const = default;
  };
  auto rows = [&] {
    std::vector<Row> shown;
    for (int32 row = 0; row < Rows()->GetRowCount(); ++row)
      shown.push_back({Rows()->GetRowNode(row), Rows()->GetRowLevel(row), Rows()->GetRowWidget(row)->GetFrame()});
    return shown;
  };
  const UIDs nodes{s1_, s2_, outer, inner, deepest, second, closed, a, b, c, d, e};
  auto open = [&] {
    std::vector<bool> expanded;
    for (UID uid : nodes) expanded.push_back(Rows()->IsNodeExpanded(N(uid)) != kFalse);
    return expanded;
  };
  Rows()->ExpandNode(N(deepest));  // the path opens with it
  Rows()->ExpandNode(N(closed));
  Rows()->CollapseNode(N(second));  // open below a closed node
  SelectNodes({b, outer});
  const std::string text = TreeViewRendering::ShownText(TreeView());
  const std::vector<Row> before = rows();
  std::vector<bool> expanded = open();
  ASSERT_EQ(before.size(), 10u);  // Spread 3 too
  expanded[6] = false;  // only the open nodes of shown rows are kept: not `closed`

  HidePanel();
  ShowPanel();
  EXPECT_EQ(TreeViewRendering::ShownText(TreeView()), text);
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(open(), expanded);
  EXPECT_EQ(TreeSelection()->GetSelectedItems(), (NodeIDList{N(b), N(outer)}));
}

}  // namespace
