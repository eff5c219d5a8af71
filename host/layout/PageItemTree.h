// A page item with everything below it, held as the persistent state of each
// object: what the host's copies are made from (duplicated items, duplicated
// spreads, the clipboard). The captured state does not depend on the database
// it came from, so a tree can be placed in another document.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/db/ObjectSnapshot.h"
#include "host/db/UID.h"
#include "host/layout/PMRect.h"

class IDataBase;

struct PageItemTree {
  UID original;  // in the database the tree was captured from
  ObjectSnapshot object;
  PMRect bounds;  // the item's bounds when captured
  std::vector<PageItemTree> children;
};

// What placing trees made: every page item copied, at every depth, with its
// copy at the same index, each item before the items below it.
struct CopiedItems {
  std::vector<UID> originals;
  std::vector<UID> copies;
};

namespace PageItemTrees {
// The tree of page item `item`; nullopt when it is not a live page item or
// the hierarchy below it is deeper than any real one (a damaged file).
std::optional<PageItemTree> Capture(const IDataBase* db, UID item);
// Makes a copy of `tree` as the last child of `parent` (a spread or group of
// `db`), moved by `offset`. Each copy lies on the layer `layerFor` answers for
// the original's layer. Appends what it made to `copied`. Answers the copy,
// or kInvalidUID when an object could not be made (the caller's command
// fails, and its rollback takes back what was made).
UID Place(IDataBase* db, const PageItemTree& tree, UID parent, PMPoint offset, const std::function<UID(UID)>& layerFor,
          CopiedItems* copied);
}  // namespace PageItemTrees
