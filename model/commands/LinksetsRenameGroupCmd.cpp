/*
 * Copies the string held on the command into the same interface of the one linkset in the item
 * list.
 */
#include "model/commands/LinksetsRenameGroupCmd.h"

#include "host/data/IStringData.h"
#include "model/commands/LinksetsCommandFrame.h"
#include "model/resources/LinksetsStringKeys.h"

using namespace LinksetsCommandFrame;

void LinksetsRenameGroupCmd::Do() { Report(Rename()); }

ErrorCode LinksetsRenameGroupCmd::Rename() {
  const UIDList* items = GetItemList();
  // Every check comes before Set, so a failed call leaves the stored name as it was.
  if (!items || items->Length() != 1) return kFailure;
  InterfacePtr<IStringData> newName(this, UseDefaultIID());
  if (!newName) return kFailure;
  InterfacePtr<IStringData> name(items->GetRef(0), UseDefaultIID());
  if (!name) return kFailure;
  name->Set(newName->GetString());
  return kSuccess;
}

void LinksetsRenameGroupCmd::DoNotify() { BroadcastItemList(this); }

PMString* LinksetsRenameGroupCmd::CreateName() { return NewName(kLinksetsRenameGroupCmdNameKey); }
