// The host's selection (ISelectionManager on class 0x1A4): the selected page
// items of one document in selection order, and the selection's parts with
// their concrete sides.
#pragma once

#include <unordered_set>
#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/selection/ISelectionManager.h"

class ILayoutView;
class LayoutView;

class SelectionManager final : public CPMUnknown<ISelectionManager> {
 public:
  explicit SelectionManager(IPMUnknown* boss) : CPMUnknown<ISelectionManager>(boss) {}
  ~SelectionManager() override;

  bool16 SelectPageItems(const UIDList& items, SelectionAction action, ScrollChoice scroll) override;
  bool16 DeselectAll() override;
  UIDList GetSelectedPageItems() const override;
  IDataBase* GetDocumentDataBase() const override { return db_; }

  // Makes this the selection of `db`, shown in `view`, which gives it its
  // layout part. Set once, by the active context, before the selection is
  // handed out; a selection never bound is the selection of no document.
  void BindDocument(IDataBase* db, ILayoutView* view);
  // The document is closing: the selection becomes one of no document and
  // lets its parts go.
  void Unbind();

  // The concrete side of each part, in part order: the layout part's (made on
  // first use and kept while the part exists), then the added parts'.
  std::vector<IPMUnknown*> ConcreteSides() const;
  // Adds a part given by its concrete side (an object of any class that
  // carries the suites it offers). The host itself has only the layout part;
  // this is the way in for other kinds of selection.
  void AddPart(InterfacePtr<IPMUnknown> concreteSide);

  // Drops the items that are no longer page items of the document, and those
  // that lie on a layer the view hides or locks (their top-level item's
  // layer), and notifies once when any were dropped.
  void DropUnselectableItems();

 private:
  bool IsPageItem(UID uid) const;
  // A page item of the document whose layer the view lets the user edit.
  bool IsSelectable(UID uid) const;
  void ShowSpreadOf(const UIDList& items);
  void ReleaseLayoutSide();
  void Notify();

  IDataBase* db_ = nullptr;
  ILayoutView* view_ = nullptr;
  const LayoutView* layers_ = nullptr;  // the view's hidden and locked layers
  std::vector<UID> items_;              // in selection order
  std::unordered_set<UID> selected_;
  mutable InterfacePtr<IPMUnknown> layoutSide_;
  std::vector<InterfacePtr<IPMUnknown>> addedParts_;
};
