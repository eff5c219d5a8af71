// The tree view's rows. The rows are kept as the walk over the adapter's tree
// that made them: one place per node shown (or walked without a widget), its
// children placed under it while it is open. Expanding or collapsing a node
// opens or closes its places, so only that subtree is read from the adapter,
// made into widgets and put into (or taken out of) the tree view's panel;
// re-reading the tree walks it all again and gives each shown node back the
// widget it had, when the widget manager still makes the same type for it.
// Whatever the order of gestures, the rows are those that a walk over the
// whole tree with the same expanded nodes gives, as long as the tree did not
// change since it was last read.
//
// Each row's place knows its row while the rows are in place, so a place's
// first row is found without counting its siblings. A re-read keeps the
// place of a node met again below the same place (its only place, with a
// widget of the same type), places each row as the walk fills it and
// changes the panel only between the rows that stayed at its start and at
// its end. Expanding or collapsing many nodes in one go
// (ExpandNodes, CollapseNodes) changes only the places, and puts the rows,
// the panel and the frames in place once at the end.
//
// Every level is shown, however deep: the walks keep their own stacks, and a
// node met again on its own path (or among its own parents), as in a damaged
// tree, ends that walk instead of a limit on the depth.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/core/ImplementationFactory.h"
#include "host/core/InterfacePtr.h"
#include "host/db/UIDTable.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/ITreeViewWidgetMgr.h"
#include "host/widgets/UIDNodeID.h"
#include "host/widgets/WidgetLoading.h"
#include "host/widgets/WidgetObservers.h"

namespace widget_detail {
ImplementationFactory TreeViewMgrFactory();
}

namespace {

#if defined(LINKSETS_SHADOW_CHECKS) && LINKSETS_SHADOW_CHECKS
constexpr bool kShadowChecks = true;
#else
constexpr bool kShadowChecks = false;
#endif

// In Debug and sanitizer builds a short cut that disagrees with the full
// search ends the program at once.
[[noreturn]] void ShadowFault(const char* what, const NodeID& node) {
  std::fprintf(stderr, "tree view rows: %s (%s)\n", what, node.Describe().c_str());
  std::abort();
}

// A value per node, for look-ups whose entries come and go: those of UID
// nodes (what large trees are made of) in a UIDTable, one probed array
// without a block per entry; those of other nodes in a hashed map. Entries
// move as others come and go: no pointer to one is held across a change.
template <class Value>
class NodeMap {
 public:
  Value* Find(const NodeID& node) {
    if (const UIDNodeID* uid = UIDNodeID::From(node)) {
      LoadNext(uid->GetUID());
      return uids_.Find(uid->GetUID());
    }
    auto found = others_.find(node);
    return found == others_.end() ? nullptr : &found->second;
  }
  const Value* Find(const NodeID& node) const { return const_cast<NodeMap*>(this)->Find(node); }
  // The value under `node`, made (empty) when there was none, and whether
  // it was made now.
  std::pair<Value*, bool> TryEmplace(const NodeID& node) {
    if (const UIDNodeID* uid = UIDNodeID::From(node)) {
      LoadNext(uid->GetUID());
      return uids_.TryEmplace(uid->GetUID(), Value());
    }
    auto [at, fresh] = others_.try_emplace(node);
    return {&at->second, fresh};
  }
  // False when `node` was not there.
  bool Erase(const NodeID& node) {
    if (const UIDNodeID* uid = UIDNodeID::From(node)) return uids_.Erase(uid->GetUID());
    return others_.erase(node) > 0;
  }
  void Clear() {
    uids_.Clear();
    others_.clear();
  }
  std::size_t Size() const { return uids_.Size() + others_.size(); }
  // Every node there, in no particular order.
  NodeIDList Nodes() const {
    NodeIDList nodes;
    nodes.reserve(Size());
    uids_.ForEach([&](UID uid, const Value&) { nodes.push_back(UIDNodeID::Create(uid)); });
    for (const auto& [node, value] : others_) nodes.push_back(node);
    return nodes;
  }

 private:
  // Walks mostly ask about nodes a steady step of UIDs apart (the members
  // of one list, made one after another): the node one more step on starts
  // loading with each question.
  [[gnu::always_inline]] void LoadNext(UID uid) {
    const std::uint32_t step = uid.Get() - last_.Get();
    last_ = uid;
    __builtin_prefetch(uids_.SearchStart(UID(uid.Get() + step)));
  }

  UID last_;  // the UID node asked about last
  UIDTable<Value> uids_;
  std::unordered_map<NodeID, Value, NodeIDHash> others_;
};

class NodeSet {
 public:
  // False when `node` was there already.
  bool Insert(const NodeID& node) { return nodes_.TryEmplace(node).second; }
  // False when `node` was not there.
  bool Erase(const NodeID& node) { return nodes_.Erase(node); }
  bool Contains(const NodeID& node) const { return nodes_.Find(node) != nullptr; }
  std::size_t Size() const { return nodes_.Size(); }
  NodeIDList Nodes() const { return nodes_.Nodes(); }

 private:
  NodeMap<bool> nodes_;
};

// A value per node: those of UID nodes (what large trees are made of) in one
// array, found by probing from the UID, without a block per entry; those of
// other nodes in a hashed map. A bit per UID (modulo eight bits per slot) is
// set for every UID in the array: most UIDs not there are answered from the
// bits, where UIDs one after another share a cache line, without reading a
// slot.
template <class Value>
class NodeTable {
 public:
  const Value* Find(const NodeID& node) const {
    if (const UIDNodeID* uid = UIDNodeID::From(node)) {
      if (slots_.empty() || !MayHold(uid->GetUID())) return nullptr;
      for (std::size_t at = Start(uid->GetUID());; at = (at + 1) & (slots_.size() - 1)) {
        const Slot& slot = slots_[at];
        if (!slot.used) return nullptr;
        if (slot.uid == uid->GetUID()) return &slot.value;
      }
    }
    auto found = others_.find(node);
    return found == others_.end() ? nullptr : &found->second;
  }
  void Set(const NodeID& node, Value value) {
    const UIDNodeID* uid = UIDNodeID::From(node);
    if (!uid) {
      others_[node] = value;
      return;
    }
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Slot& slot = Probe(uid->GetUID());
    if (!slot.used) ++used_;
    slot = {uid->GetUID(), value, true};
    Mark(uid->GetUID());
  }

