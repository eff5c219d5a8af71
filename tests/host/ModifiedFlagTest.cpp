// A document is modified exactly when its undo position differs from the one
// it was saved or opened at, or when something changed it that no undo step
// takes back.
#include "host/command/CommandProcessor.h"
#include "host/db/IDataBase.h"
#include "tests/support/HostFixture.h"

namespace {

class ModifiedFlagTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    db_ = NewDocument();
    spread_ = SpreadUID(db_, 0);
  }
  void Undo() { ASSERT_TRUE(session_->Processor().Undo(db_)); }
  void Redo() { ASSERT_TRUE(session_->Processor().Redo(db_)); }
  void Save() {
    std::string error;
    ASSERT_TRUE(session_->SaveDocument(db_, TempPath("saved.linksets"), &error)) << error;
  }

  IDataBase* db_ = nullptr;
  UID spread_;
};

TEST_F(ModifiedFlagTest, UndoingBackToTheNewDocumentLeavesItUnmodified) {
  AddItem(db_, spread_);
  AddItem(db_, spread_);
  EXPECT_TRUE(db_->IsModified());
  Undo();
  EXPECT_TRUE(db_->IsModified());
  Undo();
  EXPECT_FALSE(db_->IsModified());
  Redo();
  EXPECT_TRUE(db_->IsModified());
}

TEST_F(ModifiedFlagTest, TheSavedPositionIsUnmodifiedFromEitherSide) {
  AddItem(db_, spread_);
  Save();
  EXPECT_FALSE(db_->IsModified());
  Undo();  // before the saved state
  EXPECT_TRUE(db_->IsModified());
  Redo();
  EXPECT_FALSE(db_->IsModified());
  AddItem(db_, spread_);  // after it
  EXPECT_TRUE(db_->IsModified());
  Undo();
  EXPECT_FALSE(db_->IsModified());
}

TEST_F(ModifiedFlagTest, ANewStepAfterUndoingPastTheSaveNeverComesBackToIt) {
  AddItem(db_, spread_);
  Save();
  Undo();
  AddItem(db_, spread_);  // the saved step is gone from redo
  EXPECT_TRUE(db_->IsModified());
  Undo();
  EXPECT_TRUE(db_->IsModified()) << "the document is where it was before the save, not at the save";
}

TEST_F(ModifiedFlagTest, AFailedCommandLeavesTheFlagAsItWas) {
  UID item = AddItem(db_, spread_);
  Save();
  InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeleteCmdBoss));
  UIDList items(db_);
  items.Append(item);
  items.Append(UID(9999));  // fails after the first entry was removed
  remove->SetItemList(items);
  EXPECT_NE(CmdUtils::ProcessCommand(remove), kSuccess);
  EXPECT_FALSE(db_->IsModified());
}

TEST_F(ModifiedFlagTest, AnOpenedDocumentIsUnmodifiedUntilItsFirstStepAndAfterUndoingIt) {
  AddItem(db_, spread_);
  Save();
  std::string error;
  IDataBase* opened = session_->OpenDocument(TempPath("saved.linksets"), &error);
  ASSERT_NE(opened, nullptr) << error;
  EXPECT_FALSE(opened->IsModified());
  AddItem(opened, SpreadUID(opened, 0));
  EXPECT_TRUE(opened->IsModified());
  ASSERT_TRUE(session_->Processor().Undo(opened));
  EXPECT_FALSE(opened->IsModified());
}

TEST_F(ModifiedFlagTest, AChangeOutsideEveryStepStaysModifiedUntilSaved) {
  AddItem(db_, spread_);
  db_->PreDirty(kDocumentRootUID);  // no command runs: nothing can undo it
  Undo();
  EXPECT_TRUE(db_->IsModified());
  Save();
  EXPECT_FALSE(db_->IsModified());
  // Clearing the history (as opening does) keeps the flag as it is.
  AddItem(db_, spread_);
  session_->HistoryFor(db_)->Clear();
  EXPECT_TRUE(session_->HistoryFor(db_)->IsModified());
}

}  // namespace
