/*
 * Works out new stacking orders for page items under their parents and hands them back without
 * writing anything to the database. Arranged groups the given items by parent, splits each
 * parent's children by layer, lets Arrange reorder each layer's stack, and puts the results back
 * into the places that layer held. Stacks run bottom first throughout, and moving items never pass
 * one another.
 */
#include "host/layout/commands/StackingOrder.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_set>

#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/layout/LayoutEditing.h"

namespace {

using Arrangement = StackingOrder::Arrangement;

UID LayerOf(IDataBase* db, UID item) {
  InterfacePtr<IPageItemLayer> layer(db, item, UseDefaultIID());
  return layer ? layer->GetLayerUID() : kInvalidUID;
}

PMRect BoundsOf(IDataBase* db, UID item) {
  InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID());
  return geometry ? geometry->GetBounds() : PMRect{};
}

// Strict comparisons, so items that only share an edge don't overlap, while a zero-width line
// strictly inside another item does.
bool Overlap(const PMRect& a, const PMRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Moves each moving child of `stack` (bottom first) one way: past the
// nearest child that overlaps it before the next moving one, else one place
// when the next child doesn't move. Up: from the top down; down: from the
// bottom up, on the stack reversed.
void MovePastOverlap(IDataBase* db, std::vector<UID>& stack, const std::function<bool(UID)>& moves, bool up) {
  // Reversed, "further down" becomes "later in the vector", so one loop serves both ways; the
  // second reversal restores bottom first.
  if (!up) std::reverse(stack.begin(), stack.end());
  for (std::size_t i = stack.size(); i-- > 0;) {
    if (!moves(stack[i])) continue;
    const PMRect bounds = BoundsOf(db, stack[i]);
    std::size_t to = i;
    // Stopping at the next moving item keeps the moving ones in their order.
    for (std::size_t j = i + 1; j < stack.size() && !moves(stack[j]); ++j)
      if (Overlap(bounds, BoundsOf(db, stack[j]))) {
        to = j;
        break;
      }
    if (to == i && i + 1 < stack.size() && !moves(stack[i + 1])) to = i + 1;
    // Shifts the items passed down one place: in {M, x, y, z} with y overlapping M, i = 0 and to =
    // 2 give {x, y, M, z}. With to == i nothing changes.
    std::rotate(stack.begin() + static_cast<std::ptrdiff_t>(i), stack.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                stack.begin() + static_cast<std::ptrdiff_t>(to) + 1);
  }
  if (!up) std::reverse(stack.begin(), stack.end());
}

// Arranges one layer's children, bottom first.
void Arrange(IDataBase* db, std::vector<UID>& stack, const std::unordered_set<UID>& moving, Arrangement how) {
  auto moves = [&](UID uid) { return moving.count(uid) != 0; };
  switch (how) {
    case Arrangement::kBringToFront:
      // Stable, so both groups keep their inner order: {A, x, B, y} with A and B moving becomes
      // {x, y, A, B}.
      std::stable_partition(stack.begin(), stack.end(), [&](UID uid) { return !moves(uid); });
      break;
    case Arrangement::kSendToBack:
      std::stable_partition(stack.begin(), stack.end(), moves);
      break;
    case Arrangement::kBringForward:  // from the top down, each moving child over the one above it
      // Going upwards instead would meet the same item again after each swap and carry it to the
      // top.
      for (std::size_t i = stack.size(); i-- > 1;)
        if (moves(stack[i - 1]) && !moves(stack[i])) std::swap(stack[i - 1], stack[i]);
      break;
    case Arrangement::kSendBackward:
      for (std::size_t i = 1; i < stack.size(); ++i)
        if (moves(stack[i]) && !moves(stack[i - 1])) std::swap(stack[i - 1], stack[i]);
      break;
    case Arrangement::kBringForwardPastOverlap:
      MovePastOverlap(db, stack, moves, true);
      break;
    case Arrangement::kSendBackwardPastOverlap:
      MovePastOverlap(db, stack, moves, false);
      break;
  }
}

}  // namespace

// Relies on these two being the lowest and highest enumerators, with no gaps between.
bool StackingOrder::IsArrangement(int32 value) {
  return value >= static_cast<int32>(Arrangement::kBringToFront) &&
         value <= static_cast<int32>(Arrangement::kSendBackwardPastOverlap);
}

std::vector<std::pair<UID, UIDList>> StackingOrder::Arranged(const UIDList& items, Arrangement how) {
  std::vector<std::pair<UID, UIDList>> arranged;
  IDataBase* db = items.GetDataBase();
  if (!db) return arranged;
  std::vector<UID> parents;
  std::unordered_set<UID> moving;
  for (UID item : items.UIDs()) {
    if (!LayoutEditing::IsPageItem(db, item)) continue;
    moving.insert(item);
    UID parent = LayoutEditing::ParentOf(db, item);
    // Siblings share one entry, so their parent is arranged once with all of them moving.
    if (std::find(parents.begin(), parents.end(), parent) == parents.end()) parents.push_back(parent);
  }
  for (UID parent : parents) {
    InterfacePtr<IHierarchy> node(db, parent, UseDefaultIID());
    if (!node) continue;
    std::vector<UID> children;
    for (int32 i = 0; i < node->GetChildCount(); ++i) children.push_back(node->GetChildUID(i));
    // Each layer's children in their places of the list.
    std::map<UID, std::vector<std::size_t>> places;
    for (std::size_t i = 0; i < children.size(); ++i) places[LayerOf(db, children[i])].push_back(i);
    std::vector<UID> order = children;
    for (const auto& [layer, at] : places) {
      std::vector<UID> stack;
      for (std::size_t i : at) stack.push_back(children[i]);
      Arrange(db, stack, moving, how);
      // Other layers' children keep their indices: {a1, b1, a2} with a1 brought to front has slots
      // 0 and 2 refilled, giving {a2, b1, a1}.
      for (std::size_t k = 0; k < at.size(); ++k) order[at[k]] = stack[k];
    }
    // Parents whose order stays the same are left out, so an empty result means there is nothing
    // to change.
    if (order == children) continue;
    UIDList list(db);
    for (UID uid : order) list.Append(uid);
    arranged.emplace_back(parent, list);
  }
  return arranged;
}
