// A document with linksets for the model's tests: builds trees through the
// model's own commands, reads them back in one call, records the model's
// broadcasts, and checks the linkset invariants after a change.
#pragma once

#include <string>
#include <vector>

#include "host/command/CmdUtils.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/data/IUIDRefData.h"
#include "host/layout/IHierarchy.h"
#include "host/notify/ISubject.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/data/LinksetsInvariants.h"
#include "model/manager/ILinksetsManager.h"
#include "model/resources/LinksetsID.h"
#include "tests/support/HostFixture.h"
#include "tests/support/IndexedAnswers.h"
#include "tests/support/StandaloneObserver.h"

using UIDs = std::vector<UID>;

// One broadcast as an observer of the document saw it.
struct Broadcast {
  uint32 change;
  uint32 protocol;
  UIDs changedBy;
  friend bool operator==(const Broadcast&, const Broadcast&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Broadcast& b) {
  out << "{change 0x" << std::hex << b.change << ", protocol 0x" << b.protocol << std::dec << ", [";
  for (UID uid : b.changedBy) out << uid.Get() << " ";
  return out << "]}";
}

inline std::ostream& operator<<(std::ostream& out, UID uid) { return out << "UID " << uid.Get(); }

// Records every broadcast of the model's two protocols on a document.
class BroadcastRecorder final : public StandaloneObserver {
 public:
  explicit BroadcastRecorder(IDataBase* db) : subject_(db, kDocumentRootUID, UseDefaultIID()) {
    for (PMIID protocol : kProtocols) subject_->AttachObserver(this, protocol, IID_IOBSERVER);
  }
  ~BroadcastRecorder() override {
    if (subject_)
      for (PMIID protocol : kProtocols) subject_->DetachObserver(this, protocol, IID_IOBSERVER);
  }
  std::vector<Broadcast> Take() { return std::exchange(seen_, {}); }

  void Update(const ClassID& change, ISubject*, const PMIID& protocol, void* changedBy) override {
    const auto* list = static_cast<const UIDList*>(changedBy);
    seen_.push_back({change.Get(), protocol.Get(), list ? list->UIDs() : UIDs{}});
  }

