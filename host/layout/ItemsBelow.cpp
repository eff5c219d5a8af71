/*
 * Walks page items and all that lies below them with an explicit stack in place of recursion. The
 * text frame search runs on the same walk and keeps what passes its type test.
 */
#include "host/layout/ItemsBelow.h"

#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/db/UIDSet.h"
#include "host/layout/IFrameType.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ITextFrame.h"

void ItemsBelow::ForEach(IDataBase* db, const std::vector<UID>& items, const std::function<bool(UID)>& visit) {
  if (!db) return;
  // Filled back to front so that the first item is popped first: for A and B, where A holds C and
  // D, the visits run A, C, D, B.
  std::vector<UID> pending(items.rbegin(), items.rend());
  UIDSet met(db, pending.size());
  while (!pending.empty()) {
    const UID uid = pending.back();
    pending.pop_back();
    if (!met.Insert(uid)) continue;
    if (!visit(uid)) return;
    InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID());
    for (int32 i = node ? node->GetChildCount() - 1 : -1; i >= 0; --i) pending.push_back(node->GetChildUID(i));
  }
}

std::vector<UID> ItemsBelow::TextFrames(IDataBase* db, const std::vector<UID>& items) {
  std::vector<UID> frames;
  ForEach(db, items, [&](UID uid) {
    InterfacePtr<IFrameType> type(db, uid, UseDefaultIID());
    if (type && InterfacePtr<ITextFrame>(db, uid, UseDefaultIID()) &&
        (type->GetFrameTypeCode() == IFrameType::kTextFrame ||
         type->GetFrameTypeCode() == IFrameType::kTextFrameWithoutStory))
      frames.push_back(uid);
    return true;
  });
  return frames;
}
