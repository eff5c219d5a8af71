// A document's layout selection (interface 0x180 on an object of the
// integrator-suite class 0x1A4, beside the concrete-suite lookup and the
// suites plug-ins add to that class).
//
// The selection keeps its page items in the order they were selected. Every
// accepted select or deselect call that changes the selection (its items or
// their order) notifies once; a call that leaves it as it was notifies no
// one. The selection object's subject broadcasts
//   change     kIntegratorSuiteBoss
//   protocol   IID_ISELECTIONMANAGER
//   changed-by const ISelectionMessage* (kind kSelectionChanged), valid
//              during the call
// Objects that a command, undo or redo removes, or puts on a layer the
// document's layout view hides or locks, drop out of the selection when the
// command, undo or redo has ended, with one notification if any dropped; so
// do the items of a layer when the view hides or locks it.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UIDList.h"

class ISelectionManager : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISELECTIONMANAGER;

  enum SelectionAction : int32 {
    kReplace = 0,  // the selection becomes the items, in their order
    kAddTo = 1,    // the items not yet selected are appended, in their order
  };
  enum ScrollChoice : int32 {
    kDontScroll = 0,
    kScrollIntoView = 1,  // the document's layout view shows the spread of the first item
  };

  // Selects page items of the selection's document. Entries that are not page
  // items of it (deleted objects, spreads, linksets), and page items on a
  // layer the document's layout view hides or locks, are left out; an entry
  // listed twice is selected once. A non-empty list of another database, or any
  // call on a selection of no document, is refused: kFalse, nothing changes and
  // nothing is notified. An empty list is accepted whatever its database.
  virtual bool16 SelectPageItems(const UIDList& items, SelectionAction action, ScrollChoice scroll) = 0;
  // Selects nothing; kFalse (and no notification) for a selection of no
  // document, no notification when nothing was selected.
  virtual bool16 DeselectAll() = 0;
  // The selected page items in selection order, in the document's database;
  // an empty list of no database for a selection of no document.
  virtual UIDList GetSelectedPageItems() const = 0;
  // The selection's document; nullptr for a selection of no document.
  virtual IDataBase* GetDocumentDataBase() const = 0;
};
