// A tree view's rows after expanding, collapsing and re-reading, compared
// with what a plain full rebuild shows: every row read again from the
// adapter, made and filled by the widget manager, in walk order, each
// indented by its node's depth and placed below the row before it.
#include <algorithm>
#include <random>
#include <set>

#include "host/widgets/ITreeNodeIDData.h"
#include "host/widgets/TreeViewRendering.h"
#include "tests/host/TestTreeView.h"

namespace {

using test_tree_view::Id;
using test_tree_view::KindOf;

// One row as its widget shows it.
struct ShownRow {
  uint32 id;
  int32 level;
  PMRect frame;
  std::string label;
  bool expander;

  friend bool operator==(const ShownRow&, const ShownRow&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ShownRow& r) {
    return out << "{" << r.id << " level " << r.level << " frame " << r.frame.left << "," << r.frame.top << ","
               << r.frame.right << "," << r.frame.bottom << " '" << r.label << "'" << (r.expander ? " +" : "")
               << "}";
  }
};

// The plain tree view: every expand, collapse and re-read walks the whole
// tree again from the adapter, and the expanded nodes are those opened
// (with the path to them) that are still shown or still in the tree.
class PlainTreeView {
 public:
  explicit PlainTreeView(ITreeViewHierarchyAdapter* adapter) : adapter_(adapter) {}

  void ChangeRoot(bool16 keep) {
    Rebuild();
    NodeIDList kept;
    if (keep)
      for (const NodeID& node : selection_)
        if (IsShownOrInTree(node)) kept.push_back(node);
    selection_ = kept;
  }
  void Expand(const NodeID& node) {
    if (!node.IsValid()) return;
    std::set<uint32> climbed;
    for (NodeID at = node; at.IsValid() && !(at == adapter_->GetRoot()) && climbed.insert(Id(at)).second;
         at = adapter_->GetParentOf(at))
      if (!IsExpanded(at)) expanded_.push_back(at);
    Rebuild();
  }
  void Collapse(const NodeID& node) {
    std::erase(expanded_, node);
    Rebuild();
  }
  void Select(const NodeIDList& nodes) {
    selection_.clear();
    for (const NodeID& node : nodes)
      if (node.IsValid() && std::find(selection_.begin(), selection_.end(), node) == selection_.end())
        selection_.push_back(node);
  }
  bool IsExpanded(const NodeID& node) const {
    return std::find(expanded_.begin(), expanded_.end(), node) != expanded_.end();
  }
  // Fills the rows of a node again (its label changed).
  void Refill(uint32 id) {
    for (ShownRow& row : rows_)
      if (row.id == id) row.label = test_tree_view::gTree->label[id];
  }
  const std::vector<ShownRow>& Rows() const { return rows_; }
  const NodeIDList& Selection() const { return selection_; }

 private:
  void Rebuild() {
    rows_.clear();
    PMReal top = 0;
    NodeIDList path;
    AddRows(adapter_->GetRoot(), 0, &path, &top);
    std::erase_if(expanded_, [&](const NodeID& node) { return !IsShownOrInTree(node); });
  }
  void AddRows(const NodeID& parent, int32 level, NodeIDList* path, PMReal* top) {
    for (int32 i = 0; i < adapter_->CountChildren(parent); ++i) {
      NodeID child = adapter_->GetChildAt(parent, i);
      if (!child.IsValid()) continue;
      if (KindOf(child) != TestTree::kNoRow) {
        const PMReal height = KindOf(child) == TestTree::kTall ? 30 : 20;
        const PMReal indent = 12.0 * Depth(child);
        auto label = test_tree_view::gTree->label.find(Id(child));
        rows_.push_back({Id(child), level, {indent, *top, indent + 200, *top + height},
                         label == test_tree_view::gTree->label.end() ? "" : label->second,
                         adapter_->CountChildren(child) > 0});
        *top += height;
      }
      if (IsExpanded(child) && std::find(path->begin(), path->end(), child) == path->end()) {
        path->push_back(child);
        AddRows(child, level + 1, path, top);
        path->pop_back();
      }
    }
  }
  // The different parents met stepping up before the root, no parent, or a
  // parent met before.
  int32 Depth(const NodeID& node) const {
    std::set<uint32> met{Id(node)};
    int32 depth = 0;
    for (NodeID up = adapter_->GetParentOf(node); up.IsValid() && !(up == adapter_->GetRoot()) && met.insert(Id(up)).second;
         up = adapter_->GetParentOf(up))
      ++depth;
    return depth;
  }
  bool IsShown(const NodeID& node) const {
    return std::any_of(rows_.begin(), rows_.end(), [&](const ShownRow& r) { return r.id == Id(node); });
  }
  bool IsShownOrInTree(const NodeID& node) const { return IsShown(node) || IsInTree(node); }
  bool IsInTree(const NodeID& node) const {
    if (!node.IsValid()) return false;
    std::set<uint32> met;
    for (NodeID at = node; met.insert(Id(at)).second;) {
      if (at == adapter_->GetRoot()) return met.size() > 1;  // the root itself is not in the tree
      NodeID parent = adapter_->GetParentOf(at);
      if (!parent.IsValid() || adapter_->IndexOfChild(parent, at) < 0) return false;
      at = parent;
    }
    return false;
  }

