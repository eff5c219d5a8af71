// The session's clipboard of page items: Copy takes the state of page items
// with everything below them, so that a later paste (kPastePageItemsCmdBoss)
// makes copies of them as they were, even when the originals have changed,
// gone or their document has closed since. Copying changes no document and
// is not undone.
#pragma once

#include <vector>

#include "host/db/UIDList.h"
#include "host/layout/PageItemTree.h"

class PageItemClipboard {
 public:
  // Takes `items` (distinct page items of one document; an item below another
  // listed one comes with it only), each with its place relative to the
  // origin of the spread the first item lies on. False, keeping what the
  // clipboard held, when the list is empty or holds anything else.
  bool Copy(const UIDList& items);
  bool IsEmpty() const { return trees_.empty(); }
  // The copied items, in the order they were listed.
  const std::vector<PageItemTree>& Trees() const { return trees_; }
  // The document the items were copied from; nullptr once it has closed.
  IDataBase* Source() const { return source_; }
  // The origin of the spread the first item lay on.
  PMPoint SourceOrigin() const { return origin_; }
  // `db` is closing: the clipboard keeps its items but no longer names it.
  void Forget(const IDataBase* db);

 private:
  std::vector<PageItemTree> trees_;
  IDataBase* source_ = nullptr;
  PMPoint origin_;
};
