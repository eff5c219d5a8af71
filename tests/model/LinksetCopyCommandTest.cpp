// The model's copy command on its own: given page items and their copies, it
// copies the linksets the originals wholly make up, under its own undo name,
// and refuses lists that do not pair up.
#include "host/data/IUIDListData.h"
#include "model/resources/LinksetsStringKeys.h"
#include "tests/model/LinksetModelFixture.h"

namespace {

// Runs the copy command with nothing but hand-made page items: CopyLinksets puts the copies in the
// command's item list and the originals in its separate UID list, then processes it. The tests
// judge the outcome by the linksets found afterwards, the undo history and the recorded
// broadcasts, or by comparing the document's whole content where nothing may change.
class LinksetCopyCommandTest : public LinksetModelFixture {
 protected:
  ErrorCode CopyLinksets(const UIDs& originals, const UIDs& copies, UIDs* made = nullptr) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kLinksetsCopyGroupCmdBoss));
    InterfacePtr<IUIDListData> originalData(command, IID_IUIDLISTDATA);
    if (!command || !originalData) return kFailure;
    command->SetItemList(List(copies));
    originalData->Set(List(originals));
    ErrorCode result = CmdUtils::ProcessCommand(command);
    // The item list serves both ways: the copies go in, and after processing it holds the linksets
    // that were made. It is read whatever the result, so a caller has to look at the error code as
    // well.
    if (made) *made = command->GetItemList()->UIDs();
    return result;
  }
};

TEST_F(LinksetCopyCommandTest, CopiesTheWholeLinksetsAsOneStepUnderItsOwnName) {
  UID a = Item(s1_), b = Item(s1_), x = Item(s2_), y = Item(s2_);
  UID linkset = Create({a, b}, s1_);
  BroadcastRecorder broadcasts(db_);
  // Taken after Create, as is the recorder above, so that only what the copy command adds is
  // counted.
  const int32 steps = session_->HistoryFor(db_)->UndoCount();
  UIDs made;
  ASSERT_EQ(CopyLinksets({a, b}, {x, y}, &made), kSuccess);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(NameOf(made[0]), "Linkset 1 copy");
  EXPECT_EQ(Members(made[0]), (UIDs{x, y}));
  EXPECT_EQ(SpreadOf(made[0]), s2_) << "recorded on the spread the copies lie on";
  EXPECT_EQ(Members(s2_), (UIDs{made[0]}));
  EXPECT_EQ(DocumentList(), (UIDs{linkset, made[0]}));
  EXPECT_EQ(session_->HistoryFor(db_)->UndoCount(), steps + 1);
  const PMString* name = session_->HistoryFor(db_)->UndoName();
  ASSERT_TRUE(name);
  EXPECT_EQ(name->GetUTF8(), kLinksetsCopyGroupCmdNameKey);
  EXPECT_EQ(name->Translated().GetUTF8(), "Copy Linksets");
  // One broadcast is expected, and it carries the new linksets, not the copied page items x and y.
  EXPECT_EQ(broadcasts.Take(),
            (std::vector<Broadcast>{{kLinksetsCopyGroupCmdBoss.Get(), IID_ILINKSETSGROUPLISTDATA.Get(), made}}));
  ExpectInvariants();
}

TEST_F(LinksetCopyCommandTest, ListsThatDoNotPairUpAreRefusedAndNothingChanges) {
  UID a = Item(s1_), b = Item(s1_), x = Item(s1_);
  Create({a, b}, s1_);
  const std::vector<uchar> before = Content(db_);
  EXPECT_EQ(CopyLinksets({a, b}, {x}), kFailure);
  EXPECT_EQ(Content(db_), before);
  UIDs made;
  EXPECT_EQ(CopyLinksets({}, {}, &made), kSuccess) << "nothing copied, nothing to do";
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(Content(db_), before);
}

}  // namespace