  ITreeViewHierarchyAdapter* adapter_;
  NodeIDList expanded_;
  NodeIDList selection_;
  std::vector<ShownRow> rows_;
};

class TreeViewRowsTest : public TreeViewFixture {
 protected:
  InterfacePtr<ITreeViewHierarchyAdapter> Adapter() const {
    return InterfacePtr<ITreeViewHierarchyAdapter>(view_, UseDefaultIID());
  }

  // The rows as the tree view's widgets show them.
  std::vector<ShownRow> Shown() const {
    std::vector<ShownRow> rows;
    InterfacePtr<ITreeViewMgr> mgr = Rows();
    for (int32 row = 0; row < mgr->GetRowCount(); ++row) {
      IControlView* widget = mgr->GetRowWidget(row);
      InterfacePtr<IPanelControlData> inside(widget, UseDefaultIID());
      InterfacePtr<ITextControlData> text(inside->FindWidget(test_tree_view::kRowTextWidgetID), UseDefaultIID());
      IControlView* expander = inside->FindWidget(kTreeNodeExpanderWidgetID);
      rows.push_back({Id(mgr->GetRowNode(row)), mgr->GetRowLevel(row), widget->GetFrame(),
                      text->GetString().GetUTF8(), expander->IsVisible() != kFalse});
    }
    return rows;
  }
  std::string Text() const { return TreeViewRendering::ShownText(view_); }

