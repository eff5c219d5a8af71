// Opening a file whose page-item hierarchy disagrees with itself: each
// object's recorded parent decides where it lies, every child list then names
// exactly the objects recording it, and the opened document opens again
// unchanged. A sound hierarchy opens untouched.
#include <functional>

#include "host/layout/IHierarchy.h"
#include "tests/support/HandMadeDocument.h"
#include "tests/support/HostFixture.h"

namespace {

using UIDs = std::vector<UID>;

// Builds documents whose child lists and recorded parents contradict each other, saves and opens
// them, and checks the hierarchy that comes out. Each case damages a hand-made document and
// returns a check, and OpenSettled runs between the two, so the check reads the opened database
// and not the one that was damaged. The checks use UIDs noted while the damage was done, so they
// count on UIDs surviving the save. The last test takes the same path with a sound hierarchy and
// expects identical bytes.
class HierarchyMendingTest : public HostFixture {
 protected:
  static InterfacePtr<IHierarchy> Node(IDataBase* db, UID uid) { return {db, uid, UseDefaultIID()}; }
  static UIDs Children(IDataBase* db, UID uid) {
    UIDs children;
    InterfacePtr<IHierarchy> node = Node(db, uid);
    for (int32 i = 0; i < node->GetChildCount(); ++i) children.push_back(node->GetChildUID(i));
    return children;
  }
  // The cases count on this replacing the list of uid alone: the children keep the parents they
  // recorded before, and that is what makes the two sides disagree.
  static void SetChildren(IDataBase* db, UID uid, const UIDs& children) {
    UIDList list(db);
    for (UID child : children) list.Append(child);
    Node(db, uid)->SetChildren(list);
  }
  // Saves the hand-made document, opens it (modified when it was mended), and
  // checks that the opened one opens again unchanged.
  IDataBase* OpenSettled(HandMadeDocument& doc, bool mended) {
    const std::string path = TempPath("damaged.linksets");
    EXPECT_EQ(doc.Save(path), "");
    std::string error;
    IDataBase* db = session_->OpenDocument(path, &error);
    EXPECT_NE(db, nullptr) << error;
    // EXPECT_NE records the failure but does not return, so this line keeps a null database from
    // being used below; the caller skips the case on null.
    if (!db) return nullptr;
    EXPECT_EQ(db->IsModified(), mended);
    // Taken before the second round of saving, so that the comparison shows whether opening a
    // mended document mends it once more.
    const std::vector<uchar> opened = Content(db);
    IDataBase* again = SaveAndReopen(db);
    EXPECT_NE(again, nullptr);
    if (again) {
      EXPECT_TRUE(Content(again) == opened) << "the second opening changed the document";
      EXPECT_FALSE(again->IsModified());
      session_->CloseDocument(again);
    }
    // The database stays open for the caller to check and to close; the second one was closed
    // above.
    return db;
  }
};

TEST_F(HierarchyMendingTest, ADamagedHierarchySettlesWhereEachObjectRecordsItsParent) {
  struct Case {
    const char* name;
    // Damages the document; answers the check of the opened one.
    std::function<std::function<void(IDataBase*)>(HandMadeDocument&)> damage;
  };
  const Case cases[] = {
      {"a spread's list names a missing object",
       [](HandMadeDocument& doc) {
         const UID s = doc.Spread(0), a = doc.AddItem(s), b = doc.AddItem(s);
         SetChildren(doc.Database(), s, {a, UID(4242), b});
         // The UIDs are captured by value because the check runs after this lambda and its locals
         // are gone.
         return [=](IDataBase* db) { EXPECT_EQ(Children(db, s), (UIDs{a, b})); };
       }},
      {"an item far above the other UIDs lies on a spread that leaves it out",
       [](HandMadeDocument& doc) {
         const UID s = doc.Spread(0), a = doc.AddItem(s);
         // Makes the next item take a UID of five million or more, so the object table has a wide
         // unused range below it, and 4999999 names nothing.
         doc.Database()->SetNextUID(UID(5000000));
         const UID far = doc.AddItem(s);
         SetChildren(doc.Database(), s, {UID(4999999), a});
         // An item that its spread's list left out comes after the ones the list still names, here
         // far after a.
         return [=](IDataBase* db) { EXPECT_EQ(Children(db, s), (UIDs{a, far})); };
       }},
      {"a group lies on a spread that leaves it out, and the spread names a missing object",
       [](HandMadeDocument& doc) {
         const UID s = doc.Spread(0), a = doc.AddItem(s), b = doc.AddItem(s), c = doc.AddItem(s);
         const UID group = doc.AddGroup(s, {b, c});
         SetChildren(doc.Database(), s, {a, UID(4242)});
         return [=](IDataBase* db) {
           EXPECT_EQ(Children(db, s), (UIDs{a, group}));
           EXPECT_EQ(Children(db, group), (UIDs{b, c}));
           // Item b reaches the spread only through the group, so this holds only if the group
           // itself is joined to s again.
           EXPECT_EQ(Node(db, b)->GetSpreadUID(), s);
         };
       }},
      {"an item listed by another spread than the one it records",
       [](HandMadeDocument& doc) {
         const UID s1 = doc.Spread(0), s2 = doc.Spread(1), a = doc.AddItem(s1), b = doc.AddItem(s2);
         // Item a still records s1 while s2 alone lists it; the record wins, so a returns to s1
         // and s2 is left with b.
         SetChildren(doc.Database(), s1, {});
         SetChildren(doc.Database(), s2, {a, b});
         return [=](IDataBase* db) {
           EXPECT_EQ(Children(db, s1), (UIDs{a}));
           EXPECT_EQ(Children(db, s2), (UIDs{b}));
         };
       }},
      {"an item recording a missing parent, listed by a group",
       [](HandMadeDocument& doc) {
         const UID s = doc.Spread(0), a = doc.AddItem(s), b = doc.AddItem(s);
         const UID group = doc.AddGroup(s, {a, b});
         // The recorded parent does not exist, so here the list that names b decides, and b ends
         // up recording the group.
         Node(doc.Database(), b)->SetParentUID(UID(4242));
         return [=](IDataBase* db) {
           EXPECT_EQ(Node(db, b)->GetParentUID(), group);
           EXPECT_EQ(Children(db, group), (UIDs{a, b}));
         };
       }},
      {"an item listed twice, a spread and an item listing themselves",
       [](HandMadeDocument& doc) {
         const UID s1 = doc.Spread(0), s2 = doc.Spread(1), a = doc.AddItem(s1);
         SetChildren(doc.Database(), s1, {a, s2, a, s1});
         Node(doc.Database(), a)->AddChild(a);
         return [=](IDataBase* db) {
           EXPECT_EQ(Children(db, s1), (UIDs{a}));
           EXPECT_TRUE(Children(db, a).empty());
         };
       }},
      {"an item recording itself as parent and listed nowhere lies nowhere",
       [](HandMadeDocument& doc) {
         const UID s = doc.Spread(0), a = doc.AddItem(s), b = doc.AddItem(s);
         Node(doc.Database(), b)->SetParentUID(b);
         // With b recording itself and dropped from this list, nothing is left that says where b
         // belongs.
         SetChildren(doc.Database(), s, {a, UID(4242)});
         return [=](IDataBase* db) {
           EXPECT_EQ(Children(db, s), (UIDs{a}));
           EXPECT_EQ(Node(db, b)->GetSpreadUID(), kInvalidUID);
           // An object that cannot be placed is kept in the database, outside any spread, and is
           // not deleted.
           EXPECT_TRUE(db->IsValidUID(b));
         };
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    HandMadeDocument doc(*session_, 2);
    std::function<void(IDataBase*)> expect = test.damage(doc);
    IDataBase* db = OpenSettled(doc, true);
    if (!db) continue;
    expect(db);
    session_->CloseDocument(db);
  }
}

TEST_F(HierarchyMendingTest, ASoundHierarchyOpensUntouched) {
  HandMadeDocument doc(*session_, 2);
  const UID s1 = doc.Spread(0), a = doc.AddItem(s1), b = doc.AddItem(s1);
  // The second spread, the nested group and the master spread let the test cover the different
  // places an item can lie.
  doc.AddItem(doc.Spread(1));
  const UID inner = doc.AddGroup(s1, {a, b});
  doc.AddGroup(s1, {inner});
  doc.AddItem(doc.MasterSpread());
  const std::vector<uchar> made = Content(doc.Database());
  IDataBase* db = OpenSettled(doc, false);
  ASSERT_NE(db, nullptr);
  EXPECT_TRUE(Content(db) == made);
  session_->CloseDocument(db);
}

}  // namespace