 private:
  struct Slot {
    UID uid;
    Value value{};
    bool used = false;
  };
  std::size_t Start(UID uid) const {
    return static_cast<std::size_t>(uid.Get() * 0x9E3779B1u) & (slots_.size() - 1);
  }
  Slot& Probe(UID uid) {
    std::size_t at = Start(uid);
    while (slots_[at].used && slots_[at].uid != uid) at = (at + 1) & (slots_.size() - 1);
    return slots_[at];
  }
  void Grow() {
    std::vector<Slot> before = std::move(slots_);
    slots_.assign(before.empty() ? 64 : before.size() * 2, Slot{});
    marks_.assign(slots_.size() * 8 / 64, 0);
    for (const Slot& slot : before)
      if (slot.used) {
        Probe(slot.uid) = slot;
        Mark(slot.uid);
      }
  }
  std::size_t Bit(UID uid) const { return uid.Get() & (marks_.size() * 64 - 1); }
  void Mark(UID uid) { marks_[Bit(uid) / 64] |= std::uint64_t{1} << (Bit(uid) % 64); }
  bool MayHold(UID uid) const { return (marks_[Bit(uid) / 64] >> (Bit(uid) % 64)) & 1; }

  std::vector<Slot> slots_;  // a power of two, at most half used
  std::vector<std::uint64_t> marks_;  // eight bits per slot
  std::size_t used_ = 0;
  std::unordered_map<NodeID, Value, NodeIDHash> others_;
};

// A re-read loads the last reading's rows this many at a time, with the
// widgets inside them to this many levels (1: the node widget alone), ahead
// of filling them. Loading the widgets' parts too costs more than it saves:
// finding them waits for the widgets themselves.
constexpr std::size_t kPlacesLoadedAtOnce = 16;
// A gesture over many nodes may move the later rows this many times per row
// shown at its start to take rows away at once (moving a row is copying two
// pointers, far cheaper than meeting a row again once it left the caches).
constexpr std::size_t kRowMovesPerRow = 64;
constexpr int32 kWidgetLevelsLoaded = 1;

class TreeViewMgr final : public CPMUnknown<ITreeViewMgr> {
 public:
  using CPMUnknown<ITreeViewMgr>::CPMUnknown;

  void ChangeRoot(bool16 keepSelection) override;
  int32 GetChangeRootCount() const override { return changeRootCount_; }
  void ExpandNode(const NodeID& node) override;
  void ExpandNodes(const NodeIDList& nodes) override;
  void CollapseNode(const NodeID& node) override;
  void CollapseNodes(const NodeIDList& nodes) override;
  bool16 IsNodeExpanded(const NodeID& node) const override { return expanded_.Contains(node) ? kTrue : kFalse; }
  void NodeChanged(const NodeID& node) override;

  int32 GetRowCount() const override { return static_cast<int32>(rows_.size()); }
  NodeID GetRowNode(int32 row) const override {
    LoadRowAhead(row);
    return ValidRow(row) ? At(row).node : kInvalidNodeID;
  }
  int32 GetRowLevel(int32 row) const override { return ValidRow(row) ? At(row).level : -1; }
  IControlView* GetRowWidget(int32 row) const override { return ValidRow(row) ? At(row).widget.get() : nullptr; }
  bool16 IsRowExpanded(int32 row) const override;
  IControlView* GetNodeWidget(const NodeID& node) const override;
  int32 GetNodeDepth(const NodeID& node) const override;
  void BeginReading() override {
    if (readings_++ == 0) climbed_ = std::make_unique<Climbed>();
  }
  void EndReading() override {
    if (readings_ > 0 && --readings_ == 0) climbed_.reset();
  }

 private:
  struct Place;
  class RowsAhead;
  // A re-read's rows as its walk places them (while each row's place is in
  // the caches): the top of the next row, the widgets in row order, and the
  // expanded nodes shown, counted at their first place with a row (rows of
  // nodes with other places wait until the places not kept are gone).
  struct Placing {
    PMReal top = 0;
    std::vector<IControlView*> widgets;
    std::size_t expandedShown = 0;
    std::vector<const Place*> expandedToCount;
  };
  // The places of one node, in the order they were placed: mostly one, held
  // without a block of its own; several (a damaged tree) in a vector. It
  // tells a place when it is its node's only one.
  class PlaceList {
   public:
    Place* const* begin() const { return many_.empty() ? &one_ : many_.data(); }
    Place* const* end() const { return begin() + size(); }
    std::size_t size() const { return many_.empty() ? (one_ ? 1 : 0) : many_.size(); }
    bool empty() const { return size() == 0; }
    Place* front() const { return *begin(); }
    void push_back(Place* place) {
      if (many_.empty() && !one_) {
        one_ = place;
        place->alone = true;
        return;
      }
      if (many_.empty()) {
        one_->alone = false;
        many_.push_back(one_);
      }
      place->alone = false;
      many_.push_back(place);
    }
    void erase(Place* place) {
      if (many_.empty()) {
        if (one_ == place) {
          one_ = nullptr;
          place->alone = false;
        }
        return;
      }
      std::erase(many_, place);
      if (many_.size() == 1) {
        one_ = many_.front();
        one_->alone = true;
        many_.clear();
      }
    }

   private:
    Place* one_ = nullptr;  // while there are not several
    std::vector<Place*> many_;
  };
  // One place of the walk: a node shown below the place it was walked from.
  struct Place {
    Place() = default;
    Place(Place&&) = default;
    Place& operator=(Place&&) = default;
    ~Place();

    NodeID node;
    InterfacePtr<IControlView> widget;  // none: no row of its own; its children still show
    Place* parent = nullptr;
    std::vector<std::unique_ptr<Place>> children;
    std::size_t slot = 0;  // its index in its parent's children
    int32 level = -1;  // -1: the root's place, which shows no row
    WidgetID type = kInvalidWidgetID;   // what the widget manager answered when it was made
    int32 rowsBelow = 0;  // rows of its open descendants
    int32 row = -1;       // with a widget: its row, while the rows are in place
    uint32 reading = 0;    // the re-read that placed it (or kept it)
    bool open = false;  // its children are walked
    // Whether its node is expanded: kept so by every change of the expanded
    // nodes while the place is in the look-up by node.
    bool expanded = false;
    // Whether it is its node's only place in the look-up by node.
    bool alone = false;

    int32 RowCount() const { return (widget ? 1 : 0) + rowsBelow; }
  };
  // The places of each node shown (or walked without a widget).
  using PlaceMap = NodeMap<PlaceList>;
  // The interfaces one reading needs.
  struct Reading {
    InterfacePtr<ITreeViewHierarchyAdapter> adapter;
    InterfacePtr<ITreeViewWidgetMgr> widgets;
    InterfacePtr<IPanelControlData> panel;
    NodeID root;
    bool Complete() const { return adapter && widgets && panel; }
  };
  // What the climbs up through the adapter's parents found while a reading
  // is open, so that each node is climbed from once: its depth, and whether
  // it is in the tree.
  struct Climbed {
    NodeTable<int32> depths;
    NodeTable<bool> inTree;
  };
  // A reading for one gesture (the tree does not change during it).
  class ClimbPass {
   public:
    explicit ClimbPass(TreeViewMgr* mgr) : mgr_(mgr) { mgr_->BeginReading(); }
    ~ClimbPass() { mgr_->EndReading(); }
    ClimbPass(const ClimbPass&) = delete;
    ClimbPass& operator=(const ClimbPass&) = delete;

