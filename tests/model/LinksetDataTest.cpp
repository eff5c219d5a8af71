// The linkset lists on documents, linksets and spreads, through the model
// plug-in as the host loads it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/db/BufferStream.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "tests/support/HostFixture.h"

namespace {

// Exercises the two list interfaces directly, without the linkset commands: the document's list of
// linksets and the member list that spreads and linksets carry. MakeLinkset builds objects by hand
// and the accessors fetch a fresh interface for any database, so the same checks can run on the
// open document and on one read back from its saved bytes. The tests cover index limits,
// duplicates, removal, storage and undo. The lists store whatever UIDs they are given, which lets
// some tests use numbers that belong to no object.
class LinksetDataTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    db_ = NewDocument({.spreads = 2});
  }
  InterfacePtr<ILinksetsGroupListData> Document(IDataBase* db) {
    return InterfacePtr<ILinksetsGroupListData>(db, kDocumentRootUID, UseDefaultIID());
  }
  InterfacePtr<ILinksetsItemListData> Members(IDataBase* db, UID owner) {
    return InterfacePtr<ILinksetsItemListData>(db, owner, UseDefaultIID());
  }
  // An owner without a member list gives an empty result, the same as an owner whose list is
  // empty, so a test that cares about the difference must check Members itself.
  std::vector<UID> MemberUIDs(IDataBase* db, UID owner) {
    std::vector<UID> uids;
    auto members = Members(db, owner);
    for (int32 i = 0; members && i < members->GetCount(); ++i) uids.push_back(members->GetItem(i));
    return uids;
  }
  // A linkset object made the way the create command makes one.
  UID MakeLinkset(const std::string& name, UID spread, const std::vector<UID>& members) {
    UID linkset = db_->NewObject(kLinksetBoss);
    InterfacePtr<IStringData> linksetName(db_, linkset, UseDefaultIID());
    InterfacePtr<IUIDData> linksetSpread(db_, linkset, UseDefaultIID());
    linksetName->Set(PMString(name));
    linksetSpread->Set(spread);
    UIDList list(db_);
    for (UID member : members) list.Append(member);
    Members(db_, linkset)->AddItems(list);
    Document(db_)->AddLinkset(linkset);
    return linkset;
  }

  IDataBase* db_ = nullptr;
};

TEST_F(LinksetDataTest, NewDocumentHasNoLinksets) {
  EXPECT_EQ(Document(db_)->GetCount(), 0);
  EXPECT_EQ(Document(db_)->GetLinksets()->Length(), 0);
  for (UID spread : {SpreadUID(db_, 0), SpreadUID(db_, 1), MasterSpreadUID(db_, 0)}) {
    ASSERT_TRUE(Members(db_, spread)) << "every spread carries a member list";
    EXPECT_EQ(Members(db_, spread)->GetCount(), 0);
  }
}

TEST_F(LinksetDataTest, ListEdgesChangeNothingAndMarkNothing) {
  UID spread = SpreadUID(db_, 0);
  auto members = Members(db_, spread);
  // An insert position must be below the current count, so position 0 is refused while the list is
  // empty. The first entry has to come through AddItems.
  members->InsertItem(UID(50), 0);  // into an empty list
  members->RemoveItem(UID(50));     // absent
  Document(db_)->RemoveLinksetAt(-1);
  EXPECT_EQ(members->GetCount(), 0);
  // Calls without effect must not mark the document as changed, or it would seem to need saving.
  EXPECT_FALSE(db_->IsModified());

  UIDList two(db_);
  two.Append(UID(7));
  two.Append(UID(8));
  members->AddItems(two);
  EXPECT_TRUE(db_->IsModified());
  members->InsertItem(UID(9), members->GetCount());  // at the end: refused
  members->InsertItem(UID(6), 0);
  // From {7, 8}, inserting 9 at position 2 is refused because 2 equals the count, and inserting 6
  // at position 0 moves the others back, giving {6, 7, 8}.
  EXPECT_EQ(MemberUIDs(db_, spread), (std::vector<UID>{UID(6), UID(7), UID(8)}));
  EXPECT_EQ(members->GetItem(-1), kInvalidUID);
  EXPECT_EQ(members->GetItem(3), kInvalidUID);
  EXPECT_EQ(members->FindItem(UID(8)), 2);
  EXPECT_EQ(members->FindItem(UID(9)), -1);
}

