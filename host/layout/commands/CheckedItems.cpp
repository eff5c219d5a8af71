/*
 * Lets layout commands refuse bad input before they change anything: a list passes when it has
 * entries, repeats none and each meets the caller's test, while page commands get spread, page
 * count and number read in one go.
 */
#include "host/layout/commands/CheckedItems.h"

#include <set>

#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/layout/ISpread.h"
#include "host/layout/LayoutEditing.h"

namespace {
template <class Accept>
bool AreDistinct(const UIDList& items, Accept accept) {
  std::set<UID> seen;
  for (UID uid : items.UIDs())
    if (!accept(uid) || !seen.insert(uid).second) return false;
  // The loop accepts an empty list, so that case is refused here.
  return !items.IsEmpty();
}
}  // namespace

bool layout_commands::AreDistinctPageItems(const UIDList& items) {
  return AreDistinct(items, [&](UID uid) { return LayoutEditing::IsPageItem(items.GetDataBase(), uid); });
}

bool layout_commands::AreDistinctSpreadsOf(const UIDList& items, PMIID list) {
  return AreDistinct(items, [&](UID uid) { return LayoutEditing::ListOf(items.GetDataBase(), uid) == list; });
}

bool layout_commands::ReadPageCommandInput(IPMUnknown* command, const UIDList& items, PageCommandInput* input) {
  InterfacePtr<IIntData> number(command, UseDefaultIID());
  if (!number || items.Length() != 1) return false;
  IDataBase* db = items.GetDataBase();
  InterfacePtr<ISpread> spread(db, items.At(0), UseDefaultIID());
  // Having an ISpread is not enough: the object must also stand in a spread list. `input` is
  // written only after this last check.
  if (!spread || LayoutEditing::ListOf(db, items.At(0)) == kInvalidInterfaceID) return false;
  *input = {items.At(0), spread->GetNumPages(), number->GetInt()};
  return true;
}