   private:
    TreeViewMgr* mgr_;
  };

  bool ValidRow(int32 row) const { return row >= 0 && row < GetRowCount(); }
  const Place& At(int32 row) const { return *rows_[static_cast<std::size_t>(row)]; }
  Reading Read() const;
  // Reads every row again from the adapter (ChangeRoot without the selection).
  void ReadRows();

  // Walks the adapter's children of `place` (and of the expanded ones below
  // them, not of a node on `path`), placing them under it and appending the
  // places with rows to `rows`, and the widgets made new to `made`. `path`
  // holds the nodes of `place` and the places above it. With `placing` (a
  // re-read), each row is numbered and its widget placed as it is appended.
  // With `gone` (a re-read), the places of the last reading are kept where
  // their node is met again below the same place, and those not kept are
  // moved to `gone`; their widgets are taken back by the nodes met again.
  // With `ahead`, the last reading's rows are loaded ahead of the walk.
  void Walk(Reading& reading, Place* place, NodeSet* path, std::vector<Place*>* rows,
            std::vector<IControlView*>* made, std::vector<std::unique_ptr<Place>>* gone, Placing* placing,
            RowsAhead* ahead);
  // The place of the last reading that `child` keeps below `parent`: the
  // node's only place then, below the same place, with a widget of `type`;
  // taken out of `before` (the parent's children then). `index` is the
  // child's index among the parent's children now: in a tree that did not
  // change there the place is found at the same index, without a look-up.
  std::unique_ptr<Place> Kept(Place* parent, const NodeID& child, WidgetID type, std::size_t index,
                              std::vector<std::unique_ptr<Place>>* before);
  // A new place for `child` below `parent`, with a widget of `type` (in a
  // re-read, taken back from the node's first row of the last reading with
  // a widget of that type, else new and added to `made`).
  std::unique_ptr<Place> Make(Reading& reading, Place* parent, const NodeID& child, WidgetID type,
                              std::vector<IControlView*>* made, bool takeBack);
  // Loads the rows of the last reading into the processor's caches ahead of
  // a re-read, which mostly meets them again in the same order and keeps
  // them: in batches, the places first, their widgets and lists of children
  // a batch later, and the widgets inside those a batch later again, just
  // ahead of the walk; each load then finds what the one before loaded.
  // Starts loading `place` into the processor's caches. Always inlined, as
  // every helper here that only prefetches: a compiler drops a call to a
  // function that does nothing else.
  [[gnu::always_inline]] static void Load(const Place* place) {
    const char* bytes = reinterpret_cast<const char*>(place);
    for (std::size_t line = 0; line < sizeof(Place); line += 64) __builtin_prefetch(bytes + line);
    __builtin_prefetch(bytes + sizeof(Place) - 1);
  }
  // A stack for the walks over places, depth first, that loads the places
  // taken next into the caches ahead: a place's first children as they are
  // pushed, and the place some way down the stack as each is taken.
  template <class P>
  class PlaceStack {
   public:
    void Push(P* place) { stack_.push_back(place); }
    // The children of `place`, the first on top.
    void PushChildren(const Place* place) {
      const auto& children = place->children;
      for (auto child = children.rbegin(); child != children.rend(); ++child) stack_.push_back(child->get());
      for (std::size_t i = 0; i < std::min(children.size(), kPlacesLoadedAtOnce); ++i) Load(children[i].get());
    }
    bool Empty() const { return stack_.empty(); }
    P* Pop() {
      P* at = stack_.back();
      stack_.pop_back();
      if (stack_.size() > kPlacesLoadedAtOnce) Load(stack_[stack_.size() - 1 - kPlacesLoadedAtOnce]);
      return at;
    }

   private:
    std::vector<P*> stack_;
  };
  // Callers that read every row mostly read them in order: the row some
  // way on starts loading.
  [[gnu::always_inline]] void LoadRowAhead(int32 row) const {
    if (row >= 0 && static_cast<std::size_t>(row) + kPlacesLoadedAtOnce < rows_.size())
      Load(rows_[static_cast<std::size_t>(row) + kPlacesLoadedAtOnce]);
  }
  class RowsAhead final {
   public:
    explicit RowsAhead(const std::vector<Place*>& rows) : rows_(rows) {}
    // The walk is about to place row `row`.
    void Reached(std::size_t row) {
      while (row + kPlacesLoadedAtOnce > loaded_) LoadBatch();
    }

   private:
    void LoadBatch();
    const std::vector<Place*>& rows_;
    std::size_t loaded_ = 0;  // the rows before it are loaded with their widgets' insides
  };
  // The widgets of `rows`, in their order: as the tree view's panel holds
  // them (in one array, where the places lie apart), when it holds as many.
  static std::vector<IControlView*> ShownWidgets(const IPanelControlData* panel, const std::vector<Place*>& rows);
  // The widgets of `rows` (the last reading's) that no row of this reading
  // took back, in their order.
  std::vector<IControlView*> NotTakenBack(const std::vector<Place*>& rows) const;
  // The same, found among the places below the roots of `gone` (and the
  // roots), which hold every row of the last reading not kept, and ordered
  // by the rows they had: for rows that were in place.
  std::vector<IControlView*> NotTakenBack(const std::vector<std::unique_ptr<Place>>& gone) const;
  // Takes the places below the roots of `gone` (and the roots) out of the
  // look-up by node.
  void ForgetGone(const std::vector<std::unique_ptr<Place>>& gone);
  bool MayOpen(const Place* place) const;
  void Open(Reading& reading, Place* place);
  // Closes `place`, adding the nodes whose places went to `lost`.
  void Close(Reading& reading, Place* place, NodeIDList* lost);
  // Places the rows from `row` on, each below the one before.
  void Flow(int32 row);
  int32 FirstRowOf(const Place* place) const;
  void Forget(Place* place, NodeIDList* lost);
  void Clear(Reading& reading);
  // The places with rows, as a walk over the places gives them.
  std::vector<Place*> PlacedRows() const;
  // Puts the rows in place after the places changed without them
  // (ExpandNodes, CollapseNodes): the rows, the panel, the frames; then the widgets made
  // meanwhile start.
  void SettleRows(Reading& reading);
  // Ends the many-node gestures (ExpandNodes, CollapseNodes): the rows are
  // put in place, the widgets made meanwhile start.
  void EndDeferredRows();
  // Starts them.
  void BeginDeferredRows();
  void StartMadeWidgets();
  // Puts `widgets` in the panel in place of `before`, changing only what lies
  // between the widgets both start and end with.
  static void ReplacePanelWidgets(IPanelControlData* panel, const std::vector<IControlView*>& before,
                                  const std::vector<IControlView*>& widgets);

