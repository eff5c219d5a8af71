// A tree view over a tree the test writes down: a hierarchy adapter and a
// widget manager registered in the session as a tree-view class of the test's
// own, so that the host's tree view (rows, selection, re-reads) is tested
// without any plug-in. The tree may be damaged the way stored data can be: a
// node listed under two parents, a parent that does not list its child, a
// node that lists one of its ancestors, a node without a row widget.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/core/ClassTable.h"
#include "host/core/HostObject.h"
#include "host/core/ImplementationFactory.h"
#include "host/core/InterfacePtr.h"
#include "host/notify/CObserver.h"
#include "host/notify/ISubject.h"
#include "host/session/Session.h"
#include "host/widgets/CTreeViewWidgetMgr.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITextControlData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/UIDNodeID.h"
#include "tests/support/StandaloneObserver.h"

// Node 0 is the root. Children are listed in order; `parent` is what the
// adapter answers as a node's parent (a node missing there has none).
struct TestTree {
  enum Kind {
    kPlain,   // a row of 20 points
    kTall,    // another widget type, a row of 30 points
    kNoRow,   // the widget manager builds no widget for it
  };
  std::map<uint32, std::vector<uint32>> children;
  std::map<uint32, uint32> parent;
  std::map<uint32, std::string> label;
  std::map<uint32, Kind> kind;

  // Lists `child` under `of` and makes `of` its parent.
  void Add(uint32 of, uint32 child, const std::string& name = "") {
    children[of].push_back(child);
    parent[child] = of;
    label[child] = name.empty() ? "n" + std::to_string(child) : name;
  }
  void Remove(uint32 of, uint32 child) {
    std::erase(children[of], child);
    if (auto found = parent.find(child); found != parent.end() && found->second == of) parent.erase(found);
  }
};

namespace test_tree_view {

constexpr ClassID kTestTreeViewBoss{0x7E0100};
constexpr ImplementationID kTestAdapterImpl{0x7E0101};
constexpr ImplementationID kTestWidgetMgrImpl{0x7E0102};
constexpr ClassID kTestObservedTextBoss{0x7E0103};
constexpr ImplementationID kTestRowObserverImpl{0x7E0104};
constexpr WidgetID kPlainRowWidgetID{0x7E0110};
constexpr WidgetID kTallRowWidgetID{0x7E0111};
constexpr WidgetID kRowTextWidgetID{0x7E0112};

// The tree the adapters of this test read; set by the fixture.
inline TestTree* gTree = nullptr;

inline NodeID Node(uint32 id) { return UIDNodeID::Create(UID(id)); }
inline uint32 Id(const NodeID& node) {
  const UIDNodeID* uid = UIDNodeID::From(node);
  return uid ? uid->GetUID().Get() : 0xFFFFFFFFu;
}
inline TestTree::Kind KindOf(const NodeID& node) {
  auto found = gTree->kind.find(Id(node));
  return found == gTree->kind.end() ? TestTree::kPlain : found->second;
}

// The rows' texts have an observer that notes whether it is started: a
// start while started, a stop while stopped, or a widget gone while its
// observer is started, is a fault.
struct RowObservers {
  std::map<const IObserver*, bool> started;
  int faults = 0;
  int StartedCount() const {
    return static_cast<int>(std::count_if(started.begin(), started.end(), [](const auto& s) { return s.second; }));
  }
};
inline RowObservers* gRowObservers = nullptr;

class TestRowObserver final : public CObserver {
 public:
  using CObserver::CObserver;
  ~TestRowObserver() override {
    if (!gRowObservers) return;
    if (auto found = gRowObservers->started.find(this); found != gRowObservers->started.end()) {
      if (found->second) ++gRowObservers->faults;
      gRowObservers->started.erase(found);
    }
  }
  void AutoAttach() override { Set(true); }
  void AutoDetach() override { Set(false); }

