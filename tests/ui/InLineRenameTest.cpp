// Renaming a linkset in place in the Linksets tree: when an edit may start,
// what a committed edit does, and the refusal of a name in use.
#include "host/widgets/IInLineEditEditingAttributes.h"
#include "host/widgets/ITextControlData.h"
#include "host/widgets/InLineEdit.h"
#include "host/widgets/WidgetEvents.h"
#include "tests/ui/ActionFixture.h"

namespace {

// Each test starts with two linksets on the first spread, each holding one new rectangle. Their
// default names, "Linkset 1" for a_ and "Linkset 2" for b_, come from the order of creation, and
// the tests compare against them literally, so a linkset created earlier in SetUp would break
// them.
class InLineRenameTest : public ActionFixture {
 protected:
  void SetUp() override {
    ActionFixture::SetUp();
    a_ = Create({Rect(s1_)}, s1_);
    b_ = Create({Rect(s1_)}, s1_);
    item_ = Members(a_)[0];
    ExpandAll();
  }
  IControlView* NameWidget(UID uid) {
    // A row may have no widget yet, so the tree is expanded and the row is asked for again. The
    // result is null if there is still no row.
    if (!Rows()->GetNodeWidget(N(uid))) ExpandAll();
    InterfacePtr<IPanelControlData> row(Rows()->GetNodeWidget(N(uid)), UseDefaultIID());
    return row ? row->FindWidget(kLinksetsUINodeNameWidgetID) : nullptr;
  }
  std::string ShownName(UID uid) {
    InterfacePtr<ITextControlData> text(NameWidget(uid), UseDefaultIID());
    return text ? text->GetString().GetUTF8() : "<none>";
  }
  // Selects the node with a click, then edits its name.
  bool Rename(UID linkset, const std::string& text) {
    // The click comes first because an edit may start only on a selected linkset. The result tells
    // whether the edit ran, not whether the name was taken: a refused name returns true as well.
    WidgetEvents::Send(Rows()->GetNodeWidget(N(linkset)), MouseEvent(MouseEvent::kLButtonDn, {}));
    return InLineEdit::EditAndCommit(NameWidget(linkset), PMString(text.c_str()));
  }
  const std::vector<AlertRecord>& Alerts() const { return session_->Alerts().Log(); }

  UID a_, b_, item_;
};

TEST_F(InLineRenameTest, OnlyASelectedLinksetNameMayBeEdited) {
  InterfacePtr<IInLineEditEditingAttributes> attributes(NameWidget(a_), UseDefaultIID());
  ASSERT_TRUE(attributes);
  EXPECT_TRUE(attributes->IsNameEditable());
  EXPECT_FALSE(attributes->MayStartEditing()) << "not selected";
  EXPECT_TRUE(attributes->FitsEditBoxToText());
  EXPECT_FALSE(InLineEdit::MayStartEditing(NameWidget(a_)));
  SelectNodes({a_});
  EXPECT_TRUE(attributes->MayStartEditing());
  EXPECT_TRUE(InLineEdit::MayStartEditing(NameWidget(a_)));
  SelectNodes({b_});
  EXPECT_FALSE(InLineEdit::MayStartEditing(NameWidget(a_)));
  for (UID other : {s1_, item_}) {
    SelectNodes({other});
    EXPECT_FALSE(InLineEdit::MayStartEditing(NameWidget(other))) << "spread and item names are not editable";
  }
}

TEST_F(InLineRenameTest, ARenameIsOneUndoStep) {
  // Creating the linksets in SetUp may have left undo steps, so the test compares with this count
  // rather than with zero.
  int32 steps = UndoCount();
  EXPECT_TRUE(Rename(a_, "Headline"));
  EXPECT_EQ(NameOf(a_), "Headline");
  EXPECT_EQ(ShownName(a_), "Headline");
  EXPECT_EQ(UndoCount(), steps + 1);
  EXPECT_EQ(UndoName(), "Rename Linkset");
  EXPECT_TRUE(Alerts().empty());
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(NameOf(a_), "Linkset 1");
  EXPECT_EQ(ShownName(a_), "Linkset 1");
}

TEST_F(InLineRenameTest, ANameInUseIsRefusedAndTheOldNameComesBack) {
  int32 steps = UndoCount();
  EXPECT_TRUE(Rename(a_, "Linkset 2"));
  // The refusal shows in the alert, the unchanged names and the unchanged undo count, not in the
  // result of Rename.
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].kind, "warning");
  EXPECT_EQ(Alerts()[0].text, "This linkset name is already in use. Please choose another.");
  EXPECT_EQ(NameOf(a_), "Linkset 1");
  EXPECT_EQ(NameOf(b_), "Linkset 2");
  EXPECT_EQ(ShownName(a_), "Linkset 1") << "the edit text shows the old name again";
  EXPECT_EQ(UndoCount(), steps);
}

TEST_F(InLineRenameTest, UnchangedAndEmptyNames) {
  int32 steps = UndoCount();
  EXPECT_TRUE(Rename(a_, "Linkset 1"));
  EXPECT_EQ(UndoCount(), steps) << "the same name runs no command";
  EXPECT_TRUE(Alerts().empty());
  // An empty name is a name like any other: a_ may take it while no linkset has it, and b_ is then
  // refused it as a duplicate.
  EXPECT_TRUE(Rename(a_, ""));
  EXPECT_EQ(NameOf(a_), "");
  EXPECT_TRUE(Alerts().empty());
  EXPECT_TRUE(Rename(b_, ""));
  EXPECT_EQ(Alerts().size(), 1u) << "a second empty name is in use";
  EXPECT_EQ(NameOf(b_), "Linkset 2");
}

TEST_F(InLineRenameTest, AnEditThatMayNotStartChangesNothing) {
  SelectNodes({});
  // EditAndCommit is called directly because the click in Rename would select the node and so let
  // the edit start.
  EXPECT_FALSE(InLineEdit::EditAndCommit(NameWidget(a_), PMString("Other")));
  EXPECT_EQ(NameOf(a_), "Linkset 1");
}

}  // namespace