  // Closes the places that stayed open after their nodes were forgotten as
  // expanded, as the next walk over the whole tree would.
  void CloseForgotten(Reading& reading, NodeIDList* lost);
  // Forgets as expanded those of `nodes` that are neither shown nor in the tree.
  void ForgetExpanded(const NodeIDList& nodes);
  // Adds `node` to the expanded nodes (or takes it out), and tells its
  // places; false when it was so already.
  bool SetExpanded(const NodeID& node, bool expanded);
  bool StillPlaced(const NodeID& node, const Place* place) const;
  bool IsShown(const NodeID& node) const;
  // Whether no place of `place`'s node before it in the look-up by node has
  // a widget (`place` is there).
  bool FirstWithWidget(const Place* place) const;
  bool IsShownOrInTree(const NodeID& node) const { return IsShown(node) || IsInTree(node); }
  bool IsInTree(const NodeID& node) const;

  Place top_;
  std::vector<Place*> rows_;
  PlaceMap places_;
  NodeSet expanded_;
  NodeIDList forgottenOpen_;
  // While ExpandNodes or CollapseNodes runs: the rows are left as they were
  // (or rows are only taken away), and the widgets made wait to start until
  // they are put in place.
  bool deferRows_ = false;
  bool rowsStale_ = false;
  // Rows taken away at once meanwhile: the rows from this one on wait to be
  // numbered and framed (-1: none).
  int32 reflowFrom_ = -1;
  // How many moves of later rows the gesture may still spend on taking rows
  // away at once.
  std::size_t rowMovesLeft_ = 0;
  std::vector<IControlView*> madeMeanwhile_;
  std::vector<std::unique_ptr<Place>> closedMeanwhile_;  // the rows still name them
  uint32 reading_ = 0;  // re-reads so far
  std::unique_ptr<Climbed> climbed_;  // while a reading is open
  int32 readings_ = 0;
  int32 changeRootCount_ = 0;
};

TreeViewMgr::Reading TreeViewMgr::Read() const {
  Reading reading{InterfacePtr<ITreeViewHierarchyAdapter>(this, UseDefaultIID()),
                  InterfacePtr<ITreeViewWidgetMgr>(this, UseDefaultIID()),
                  InterfacePtr<IPanelControlData>(this, UseDefaultIID()), kInvalidNodeID};
  if (reading.adapter) reading.root = reading.adapter->GetRoot();
  return reading;
}

void TreeViewMgr::ChangeRoot(bool16 keepSelection) {
  ++changeRootCount_;
  InterfacePtr<ITreeViewController> controller(this, UseDefaultIID());
  NodeIDList kept;
  {
    ClimbPass pass(this);
    ReadRows();
    if (controller && keepSelection)
      for (const NodeID& node : controller->GetSelectedItems())
        if (IsShownOrInTree(node)) kept.push_back(node);
  }
  // Broadcast after the pass: observers may change the tree.
  if (controller) controller->SetSelection(kept);
}

void TreeViewMgr::ReadRows() {
  Reading reading = Read();
  const std::vector<Place*> oldRows = std::move(rows_);
  // Rows put in place know their rows.
  const bool numbered = !rowsStale_;
  const std::vector<IControlView*> shownBefore = ShownWidgets(reading.panel, oldRows);
  rows_.clear();
  forgottenOpen_.clear();
  // Every row is numbered and framed again as it is placed.
  reflowFrom_ = -1;
  if (reading.Complete()) {
    ++reading_;
    // Sized for as many rows as the last reading showed, in one go.
    rows_.reserve(oldRows.size());
    // The places of the last reading stay until the re-read ends: those not
    // kept give their widgets back to the nodes met again.
    std::vector<std::unique_ptr<Place>> gone;
    top_.node = reading.root;
    top_.open = true;
    top_.rowsBelow = 0;
    top_.reading = reading_;
    NodeSet path;
    std::vector<IControlView*> made;
    Placing placing;
    placing.widgets.reserve(oldRows.size());
    RowsAhead ahead(oldRows);
    Walk(reading, &top_, &path, &rows_, &made, &gone, &placing, &ahead);
    // Widgets no row took back stop, in the order of their rows; the others
    // keep their observers.
    std::vector<IControlView*> stopped = numbered ? NotTakenBack(gone) : NotTakenBack(oldRows);
    if constexpr (kShadowChecks)
      if (numbered && stopped != NotTakenBack(oldRows))
        ShadowFault("the rows not taken back differ from the last reading's", reading.root);
    WidgetObservers::AutoDetach(stopped);
    ForgetGone(gone);
    // When the expanded nodes shown are all the expanded nodes, none is to
    // be forgotten.
    for (const Place* row : placing.expandedToCount)
      if (FirstWithWidget(row)) ++placing.expandedShown;
    ReplacePanelWidgets(reading.panel, shownBefore, placing.widgets);
    WidgetObservers::AutoAttach(made);
    if (placing.expandedShown != expanded_.Size())
      ForgetExpanded(expanded_.Nodes());
    else if constexpr (kShadowChecks)
      for (const NodeID& node : expanded_.Nodes())
        if (!IsShown(node)) ShadowFault("an expanded node counted as shown is not", node);
  } else {
    WidgetObservers::AutoDetach(shownBefore);
    if (reading.panel) reading.panel->RemoveAll();
    places_.Clear();
    top_ = Place();
  }
}

void TreeViewMgr::RowsAhead::LoadBatch() {
  const std::size_t from = loaded_;
  const auto batch = [&](std::size_t first) {
    return std::span<Place* const>(rows_).subspan(std::min(first, rows_.size()),
                                                  std::min(kPlacesLoadedAtOnce, rows_.size() - std::min(first, rows_.size())));
  };
  IControlView* widgets[kPlacesLoadedAtOnce];
  std::size_t size = 0;
  for (const Place* place : batch(from))
    if (place->widget) widgets[size++] = place->widget;
  for (const Place* place : batch(from + kPlacesLoadedAtOnce)) {
    __builtin_prefetch(place->widget.get());
    __builtin_prefetch(place->children.data());  // met again as the walk goes below it
  }
  for (const Place* place : batch(from + 2 * kPlacesLoadedAtOnce)) Load(place);
  WidgetLoading::LoadAhead({widgets, size}, kWidgetLevelsLoaded);
  loaded_ += kPlacesLoadedAtOnce;
}

std::vector<IControlView*> TreeViewMgr::ShownWidgets(const IPanelControlData* panel,
                                                     const std::vector<Place*>& rows) {
  std::vector<IControlView*> widgets;
  widgets.reserve(rows.size());
  if (panel && panel->Length() == static_cast<int32>(rows.size()))
    for (int32 i = 0; i < panel->Length(); ++i) widgets.push_back(panel->GetWidget(i));
  else
    for (const Place* row : rows) widgets.push_back(row->widget.get());
  if constexpr (kShadowChecks)
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (widgets[i] != rows[i]->widget.get()) ShadowFault("the panel holds another widget in the row of", rows[i]->node);
  return widgets;
}

std::vector<IControlView*> TreeViewMgr::NotTakenBack(const std::vector<Place*>& rows) const {
  std::vector<IControlView*> widgets;
  for (const Place* row : rows)
    if (row->reading != reading_ && row->widget) widgets.push_back(row->widget);
  return widgets;
}

std::vector<IControlView*> TreeViewMgr::NotTakenBack(const std::vector<std::unique_ptr<Place>>& gone) const {
  std::vector<const Place*> rows;
  PlaceStack<const Place> stack;
  for (const auto& root : gone) stack.Push(root.get());
  while (!stack.Empty()) {
    const Place* at = stack.Pop();
    if (at->reading != reading_ && at->widget) rows.push_back(at);
    stack.PushChildren(at);
  }
  std::sort(rows.begin(), rows.end(), [](const Place* a, const Place* b) { return a->row < b->row; });
  std::vector<IControlView*> widgets;
  widgets.reserve(rows.size());
  for (const Place* row : rows) widgets.push_back(row->widget);
  return widgets;
}

void TreeViewMgr::ForgetGone(const std::vector<std::unique_ptr<Place>>& gone) {
  PlaceStack<Place> stack;
  for (const auto& root : gone) stack.Push(root.get());
  while (!stack.Empty()) {
    Place* at = stack.Pop();
    if (PlaceList* found = places_.Find(at->node)) {
      found->erase(at);
      if (found->empty()) places_.Erase(at->node);
    }
    stack.PushChildren(at);
  }
}

void TreeViewMgr::ReplacePanelWidgets(IPanelControlData* panel, const std::vector<IControlView*>& before,
                                      const std::vector<IControlView*>& widgets) {
  std::size_t head = 0;
  while (head < before.size() && head < widgets.size() && before[head] == widgets[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < widgets.size() - head &&
         before[before.size() - 1 - tail] == widgets[widgets.size() - 1 - tail])
    ++tail;
  if (head == before.size() && head == widgets.size()) return;
  panel->RemoveWidgets(static_cast<int32>(head), static_cast<int32>(before.size() - head - tail));
  panel->InsertWidgets(static_cast<int32>(head),
                       std::vector<IControlView*>(widgets.begin() + static_cast<std::ptrdiff_t>(head),
                                                  widgets.end() - static_cast<std::ptrdiff_t>(tail)));
}

void TreeViewMgr::ExpandNode(const NodeID& node) {
  Reading reading = Read();
  if (!reading.adapter || !node.IsValid()) return;
  ClimbPass pass(this);
  NodeIDList lost;
  if (reading.Complete()) CloseForgotten(reading, &lost);
  // The node and the path to it, top-most last; parents that come round
  // again (a damaged tree) end the path.
  NodeIDList opened;
  NodeSet climbed;
  for (NodeID at = node; at.IsValid() && !(at == reading.root) && climbed.Insert(at);
       at = reading.adapter->GetParentOf(at))
    if (SetExpanded(at, true)) opened.push_back(at);
  if (!reading.Complete()) return Clear(reading);
  // Opening a place walks the newly expanded nodes below it too.
  for (auto up = opened.rbegin(); up != opened.rend(); ++up) {
    const PlaceList* found = places_.Find(*up);
    if (!found) continue;
    const std::vector<Place*> places(found->begin(), found->end());
    for (Place* place : places)
      if (!place->open && MayOpen(place)) Open(reading, place);
  }
  // The node's own rows and what is below them are read afresh, also when
  // it was open already.
  if (const PlaceList* found = places_.Find(node)) {
    const std::vector<Place*> places(found->begin(), found->end());
    for (Place* place : places) {
      if (!StillPlaced(node, place)) continue;  // below another place of the node, closed just now
      if (place->widget) reading.widgets->ApplyNodeIDToWidget(place->node, place->widget, 0);
      if (opened.empty() || !(opened.front() == node)) {
        if (place->open) Close(reading, place, &lost);
        if (MayOpen(place)) Open(reading, place);
      }
    }
  }
  opened.insert(opened.end(), lost.begin(), lost.end());
  ForgetExpanded(opened);
}

void TreeViewMgr::ExpandNodes(const NodeIDList& nodes) {
  ClimbPass pass(this);
  BeginDeferredRows();
  for (const NodeID& node : nodes)
    if (!IsNodeExpanded(node)) ExpandNode(node);
  EndDeferredRows();
}

void TreeViewMgr::CollapseNodes(const NodeIDList& nodes) {
  ClimbPass pass(this);
  BeginDeferredRows();
  for (const NodeID& node : nodes)
    if (IsNodeExpanded(node)) CollapseNode(node);
  EndDeferredRows();
}

void TreeViewMgr::BeginDeferredRows() {
  deferRows_ = true;
  rowMovesLeft_ = kRowMovesPerRow * rows_.size();
}

void TreeViewMgr::EndDeferredRows() {
  deferRows_ = false;
  Reading reading = Read();
  if (rowsStale_ && reading.Complete())
    SettleRows(reading);
  else if (reflowFrom_ >= 0 && reading.Complete())
    Flow(reflowFrom_);
  StartMadeWidgets();
}

void TreeViewMgr::CollapseNode(const NodeID& node) {
  SetExpanded(node, false);
  Reading reading = Read();
  if (!reading.Complete()) return Clear(reading);
  ClimbPass pass(this);
  NodeIDList lost;
  CloseForgotten(reading, &lost);
  if (const PlaceList* found = places_.Find(node)) {
    const std::vector<Place*> places(found->begin(), found->end());
    for (Place* place : places) {
      if (!StillPlaced(node, place)) continue;  // below another place of the node, closed just now
      if (place->open) Close(reading, place, &lost);
    }
  }
  ForgetExpanded(lost);
}

void TreeViewMgr::NodeChanged(const NodeID& node) {
  InterfacePtr<ITreeViewWidgetMgr> widgets(this, UseDefaultIID());
  const PlaceList* found = places_.Find(node);
  if (!widgets || !found) return;
  // Copied: filling a widget runs the plug-in's code.
  const std::vector<Place*> places(found->begin(), found->end());
  for (Place* place : places)
    if (place->widget) widgets->ApplyNodeIDToWidget(place->node, place->widget, 0);
}

IControlView* TreeViewMgr::GetNodeWidget(const NodeID& node) const {
  const PlaceList* found = places_.Find(node);
  if (!found) return nullptr;
  const Place* first = nullptr;
  int32 firstRow = 0;
  for (const Place* place : *found) {
    if (!place->widget) continue;
    // A node shown in one place needs no counting (only a damaged tree
    // shows one in several).
    const int32 row = found->size() == 1 ? 0 : FirstRowOf(place);
    if (!first || row < firstRow) {
      first = place;
      firstRow = row;
    }
  }
  return first ? first->widget.get() : nullptr;
}

// Climbs from `node` through the adapter's parents to the root, to no
// parent, to a node whose depth a climb of this pass found, or to a node met
// before on this climb (parents forming a cycle): the depth is the number of
// different parents met. Every node climbed through keeps its own depth for
// the rest of the pass.
int32 TreeViewMgr::GetNodeDepth(const NodeID& node) const {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, UseDefaultIID());
  if (!adapter) return 0;
  Climbed once;
  auto& depths = (climbed_ ? *climbed_ : once).depths;
  if (const int32* known = depths.Find(node)) return *known;
  const NodeID root = adapter->GetRoot();
  NodeID parent = adapter->GetParentOf(node);
  // Mostly there is no parent, or the parent's depth is known already. The
  // answer is not kept: asked again, this step gives it again.
  if (!parent.IsValid() || parent == root || parent == node) return 0;
  if (const int32* known = depths.Find(parent)) return *known + 1;
  NodeIDList chain{node};
  NodeMap<std::size_t> onChain;
  *onChain.TryEmplace(node).first = 0;
  int32 above = -1;            // depth of the node above the chain's last; -1: none above it
  std::size_t cycleFrom = 0;   // with a cycle, the chain's place where it starts
  bool cycle = false;
  for (NodeID at = std::move(parent);;) {
    if (const int32* known = depths.Find(at)) {
      above = *known;
      break;
    }
    if (auto [index, fresh] = onChain.TryEmplace(at); fresh) *index = chain.size();
    chain.push_back(at);
    NodeID next = adapter->GetParentOf(at);
    if (!next.IsValid() || next == root) break;
    if (const std::size_t* met = onChain.Find(next)) {
      cycle = true;
      cycleFrom = *met;
      break;
    }
    at = std::move(next);
  }
  // Below a cycle each node counts the parents up to the cycle and the
  // cycle's other nodes; on the cycle each counts the cycle's other nodes.
  const std::size_t last = chain.size() - 1;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const std::size_t up = cycle ? (i <= cycleFrom ? last - i : last - cycleFrom) : last - i;
    depths.Set(chain[i], static_cast<int32>(up) + above + 1);
  }
  return *depths.Find(node);
}

