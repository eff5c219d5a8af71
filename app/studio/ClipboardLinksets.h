// The linksets of the page items on the clipboard, as they were when the
// items were cut or copied. The clipboard keeps the items' state, and a
// paste gets the linksets from the originals, which the Linksets plug-in
// reads when the paste is made; once the originals are gone (cut, deleted
// since) or their document has closed, there is nothing to read, so the
// linksets are kept here: each outermost linkset wholly on the clipboard,
// with its name and its members in order (page items by their original UID,
// nested linksets the same way). A paste then makes them again over the
// copies through the plug-in's create and rename commands, in the paste's
// own undo step.
#pragma once

#include <cstddef>
#include <vector>

#include "host/db/UIDList.h"
#include "host/text/PMString.h"

class IDataBase;
class PageItemClipboard;

class ClipboardLinksets {
 public:
  // Notes the linksets wholly made of `items` and the page items below them,
  // as the items are cut or copied (before a cut takes them away).
  void Note(const UIDList& items);
  void Clear();
  // Whether `clipboard` still holds the items noted and the plug-in can't
  // read their linksets: their document has closed, or they are no longer
  // in it (while they are, as after a cut was undone, a paste finds their
  // linksets itself).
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
  std::vector<UID> roots_;  // the items the clipboard holds once they are cut or copied
  const IDataBase* source_ = nullptr;
};
