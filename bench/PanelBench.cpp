// The Linksets panel over the front document, shown through the host's panel
// manager: expanding every node of its tree one after the other as a user
// clicking the expanders does, the whole expanded tree read again from the
// adapter with every row made and filled by the widget manager (what the
// panel does after each change of the document), the shown rows rendered as
// text, hiding and showing it again, a create and its undo while the panel is
// shown, and a second node added to the panel's selection.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench/BenchCommands.h"
#include "bench/BenchDocuments.h"
#include "bench/BenchSizes.h"
#include "host/core/InterfacePtr.h"
#include "host/session/Session.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/TreeViewRendering.h"
#include "model/resources/LinksetsID.h"
#include "ui/resources/LinksetsUIID.h"

namespace {

// The panel shown over the opened document of the benchmark's size while
// this object lives; hidden again so that other benchmarks run without it.
class ShownPanel {
 public:
  explicit ShownPanel(int32 items) {
    OpenedDocument(items);
    Show();
    CollapseAll();
  }
  ~ShownPanel() { BenchSession().Panels().Hide(kLinksetsUIPanelActionID); }
  ShownPanel(const ShownPanel&) = delete;
  ShownPanel& operator=(const ShownPanel&) = delete;

  // Hides the panel and shows it again (a new panel, its rows opened as the
  // hidden one left them).
  void HideAndShow() {
    BenchSession().Panels().Hide(kLinksetsUIPanelActionID);
    Show();
  }

  IControlView* Tree() const { return tree_; }
  InterfacePtr<ITreeViewMgr> Rows() const { return InterfacePtr<ITreeViewMgr>(tree_, UseDefaultIID()); }

  // Every node that has children (spreads and linksets), parents first.
  NodeIDList ExpandableNodes() const {
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(tree_, UseDefaultIID());
    NodeIDList nodes;
    Collect(adapter, adapter->GetRoot(), &nodes);
    return nodes;
  }
  void ExpandAll() const {
    InterfacePtr<ITreeViewMgr> rows = Rows();
    for (const NodeID& node : ExpandableNodes()) rows->ExpandNode(node);
  }

 private:
  void Show() {
    std::string error;
    if (!BenchSession().Panels().Show(kLinksetsUIPanelActionID, &error)) throw std::runtime_error(error);
    InterfacePtr<IPanelControlData> panel(BenchSession().Panels().ShownPanel(kLinksetsUIPanelActionID),
                                          UseDefaultIID());
    tree_ = panel ? panel->FindWidget(kLinksetsUITreeViewWidgetID) : nullptr;
    if (!tree_) throw std::runtime_error("the panel has no tree view");
  }
  // The panel shows a document's rows open as they were when it was hidden
  // last; each benchmark starts from the closed tree instead, as a document
  // opened for the first time shows it.
  void CollapseAll() const {
    InterfacePtr<ITreeViewMgr> rows = Rows();
    for (int32 row = rows->GetRowCount() - 1; row >= 0; --row)
      if (rows->IsNodeExpanded(rows->GetRowNode(row))) rows->CollapseNode(rows->GetRowNode(row));
  }

  static void Collect(ITreeViewHierarchyAdapter* adapter, const NodeID& parent, NodeIDList* nodes) {
    for (int32 i = 0; i < adapter->CountChildren(parent); ++i) {
      NodeID child = adapter->GetChildAt(parent, i);
      if (adapter->CountChildren(child) == 0) continue;
      nodes->push_back(child);
      Collect(adapter, child, nodes);
    }
  }

