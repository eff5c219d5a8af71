// Commands, rollback, sequences, undo and redo, on the host's own commands.
#include "host/command/CommandProcessor.h"
#include "host/command/ErrorUtils.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "tests/support/HostFixture.h"

namespace {

// Runs commands on a fresh document and compares its content bytes, its hierarchy and its undo
// history before and after. SetUp makes the document and finds its first spread, which the tests
// use as the parent of new items. A success at the outermost level should add one undo step, while
// a failure should restore the earlier bytes and add none. The global error code is shared by the
// whole process, so tests that set it put it back to success.
class CommandUndoTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    db_ = NewDocument();
    spread_ = SpreadUID(db_, 0);
  }
  UndoHistory& History() { return *session_->HistoryFor(db_); }
  int32 ChildCount(UID node) {
    InterfacePtr<IHierarchy> hierarchy(db_, node, UseDefaultIID());
    return hierarchy->GetChildCount();
  }

  IDataBase* db_ = nullptr;
  UID spread_;
};

TEST_F(CommandUndoTest, NewDocumentIsUnmodifiedWithEmptyHistory) {
  EXPECT_FALSE(db_->IsModified());
  EXPECT_FALSE(History().CanUndo());
  EXPECT_EQ(db_->GetClass(kDocumentRootUID), kDocBoss);
}

TEST_F(CommandUndoTest, UndoAndRedoRestoreExactStates) {
  // Whole encoded states are compared, so a leftover outside the hierarchy would show up as well.
  std::vector<uchar> before = Content(db_);
  UID item = AddItem(db_, spread_);
  std::vector<uchar> after = Content(db_);
  EXPECT_TRUE(db_->IsValidUID(item));
  EXPECT_TRUE(db_->IsModified());
  ASSERT_TRUE(History().CanUndo());
  EXPECT_EQ(History().UndoName()->GetUTF8(), "New Page Item");

  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_FALSE(db_->IsValidUID(item));
  EXPECT_EQ(Content(db_), before);
  ASSERT_TRUE(session_->Processor().Redo(db_));
  EXPECT_EQ(Content(db_), after);
  // The single undone step has been redone, so nothing is left to redo.
  EXPECT_FALSE(session_->Processor().Redo(db_));
}

TEST_F(CommandUndoTest, FailedCommandLeavesNoTrace) {
  // The item must exist, so that the delete command has done real work by the time it fails.
  UID item = AddItem(db_, spread_);
  std::vector<uchar> before = Content(db_);
  int32 steps = History().UndoCount();

  // The delete command removes the first entry, then fails on the second.
  InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeleteCmdBoss));
  UIDList items(db_);
  items.Append(item);
  // No object has this UID, which makes the second entry fail.
  items.Append(UID(9999));
  remove->SetItemList(items);
  EXPECT_EQ(CmdUtils::ProcessCommand(remove), kFailure);

  EXPECT_TRUE(db_->IsValidUID(item));
  EXPECT_EQ(Content(db_), before);
  // The count stays at the one step made by AddItem; the failed delete adds none.
  EXPECT_EQ(History().UndoCount(), steps);
}

TEST_F(CommandUndoTest, NestedFailureDoesNotFailTheCaller) {
  // Starts from a known code, so that the check after the inner command shows that its failure did
  // not leak out.
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  UID kept;
  ErrorCode result = RunAsCommand("Outer", [&] {
    kept = AddItem(db_, spread_);
    ErrorCode nested = RunAsCommand("Inner", [&] {
      AddItem(db_, spread_);
      return kFailure;
    });
    EXPECT_EQ(nested, kFailure);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    return kSuccess;
  });
  EXPECT_EQ(result, kSuccess);
  // Two items were added, but the inner one was rolled back with its command, so 1 remains.
  EXPECT_EQ(ChildCount(spread_), 1);
  EXPECT_TRUE(db_->IsValidUID(kept));
  // Nested commands make no steps of their own.
  EXPECT_EQ(History().UndoCount(), 1);
  EXPECT_EQ(History().UndoName()->GetUTF8(), "Outer");
}

TEST_F(CommandUndoTest, FailingOuterCommandRollsBackItsNestedCommands) {
  std::vector<uchar> before = Content(db_);
  // Both nested commands succeed on their own; the outer result alone decides that their items go.
  EXPECT_EQ(RunAsCommand("Outer",
                         [&] {
                           AddItem(db_, spread_);
                           AddItem(db_, spread_);
                           return kFailure;
                         }),
            kFailure);
  EXPECT_EQ(Content(db_), before);
  EXPECT_FALSE(History().CanUndo());
}