 private:
  void Set(bool on) {
    if (!gRowObservers) return;
    bool& started = gRowObservers->started[this];
    if (started == on) ++gRowObservers->faults;
    started = on;
  }
};

class TestAdapter final : public CPMUnknown<ITreeViewHierarchyAdapter> {
 public:
  using CPMUnknown<ITreeViewHierarchyAdapter>::CPMUnknown;
  NodeID GetRoot() const override { return Node(0); }
  NodeID GetParentOf(const NodeID& node) const override {
    if (!UIDNodeID::From(node) || Id(node) == 0) return kInvalidNodeID;
    auto found = gTree->parent.find(Id(node));
    return found == gTree->parent.end() ? kInvalidNodeID : Node(found->second);
  }
  int32 CountChildren(const NodeID& node) const override {
    const std::vector<uint32>* list = Children(node);
    return list ? static_cast<int32>(list->size()) : 0;
  }
  NodeID GetChildAt(const NodeID& node, int32 n) const override {
    const std::vector<uint32>* list = Children(node);
    if (!list || n < 0 || n >= static_cast<int32>(list->size())) return kInvalidNodeID;
    return Node((*list)[static_cast<std::size_t>(n)]);
  }
  int32 IndexOfChild(const NodeID& parent, const NodeID& child) const override {
    const std::vector<uint32>* list = Children(parent);
    if (!list || !UIDNodeID::From(child)) return -1;
    auto found = std::find(list->begin(), list->end(), Id(child));
    return found == list->end() ? -1 : static_cast<int32>(found - list->begin());
  }
  NodeID GetSampleNode() const override { return Node(0); }

 private:
  static const std::vector<uint32>* Children(const NodeID& node) {
    if (!UIDNodeID::From(node)) return nullptr;
    auto found = gTree->children.find(Id(node));
    return found == gTree->children.end() ? nullptr : &found->second;
  }
};

// Rows are node widgets holding a text (the node's label) and an expander
// (shown when the node has children).
class TestWidgetMgr final : public CTreeViewWidgetMgr {
 public:
  explicit TestWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss) {}

  IControlView* CreateNodeWidget(const NodeID& node) const override {
    const WidgetID type = GetNodeWidgetType(node);
    if (type == kInvalidWidgetID) return nullptr;
    ++created;
    InterfacePtr<IControlView> row = NewWidget(kTreeNodeWidgetBoss, type, {0, 0, 200, RowHeight(node)});
    InterfacePtr<IPanelControlData> inside(row, UseDefaultIID());
    inside->AddWidget(NewWidget(kTreeExpanderWidgetBoss, kTreeNodeExpanderWidgetID, {2, 2, 16, 16}));
    inside->AddWidget(NewWidget(kTestObservedTextBoss, kRowTextWidgetID, {20, 0, 200, 18}));
    return row.forget();
  }
  WidgetID GetNodeWidgetType(const NodeID& node) const override {
    switch (KindOf(node)) {
      case TestTree::kPlain: return kPlainRowWidgetID;
      case TestTree::kTall: return kTallRowWidgetID;
      case TestTree::kNoRow: return kInvalidWidgetID;
    }
    return kInvalidWidgetID;
  }
  PMReal GetLevelIndent(const NodeID&) const override { return 12.0; }
  bool16 FillNodeWidget(const NodeID& node, IControlView* widget, int32) const override {
    InterfacePtr<IPanelControlData> inside(widget, UseDefaultIID());
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, UseDefaultIID());
    if (!inside || !adapter) return kTrue;
    if (IControlView* expander = inside->FindWidget(kTreeNodeExpanderWidgetID))
      expander->Show(adapter->CountChildren(node) > 0 ? kTrue : kFalse);
    auto name = gTree->label.find(Id(node));
    InterfacePtr<ITextControlData> text(inside->FindWidget(kRowTextWidgetID), UseDefaultIID());
    if (text) text->SetString(PMString(name == gTree->label.end() ? std::string() : name->second), kFalse, kFalse, kFalse);
    return kTrue;
  }

  // How many row widgets this manager has built.
  mutable int created = 0;

 private:
  static PMReal RowHeight(const NodeID& node) { return KindOf(node) == TestTree::kTall ? 30 : 20; }
  static InterfacePtr<IControlView> NewWidget(ClassID cls, WidgetID id, PMRect frame) {
    HostObject* object = Session::Get().Model().NewObject(cls);
    InterfacePtr<IControlView> view(static_cast<IControlView*>(object->Query(IID_ICONTROLVIEW)));
    object->Release();
    view->SetWidgetID(id);
    view->SetFrame(frame);
    return view;
  }
};