TEST_F(LinksetDataTest, DuplicatesAreKeptAndRemovedFirstFirst) {
  UID spread = SpreadUID(db_, 0);
  UIDList list(db_);
  for (uint32 v : {5u, 6u, 5u}) list.Append(UID(v));
  Members(db_, spread)->AddItems(list);
  // Only the first match goes: {5, 6, 5} becomes {6, 5}. Each further duplicate needs a call of
  // its own.
  Members(db_, spread)->RemoveItem(UID(5));
  EXPECT_EQ(MemberUIDs(db_, spread), (std::vector<UID>{UID(6), UID(5)}));
}

TEST_F(LinksetDataTest, DocumentListReadsInPlace) {
  UID a = MakeLinkset("A", SpreadUID(db_, 0), {});
  UID b = MakeLinkset("B", SpreadUID(db_, 0), {});
  auto list = Document(db_);
  EXPECT_EQ(list->GetLinksetRef(0), UIDRef(db_, a));
  EXPECT_EQ(list->GetLinksetRef(2), UIDRef::gNull);
  EXPECT_EQ(list->GetLinksetRef(-1), UIDRef::gNull);
  // The interface in hand shows the change at once: b moves from index 1 to 0 and the count drops
  // to 1, with no need to fetch the list again.
  list->RemoveLinksetAt(0);
  ASSERT_EQ(list->GetCount(), 1);
  EXPECT_EQ(list->GetLinksets()->At(0), b);
  UIDList replacement(db_);
  replacement.Append(a);
  replacement.Append(b);
  // Replaces the whole list instead of adding to it: {b} becomes {a, b}, with b listed once.
  list->SetLinksets(replacement);
  EXPECT_EQ(list->GetLinksets()->UIDs(), replacement.UIDs());
}

// Entries removed from the front of the document list one after another (as
// ungrouping every linkset does) are gone for every reader at once: the list,
// its count and entries, a list set over it, appended entries and the saved
// bytes; removals elsewhere and repeated entries mix with them.
TEST_F(LinksetDataTest, EntriesRemovedFromTheFrontAreGoneForEveryReader) {
  std::vector<UID> made;
  for (int i = 0; i < 6; ++i) made.push_back(MakeLinkset("L" + std::to_string(i), SpreadUID(db_, 0), {}));
  // Gives seven entries, L0 to L5 and L2 again. Setting the list below puts them in place of the
  // six that MakeLinkset entered.
  made.push_back(made[2]);  // listed twice
  auto list = Document(db_);
  UIDList all(db_);
  for (UID uid : made) all.Append(uid);
  list->SetLinksets(all);
  // A plain vector that goes through the same changes as the document's list and serves as the
  // reference for each comparison.
  std::vector<UID> expected = made;
  // Compares every way of reading the list with the reference. A failed ASSERT leaves only this
  // lambda, so the later steps still run, and the trace names the step that failed.
  auto check = [&](const std::string& step) {
    SCOPED_TRACE(step);
    ASSERT_EQ(list->GetCount(), static_cast<int32>(expected.size()));
    for (int32 i = 0; i < list->GetCount(); ++i) EXPECT_EQ(list->GetLinksetRef(i), UIDRef(db_, expected[i]));
    EXPECT_EQ(list->GetLinksetRef(list->GetCount()), UIDRef::gNull);
    std::unique_ptr<IDataBase> readBack = SaveAndReadBack(db_);
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(Document(readBack.get())->GetLinksets()->UIDs(), expected);
    EXPECT_EQ(list->GetLinksets()->UIDs(), expected);
  };
  struct Step {
    const char* name;
    std::function<void()> change;  // on the document's list
    std::function<void()> same;    // on `expected`
  };
  // The steps build on one another, so their order matters. After two removals the list is L2 L3
  // L4 L5 L2, then L0 is appended, L4 is taken from the middle, and the front L2 goes while the
  // later one stays: L3 L5 L2 L0. Removing at the count changes nothing, and the last two steps
  // empty the list and fill it again.
  const std::vector<Step> steps = {
      {"two from the front", [&] { list->RemoveLinksetAt(0), list->RemoveLinksetAt(0); },
       [&] { expected.erase(expected.begin(), expected.begin() + 2); }},
      {"one appended after them", [&] { list->AddLinkset(made[0]); }, [&] { expected.push_back(made[0]); }},
      {"one from the middle", [&] { list->RemoveLinksetAt(2); }, [&] { expected.erase(expected.begin() + 2); }},
      {"the first of a repeated entry", [&] { list->RemoveLinksetAt(0); }, [&] { expected.erase(expected.begin()); }},
      {"outside the list", [&] { list->RemoveLinksetAt(list->GetCount()); }, [] {}},
      {"every entry from the front", [&] { while (list->GetCount() > 0) list->RemoveLinksetAt(0); },
       [&] { expected.clear(); }},
      {"a list set again", [&] { list->SetLinksets(all); }, [&] { expected = made; }},
  };
  for (const Step& step : steps) {
    step.change();
    step.same();
    check(step.name);
  }
}