  // The tree view agrees with the plain one: rows, widgets in the tree
  // view's own panel in row order, first widget per node, expanded nodes,
  // selection.
  void ExpectSameAs(const PlainTreeView& plain, const std::vector<uint32>& ids) {
    ASSERT_EQ(Shown(), plain.Rows());
    InterfacePtr<ITreeViewMgr> mgr = Rows();
    InterfacePtr<IPanelControlData> panel(view_, UseDefaultIID());
    ASSERT_EQ(panel->Length(), mgr->GetRowCount());
    for (int32 row = 0; row < mgr->GetRowCount(); ++row) {
      ASSERT_EQ(panel->GetWidget(row), mgr->GetRowWidget(row)) << "row " << row;
      InterfacePtr<ITreeNodeIDData> data(mgr->GetRowWidget(row), UseDefaultIID());
      ASSERT_EQ(data->Get(), mgr->GetRowNode(row)) << "row " << row;
      ASSERT_EQ(mgr->IsRowExpanded(row), mgr->IsNodeExpanded(mgr->GetRowNode(row))) << "row " << row;
    }
    for (uint32 id : ids) {
      EXPECT_EQ(mgr->IsNodeExpanded(N(id)) != kFalse, plain.IsExpanded(N(id))) << "node " << id;
      IControlView* first = nullptr;
      for (int32 row = 0; row < mgr->GetRowCount() && !first; ++row)
        if (Id(mgr->GetRowNode(row)) == id) first = mgr->GetRowWidget(row);
      EXPECT_EQ(mgr->GetNodeWidget(N(id)), first) << "node " << id;
    }
    EXPECT_EQ(Selection()->GetSelectedItems(), plain.Selection());
    ExpectObserversOfRowsOnly();
  }
  // The observers of the shown rows' widgets are started, those of no other
  // widget, and none was started or stopped twice in a row.
  void ExpectObserversOfRowsOnly() const {
    InterfacePtr<ITreeViewMgr> mgr = Rows();
    EXPECT_EQ(rowObservers_.faults, 0);
    EXPECT_EQ(rowObservers_.StartedCount(), mgr->GetRowCount());
    for (int32 row = 0; row < mgr->GetRowCount(); ++row) {
      InterfacePtr<IPanelControlData> inside(mgr->GetRowWidget(row), UseDefaultIID());
      InterfacePtr<IObserver> observer(inside->FindWidget(test_tree_view::kRowTextWidgetID), IID_IOBSERVER);
      ASSERT_TRUE(observer) << "row " << row;
      auto found = rowObservers_.started.find(observer.get());
      EXPECT_TRUE(found != rowObservers_.started.end() && found->second) << "row " << row;
    }
  }
};

TEST_F(TreeViewRowsTest, ExpandShowsThePathAndCollapseKeepsWhatWasOpenBelow) {
  tree_.Add(0, 1, "a");
  tree_.Add(1, 11, "a1");
  tree_.Add(11, 111, "a11");
  tree_.Add(1, 12, "a2");
  tree_.Add(0, 2, "b");
  Rows()->ChangeRoot(kTrue);
  EXPECT_EQ(Text(), "+ a\n  b\n");
  Rows()->ExpandNode(N(111));  // a leaf: its path opens
  EXPECT_EQ(Text(), "- a\n  - a1\n      a11\n    a2\n  b\n");
  Rows()->CollapseNode(N(1));
  EXPECT_EQ(Text(), "+ a\n  b\n");
  EXPECT_TRUE(Rows()->IsNodeExpanded(N(11)));
  Rows()->ExpandNode(N(1));
  EXPECT_EQ(Text(), "- a\n  - a1\n      a11\n    a2\n  b\n");
  EXPECT_EQ(Rows()->GetRowLevel(2), 2);
  EXPECT_EQ(Rows()->GetRowWidget(2)->GetFrame(), (PMRect{24, 40, 224, 60}));
}

TEST_F(TreeViewRowsTest, RereadForgetsOpenNodesThatLeftTheTree) {
  tree_.Add(0, 1, "a");
  tree_.Add(1, 11, "a1");
  tree_.Add(11, 111, "a11");
  Rows()->ChangeRoot(kTrue);
  Rows()->ExpandNode(N(11));
  tree_.Remove(1, 11);
  Rows()->ChangeRoot(kTrue);
  EXPECT_EQ(Text(), "  a\n");
  EXPECT_FALSE(Rows()->IsNodeExpanded(N(11)));
  tree_.Add(1, 11, "a1");
  Rows()->ChangeRoot(kTrue);
  EXPECT_EQ(Text(), "- a\n  + a1\n");
}

TEST_F(TreeViewRowsTest, ADamagedTreeShowsANodeInEveryPlaceItIsListedAndEndsCycles) {
  tree_.Add(0, 1, "a");
  tree_.Add(1, 11, "x");
  tree_.Add(0, 2, "b");
  tree_.children[2].push_back(11);  // listed twice; its parent stays 1
  tree_.children[11].push_back(1);  // lists its own parent
  Rows()->ChangeRoot(kTrue);
  Rows()->ExpandNode(N(11));
  Rows()->ExpandNode(N(2));
  EXPECT_EQ(Text(),
            "- a\n"
            "  - x\n"
            "    - a\n"
            "- b\n"
            "  - x\n"
            "    - a\n"
            "      - x\n");
  PlainTreeView plain(Adapter());
  plain.Expand(N(11));
  plain.Expand(N(2));
  ExpectSameAs(plain, {1, 2, 11});
}

TEST_F(TreeViewRowsTest, RereadKeepsTheWidgetsOfRowsStillShownAndFillsThemAgain) {
  tree_.Add(0, 1, "a");
  tree_.Add(1, 11, "a1");
  tree_.Add(1, 12, "a2");
  tree_.Add(0, 2, "b");
  Rows()->ChangeRoot(kTrue);
  Rows()->ExpandNode(N(1));
  IControlView* a = Rows()->GetNodeWidget(N(1));
  IControlView* a1 = Rows()->GetNodeWidget(N(11));
  IControlView* a2 = Rows()->GetNodeWidget(N(12));
  const int made = WidgetMgr().created;
  EXPECT_EQ(made, 4);

  tree_.label[11] = "renamed";
  tree_.kind[12] = TestTree::kTall;  // another widget type
  tree_.Remove(0, 2);
  tree_.Add(0, 3, "c");
  Rows()->ChangeRoot(kTrue);
  EXPECT_EQ(Text(), "- a\n    renamed\n    a2\n  c\n");
  EXPECT_EQ(Rows()->GetNodeWidget(N(1)), a);
  EXPECT_EQ(Rows()->GetNodeWidget(N(11)), a1);
  EXPECT_NE(Rows()->GetNodeWidget(N(12)), a2);
  EXPECT_EQ(WidgetMgr().created, made + 2);  // a2 in its new type, and c
  EXPECT_EQ(Rows()->GetNodeWidget(N(3))->GetFrame(), (PMRect{0, 70, 200, 90}));
}

// A chain of nested nodes as deep as a document may hold: every level shows,
// indented by its depth; closing and opening again, re-reading, and taking
// the rows away go through all of it; a chain that comes round again (in its
// child lists or in its parents) still ends.
TEST_F(TreeViewRowsTest, EveryLevelOfADeepChainShowsAndItsCyclesEnd) {
  struct Case {
    const char* name;
    uint32 depth;
  };
  for (const Case& c : {Case{"beyond the old limit", 300}, Case{"ten thousand", 10000}}) {
    SCOPED_TRACE(c.name);
    const uint32 n = c.depth;
    tree_ = TestTree();
    for (uint32 id = 1; id <= n; ++id) tree_.Add(id - 1, id);
    MakeView();
    Rows()->ChangeRoot(kTrue);
    Rows()->ExpandNode(N(n));  // the deepest node: the whole path opens
    auto expectChain = [&](uint32 rows) {
      ASSERT_EQ(Rows()->GetRowCount(), static_cast<int32>(rows));
      for (uint32 row : {0u, 255u, 256u, n / 2, n - 1}) {
        SCOPED_TRACE("row " + std::to_string(row));
        const int32 at = static_cast<int32>(row);
        EXPECT_EQ(Id(Rows()->GetRowNode(at)), row + 1);
        EXPECT_EQ(Rows()->GetRowLevel(at), at);
        EXPECT_EQ(Rows()->GetRowWidget(at)->GetFrame(), (PMRect{12.0 * row, 20.0 * row, 12.0 * row + 200, 20.0 * row + 20}));
      }
      EXPECT_EQ(Rows()->GetNodeDepth(N(n)), static_cast<int32>(n - 1));
    };
    ASSERT_NO_FATAL_FAILURE(expectChain(n));
    EXPECT_EQ(Rows()->GetNodeWidget(N(n)), Rows()->GetRowWidget(static_cast<int32>(n - 1)));

    Rows()->CollapseNode(N(1));
    EXPECT_EQ(Rows()->GetRowCount(), 1);
    EXPECT_TRUE(Rows()->IsNodeExpanded(N(n / 2)));  // hidden, still open
    Rows()->ExpandNode(N(1));
    ASSERT_NO_FATAL_FAILURE(expectChain(n));
    Rows()->ChangeRoot(kTrue);
    ASSERT_NO_FATAL_FAILURE(expectChain(n));

    // The deepest node lists the top one: shown once more, without children.
    tree_.children[n].push_back(1);
    Rows()->ChangeRoot(kTrue);
    ASSERT_EQ(Rows()->GetRowCount(), static_cast<int32>(n + 1));
    EXPECT_EQ(Id(Rows()->GetRowNode(static_cast<int32>(n))), 1u);
    EXPECT_EQ(Rows()->GetRowLevel(static_cast<int32>(n)), static_cast<int32>(n));

    // The top node's parent is the deepest one: the parents form a cycle,
    // which climbing ends.
    tree_.parent[1] = n;
    EXPECT_EQ(Rows()->GetNodeDepth(N(1)), static_cast<int32>(n - 1));
    EXPECT_EQ(Rows()->GetNodeDepth(N(n / 2)), static_cast<int32>(n - 1));
    Rows()->CollapseNode(N(n / 2));
    Rows()->ExpandNode(N(n / 2));
    Rows()->ChangeRoot(kTrue);
    EXPECT_GE(Rows()->GetRowCount(), 1);
    tree_.parent[1] = 0;

    Rows()->ChangeRoot(kTrue);
    Selection()->SetSelection({N(n)});
    tree_ = TestTree();
    Rows()->ChangeRoot(kTrue);  // every open place goes at once
    EXPECT_EQ(Rows()->GetRowCount(), 0);
    EXPECT_TRUE(Selection()->GetSelectedItems().empty());
  }
}

// The same chain with cycles, beyond the old limit, against the plain view.
TEST_F(TreeViewRowsTest, ADeepChainWithCyclesShowsWhatAPlainRebuildShows) {
  constexpr uint32 n = 300;
  for (uint32 id = 1; id <= n; ++id) tree_.Add(id - 1, id);
  std::vector<uint32> ids;
  for (uint32 id = 1; id <= n; ++id) ids.push_back(id);
  PlainTreeView plain(Adapter());
  Rows()->ChangeRoot(kTrue);
  plain.ChangeRoot(kTrue);
  for (uint32 node : {n, 1u, n / 2}) {
    Rows()->ExpandNode(N(node));
    plain.Expand(N(node));
    ASSERT_NO_FATAL_FAILURE(ExpectSameAs(plain, ids));
  }
  tree_.children[n].push_back(1);
  tree_.children[n / 2].push_back(n / 3);
  tree_.parent[1] = n;  // the parents come round
  Rows()->ChangeRoot(kTrue);
  plain.ChangeRoot(kTrue);
  ASSERT_NO_FATAL_FAILURE(ExpectSameAs(plain, ids));
  for (uint32 node : {n - 1, 2u, n / 3}) {
    Rows()->CollapseNode(N(node));
    plain.Collapse(N(node));
    ASSERT_NO_FATAL_FAILURE(ExpectSameAs(plain, ids));
    Rows()->ExpandNode(N(node));
    plain.Expand(N(node));
    ASSERT_NO_FATAL_FAILURE(ExpectSameAs(plain, ids));
  }
}

// Random trees, some of them damaged, driven by random gestures and changes;
// after each step the tree view shows what the plain one shows.
// Many open nodes closed in one go, in row order as a panel being hidden
// closes them, then opened again in one go: the rows go at once while
// moving the later rows stays cheap, and the rest wait until the end; either
// way the rows, their widgets and observers are those of one by one.
TEST_F(TreeViewRowsTest, ManyNodesClosedAndOpenedInOneGoShowWhatOneByOneShows) {
  std::vector<uint32> ids;
  NodeIDList tops;
  for (uint32 top = 1; top <= 300; ++top) {
    const uint32 first = 1000 + 3 * top;
    tree_.Add(0, top, "t" + std::to_string(top));
    tree_.Add(top, first, "c" + std::to_string(first));
    tree_.Add(top, first + 1, "c" + std::to_string(first + 1));
    tree_.Add(first, first + 2, "g" + std::to_string(first + 2));
    ids.insert(ids.end(), {top, first, first + 1, first + 2});
    tops.push_back(N(top));
  }
  PlainTreeView plain(Adapter());
  Rows()->ChangeRoot(kFalse);
  plain.ChangeRoot(kFalse);
  NodeIDList open = tops;
  for (uint32 top = 1; top <= 300; top += 2) open.push_back(N(1000 + 3 * top));
  Rows()->ExpandNodes(open);
  for (const NodeID& node : open)
    if (!plain.IsExpanded(node)) plain.Expand(node);
  ASSERT_NO_FATAL_FAILURE(ExpectSameAs(plain, ids));

  NodeIDList shownOpen;
  for (int32 row = 0; row < Rows()->GetRowCount(); ++row)
    if (Rows()->IsRowExpanded(row)) shownOpen.push_back(Rows()->GetRowNode(row));
  Rows()->CollapseNodes(shownOpen);
  for (const NodeID& node : shownOpen)
    if (plain.IsExpanded(node)) plain.Collapse(node);
  ASSERT_NO_FATAL_FAILURE(ExpectSameAs(plain, ids));
  EXPECT_EQ(Rows()->GetRowCount(), 300);

  Rows()->ExpandNodes(shownOpen);
  for (const NodeID& node : shownOpen)
    if (!plain.IsExpanded(node)) plain.Expand(node);
  ASSERT_NO_FATAL_FAILURE(ExpectSameAs(plain, ids));
}

TEST_F(TreeViewRowsTest, RandomGesturesShowWhatAPlainRebuildShows) {
  for (uint32 seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32>(n)); };
    const uint32 count = 8 + static_cast<uint32>(pick(40));
    std::vector<uint32> ids;
    for (uint32 id = 1; id <= count + 2; ++id) ids.push_back(id);  // two are never in the tree

