/*
 * Builds a new linkset in a fixed order: the object is made and named, listed in the document,
 * placed on a spread or inside another linkset, and only then filled. Placement in a linkset and
 * the filling both run as nested link commands. Any failed step ends the work, and Do reports the
 * result through the global error code.
 */
#include "model/commands/LinksetsCreateGroupCmd.h"

#include "host/command/CmdUtils.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/data/IUIDRefData.h"
#include "host/db/IDataBase.h"
#include "model/commands/LinksetsCommandFrame.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/resources/LinksetsStringKeys.h"

using namespace LinksetsCommandFrame;

namespace {
// Links `items` into `target` through a nested link-to command.
ErrorCode LinkInto(const UIDList& items, const UIDRef& target) {
  InterfacePtr<ICommand> link(CmdUtils::CreateCommand(kLinksetsLinkToGroupCmdBoss));
  InterfacePtr<IUIDRefData> linkTarget(link, UseDefaultIID());
  if (!link || !linkTarget) return kFailure;
  link->SetItemList(items);
  linkTarget->Set(target);
  // Any error of the nested command becomes kFailure, so Report gets only the two plain results.
  return CmdUtils::ProcessCommand(link) == kSuccess ? kSuccess : kFailure;
}
}  // namespace

void LinksetsCreateGroupCmd::Do() { Report(Create()); }

ErrorCode LinksetsCreateGroupCmd::Create() {
  const UIDList* itemList = GetItemList();
  if (!itemList) return kFailure;
  // A working copy: the command's own list stays as given until the new linkset replaces it at the
  // end.
  UIDList items = *itemList;
  IDataBase* db = items.GetDataBase();
  if (!db) return kFailure;
  InterfacePtr<ILinksetsManager> manager = DocumentManager(db);
  if (!manager) return kFailure;

  // An item that already lies in a linkset stands for its whole root linkset, which is then nested
  // intact instead of losing a member.
  ReplaceByRoots(&items, manager);
  PMString name = manager->GetNewLinksetName();

  UID linkset = db->NewObject(kLinksetBoss);
  InterfacePtr<IStringData> linksetName(db, linkset, UseDefaultIID());
  if (!linksetName) return kFailure;
  linksetName->Set(name);
  InterfacePtr<IUIDData> linksetSpread(db, linkset, UseDefaultIID());
  if (!linksetSpread) return kFailure;

  InterfacePtr<ILinksetsGroupListData> document(db, kDocumentRootUID, UseDefaultIID());
  if (!document) return kFailure;
  // The document's list is copied, extended and set back whole, which keeps the existing order
  // with the new linkset last.
  UIDList linksets = *document->GetLinksets();
  linksets.Append(linkset);
  document->SetLinksets(linksets);

  InterfacePtr<IUIDRefData> targetData(this, UseDefaultIID());
  if (!targetData) return kFailure;
  const UIDRef target = targetData->GetRef();
  const ClassID targetClass = target.GetDataBase() ? target.GetDataBase()->GetClass(target.GetUID()) : kInvalidClass;
  // On a spread the linkset is top-level and joins the spread's own member list. Otherwise the
  // target is taken as a linkset, whose recorded spread the new one shares.
  if (targetClass == kSpreadBoss || targetClass == kMasterPagesBoss) {
    linksetSpread->Set(target.GetUID());
    InterfacePtr<ILinksetsItemListData> spreadMembers(target, UseDefaultIID());
    if (!spreadMembers) return kFailure;
    spreadMembers->AddItems(UIDList(UIDRef(db, linkset)));
  } else {
    InterfacePtr<IUIDData> parentSpread(target, UseDefaultIID());
    if (!parentSpread) return kFailure;
    linksetSpread->Set(parentSpread->GetUID());
    if (LinkInto(UIDList(UIDRef(db, linkset)), target) != kSuccess) return kFailure;
    if (parentSpread->GetUID() == kInvalidUID) return kFailure;
  }

  // With no items the linkset stays empty, and that still counts as success.
  if (!items.IsEmpty() && LinkInto(items, UIDRef(db, linkset)) != kSuccess) return kFailure;
  // DoNotify broadcasts this list, so observers are told of the new linkset and not of the items
  // put into it.
  SetItemList(UIDList(UIDRef(db, linkset)));
  return kSuccess;
}

void LinksetsCreateGroupCmd::DoNotify() { BroadcastItemList(this); }

PMString* LinksetsCreateGroupCmd::CreateName() { return NewName(kLinksetsCreateGroupCmdNameKey); }