// Taken apart one place at a time: a deep chain of open places would
// otherwise be destroyed by a call per level.
TreeViewMgr::Place::~Place() {
  std::vector<std::unique_ptr<Place>> below = std::move(children);
  while (!below.empty()) {
    std::unique_ptr<Place> next = std::move(below.back());
    below.pop_back();
    // The places taken apart next start loading.
    if (below.size() > kPlacesLoadedAtOnce) Load(below[below.size() - 1 - kPlacesLoadedAtOnce].get());
    const std::size_t added = next->children.size();
    for (auto& child : next->children) below.push_back(std::move(child));
    for (std::size_t i = 0; i < std::min(added, kPlacesLoadedAtOnce); ++i) Load(below[below.size() - 1 - i].get());
    next->children.clear();
  }
}

std::unique_ptr<TreeViewMgr::Place> TreeViewMgr::Kept(Place* parent, const NodeID& child, WidgetID type,
                                                       std::size_t index,
                                                       std::vector<std::unique_ptr<Place>>* before) {
  Place* place = nullptr;
  if (Place* same = index < before->size() ? (*before)[index].get() : nullptr; same && same->node == child) {
    if (same->alone) place = same;
  } else if (const PlaceList* ofNode = places_.Find(child); ofNode && ofNode->size() == 1) {
    place = ofNode->front();
  }
  if (!place) return nullptr;
  if (place->reading == reading_ || place->parent != parent || !place->widget || place->type != type ||
      place->slot >= before->size() || (*before)[place->slot].get() != place)
    return nullptr;
  return std::move((*before)[place->slot]);
}

