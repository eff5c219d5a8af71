/*
 * Copies page items in two steps: Capture records an item and its descendants as a tree of
 * snapshots, and Place builds new objects from such a tree under a given parent. Both recurse from
 * the top down. Restored objects still carry the links of their originals, so placing rewires
 * parent, children and layer before the offset is applied.
 */
#include "host/layout/PageItemTree.h"

#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/layout/LayoutEditing.h"

namespace {
// Deeper than any real hierarchy; ends walks over damaged ones.
constexpr int kMaxDepth = 1000;

// The item itself is depth 0. One failing descendant fails the whole capture, leaving `tree` half
// filled; Capture then drops it.
bool CaptureBelow(const IDataBase* db, UID item, int depth, PageItemTree* tree) {
  if (depth > kMaxDepth || !LayoutEditing::IsPageItem(db, item)) return false;
  tree->original = item;
  tree->object = db->Snapshot(item);
  if (InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID()); geometry) tree->bounds = geometry->GetBounds();
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  for (int32 i = 0; node && i < node->GetChildCount(); ++i) {
    PageItemTree child;
    if (!CaptureBelow(db, node->GetChildUID(i), depth + 1, &child)) return false;
    tree->children.push_back(std::move(child));
  }
  return true;
}

UID PlaceBelow(IDataBase* db, const PageItemTree& tree, UID parent, PMPoint offset,
               const std::function<UID(UID)>& layerFor, CopiedItems* copied) {
  UID copy = db->NewObject(tree.object.classID);
  if (copy == kInvalidUID || !db->Restore(copy, tree.object)) return kInvalidUID;
  // Recorded before the children are placed, which gives the order of parents before members.
  copied->originals.push_back(tree.original);
  copied->copies.push_back(copy);
  InterfacePtr<IHierarchy> node(db, copy, UseDefaultIID());
  if (!node) return kInvalidUID;
  // The copy's children are copies of the original's, not the originals.
  while (node->GetChildCount() > 0) node->RemoveChild(node->GetChildUID(0));
  node->SetParentUID(parent);
  if (InterfacePtr<IPageItemLayer> layer(db, copy, UseDefaultIID()); layer) {
    // The restored layer is still the original's, so it is the key to ask with; it is written only
    // when the answer differs.
    const UID wanted = layerFor(layer->GetLayerUID());
    if (wanted != layer->GetLayerUID()) layer->SetLayerUID(wanted);
  }
  for (const PageItemTree& child : tree.children) {
    UID childCopy = PlaceBelow(db, child, copy, offset, layerFor, copied);
    if (childCopy == kInvalidUID) return kInvalidUID;
    node->AddChild(childCopy);
  }
  // A group's bounds follow its members, which have moved already.
  if (tree.children.empty())
    if (InterfacePtr<IGeometry> geometry(db, copy, UseDefaultIID()); geometry)
      geometry->SetBounds(geometry->GetBounds().Offset(offset.x, offset.y));
  return copy;
}
}  // namespace

std::optional<PageItemTree> PageItemTrees::Capture(const IDataBase* db, UID item) {
  PageItemTree tree;
  if (!db || !CaptureBelow(db, item, 0, &tree)) return std::nullopt;
  return tree;
}

UID PageItemTrees::Place(IDataBase* db, const PageItemTree& tree, UID parent, PMPoint offset,
                         const std::function<UID(UID)>& layerFor, CopiedItems* copied) {
  InterfacePtr<IHierarchy> to(db, parent, UseDefaultIID());
  if (!to) return kInvalidUID;
  UID copy = PlaceBelow(db, tree, parent, offset, layerFor, copied);
  // The parent lists the copy only after the whole tree is built, so a failure leaves its child
  // list unchanged.
  if (copy != kInvalidUID) to->AddChild(copy);
  return copy;
}
