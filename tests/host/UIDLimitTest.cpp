// A document's UIDs run out: the last UID is handed out, and after it every
// command that would make an object fails with a message and changes nothing,
// while the document still saves and opens.
#include <fstream>
#include <functional>

#include "host/db/DocumentFile.h"
#include "host/layout/INewPageItemData.h"
#include "tests/support/HostFixture.h"

namespace {

// The fixture does not add objects until the UIDs run out. It makes a small document, writes it to
// a file with the next UID changed, and opens that file as db_. The UIDs in a_ and b_ come from
// the first document and are used to name the same items in the opened one.
class UIDLimitTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    IDataBase* made = NewDocument({.spreads = 2});
    // Both items are made before the counter is moved, because afterwards a single UID is left.
    // They are on the same spread, where the group case uses them together.
    a_ = AddItem(made, SpreadUID(made, 0));
    b_ = AddItem(made, SpreadUID(made, 0), PageItemKind::kOval, {200, 10, 300, 110});
    db_ = OpenWithNextUID(made, kLastUID);
  }

  // `db` as a file whose next UID is `next`, opened.
  IDataBase* OpenWithNextUID(IDataBase* db, UID next) {
    std::vector<uchar> bytes = DocumentFile::Encode(*db);
    // Bytes 12 to 15 of the file hold the next UID, lowest byte first: 0x01020304 would be written
    // as 04 03 02 01.
    for (int i = 0; i < 4; ++i) bytes[12 + i] = static_cast<uchar>(next.Get() >> (8 * i));
    // The stored checksum belongs to the bytes before the edit, so it is redone before the file is
    // written.
    DocumentFile::RepairChecksum(bytes);
    std::string path = TempPath("next-uid.linksets");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is opened as a document below.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::string error;
    IDataBase* opened = session_->OpenDocument(path, &error);
    // A fatal assertion cannot be used in a function that returns a value. A failed open therefore
    // gives null, and each test checks db_ before using it.
    EXPECT_NE(opened, nullptr) << error;
    return opened;
  }

  // The items are taken as UIDs of db_, in the order given. The caller has to hold the returned
  // command, which the tests do with an InterfacePtr.
  ICommand* Make(ClassID cls, std::initializer_list<UID> items) {
    ICommand* command = CmdUtils::CreateCommand(cls);
    UIDList list(db_);
    for (UID uid : items) list.Append(uid);
    command->SetItemList(list);
    return command;
  }

  IDataBase* db_ = nullptr;
  UID a_, b_;
};

TEST_F(UIDLimitTest, TheLastUIDIsGivenOnceAndThenNoneIsLeft) {
  ASSERT_NE(db_, nullptr);
  EXPECT_EQ(AddItem(db_, SpreadUID(db_, 0)), kLastUID);
  EXPECT_EQ(db_->NextUID(), kNoUIDLeft) << "the counter stops instead of wrapping to 0";

  // Saved with no UID left, the document opens again and still makes nothing.
  IDataBase* reopened = SaveAndReopen(db_);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->NextUID(), kNoUIDLeft);
  EXPECT_TRUE(reopened->IsValidUID(kLastUID));
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
  command->SetItemList(UIDList(UIDRef(reopened, kDocumentRootUID)));
  EXPECT_EQ(CmdUtils::ProcessCommand(command), kFailure);
}

TEST_F(UIDLimitTest, MakingAnObjectWithNoUIDLeftFailsAndChangesNothing) {
  ASSERT_NE(db_, nullptr);
  AddItem(db_, SpreadUID(db_, 0));  // takes the last UID
  ASSERT_EQ(db_->NextUID(), kNoUIDLeft);
  struct Case {
    const char* name;
    std::function<ICommand*()> make;
  };
  // The cases hold functions and not commands, so each command is made inside the loop, after the
  // bytes and the step count were taken. Making the command is then covered by the comparison too.
  const Case cases[] = {
      {"new page item",
       [&] {
         ICommand* command = Make(kNewPageItemCmdBoss, {SpreadUID(db_, 0)});
         InterfacePtr<INewPageItemData> item(command, UseDefaultIID());
         item->Set(PageItemSpec{});
         return command;
       }},
      {"new spread", [&] { return Make(kNewSpreadCmdBoss, {kDocumentRootUID}); }},
      {"group", [&] { return Make(kGroupCmdBoss, {a_, b_}); }},
      {"duplicate spread", [&] { return Make(kDuplicateSpreadCmdBoss, {SpreadUID(db_, 0)}); }},
  };
  UndoHistory* history = session_->HistoryFor(db_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The encoded bytes include the next UID, so the comparison would also show a counter moved by
    // a failed command.
    const std::vector<uchar> before = DocumentFile::Encode(*db_);
    const int32 steps = history->UndoCount();
    InterfacePtr<ICommand> command(c.make());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(CmdUtils::ProcessCommand(command), kFailure);
    EXPECT_EQ(session_->Processor().LastFailureMessage(), "the document has no UID left for a new object");
    EXPECT_EQ(DocumentFile::Encode(*db_), before) << "the failed command is rolled back whole";
    EXPECT_EQ(history->UndoCount(), steps);
  }
  // A command that makes nothing still works.
  InterfacePtr<ICommand> remove(Make(kDeletePageItemCmdBoss, {a_}));
  EXPECT_EQ(CmdUtils::ProcessCommand(remove), kSuccess);
  // The failures above left their message behind, and a command that succeeds must clear it.
  EXPECT_EQ(session_->Processor().LastFailureMessage(), "");
}

}  // namespace