std::unique_ptr<TreeViewMgr::Place> TreeViewMgr::Make(Reading& reading, Place* parent, const NodeID& child,
                                                       WidgetID type, std::vector<IControlView*>* made,
                                                       bool takeBack) {
  auto entry = std::make_unique<Place>();
  entry->node = child;
  entry->level = parent->level + 1;
  entry->parent = parent;
  entry->type = type;
  // The node's first row of the last reading (in row order) with a widget
  // of the same type gives it back.
  if (const PlaceList* kept = takeBack ? places_.Find(child) : nullptr) {
    Place* first = nullptr;
    for (Place* place : *kept)
      if (place->reading != reading_ && place->widget && place->type == type && (!first || place->row < first->row))
        first = place;
    if (first) entry->widget = std::move(first->widget);
  }
  if (!entry->widget) {
    entry->widget.reset(reading.widgets->CreateNodeWidget(child));
    if (entry->widget) made->push_back(entry->widget.get());
  }
  if (entry->widget) reading.widgets->ApplyNodeIDToWidget(child, entry->widget, 0);
  return entry;
}

// Depth first, on a stack of its own (one entry per open level).
void TreeViewMgr::Walk(Reading& reading, Place* place, NodeSet* path, std::vector<Place*>* rows,
                       std::vector<IControlView*>* made, std::vector<std::unique_ptr<Place>>* gone,
                       Placing* placing, RowsAhead* ahead) {
  struct Level {
    Place* place;
    int32 next;
    int32 count;
    std::vector<std::unique_ptr<Place>> before;  // in a re-read: the place's children of the last reading
  };
  std::vector<Level> stack;
  stack.push_back({place, 0, reading.adapter->CountChildren(place->node), std::move(place->children)});
  place->children.clear();
  while (!stack.empty()) {
    Level& level = stack.back();
    Place* const at = level.place;
    if (level.next >= level.count) {
      if (gone)
        for (auto& left : level.before)
          if (left) gone->push_back(std::move(left));
      stack.pop_back();
      if (stack.empty()) break;
      path->Erase(at->node);
      at->parent->rowsBelow += at->RowCount();
      continue;
    }
    if (ahead) ahead->Reached(rows->size());
    NodeID child = reading.adapter->GetChildAt(at->node, level.next++);
    if (!child.IsValid()) continue;
    const WidgetID type = reading.widgets->GetNodeWidgetType(child);
    std::unique_ptr<Place> entry =
        gone ? Kept(at, child, type, static_cast<std::size_t>(level.next - 1), &level.before) : nullptr;
    const Place* const kept = entry.get();
    std::vector<std::unique_ptr<Place>> below;
    if (entry) {
      reading.widgets->ApplyNodeIDToWidget(child, entry->widget, 0);
      below = std::move(entry->children);
      entry->children.clear();
      entry->rowsBelow = 0;
      entry->open = false;
    } else {
      entry = Make(reading, at, child, type, made, gone != nullptr);
      places_.TryEmplace(child).first->push_back(entry.get());
    }
    Place* const placed = entry.get();
    placed->reading = reading_;
    if (placed->widget) {
      rows->push_back(placed);
      if (placing) {
        placed->row = static_cast<int32>(rows->size() - 1);
        IControlView* widget = placed->widget;
        placing->widgets.push_back(widget);
        const PMRect frame = widget->GetFrame();
        PMReal& top = placing->top;
        if (frame.top != top) widget->SetFrame({frame.left, top, frame.right, top + frame.Height()});
        top += frame.Height();
      }
    }
    placed->slot = at->children.size();
    at->children.push_back(std::move(entry));
    // A kept place knows already; a node already on the path would repeat
    // it without end.
    if (placed != kept) placed->expanded = expanded_.Contains(child);
    // Alone now, it stays its node's first place: places are only appended.
    if (placing && placed->widget && placed->expanded) {
      if (placed->alone)
        ++placing->expandedShown;
      else
        placing->expandedToCount.push_back(placed);
    }
    if (placed->expanded && path->Insert(child)) {
      placed->open = true;
      stack.push_back({placed, 0, reading.adapter->CountChildren(child), std::move(below)});
    } else {
      at->rowsBelow += placed->RowCount();
      if (gone)
        for (auto& left : below)
          if (left) gone->push_back(std::move(left));
    }
  }
}

