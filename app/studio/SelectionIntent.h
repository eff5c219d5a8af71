// What the layout selection held when the user (or the Linksets panel) left
// it, in linkset terms, so that the window can tell after a change of the
// document whether a selection that is not made of whole linksets is still
// the one chosen. A selection is made of parts: free page items and
// outermost linksets, and the nested linksets or single members a
// double-click on a panel row selects on purpose. Such a partial selection
// stays while its parts are unchanged (moving it, nudging it, renaming);
// once a part changes (an item linked into it, a linkset nested in another),
// the window widens the selection to whole linksets again.
#pragma once

#include <vector>

#include "host/db/UIDList.h"

class SelectionIntent {
 public:
  // Notes the parts of `selected`.
  void Note(const UIDList& selected);
  // Whether `selected` is the noted selection and each of its parts is still
  // what it was: the same page items, and outermost (or nested) as before.
  bool Unchanged(const UIDList& selected) const;

 private:
  struct Part {
    UID uid;         // a page item or a linkset
    bool outermost;  // a free item or an outermost linkset
    UIDList items;   // its page items, sorted
  };
  static Part Describe(IDataBase* db, UID uid);

  IDataBase* db_ = nullptr;
  UIDList noted_;  // sorted
  std::vector<Part> parts_;
};
