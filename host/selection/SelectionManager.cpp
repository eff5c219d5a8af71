/*
 * Keeps the selected page items twice, as a vector for their order and as a set for quick
 * duplicate checks, so code that changes one must change the other. Select, deselect and drop
 * calls edit both and then broadcast through Notify if the result differs. What may be selected is
 * decided by the document's class table and by the bound view's layer marks. The concrete side of
 * the layout part is made on demand and points back to this object, so it is unbound before it is
 * let go.
 */
#include "host/selection/SelectionManager.h"

#include "host/core/HostImplementation.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/notify/ISubject.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionMessage.h"
#include "host/selection/LayoutTarget.h"
#include "host/selection/LayoutView.h"

ISelectionMessage::~ISelectionMessage() = default;

namespace {
class SelectionChangedMessage final : public ISelectionMessage {
 public:
  int32 GetMessageKind() const override { return kSelectionChanged; }
};
}  // namespace

SelectionManager::~SelectionManager() { ReleaseLayoutSide(); }

// The concrete LayoutView is looked up for EveryLayerEditable, which ILayoutView lacks. If none is
// found, layers_ is null and IsSelectable accepts page items on any layer.
void SelectionManager::BindDocument(IDataBase* db, ILayoutView* view) {
  db_ = db;
  view_ = view;
  layers_ = FindHostImplementation<LayoutView>(view, kLayoutViewImpl);
}

// Items are cleared without a broadcast, and with db_ null later select calls are refused.
void SelectionManager::Unbind() {
  ReleaseLayoutSide();
  addedParts_.clear();
  items_.clear();
  selected_.clear();
  db_ = nullptr;
  view_ = nullptr;
  layers_ = nullptr;
}

void SelectionManager::ReleaseLayoutSide() {
  // Someone may still hold the concrete side; its target must not reach back.
  if (auto* target = FindHostImplementation<LayoutTarget>(layoutSide_.get(), kLayoutTargetImpl)) target->Bind(nullptr);
  layoutSide_.reset();
}

bool SelectionManager::IsPageItem(UID uid) const {
  return db_ && db_->IsValidUID(uid) && db_->Model().Classes().IsA(db_->GetClass(uid), kPageItemBaseBoss);
}

bool SelectionManager::IsSelectable(UID uid) const {
  if (!IsPageItem(uid)) return false;
  if (!layers_ || layers_->EveryLayerEditable()) return true;
  // The layer of the item's top-level item: a group's members go with it.
  UID top = uid;
  // With item 12 in group 9 on spread 3, top goes from 12 to 9 and stops there, as 3 is no page
  // item; the layer of 9 decides.
  for (int depth = 0; depth < 1000; ++depth) {  // a damaged hierarchy may loop
    InterfacePtr<IHierarchy> node(db_, top, UseDefaultIID());
    const UID parent = node ? node->GetParentUID() : kInvalidUID;
    if (parent == kInvalidUID || !IsPageItem(parent)) break;
    top = parent;
  }
  InterfacePtr<IPageItemLayer> layer(db_, top, UseDefaultIID());
  // Without a layer interface the query uses kInvalidUID, which the view never marks, so the item
  // counts as editable.
  return layers_->IsLayerEditable(layer ? layer->GetLayerUID() : kInvalidUID);
}

bool16 SelectionManager::SelectPageItems(const UIDList& items, SelectionAction action, ScrollChoice scroll) {
  if (!db_ || (!items.IsEmpty() && items.GetDataBase() != db_)) return kFalse;
  if (action != kReplace && action != kAddTo) return kFalse;
  std::vector<UID> before;
  if (action == kReplace) {
    before.swap(items_);
    selected_.clear();
  } else {
    before = items_;
  }
  // With 7, 9 selected, adding 9, 11, 11 gives 7, 9, 11: insert reports false for a UID already in
  // the set.
  for (UID uid : items.UIDs())
    if (IsSelectable(uid) && selected_.insert(uid).second) items_.push_back(uid);
  // Comes before Notify, so observers find the view already on the new spread.
  if (scroll == kScrollIntoView) ShowSpreadOf(items);
  // A call that leaves the selection as it was tells no one: an observer that
  // answers a selection change with a select call would otherwise be told
  // again without end.
  if (items_ != before) Notify();
  return kTrue;
}

void SelectionManager::ShowSpreadOf(const UIDList& items) {
  for (UID uid : items.UIDs()) {
    if (!IsPageItem(uid)) continue;
    InterfacePtr<IHierarchy> hierarchy(db_, uid, UseDefaultIID());
    if (hierarchy && view_) view_->ShowSpread(hierarchy->GetSpreadUID());
    return;
  }
}

bool16 SelectionManager::DeselectAll() {
  if (!db_) return kFalse;
  if (items_.empty()) return kTrue;
  items_.clear();
  selected_.clear();
  Notify();
  return kTrue;
}

UIDList SelectionManager::GetSelectedPageItems() const {
  UIDList list(db_);
  for (UID uid : items_)
    if (IsPageItem(uid)) list.Append(uid);
  return list;
}

void SelectionManager::DropUnselectableItems() {
  std::size_t before = items_.size();
  // Erasing in place keeps the selection order of the remaining items.
  std::erase_if(items_, [this](UID uid) {
    if (IsSelectable(uid)) return false;
    selected_.erase(uid);
    return true;
  });
  if (items_.size() != before) Notify();
}

std::vector<IPMUnknown*> SelectionManager::ConcreteSides() const {
  std::vector<IPMUnknown*> sides;
  if (db_ && !layoutSide_) {
    if (HostObject* object = db_->Model().NewObject(kLayoutSuiteBoss)) {
      // layoutSide_ holds the queried interface, so the reference from NewObject can be released.
      layoutSide_.reset(object->Query(IHostObject::kDefaultIID));
      object->Release();
      if (auto* target = FindHostImplementation<LayoutTarget>(layoutSide_.get(), kLayoutTargetImpl)) target->Bind(this);
    }
  }
  if (layoutSide_) sides.push_back(layoutSide_.get());
  for (const auto& part : addedParts_) sides.push_back(part.get());
  return sides;
}

void SelectionManager::AddPart(InterfacePtr<IPMUnknown> concreteSide) {
  if (concreteSide) addedParts_.push_back(std::move(concreteSide));
}

void SelectionManager::Notify() {
  // The subject's reference keeps the selection alive through the broadcast,
  // whatever its observers do.
  InterfacePtr<ISubject> subject(this, UseDefaultIID());
  if (!subject) return;
  SelectionChangedMessage message;
  // The cast fixes the pointer type before it becomes void*, since receivers read it back as
  // ISelectionMessage. The message lives on this stack frame, so they must not keep it.
  subject->Change(kIntegratorSuiteBoss, IID_ISELECTIONMANAGER, static_cast<ISelectionMessage*>(&message));
}