bool TreeViewMgr::MayOpen(const Place* place) const {
  if (!expanded_.Contains(place->node)) return false;
  for (const Place* up = place->parent; up && up != &top_; up = up->parent)
    if (up->node == place->node) return false;
  return true;
}

void TreeViewMgr::Open(Reading& reading, Place* place) {
  NodeSet path;
  for (const Place* up = place; up && up != &top_; up = up->parent) path.Insert(up->node);
  std::vector<Place*> added;
  std::vector<IControlView*> made;
  place->open = true;
  Walk(reading, place, &path, &added, deferRows_ ? &madeMeanwhile_ : &made, nullptr, nullptr, nullptr);
  for (Place* up = place->parent; up; up = up->parent) up->rowsBelow += place->rowsBelow;
  if (deferRows_) {
    rowsStale_ = true;
    return;
  }
  const int32 first = FirstRowOf(place) + (place->widget ? 1 : 0);
  rows_.insert(rows_.begin() + first, added.begin(), added.end());
  reading.panel->InsertWidgets(first, made);
  Flow(first);
  WidgetObservers::AutoAttach(made);
}

void TreeViewMgr::Close(Reading& reading, Place* place, NodeIDList* lost) {
  const int32 count = place->rowsBelow;
  int32 first = 0;
  // In a gesture over many nodes, while the rows are still in place and
  // moving the later rows stays within what the gesture may spend, the rows
  // go at once, each while it is in the caches; only their frames wait for
  // the gesture's end.
  bool atOnce = !deferRows_;
  if (deferRows_ && !rowsStale_) {
    first = FirstRowOf(place) + (place->widget ? 1 : 0);
    const std::size_t moves = rows_.size() - static_cast<std::size_t>(first + count);
    if (moves <= rowMovesLeft_) {
      rowMovesLeft_ -= moves;
      atOnce = true;
      reflowFrom_ = reflowFrom_ < 0 ? first : std::min(reflowFrom_, first);
    }
  }
  if (!atOnce) {
    // The widgets made before start first, as they would have when made.
    StartMadeWidgets();
    PlaceStack<const Place> below;
    std::vector<IControlView*> stopped;
    below.PushChildren(place);
    while (!below.Empty()) {
      const Place* at = below.Pop();
      if (at->widget) stopped.push_back(at->widget);
      below.PushChildren(at);
    }
    WidgetObservers::AutoDetach(stopped);
    rowsStale_ = true;
  } else {
    if (!deferRows_) first = FirstRowOf(place) + (place->widget ? 1 : 0);
    std::vector<IControlView*> stopped;
    stopped.reserve(static_cast<std::size_t>(count));
    for (int32 row = first; row < first + count; ++row) stopped.push_back(rows_[static_cast<std::size_t>(row)]->widget);
    WidgetObservers::AutoDetach(stopped);
    reading.panel->RemoveWidgets(first, count);
    rows_.erase(rows_.begin() + first, rows_.begin() + first + count);
  }
  for (const auto& child : place->children) Forget(child.get(), lost);
  for (Place* up = place->parent; up; up = up->parent) up->rowsBelow -= count;
  place->rowsBelow = 0;
  if (!atOnce)
    for (auto& child : place->children) closedMeanwhile_.push_back(std::move(child));
  place->children.clear();
  place->open = false;
  if (!deferRows_) Flow(first);
}

// Takes `place` and the places below it out of the look-up by node, adding
// their nodes to `lost`.
void TreeViewMgr::Forget(Place* place, NodeIDList* lost) {
  PlaceStack<Place> stack;
  stack.Push(place);
  while (!stack.Empty()) {
    Place* at = stack.Pop();
    lost->push_back(at->node);
    if (PlaceList* found = places_.Find(at->node)) {
      found->erase(at);
      if (found->empty()) places_.Erase(at->node);
    }
    stack.PushChildren(at);
  }
}

void TreeViewMgr::Clear(Reading& reading) {
  StartMadeWidgets();
  std::vector<IControlView*> stopped;
  for (Place* row : rowsStale_ ? PlacedRows() : rows_) stopped.push_back(row->widget);
  WidgetObservers::AutoDetach(stopped);
  rowsStale_ = false;
  reflowFrom_ = -1;
  closedMeanwhile_.clear();
  if (reading.panel) reading.panel->RemoveAll();
  rows_.clear();
  places_.Clear();
  forgottenOpen_.clear();
  top_ = Place();
}

