/*
 * Builds a document one object at a time by writing to the interfaces of each object directly. A
 * linkset takes separate steps: AddLinkset makes the object, SetMembers fills an owner's member
 * list, and SetLinksets names the linksets in the list on the document root. No step checks the
 * others, so a caller can leave one out or make them disagree. The document lives from constructor
 * to destructor, so UIDs and the database pointer taken from it must not be used afterwards.
 */
#include "tests/support/HandMadeDocument.h"

#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayoutBuilder.h"
#include "host/session/Session.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"

namespace {

UIDList ListOf(IDataBase* db, const std::vector<UID>& uids) {
  UIDList list(db);
  for (UID uid : uids) list.Append(uid);
  return list;
}

}  // namespace

HandMadeDocument::HandMadeDocument(Session& session, int32 spreads)
    : session_(session), db_(session.NewDocument({.spreads = spreads})) {}

HandMadeDocument::~HandMadeDocument() { session_.CloseDocument(db_); }

UID HandMadeDocument::Spread(int32 index) const {
  InterfacePtr<ISpreadList> spreads(db_, kDocumentRootUID, IID_ISPREADLIST);
  return spreads ? spreads->GetNthSpreadUID(index) : kInvalidUID;
}

UID HandMadeDocument::MasterSpread() const {
  InterfacePtr<ISpreadList> masters(db_, kDocumentRootUID, IID_IMASTERSPREADLIST);
  return masters ? masters->GetNthSpreadUID(0) : kInvalidUID;
}

UID HandMadeDocument::AddItem(UID parent, PageItemKind kind) {
  PageItemSpec item;
  item.kind = kind;
  if (kind == PageItemKind::kTextFrame) item.text = "Linked text, one line.";
  // Staggers items by the next UID: 123 leaves 23, so the offset is 230 and the bounds are 230,
  // 230, 270, 260. Offsets run from 0 to 490 and then repeat.
  double offset = 10.0 * static_cast<double>(db_->NextUID().Get() % 50);
  item.bounds = {offset, offset, offset + 40, offset + 30};
  return LayoutBuilder::AddPageItem(db_, parent, item);
}

UID HandMadeDocument::AddGroup(UID parent, const std::vector<UID>& members) {
  UID group = db_->NewObject(kGroupItemBoss);
  InterfacePtr<IHierarchy> groupNode(db_, group, UseDefaultIID());
  InterfacePtr<IHierarchy> parentNode(db_, parent, UseDefaultIID());
  // Parent and child each record the link, so both sides are written, here and for each member
  // below.
  groupNode->SetParentUID(parent);
  parentNode->AddChild(group);
  for (UID member : members) {
    InterfacePtr<IHierarchy> memberNode(db_, member, UseDefaultIID());
    // Leaves the old parent's list before joining the group's, so that no item is listed under two
    // parents. The group's children follow the order of `members`.
    parentNode->RemoveChild(member);
    memberNode->SetParentUID(group);
    groupNode->AddChild(member);
  }
  return group;
}

UID HandMadeDocument::AddLinkset(const std::string& name, UID spread) {
  UID linkset = db_->NewObject(kLinksetBoss);
  InterfacePtr<IStringData> linksetName(db_, linkset, UseDefaultIID());
  InterfacePtr<IUIDData> linksetSpread(db_, linkset, UseDefaultIID());
  linksetName->Set(PMString(name));
  linksetSpread->Set(spread);
  return linkset;
}

void HandMadeDocument::SetMembers(UID owner, const std::vector<UID>& members) {
  InterfacePtr<ILinksetsItemListData> list(db_, owner, UseDefaultIID());
  // An owner without this list is passed over silently.
  if (list) list->SetItems(ListOf(db_, members));
}

void HandMadeDocument::SetLinksets(const std::vector<UID>& linksets) {
  InterfacePtr<ILinksetsGroupListData> list(db_, kDocumentRootUID, UseDefaultIID());
  if (list) list->SetLinksets(ListOf(db_, linksets));
}

std::string HandMadeDocument::Save(const std::string& path) {
  std::string error;
  return session_.SaveDocument(db_, path, &error) ? std::string() : error;
}
