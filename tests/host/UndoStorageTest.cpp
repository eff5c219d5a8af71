// What undo steps keep of the objects they changed: only the implementations
// that changed, large data as differences from the other side, at most the
// history's limit of steps; and undo and redo still put back exactly the
// bytes that were there.
#include "host/command/CommandProcessor.h"
#include "host/layout/IHierarchy.h"
#include "tests/support/HostFixture.h"

namespace {

class UndoStorageTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    db_ = NewDocument();
    spread_ = SpreadUID(db_, 0);
  }
  UndoHistory& History() { return *session_->HistoryFor(db_); }
  const StoredChange* ChangeOf(UID uid) {
    for (const StoredChange& change : History().NextUndo().changes)
      if (change.GetUID() == uid) return &change;
    return nullptr;
  }
  std::size_t BytesOf(UID uid) {
    std::size_t size = 0;
    for (const auto& [id, bytes] : db_->Snapshot(uid).data) size += bytes.size();
    return size;
  }
  // A spread whose list of children is long enough to be kept as differences.
  void FillSpread(int count) {
    RunAsCommand("Fill", [&] {
      for (int i = 0; i < count; ++i) LayoutBuilder::AddPageItem(db_, spread_, {});
      return kSuccess;
    });
  }

  IDataBase* db_ = nullptr;
  UID spread_;
};

TEST_F(UndoStorageTest, AStepKeepsOnlyTheImplementationsThatChanged) {
  const UID item = AddItem(db_, spread_);
  const StoredChange* spread = ChangeOf(spread_);
  ASSERT_NE(spread, nullptr);
  EXPECT_FALSE(spread->IsWhole());
  EXPECT_EQ(spread->Implementations().size(), 1u);  // its list of children
  EXPECT_LT(spread->Implementations().size(), db_->Snapshot(spread_).data.size());
  const StoredChange* made = ChangeOf(item);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsWhole());  // a new object is kept whole
}

TEST_F(UndoStorageTest, LargeListsAreKeptAsDifferencesAndUndoPutsBackTheSameBytes) {
  FillSpread(2000);
  std::vector<std::vector<uchar>> states = {Content(db_)};
  std::vector<UID> items;
  for (int step = 0; step < 6; ++step) {
    const std::size_t held = History().ByteSize();
    items.push_back(AddItem(db_, spread_));
    // The spread's 8,000 bytes of children are not kept at all: the step
    // holds the new item and two differences of a few bytes.
    EXPECT_LT(History().ByteSize() - held, BytesOf(spread_) / 4) << "step " << step;
    states.push_back(Content(db_));
  }
  // A change with no step of its own joins the last one.
  InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeleteCmdBoss));
  remove->SetUndoability(ICommand::kAutoUndo);
  remove->SetItemList(UIDList(UIDRef(db_, items[2])));
  ASSERT_EQ(CmdUtils::ProcessCommand(remove), kSuccess);
  states.back() = Content(db_);

  for (std::size_t step = states.size() - 1; step > 0; --step) {
    ASSERT_TRUE(session_->Processor().Undo(db_)) << step;
    EXPECT_EQ(Content(db_), states[step - 1]) << "undo to " << step - 1;
  }
  for (std::size_t step = 1; step < states.size(); ++step) {
    ASSERT_TRUE(session_->Processor().Redo(db_)) << step;
    EXPECT_EQ(Content(db_), states[step]) << "redo to " << step;
  }
}

TEST_F(UndoStorageTest, UndoRefusesWhenWhatTheStepChangedWasChangedOutsideEveryCommand) {
  FillSpread(400);
  AddItem(db_, spread_);
  // Not through a command: no step records it.
  InterfacePtr<IHierarchy> spread(db_, spread_, UseDefaultIID());
  spread->RemoveChild(spread->GetChildUID(0));
  const std::vector<uchar> changed = Content(db_);
  EXPECT_FALSE(session_->Processor().Undo(db_));
  EXPECT_EQ(Content(db_), changed);
  EXPECT_TRUE(History().CanUndo());
}

TEST_F(UndoStorageTest, HistoryKeepsAtMostItsLimitOfSteps) {
  EXPECT_EQ(session_->UndoLimit(), UndoHistory::kDefaultUndoSteps);
  EXPECT_EQ(History().Limit(), UndoHistory::kDefaultUndoSteps);
  session_->SetUndoLimit(3);
  std::vector<std::vector<uchar>> states = {Content(db_)};
  for (int step = 0; step < 5; ++step) {
    AddItem(db_, spread_);
    states.push_back(Content(db_));
  }
  EXPECT_EQ(History().UndoCount(), 3);
  for (int step = 5; step > 2; --step) {
    ASSERT_TRUE(session_->Processor().Undo(db_));
    EXPECT_EQ(Content(db_), states[static_cast<std::size_t>(step - 1)]);
  }
  EXPECT_FALSE(session_->Processor().Undo(db_));
  EXPECT_EQ(session_->HistoryFor(NewDocument())->Limit(), 3);
}

}  // namespace