// Counts the tree selection's broadcasts.
class SelectionBroadcasts final : public StandaloneObserver {
 public:
  void Update(const ClassID& change, ISubject*, const PMIID& protocol, void*) override {
    if (protocol == IID_ITREEVIEWCONTROLLER) changes.push_back(change);
  }
  std::vector<ClassID> changes;
};

}  // namespace test_tree_view

// A session with the test's tree-view class registered, and one tree view of
// it over `tree_`.
class TreeViewFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace test_tree_view;
    session_ = std::make_unique<Session>();
    gTree = &tree_;
    ObjectModel& model = session_->Model();
    ASSERT_TRUE(model.Implementations().Register(MakeFactory<TestAdapter>(kTestAdapterImpl)));
    ASSERT_TRUE(model.Implementations().Register(MakeFactory<TestWidgetMgr>(kTestWidgetMgrImpl)));
    ASSERT_TRUE(model.Implementations().Register(MakeFactory<TestRowObserver>(kTestRowObserverImpl)));
    gRowObservers = &rowObservers_;
    std::string error;
    ASSERT_TRUE(model.Classes().Add(
        {ClassTableEntry::Kind::kNew, kTestObservedTextBoss, kStaticTextWidgetBoss, {{IID_IOBSERVER, kTestRowObserverImpl}}},
        &error))
        << error;
    ASSERT_TRUE(model.Classes().Add({ClassTableEntry::Kind::kNew,
                                     kTestTreeViewBoss,
                                     kTreeViewWidgetBoss,
                                     {{IID_ITREEVIEWHIERARCHYADAPTER, kTestAdapterImpl},
                                      {IID_ITREEVIEWWIDGETMGR, kTestWidgetMgrImpl}}},
                                    &error))
        << error;
    MakeView();
  }
  void TearDown() override {
    DropView();
    session_.reset();
    test_tree_view::gTree = nullptr;
    test_tree_view::gRowObservers = nullptr;
  }

  // A new tree view of the test's class (nothing expanded, nothing selected)
  // in place of the one before.
  void MakeView() {
    DropView();
    HostObject* object = session_->Model().NewObject(test_tree_view::kTestTreeViewBoss);
    ASSERT_NE(object, nullptr);
    view_.reset(static_cast<IControlView*>(object->Query(IID_ICONTROLVIEW)));
    object->Release();
    InterfacePtr<ISubject>(view_, UseDefaultIID())->AttachObserver(&broadcasts_, IID_ITREEVIEWCONTROLLER,
                                                                   IID_IOBSERVER);
  }
  void DropView() {
    if (!view_) return;
    InterfacePtr<ISubject>(view_, UseDefaultIID())->DetachObserver(&broadcasts_, IID_ITREEVIEWCONTROLLER,
                                                                   IID_IOBSERVER);
    // The rows go with the tree view, their observers started (the panel
    // holding a tree view stops them when it is hidden).
    test_tree_view::gRowObservers = nullptr;
    view_.reset();
    rowObservers_ = {};
    test_tree_view::gRowObservers = &rowObservers_;
  }

  InterfacePtr<ITreeViewMgr> Rows() const { return InterfacePtr<ITreeViewMgr>(view_, UseDefaultIID()); }
  InterfacePtr<ITreeViewController> Selection() const {
    return InterfacePtr<ITreeViewController>(view_, UseDefaultIID());
  }
  test_tree_view::TestWidgetMgr& WidgetMgr() const {
    InterfacePtr<ITreeViewWidgetMgr> widgets(view_, UseDefaultIID());
    return *static_cast<test_tree_view::TestWidgetMgr*>(widgets.get());
  }
  static NodeID N(uint32 id) { return test_tree_view::Node(id); }
  static NodeIDList Nodes(const std::vector<uint32>& ids) {
    NodeIDList nodes;
    for (uint32 id : ids) nodes.push_back(N(id));
    return nodes;
  }
  std::vector<uint32> SelectedIds() const {
    std::vector<uint32> ids;
    for (const NodeID& node : Selection()->GetSelectedItems()) ids.push_back(test_tree_view::Id(node));
    return ids;
  }

  std::unique_ptr<Session> session_;
  TestTree tree_;
  test_tree_view::RowObservers rowObservers_;
  InterfacePtr<IControlView> view_;
  test_tree_view::SelectionBroadcasts broadcasts_;
};