TEST_F(CommandUndoTest, SequenceIsOneNamedStep) {
  std::vector<uchar> before = Content(db_);
  {
    // The block matters: the sequence ends in the destructor of its context, so the checks must
    // come after the closing brace. The name is declared first and therefore outlives the sequence
    // that points to it.
    PMString name("Two Items");
    CmdUtils::SequenceContext sequence(&name);
    AddItem(db_, spread_);
    AddItem(db_, spread_);
  }
  EXPECT_EQ(ChildCount(spread_), 2);
  ASSERT_EQ(History().UndoCount(), 1);
  EXPECT_EQ(History().UndoName()->GetUTF8(), "Two Items");
  session_->Processor().Undo(db_);
  // One undo takes back both items, as they share the step.
  EXPECT_EQ(Content(db_), before);
}

TEST_F(CommandUndoTest, SequenceEndingWithAnErrorIsRolledBack) {
  std::vector<uchar> before = Content(db_);
  ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
  AddItem(db_, spread_);
  // The sequence has no return value of its own to fail with; the global code at its end decides.
  ErrorUtils::PMSetGlobalErrorCode(kFailure);
  EXPECT_EQ(CmdUtils::EndCommandSequence(sequence), kFailure);
  EXPECT_EQ(Content(db_), before);
  EXPECT_FALSE(History().CanUndo());
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

TEST_F(CommandUndoTest, SequenceIsNotFailedByAnEarlierErrorCode) {
  // An earlier failure left the code set; the next sequence's work stands.
  ErrorUtils::PMSetGlobalErrorCode(kFailure);
  UID item;
  {
    // The failure code set above is still pending here; the sequence must tell it from an error
    // raised inside the sequence.
    CmdUtils::SequenceContext sequence;
    item = AddItem(db_, spread_);
  }
  EXPECT_TRUE(db_->IsValidUID(item));
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);  // as it was before
  // A failing sequence leaves its own code.
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  {
    CmdUtils::SequenceContext sequence;
    AddItem(db_, spread_);
    // Set while the sequence is open, so this failure counts as its own and remains set after the
    // block.
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
  }
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

TEST_F(CommandUndoTest, AutoUndoCommandJoinsThePreviousStep) {
  UID item = AddItem(db_, spread_);
  InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeleteCmdBoss));
  // A delete with the default undoability would add a second step; this one is merged into the
  // step that made the item.
  remove->SetUndoability(ICommand::kAutoUndo);
  remove->SetItemList(UIDList(UIDRef(db_, item)));
  ASSERT_EQ(CmdUtils::ProcessCommand(remove), kSuccess);
  EXPECT_EQ(History().UndoCount(), 1);
  // Undoing the joined step takes back both the creation and the deletion.
  session_->Processor().Undo(db_);
  EXPECT_EQ(ChildCount(spread_), 0);
  session_->Processor().Redo(db_);
  // The count is 0 after undo because the item was never made, and 0 after redo because it was
  // made and deleted again.
  EXPECT_EQ(ChildCount(spread_), 0);
  EXPECT_FALSE(db_->IsValidUID(item));
}

TEST_F(CommandUndoTest, DeleteTakesItemsOutOfTheHierarchy) {
  UID a = AddItem(db_, spread_);
  UID b = AddItem(db_, spread_);
  InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeleteCmdBoss));
  remove->SetItemList(UIDList(UIDRef(db_, a)));
  ASSERT_EQ(CmdUtils::ProcessCommand(remove), kSuccess);
  InterfacePtr<IHierarchy> hierarchy(db_, spread_, UseDefaultIID());
  ASSERT_EQ(hierarchy->GetChildCount(), 1);
  // The first child was deleted, so the second moves from index 1 to index 0.
  EXPECT_EQ(hierarchy->GetChildUID(0), b);
  InterfacePtr<IHierarchy> itemNode(db_, b, UseDefaultIID());
  EXPECT_EQ(itemNode->GetSpreadUID(), spread_);
}

TEST_F(CommandUndoTest, UIDsAreNotReusedAfterUndo) {
  UID first = AddItem(db_, spread_);
  session_->Processor().Undo(db_);
  UID second = AddItem(db_, spread_);
  // Undo removes the object but does not hand its UID out again, so an old reference can't come to
  // mean a different item.
  EXPECT_NE(first, second);
}

}  // namespace