void TreeViewMgr::Flow(int32 row) {
  if (reflowFrom_ >= row) reflowFrom_ = -1;
  PMReal top = row > 0 ? rows_[static_cast<std::size_t>(row - 1)]->widget->GetFrame().bottom : 0;
  for (std::size_t i = static_cast<std::size_t>(row); i < rows_.size(); ++i) {
    // The places two batches on, and their widgets a batch on, start loading.
    if (i + 2 * kPlacesLoadedAtOnce < rows_.size()) Load(rows_[i + 2 * kPlacesLoadedAtOnce]);
    if (i + kPlacesLoadedAtOnce < rows_.size()) __builtin_prefetch(rows_[i + kPlacesLoadedAtOnce]->widget.get());
    rows_[i]->row = static_cast<int32>(i);
    IControlView* widget = rows_[i]->widget;
    const PMRect frame = widget->GetFrame();
    if (frame.top != top) widget->SetFrame({frame.left, top, frame.right, top + frame.Height()});
    top += frame.Height();
  }
}

int32 TreeViewMgr::FirstRowOf(const Place* place) const {
  if (place->widget && !rowsStale_ && (reflowFrom_ < 0 || place->row < reflowFrom_)) return place->row;
  int32 row = 0;
  for (const Place* at = place; at->parent; at = at->parent) {
    const Place* parent = at->parent;
    if (parent->widget) ++row;
    for (const auto& sibling : parent->children) {
      if (sibling.get() == at) break;
      row += sibling->RowCount();
    }
  }
  return row;
}

std::vector<TreeViewMgr::Place*> TreeViewMgr::PlacedRows() const {
  std::vector<Place*> rows;
  rows.reserve(static_cast<std::size_t>(top_.rowsBelow));
  PlaceStack<Place> stack;
  stack.PushChildren(&top_);
  while (!stack.Empty()) {
    Place* at = stack.Pop();
    if (at->widget) rows.push_back(at);
    stack.PushChildren(at);
  }
  return rows;
}

void TreeViewMgr::SettleRows(Reading& reading) {
  std::vector<Place*> rows = PlacedRows();
  std::vector<IControlView*> before, shown;
  before.reserve(rows_.size());
  shown.reserve(rows.size());
  for (Place* row : rows_) before.push_back(row->widget.get());
  for (Place* row : rows) shown.push_back(row->widget.get());
  std::size_t same = 0;
  while (same < shown.size() && same < before.size() && shown[same] == before[same]) ++same;
  rows_ = std::move(rows);
  rowsStale_ = false;
  ReplacePanelWidgets(reading.panel, before, shown);
  closedMeanwhile_.clear();
  Flow(reflowFrom_ >= 0 ? std::min(reflowFrom_, static_cast<int32>(same)) : static_cast<int32>(same));
}

void TreeViewMgr::StartMadeWidgets() {
  const std::vector<IControlView*> made = std::move(madeMeanwhile_);
  madeMeanwhile_.clear();
  WidgetObservers::AutoAttach(made);
}

void TreeViewMgr::CloseForgotten(Reading& reading, NodeIDList* lost) {
  const NodeIDList forgotten = std::move(forgottenOpen_);
  forgottenOpen_.clear();
  for (const NodeID& node : forgotten) {
    if (expanded_.Contains(node)) continue;
    const PlaceList* found = places_.Find(node);
    if (!found) continue;
    const std::vector<Place*> places(found->begin(), found->end());
    for (Place* place : places)
      if (StillPlaced(node, place) && place->open) Close(reading, place, lost);
  }
}

void TreeViewMgr::ForgetExpanded(const NodeIDList& nodes) {
  for (const NodeID& node : nodes) {
    if (!expanded_.Contains(node) || IsShownOrInTree(node)) continue;
    SetExpanded(node, false);
    // Its places stay open until the next walk, as the rows just shown.
    if (const PlaceList* found = places_.Find(node))
      if (std::any_of(found->begin(), found->end(), [](const Place* p) { return p->open; }))
        forgottenOpen_.push_back(node);
  }
}

bool16 TreeViewMgr::IsRowExpanded(int32 row) const {
  LoadRowAhead(row);
  if (!ValidRow(row)) return kFalse;
  // Rows left stale by ExpandNodes may name places no longer looked up.
  if (rowsStale_) return IsNodeExpanded(At(row).node);
  return At(row).expanded ? kTrue : kFalse;
}

bool TreeViewMgr::SetExpanded(const NodeID& node, bool expanded) {
  if (expanded ? !expanded_.Insert(node) : !expanded_.Erase(node)) return false;
  if (const PlaceList* found = places_.Find(node))
    for (Place* place : *found) place->expanded = expanded;
  return true;
}

// False once a close has taken `place` of `node` away (looked for by
// address: it may be gone).
bool TreeViewMgr::StillPlaced(const NodeID& node, const Place* place) const {
  const PlaceList* found = places_.Find(node);
  return found && std::find(found->begin(), found->end(), place) != found->end();
}

bool TreeViewMgr::FirstWithWidget(const Place* place) const {
  if (place->alone) return true;
  for (const Place* other : *places_.Find(place->node)) {
    if (other == place) return true;
    if (other->widget) return false;
  }
  return false;
}

bool TreeViewMgr::IsShown(const NodeID& node) const {
  const PlaceList* found = places_.Find(node);
  return found && std::any_of(found->begin(), found->end(), [](const Place* p) { return p->widget; });
}

// True when walking up from `node` reaches the root, each step agreeing
// with the parent's list of children (parents that come round again never
// reach it). Every node climbed through shares the answer for the rest of
// the pass.
bool TreeViewMgr::IsInTree(const NodeID& node) const {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, UseDefaultIID());
  if (!adapter || !node.IsValid()) return false;
  const NodeID root = adapter->GetRoot();
  if (node == root) return false;
  Climbed once;
  auto& inTree = (climbed_ ? *climbed_ : once).inTree;
  NodeIDList chain;
  NodeSet met;
  bool answer = false;
  for (NodeID at = node;;) {
    if (const bool* known = inTree.Find(at)) {
      answer = *known;
      break;
    }
    chain.push_back(at);
    met.Insert(at);
    NodeID parent = adapter->GetParentOf(at);
    if (!parent.IsValid() || adapter->IndexOfChild(parent, at) < 0) break;
    if (parent == root) {
      answer = true;
      break;
    }
    if (met.Contains(parent)) break;
    at = parent;
  }
  for (const NodeID& climbed : chain) inTree.Set(climbed, answer);
  return answer;
}

}  // namespace

ImplementationFactory widget_detail::TreeViewMgrFactory() { return MakeFactory<TreeViewMgr>(kTreeViewMgrImpl); }
