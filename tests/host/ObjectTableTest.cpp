// The database's object table: objects are found under their UIDs wherever
// the UIDs lie (one after another, far beyond the others, below a far one
// when the near ones grow past it), and every UID comes once, in ascending
// order, from AllUIDs and into the saved file.
#include <algorithm>
#include <map>

#include "host/db/DocumentFile.h"
#include "host/layout/HierarchyRestoreOrder.h"
#include "tests/support/HostFixture.h"

namespace {

class ObjectTableTest : public HostFixture {
 protected:
  // Puts a layer object under `uid` as reading a file or an undo does.
  static void Place(IDataBase* db, UID uid, ClassID cls = kDocumentLayerBoss) {
    ObjectSnapshot snapshot;
    snapshot.exists = true;
    snapshot.classID = cls;
    std::string error;
    ASSERT_TRUE(db->Restore(uid, snapshot, &error)) << error;
  }
  static void Remove(IDataBase* db, UID uid) { ASSERT_TRUE(db->Restore(uid, ObjectSnapshot{})); }

  // What the database must hold: UID -> class.
  static void ExpectHolds(IDataBase* db, const std::map<uint32, ClassID>& expected, const char* name) {
    std::vector<UID> uids;
    for (const auto& [uid, cls] : expected) {
      uids.push_back(UID(uid));
      EXPECT_TRUE(db->IsValidUID(UID(uid))) << name << ": " << uid;
      EXPECT_EQ(db->GetClass(UID(uid)), cls) << name << ": " << uid;
      EXPECT_EQ(GetUID(db->Object(UID(uid))->Query(IHostObject::kDefaultIID)), UID(uid)) << name;
      db->Object(UID(uid))->Release();  // the query's reference
    }
    EXPECT_EQ(db->AllUIDs(), uids) << name;
    for (uint32 absent : {0u, 2u, 4095u, 4096u, 100000u, 0x7FFFFFFFu, kLastUID.Get() - 1, kNoUIDLeft.Get()})
      if (!expected.count(absent)) {
        EXPECT_FALSE(db->IsValidUID(UID(absent))) << name << ": " << absent;
        EXPECT_EQ(db->GetClass(UID(absent)), kInvalidClass) << name << ": " << absent;
      }
  }
};

TEST_F(ObjectTableTest, ObjectsAreFoundWhereverTheirUIDsLie) {
  struct Step {
    enum { kPlace, kRemove, kFill, kFillDown, kMake, kReserve } what;
    // kFill, kFillDown: every free UID from 2 up to this, or from this down to
    // 2; kMake: this many new objects; kReserve: room for this many objects
    // with UIDs up to this one, as reading a file makes before it puts them back
    uint32 uid;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"made one after another", {{Step::kMake, 2000}}},
      {"one far beyond the others", {{Step::kPlace, 0x7FFFFFFF}, {Step::kPlace, 3}, {Step::kPlace, 40}}},
      {"the last UID, then no UID is left to make one",
       {{Step::kPlace, kLastUID.Get()}, {Step::kPlace, 7}, {Step::kMake, 1}}},
      {"far first, then the near ones grow past it",
       {{Step::kPlace, 9000}, {Step::kPlace, 9001}, {Step::kFill, 12000}}},
      {"far first, then made after it", {{Step::kPlace, 9000}, {Step::kMake, 3000}}},
      {"a far one removed and placed again after the near ones grew past it",
       {{Step::kPlace, 9000}, {Step::kFill, 12000}, {Step::kRemove, 9000}, {Step::kPlace, 9000}, {Step::kRemove, 5}}},
      {"removed in the middle and at both ends",
       {{Step::kMake, 100}, {Step::kRemove, 2}, {Step::kRemove, 50}, {Step::kRemove, 101}, {Step::kPlace, 50}}},
      {"room made for many, then placed from the highest down", {{Step::kReserve, 20000}, {Step::kFillDown, 20000}}},
      {"room made, then one far beyond it and the near ones",
       {{Step::kReserve, 100}, {Step::kPlace, 0x7FFFFFFF}, {Step::kFillDown, 100}, {Step::kMake, 10}}},
  };
  for (const Case& c : cases) {
    IDataBase db(session_->Model(), nullptr);
    std::map<uint32, ClassID> expected;
    Place(&db, kDocumentRootUID, kDocBoss);
    expected[1] = kDocBoss;
    for (const Step& step : c.steps) {
      switch (step.what) {
        case Step::kPlace:
          Place(&db, UID(step.uid));
          expected[step.uid] = kDocumentLayerBoss;
          break;
        case Step::kRemove:
          Remove(&db, UID(step.uid));
          expected.erase(step.uid);
          break;
        case Step::kFill:
          for (uint32 uid = 2; uid <= step.uid; ++uid)
            if (expected.emplace(uid, kDocumentLayerBoss).second) Place(&db, UID(uid));
          break;
        case Step::kFillDown:
          for (uint32 uid = step.uid; uid >= 2; --uid)
            if (expected.emplace(uid, kDocumentLayerBoss).second) Place(&db, UID(uid));
          break;
        case Step::kReserve:
          db.ReserveObjects(step.uid, UID(step.uid));
          break;
        case Step::kMake:
          for (uint32 i = 0; i < step.uid; ++i)
            if (const UID made = db.NewObject(kDocumentLayerBoss); made != kInvalidUID)
              expected[made.Get()] = kDocumentLayerBoss;
          break;
      }
    }
    ExpectHolds(&db, expected, c.name);
    // The file lists the same objects, and reading it finds them again,
    // whether they are put back in the file's order or the document first.
    const HierarchyRestoreOrder order;
    const RestoreOrder* readings[] = {nullptr, &order};
    for (const RestoreOrder* reading : readings) {
      std::string error;
      std::unique_ptr<IDataBase> read =
          DocumentFile::Decode(DocumentFile::Encode(db), session_->Model(), nullptr, &error, reading);
      ASSERT_NE(read, nullptr) << c.name << ": " << error;
      ExpectHolds(read.get(), expected, c.name);
    }
  }
}

TEST_F(ObjectTableTest, AnObjectPlacedAgainWithAnotherClassReplacesTheOldOne) {
  IDataBase db(session_->Model(), nullptr);
  Place(&db, kDocumentRootUID, kDocBoss);
  for (uint32 uid : {30u, 0x7FFFFFFFu}) {
    Place(&db, UID(uid), kDocumentLayerBoss);
    Place(&db, UID(uid), kSpreadBoss);
    EXPECT_EQ(db.GetClass(UID(uid)), kSpreadBoss) << uid;
  }
  EXPECT_EQ(db.AllUIDs(), (std::vector<UID>{kDocumentRootUID, UID(30), UID(0x7FFFFFFF)}));
}

}  // namespace
