// The linksets of the page items Edit > Cut took away. The clipboard keeps
// the items' state, and a paste of a copy gets the linksets from the
// originals, which the Linksets plug-in reads when the paste is made; once
// cut, the originals are gone, so their linksets are kept here: each
// outermost linkset wholly cut, with its name and its members in order (page
// items by their original UID, nested linksets the same way). A paste of the
// cut items remakes them over the copies through the plug-in's create and
// rename commands, in the paste's own undo step.
#pragma once

#include <cstddef>
#include <vector>

#include "host/db/UIDList.h"
#include "host/text/PMString.h"

class IDataBase;
class PageItemClipboard;

class CutLinksets {
 public:
  // Notes the linksets wholly made of `items` and the page items below them,
  // before the items are cut.
  void Note(const UIDList& items);
  void Clear();
  // Whether `clipboard` still holds the cut items and they are no longer in
  // their document (while they are, as after the cut was undone, a paste
  // finds their linksets itself).
  bool AppliesTo(const PageItemClipboard& clipboard) const;
  // Makes the linksets over `copies` (a paste's copy of every page item of
  // `clipboard`, at every depth, in its order), each named as a copy of its
  // original ("Linkset 1 copy"), as a paste of copied items names them.
  // False when a command failed (the caller's step then fails and is rolled
  // back).
  bool Remake(const PageItemClipboard& clipboard, const UIDList& copies) const;
  bool IsEmpty() const { return linksets_.empty(); }

 private:
  struct Member {
    UID item;                  // a page item, or kInvalidUID for a nested linkset
    std::size_t linkset = 0;  // the nested linkset's index in linksets_
  };
  struct Linkset {
    PMString name;
    std::vector<Member> members;
  };
  // Notes `linkset` of `db` with every linkset nested in it; its index.
  std::size_t NoteTree(IDataBase* db, UID linkset, int depth);

  std::vector<Linkset> linksets_;  // each nested linkset before the one holding it
  std::vector<UID> roots_;  // the items the clipboard holds once they are cut
  const IDataBase* source_ = nullptr;
};