    // A few extra listings make a node show in several places; many would
    // make the number of rows grow without bound.
    int extraListings = 0;
    auto randomTree = [&] {
      tree_ = TestTree();
      extraListings = 0;
      for (uint32 id = 1; id <= count; ++id) {
        const uint32 parent = id == 1 || pick(4) == 0 ? 0 : 1 + static_cast<uint32>(pick(static_cast<int>(id - 1)));
        tree_.Add(parent, id);
        if (pick(6) == 0) tree_.kind[id] = TestTree::kTall;
        if (pick(25) == 0) tree_.kind[id] = TestTree::kNoRow;
      }
    };
    // One change of the kind stored data goes through, or is damaged by.
    auto change = [&] {
      const uint32 a = 1 + static_cast<uint32>(pick(static_cast<int>(count)));
      const uint32 b = static_cast<uint32>(pick(static_cast<int>(count + 1)));
      switch (pick(9)) {
        case 0:  // move a under b, when that makes no cycle
        {
          uint32 up = b;
          for (uint32 steps = 0; up != 0 && up != a && steps < count; ++steps)
            up = tree_.parent.count(up) ? tree_.parent[up] : 0;
          if (up != 0) return;
          if (tree_.parent.count(a)) tree_.Remove(tree_.parent[a], a);
          tree_.Add(b, a, tree_.label[a]);
          break;
        }
        case 1: tree_.label[a] = "renamed " + std::to_string(pick(100)); break;
        case 2: tree_.kind[a] = static_cast<TestTree::Kind>(pick(3)); break;
        case 3:  // listed a second time
          if (extraListings++ < 3) tree_.children[b].push_back(a);
          break;
        case 4: tree_.parent.erase(a); break;           // no parent, still listed
        case 5: if (tree_.parent.count(a)) tree_.Remove(tree_.parent[a], a); break;
        case 6:  // perhaps a cycle
          if (extraListings++ < 3) tree_.children[a].push_back(b == 0 ? 1 : b);
          break;
        case 7: tree_.parent[a] = b; break;                             // a parent that may not list it
        default: std::shuffle(tree_.children[b].begin(), tree_.children[b].end(), random); break;
      }
    };

