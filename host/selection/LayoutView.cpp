/*
 * Keeps one document's view state (shown spread, active layer, hidden and locked layers) in memory
 * and checks stored UIDs against the database whenever they are read. A stored UID stays after its
 * object is gone; the getters then answer with the first spread or layer, and the old choice
 * counts again if the object returns. Layer marks made while no database is bound are ignored, so
 * Bind comes first.
 */
#include "host/selection/LayoutView.h"

#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
#include "host/layout/ILayerList.h"
#include "host/layout/ISpreadList.h"
#include "host/selection/SelectionManager.h"

#include <algorithm>

// Old state is cleared on both binding and closing, because a UID has meaning only within its own
// database.
void LayoutView::Bind(IDataBase* db, SelectionManager* selection) {
  db_ = db;
  selection_ = selection;
  shown_ = kInvalidUID;
  activeLayer_ = kInvalidUID;
  hidden_.clear();
  locked_.clear();
}

bool LayoutView::IsSpread(UID uid) const {
  return db_ && db_->IsValidUID(uid) && db_->Model().Classes().IsA(db_->GetClass(uid), kSpreadBoss);
}

UIDRef LayoutView::GetCurrentSpreadRef() const {
  if (!db_) return UIDRef::gNull;
  if (IsSpread(shown_)) return UIDRef(db_, shown_);
  InterfacePtr<ISpreadList> spreads(db_, kDocumentRootUID, IID_ISPREADLIST);
  UID first = spreads ? spreads->GetNthSpreadUID(0) : kInvalidUID;
  return first != kInvalidUID ? UIDRef(db_, first) : UIDRef::gNull;
}

bool16 LayoutView::ShowSpread(UID spread) {
  if (!IsSpread(spread)) return kFalse;
  shown_ = spread;
  return kTrue;
}

bool LayoutView::IsLayer(UID uid) const {
  InterfacePtr<ILayerList> layers(db_, kDocumentRootUID, UseDefaultIID());
  return layers && uid != kInvalidUID && layers->GetLayerIndex(uid) >= 0;
}

UID LayoutView::GetActiveLayer() const {
  if (!db_) return kInvalidUID;
  if (IsLayer(activeLayer_)) return activeLayer_;
  InterfacePtr<ILayerList> layers(db_, kDocumentRootUID, UseDefaultIID());
  return layers && layers->GetLayerCount() > 0 ? layers->GetNthLayerUID(0) : kInvalidUID;
}

bool16 LayoutView::SetActiveLayer(UID layer) {
  if (!IsLayer(layer)) return kFalse;
  activeLayer_ = layer;
  return kTrue;
}

bool16 LayoutView::IsLayerShown(UID layer) const {
  return std::find(hidden_.begin(), hidden_.end(), layer) == hidden_.end();
}

bool16 LayoutView::IsLayerLocked(UID layer) const {
  return std::find(locked_.begin(), locked_.end(), layer) != locked_.end();
}

// The list holds the exceptions, hence the negation: SetLayerShown(5, kFalse) puts 5 into hidden_.
void LayoutView::SetLayerShown(UID layer, bool16 shown) { Mark(&hidden_, layer, !shown); }

void LayoutView::SetLayerLocked(UID layer, bool16 locked) { Mark(&locked_, layer, locked); }

void LayoutView::Mark(std::vector<UID>* layers, UID layer, bool in) {
  if (!db_ || layer == kInvalidUID) return;
  const bool was = std::find(layers->begin(), layers->end(), layer) != layers->end();
  if (was == in) return;
  if (in)
    layers->push_back(layer);
  else
    std::erase(*layers, layer);
  // Only a new mark can make items unselectable. It is stored before this call because the
  // selection reads it back through IsLayerEditable.
  if (in && selection_) selection_->DropUnselectableItems();
}
