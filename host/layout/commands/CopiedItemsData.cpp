/*
 * Turns the paired vectors of copied items into two UID lists on the command, each tied to its own
 * database.
 */
#include "host/layout/commands/CopiedItemsData.h"

#include "host/core/InterfacePtr.h"
#include "host/data/IUIDListData.h"

void layout_commands::PublishCopies(IPMUnknown* command, IDataBase* from, IDataBase* to, const CopiedItems& copied) {
  InterfacePtr<IUIDListData> originals(command, IID_ICOPIEDORIGINALSDATA);
  InterfacePtr<IUIDListData> copies(command, IID_ICOPIESDATA);
  // Needs both interfaces; with one lacking, neither list is set.
  if (!originals || !copies) return;
  UIDList originalList(from);
  if (from)
    for (UID uid : copied.originals) originalList.Append(uid);
  UIDList copyList(to);
  for (UID uid : copied.copies) copyList.Append(uid);
  originals->Set(originalList);
  copies->Set(copyList);
}