TEST_F(LinksetDataTest, SavedLinksetsReopenUnchanged) {
  UID s1 = SpreadUID(db_, 0), s2 = SpreadUID(db_, 1), master = MasterSpreadUID(db_, 0);
  UID a = AddItem(db_, s1), b = AddItem(db_, s1), c = AddItem(db_, s2), m = AddItem(db_, master);
  UID inner = MakeLinkset("Inner", s1, {b});
  UID outer = MakeLinkset("Outer", s1, {a, inner});
  UID other = MakeLinkset(" copy of ", s2, {c});
  UID onMaster = MakeLinkset("Master set", master, {m});
  // Storage must keep such a dangling member as it is, since writing and reading the list is not
  // the place where entries are checked.
  UID stale = MakeLinkset("Stale", s2, {UID(4242)});  // a member that no longer exists
  // Only outer is listed on the spread. inner is reached through outer's member list and must not
  // appear in both.
  Members(db_, s1)->AddItems(UIDList(UIDRef(db_, outer)));
  UIDList top2(db_);
  top2.Append(other);
  top2.Append(stale);
  Members(db_, s2)->AddItems(top2);
  Members(db_, master)->AddItems(UIDList(UIDRef(db_, onMaster)));

  // Read back as stored: opening the file as a document would repair it.
  std::unique_ptr<IDataBase> readBack = SaveAndReadBack(db_);
  ASSERT_NE(readBack, nullptr);
  IDataBase* reopened = readBack.get();
  EXPECT_EQ(Document(reopened)->GetLinksets()->UIDs(), Document(db_)->GetLinksets()->UIDs());
  for (UID owner : {s1, s2, master, inner, outer, other, onMaster, stale})
    EXPECT_EQ(MemberUIDs(reopened, owner), MemberUIDs(db_, owner)) << owner.Get();
  for (UID linkset : {inner, outer, other, onMaster, stale}) {
    InterfacePtr<IStringData> before(db_, linkset, UseDefaultIID()), after(reopened, linkset, UseDefaultIID());
    InterfacePtr<IUIDData> spreadBefore(db_, linkset, UseDefaultIID()), spreadAfter(reopened, linkset, UseDefaultIID());
    EXPECT_EQ(after->GetString(), before->GetString());
    EXPECT_EQ(spreadAfter->GetUID(), spreadBefore->GetUID());
  }
  EXPECT_EQ(Content(reopened), Content(db_));
}

TEST_F(LinksetDataTest, DocumentListIsObjectModeAndMemberListsReferenceMode) {
  MakeLinkset("A", SpreadUID(db_, 0), {});
  // Returns the first 32-bit value in the stored bytes of one implementation on an object, or 0 if
  // the object does not carry it. That is why both tags are checked against 0 before they are
  // compared: a missing list would otherwise pass as a difference.
  auto tagOf = [&](UID uid, ImplementationID implementation) {
    for (const auto& [id, bytes] : db_->Snapshot(uid).data)
      if (id == implementation) {
        BufferReadStream stream(bytes);
        uint32 tag = 0;
        stream.XferUInt32(tag);
        return tag;
      }
    return 0u;
  };
  uint32 documentTag = tagOf(kDocumentRootUID, kLinksetsGroupListDataImpl);
  // This member list is empty, since MakeLinkset does not touch the spread's list, yet it must
  // still be stored with its tag.
  uint32 spreadTag = tagOf(SpreadUID(db_, 0), kLinksetsItemListDataImpl);
  EXPECT_NE(documentTag, 0u);
  EXPECT_NE(spreadTag, 0u);
  EXPECT_NE(documentTag, spreadTag);
}

TEST_F(LinksetDataTest, ChangesUndoWithTheirCommand) {
  std::vector<uchar> before = Content(db_);
  // Declared outside the lambda so that the UID is still known after the undo, when the object
  // itself must be gone.
  UID linkset;
  ASSERT_EQ(RunAsCommand("Make",
                         [&] {
                           linkset = MakeLinkset("L", SpreadUID(db_, 0), {});
                           return kSuccess;
                         }),
            kSuccess);
  std::vector<uchar> after = Content(db_);
  session_->Processor().Undo(db_);
  EXPECT_EQ(Content(db_), before);
  EXPECT_FALSE(db_->IsValidUID(linkset));
  session_->Processor().Redo(db_);
  // Redo has to bring back the same bytes, which covers the new object as well as its entry in the
  // document's list.
  EXPECT_EQ(Content(db_), after);
}

}  // namespace
