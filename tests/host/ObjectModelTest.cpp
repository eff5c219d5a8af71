// Classes assembled from parents and add-ins; objects answer every interface
// of their class and share one reference count.
#include "host/core/HostObject.h"
#include "host/core/ObjectModel.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/IMasterSpreadName.h"
#include "host/layout/ISpread.h"
#include "tests/support/HostFixture.h"

namespace {

using ObjectModelTest = HostFixture;

TEST_F(ObjectModelTest, DerivedClassInheritsParentsAndAddIns) {
  const ResolvedClass* master = session_->Model().Classes().Resolve(kMasterPagesBoss);
  ASSERT_NE(master, nullptr);
  EXPECT_NE(master->Find(IID_IHIERARCHY), nullptr);         // from the hierarchy base
  EXPECT_NE(master->Find(IID_ISPREAD), nullptr);            // from the spread class
  EXPECT_NE(master->Find(IID_IMASTERSPREADNAME), nullptr);  // its own
  EXPECT_NE(master->Find(PMIID(0x181A04)), nullptr);        // the model's add-in to spreads
  EXPECT_TRUE(session_->Model().Classes().IsA(kMasterPagesBoss, kSpreadBoss));
  EXPECT_FALSE(session_->Model().Classes().IsA(kSpreadBoss, kMasterPagesBoss));
  EXPECT_EQ(session_->Model().Classes().Resolve(ClassID(0x123456)), nullptr);
}

TEST_F(ObjectModelTest, InterfacesOfOneObjectFindEachOtherAndShareTheCount) {
  IDataBase* db = NewDocument();
  InterfacePtr<ISpread> spread(db, MasterSpreadUID(db, 0), UseDefaultIID());
  ASSERT_TRUE(spread);
  InterfacePtr<IMasterSpreadName> name(spread, UseDefaultIID());
  ASSERT_TRUE(name);
  PMString text;
  name->GetName(&text);
  EXPECT_EQ(text.GetUTF8(), "A-Master");
  EXPECT_EQ(GetHostObject(spread), GetHostObject(name));
  EXPECT_EQ(::GetUIDRef(name), UIDRef(db, MasterSpreadUID(db, 0)));
  // An interface the class lacks answers nullptr.
  InterfacePtr<IMasterSpreadName> none(db, SpreadUID(db, 0), UseDefaultIID());
  EXPECT_FALSE(none);
}

TEST_F(ObjectModelTest, ObjectsOutsideDocumentsLiveWhileReferenced) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDeleteCmdBoss));
  ASSERT_TRUE(command);
  EXPECT_EQ(::GetDataBase(command), nullptr);
  EXPECT_EQ(::GetClass(command), kDeleteCmdBoss);
  InterfacePtr<ICommand> second = command;
  command.reset();
  EXPECT_EQ(::GetClass(second), kDeleteCmdBoss);
  EXPECT_EQ(CmdUtils::CreateCommand(kSpreadBoss), nullptr);  // a class without a command interface
}

}  // namespace