    randomTree();
    MakeView();
    PlainTreeView plain(Adapter());
    Rows()->ChangeRoot(kFalse);
    plain.ChangeRoot(kFalse);
    ASSERT_NO_FATAL_FAILURE(ExpectSameAs(plain, ids));

    for (int step = 0; step < 120; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      const NodeID node = N(static_cast<uint32>(pick(static_cast<int>(count + 3))));
      switch (pick(10)) {
        case 0:
        case 1:
        case 2:
          Rows()->ExpandNode(node);
          plain.Expand(node);
          break;
        case 3:
          Rows()->CollapseNode(node);
          plain.Collapse(node);
          break;
        case 4: {
          NodeIDList selected;
          for (int i = pick(4); i > 0; --i) selected.push_back(N(static_cast<uint32>(pick(static_cast<int>(count + 3)))));
          Selection()->SetSelection(selected);
          plain.Select(selected);
          break;
        }
        case 8: {  // several at once: as one by one, each not yet expanded at its turn
          NodeIDList nodes;
          for (int i = pick(6); i > 0; --i) nodes.push_back(N(static_cast<uint32>(pick(static_cast<int>(count + 3)))));
          Rows()->ExpandNodes(nodes);
          for (const NodeID& each : nodes)
            if (!plain.IsExpanded(each)) plain.Expand(each);
          break;
        }
        case 9: {  // several closed at once: as one by one, each still expanded at its turn
          NodeIDList nodes;
          for (int i = pick(6); i > 0; --i) nodes.push_back(N(static_cast<uint32>(pick(static_cast<int>(count + 3)))));
          // Now and then every shown open node in row order, as a panel
          // being hidden closes them.
          if (pick(3) == 0)
            for (int32 row = 0; row < Rows()->GetRowCount(); ++row)
              if (Rows()->IsRowExpanded(row)) nodes.push_back(Rows()->GetRowNode(row));
          Rows()->CollapseNodes(nodes);
          for (const NodeID& each : nodes)
            if (plain.IsExpanded(each)) plain.Collapse(each);
          break;
        }
        case 5: {
          const uint32 id = 1 + static_cast<uint32>(pick(static_cast<int>(count)));
          tree_.label[id] = "changed " + std::to_string(step);
          Rows()->NodeChanged(N(id));
          plain.Refill(id);
          break;
        }
        default: {
          for (int i = 1 + pick(3); i > 0; --i) change();
          if (pick(12) == 0) randomTree();
          const bool16 keep = pick(4) != 0 ? kTrue : kFalse;
          Rows()->ChangeRoot(keep);
          plain.ChangeRoot(keep);
          break;
        }
      }
      ASSERT_NO_FATAL_FAILURE(ExpectSameAs(plain, ids));
    }
  }
}

}  // namespace
