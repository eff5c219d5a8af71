/*
 * Converts between script arrays of page-item views and UIDLists. ArgItems throws at the first bad
 * element, so a caller gets a whole list or none.
 */
#include "app/script/PageItemLists.h"

#include <string>

#include "app/script/Binding.h"
#include "app/script/Views.h"

namespace script {

UIDList ArgItems(duk_context* ctx, duk_idx_t index, IDataBase* db, const char* call) {
  UIDList items(db);
  ForEachElement(ctx, index, "the items", [&](int) {
    ViewRef view = GetView(ctx, -1, ViewKind::kPageItem, "each of the items");
    if (view.db != db) throw ScriptError(std::string(call) + ": the items must belong to this document");
    // For [a, b, a] the third element throws, since a is in the list by then.
    if (items.Contains(view.uid)) throw ScriptError(std::string(call) + ": the items name one PageItem twice");
    items.Append(view.uid);
  });
  if (items.IsEmpty()) throw ScriptError(std::string(call) + ": the items must not be empty");
  return items;
}

void PushItems(duk_context* ctx, const UIDList& items) {
  duk_push_array(ctx);
  for (int32 i = 0; i < items.Length(); ++i) {
    PushView(ctx, ViewKind::kPageItem, items.GetDataBase(), items[i]);
    // Storing pops the view, which leaves the array on top for the next round.
    duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
  }
}

}  // namespace script