 private:
  static constexpr PMIID kProtocols[] = {IID_ILINKSETSGROUPLISTDATA, IID_ILINKSETSITEMLISTDATA};
  InterfacePtr<ISubject> subject_;
  std::vector<Broadcast> seen_;
};

class LinksetModelFixture : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    db_ = NewDocument({.spreads = 3});
    s1_ = SpreadUID(db_, 0);
    s2_ = SpreadUID(db_, 1);
    s3_ = SpreadUID(db_, 2);
  }

  InterfacePtr<ILinksetsManager> Manager() const {
    return InterfacePtr<ILinksetsManager>(db_, kDocumentRootUID, UseDefaultIID());
  }
  UIDList List(const UIDs& uids) const {
    UIDList list(db_);
    for (UID uid : uids) list.Append(uid);
    return list;
  }

  // Reading the tree.
  UIDs Members(UID owner) const {
    UIDs uids;
    InterfacePtr<ILinksetsItemListData> members(db_, owner, UseDefaultIID());
    for (int32 i = 0; members && i < members->GetCount(); ++i) uids.push_back(members->GetItem(i));
    return uids;
  }
  UIDs DocumentList() const {
    InterfacePtr<ILinksetsGroupListData> document(db_, kDocumentRootUID, UseDefaultIID());
    return document ? document->GetLinksets()->UIDs() : UIDs{};
  }
  std::string NameOf(UID linkset) const {
    InterfacePtr<IStringData> name(db_, linkset, UseDefaultIID());
    return name ? name->GetString().GetUTF8() : "<no name>";
  }
  UID SpreadOf(UID linkset) const {
    InterfacePtr<IUIDData> spread(db_, linkset, UseDefaultIID());
    return spread ? spread->GetUID() : kInvalidUID;
  }

  // Page items.
  UID Item(UID parent, PMRect bounds = {10, 10, 110, 110}) {
    return AddItem(db_, parent, PageItemKind::kRectangle, bounds);
  }
  // A host group on `spread` holding `count` new rectangles; answers the group
  // and appends the rectangles to `children`.
  UID Group(UID spread, int count, UIDs* children) {
    UID group = kInvalidUID;
    EXPECT_EQ(RunAsCommand("Group",
                           [&] {
                             group = db_->NewObject(kGroupItemBoss);
                             InterfacePtr<IHierarchy> node(db_, group, UseDefaultIID());
                             InterfacePtr<IHierarchy> parent(db_, spread, UseDefaultIID());
                             node->SetParentUID(spread);
                             parent->AddChild(group);
                             for (int i = 0; i < count; ++i) {
                               PageItemSpec item;
                               item.bounds = {10.0 + 20 * i, 10, 20.0 + 20 * i, 20};
                               children->push_back(LayoutBuilder::AddPageItem(db_, group, item));
                             }
                             return kSuccess;
                           }),
              kSuccess);
    return group;
  }

  // The model's commands, as callers use them.
  ErrorCode Process(ClassID cls, const UIDs& items, const UIDRef* target = nullptr, const char* name = nullptr,
                    UIDs* itemsAfter = nullptr) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
    EXPECT_TRUE(command) << std::hex << cls.Get();
    if (!command) return kFailure;
    command->SetItemList(List(items));
    if (target) InterfacePtr<IUIDRefData>(command, UseDefaultIID())->Set(*target);
    if (name) InterfacePtr<IStringData>(command, UseDefaultIID())->Set(PMString(name));
    ErrorCode result = CmdUtils::ProcessCommand(command);
    if (itemsAfter) *itemsAfter = command->GetItemList() ? command->GetItemList()->UIDs() : UIDs{};
    return result;
  }
  // A new linkset of `items` on `target` (a spread or a linkset); kInvalidUID on failure.
  UID Create(const UIDs& items, UID target) {
    UIDRef ref(db_, target);
    UIDs after;
    if (Process(kLinksetsCreateGroupCmdBoss, items, &ref, nullptr, &after) != kSuccess || after.size() != 1)
      return kInvalidUID;
    return after[0];
  }
  ErrorCode Link(const UIDs& items, UID target) {
    UIDRef ref(db_, target);
    return Process(kLinksetsLinkToGroupCmdBoss, items, &ref);
  }
  ErrorCode Unlink(const UIDs& items) { return Process(kLinksetsUnlinkFromGroupCmdBoss, items); }
  ErrorCode Drop(const UIDs& items) { return Process(kLinksetsDropGroupCmdBoss, items); }
  ErrorCode Rename(const UIDs& items, const char* name) {
    return Process(kLinksetsRenameGroupCmdBoss, items, nullptr, name);
  }
  ErrorCode ChangeSpread(const UIDs& items, UIDRef target) {
    return Process(kLinksetsChangeGroupSpreadCmdBoss, items, &target);
  }

  // Edits lists directly, as a damaged or hand-made file would hold them.
  void SetMembers(UID owner, const UIDs& members) {
    RunAsCommand("Hand edit", [&] {
      InterfacePtr<ILinksetsItemListData>(db_, owner, UseDefaultIID())->SetItems(List(members));
      return kSuccess;
    });
  }

  // The linkset invariants of the lists (LinksetsInvariants.h) hold; the
  // model's commands leave the spreads of what they link to their callers.
  // And the model's indexed answers agree with its lists.
  void ExpectInvariants() const {
    for (const std::string& fault : IndexedAnswerFaults(db_)) ADD_FAILURE() << fault;
    for (const std::string& broken : LinksetsInvariants::Check(db_, LinksetsInvariants::Extent::kLists))
      ADD_FAILURE() << broken;
  }

  IDataBase* db_ = nullptr;
  UID s1_, s2_, s3_;
};