  IControlView* tree_ = nullptr;
};

void BM_PanelExpandEveryNode(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      ShownPanel panel(static_cast<int32>(state.range(0)));
      const NodeIDList nodes = panel.ExpandableNodes();
      InterfacePtr<ITreeViewMgr> rows = panel.Rows();
      state.ResumeTiming();
      for (const NodeID& node : nodes) rows->ExpandNode(node);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

void BM_PanelRereadExpandedTree(benchmark::State& state) {
  ShownPanel panel(static_cast<int32>(state.range(0)));
  panel.ExpandAll();
  InterfacePtr<ITreeViewMgr> rows = panel.Rows();
  for (auto _ : state) rows->ChangeRoot(kTrue);
  state.counters["rows"] = rows->GetRowCount();
}

void BM_PanelRenderExpandedRows(benchmark::State& state) {
  ShownPanel panel(static_cast<int32>(state.range(0)));
  panel.ExpandAll();
  for (auto _ : state) benchmark::DoNotOptimize(TreeViewRendering::ShownText(panel.Tree()).size());
}

// Hiding the panel and showing it again with every node open: it keeps the
// document's open rows and selection when hidden and opens them again when
// shown.
void BM_PanelHideAndShowExpandedTree(benchmark::State& state) {
  ShownPanel panel(static_cast<int32>(state.range(0)));
  panel.ExpandAll();
  const int32 rows = panel.Rows()->GetRowCount();
  for (auto _ : state) panel.HideAndShow();
  if (panel.Rows()->GetRowCount() != rows) state.SkipWithError("the rows shown again differ");
  state.counters["rows"] = rows;
}

// The panel shown with its spreads expanded (their top-level linksets in
// rows), as a user keeps it beside the layout: a create from ten free items,
// and its undo, each re-reading the tree as the panel follows the document.
void ExpandSpreads(const ShownPanel& panel) {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(panel.Tree(), UseDefaultIID());
  InterfacePtr<ITreeViewMgr> rows = panel.Rows();
  for (int32 i = 0; i < adapter->CountChildren(adapter->GetRoot()); ++i)
    rows->ExpandNode(adapter->GetChildAt(adapter->GetRoot(), i));
}

void BM_CreateLinksetPanelShown(benchmark::State& state) {
  ShownPanel panel(static_cast<int32>(state.range(0)));
  ExpandSpreads(panel);
  IDataBase* db = OpenedDocument(static_cast<int32>(state.range(0)));
  const UIDList items = TenFreeItems(db);
  for (auto _ : state) {
    if (RunCommand(kLinksetsCreateGroupCmdBoss, items, FirstSpread(db)) != kSuccess) state.SkipWithError("failed");
    state.PauseTiming();
    BenchSession().Processor().Undo(db);
    state.ResumeTiming();
  }
}

// Times the undo of a create of ten free items (the create itself untimed).
void TimeUndoOfCreates(benchmark::State& state, IDataBase* db) {
  const UIDList items = TenFreeItems(db);
  for (auto _ : state) {
    state.PauseTiming();
    if (RunCommand(kLinksetsCreateGroupCmdBoss, items, FirstSpread(db)) != kSuccess) state.SkipWithError("failed");
    state.ResumeTiming();
    BenchSession().Processor().Undo(db);
  }
}

void BM_UndoCreateLinksetPanelShown(benchmark::State& state) {
  ShownPanel panel(static_cast<int32>(state.range(0)));
  ExpandSpreads(panel);
  IDataBase* db = OpenedDocument(static_cast<int32>(state.range(0)));
  TimeUndoOfCreates(state, db);
}

// The same undo with every node of the panel open: each re-read walks and
// fills every row.
void BM_UndoCreateLinksetPanelFullyOpen(benchmark::State& state) {
  ShownPanel panel(static_cast<int32>(state.range(0)));
  panel.ExpandAll();
  IDataBase* db = OpenedDocument(static_cast<int32>(state.range(0)));
  TimeUndoOfCreates(state, db);
  state.counters["rows"] = panel.Rows()->GetRowCount();
}

// A second linkset added to the panel's selection, as a user does with a
// modifier click: the panel's buttons follow the selection, which they read
// in tree order. The two linksets end the first and the last spread, so
// putting them in order walks the whole tree.
void BM_PanelSelectSecondNode(benchmark::State& state) {
  ShownPanel panel(static_cast<int32>(state.range(0)));
  ExpandSpreads(panel);
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(panel.Tree(), UseDefaultIID());
  const NodeID root = adapter->GetRoot();
  const auto lastChildOf = [&](const NodeID& node) { return adapter->GetChildAt(node, adapter->CountChildren(node) - 1); };
  const NodeID firstSpread = adapter->GetChildAt(root, 0);
  const NodeID lastSpread = lastChildOf(root);
  if (firstSpread == lastSpread || adapter->CountChildren(firstSpread) == 0 || adapter->CountChildren(lastSpread) == 0)
    return state.SkipWithError("the document needs two spreads with linksets");
  const NodeID first = lastChildOf(firstSpread);
  const NodeID second = lastChildOf(lastSpread);
  InterfacePtr<ITreeViewController> selection(panel.Tree(), UseDefaultIID());
  selection->Select(first, kTrue);
  for (auto _ : state) {
    selection->Select(second, kTrue);
    state.PauseTiming();
    selection->Deselect(second, kTrue);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_PanelExpandEveryNode)->Apply(AllSizes);
BENCHMARK(BM_PanelRereadExpandedTree)->Apply(AllSizes);
BENCHMARK(BM_PanelRenderExpandedRows)->Apply(AllSizes);
BENCHMARK(BM_PanelHideAndShowExpandedTree)->Apply(AllSizes);
BENCHMARK(BM_CreateLinksetPanelShown)->Apply(AllSizes);
BENCHMARK(BM_UndoCreateLinksetPanelShown)->Apply(AllSizes);
BENCHMARK(BM_UndoCreateLinksetPanelFullyOpen)->Apply(AllSizes);
BENCHMARK(BM_PanelSelectSecondNode)->Apply(AllSizes);

}  // namespace
