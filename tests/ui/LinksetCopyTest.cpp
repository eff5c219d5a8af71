// Copies keep their linksets: the host's Duplicate, Paste and Duplicate
// Spread, followed by the document observer, copy every linkset whose page
// items were all copied, nested the same way, in the host command's undo step.
#include "host/data/IUIDData.h"
#include "host/layout/ISpreadList.h"
#include "tests/ui/DocumentTrackingFixture.h"

namespace {

class LinksetCopyTest : public DocumentTrackingFixture {
 protected:
  // Answers the copies, which the command leaves in its item list in place of the originals. The
  // tests rely on their order: copies[i] is the copy of items[i].
  UIDs Duplicate(const UIDs& items, PMPoint offset = {10, 10}) {
    UIDs copies;
    EXPECT_EQ(RunHost(
                  kDuplicatePageItemsCmdBoss, items,
                  [&](ICommand* command) { InterfacePtr<IPointData>(command, UseDefaultIID())->Set(offset); }, &copies),
              kSuccess);
    return copies;
  }
  void Copy(const UIDs& items) { ASSERT_TRUE(session_->Clipboard().Copy(List(items))); }
  // The command's item list has two roles: going in it names the spread to paste onto, and
  // afterwards it holds the pasted items. What to paste comes from the clipboard, so Copy has to
  // run first.
  UIDs Paste(UID spread, IDataBase* db = nullptr) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kPastePageItemsCmdBoss));
    command->SetItemList(UIDList(UIDRef(db ? db : db_, spread)));
    EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    return command->GetItemList()->UIDs();
  }
  // The linksets of the document list after the first `before` ones.
  UIDs NewLinksets(std::size_t before) const {
    // New linksets are expected at the end of the document list. The std::min keeps the start
    // within a list shorter than `before`, which then gives an empty result.
    UIDs all = DocumentList();
    return UIDs(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end());
  }
  int32 UndoCount() { return session_->HistoryFor(db_)->UndoCount(); }
  // Runs the fixture's own checks and then the full-extent check, reporting each broken rule as a
  // failure of its own.
  void ExpectSound() {
    ExpectInvariants();
    for (const std::string& broken : LinksetsInvariants::Check(db_, LinksetsInvariants::Extent::kFull))
      ADD_FAILURE() << broken;
  }
};

TEST_F(LinksetCopyTest, DuplicatingAWholeLinksetCopiesItInTheSameUndoStep) {
  UID a = Item(s1_), b = Item(s1_), free = Item(s1_);
  UID linkset = Create({a, b}, s1_);
  const int32 steps = UndoCount();
  const std::vector<uchar> before = Content(db_);

  // The free item goes first, so the linkset's copies sit at 1 and 2 and a mix-up of positions
  // would show.
  UIDs copies = Duplicate({free, a, b});
  ASSERT_EQ(copies.size(), 3u);
  UIDs made = NewLinksets(1);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(NameOf(made[0]), "Linkset 1 copy");
  EXPECT_EQ(Members(made[0]), (UIDs{copies[1], copies[2]}));
  EXPECT_EQ(SpreadOf(made[0]), s1_);
  EXPECT_EQ(Members(s1_), (UIDs{linkset, made[0]}));
  EXPECT_EQ(Members(linkset), (UIDs{a, b})) << "the original stays as it was";
  EXPECT_EQ(Manager()->GetParentLinkset(copies[0]), kInvalidUID);
  // Only one step is added although both items and a linkset were made, so the linkset's copy
  // belongs to the host command's step.
  EXPECT_EQ(UndoCount(), steps + 1);
  EXPECT_EQ(session_->HistoryFor(db_)->UndoName()->GetUTF8(), "Duplicate");
  ExpectSound();

  const std::vector<uchar> after = Content(db_);
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(Content(db_), before) << "one undo takes the copies and their linkset away";
  ASSERT_TRUE(session_->Processor().Redo(db_));
  EXPECT_EQ(Content(db_), after);

  UIDs again = Duplicate({a, b});
  // The redo has brought the first copy back, so two linksets precede this one, and the name
  // "Linkset 1 copy" is taken.
  EXPECT_EQ(NameOf(NewLinksets(2).at(0)), "Linkset 1 copy 2");
  ExpectSound();
}

// With b left out the linkset isn't whole, so the document list keeps its single entry and the
// copy of a has no parent.
TEST_F(LinksetCopyTest, CopiesOfPartOfALinksetAreFreeItems) {
  UID a = Item(s1_), b = Item(s1_);
  Create({a, b}, s1_);
  UIDs copies = Duplicate({a});
  EXPECT_EQ(DocumentList().size(), 1u);
  EXPECT_EQ(Manager()->GetParentLinkset(copies[0]), kInvalidUID);
  ExpectSound();
}

TEST_F(LinksetCopyTest, NestedLinksetsAreCopiedNestedTheSameWay) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_), d = Item(s1_);
  UID inner = Create({a, b}, s1_);
  UID empty = Create({}, s1_);
  UID outer = Create({c, inner, d}, s1_);
  // The empty linkset is linked in after the outer one was made, so it comes last among the
  // members. It has no page items of its own, so only its place in the outer linkset can get it
  // copied.
  ASSERT_EQ(Link({empty}, outer), kSuccess);
  ASSERT_EQ(Members(outer), (UIDs{c, inner, d, empty}));

  UIDs copies = Duplicate({a, b, c, d});
  UIDs made = NewLinksets(3);
  ASSERT_EQ(made.size(), 3u);
  // The outer copy comes first in the document list, ahead of the copies nested in it, although
  // the original outer linkset was created last.
  const UID outerCopy = made[0];
  EXPECT_EQ(NameOf(outerCopy), NameOf(outer) + " copy");
  ASSERT_EQ(Members(outerCopy).size(), 4u);
  const UID innerCopy = Members(outerCopy)[1];
  const UID emptyCopy = Members(outerCopy)[3];
  // The copies are in the order a, b, c, d, so c and d are found at 2 and 3. The copied linksets
  // keep the places 1 and 3 their originals have.
  EXPECT_EQ(Members(outerCopy), (UIDs{copies[2], innerCopy, copies[3], emptyCopy}));
  EXPECT_EQ(Members(innerCopy), (UIDs{copies[0], copies[1]}));
  EXPECT_EQ(NameOf(innerCopy), NameOf(inner) + " copy");
  EXPECT_TRUE(Members(emptyCopy).empty()) << "an empty linkset inside a copied one is copied too";
  EXPECT_EQ(SpreadOf(innerCopy), s1_);
  // The spread lists only top-level linksets, so three new linksets add a single entry here.
  EXPECT_EQ(Members(s1_), (UIDs{outer, outerCopy}));
  ExpectSound();

  // Only the inner linkset whole: its copy is top-level.
  UIDs partial = Duplicate({a, b, c});
  // Three originals and three copies are already listed, so the new one starts at index 6. Item d
  // was not copied, which leaves the outer linkset incomplete and the copy of c free.
  UIDs made2 = NewLinksets(6);
  ASSERT_EQ(made2.size(), 1u);
  EXPECT_EQ(NameOf(made2[0]), NameOf(inner) + " copy 2");
  EXPECT_EQ(Members(made2[0]), (UIDs{partial[0], partial[1]}));
  EXPECT_EQ(Manager()->GetParentLinkset(made2[0]), kInvalidUID);
  EXPECT_EQ(Manager()->GetParentLinkset(partial[2]), kInvalidUID);
  ExpectSound();
}

TEST_F(LinksetCopyTest, PasteRecordsTheCopiesOnTheSpreadTheyArePastedOnto) {
  UID a = Item(s1_), b = Item(s1_);
  UID linkset = Create({a, b}, s1_);
  Copy({a, b});
  UIDs copies = Paste(s2_);
  UIDs made = NewLinksets(1);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(SpreadOf(made[0]), s2_);
  // The second spread held no linksets before, so the pasted one is its only entry, while the
  // originals stay on the first.
  EXPECT_EQ(Members(s2_), (UIDs{made[0]}));
  EXPECT_EQ(Members(made[0]), copies);
  EXPECT_EQ(NameOf(made[0]), NameOf(linkset) + " copy");
  EXPECT_EQ(session_->HistoryFor(db_)->UndoName()->GetUTF8(), "Paste");
  ExpectSound();
}

// The clipboard keeps the items as they were copied: a host group with its
// members. While the group is its linkset's member, the copy of the group is
// the copy's member; once the group is ungrouped, its members are the
// linkset's, and their copies, inside the group's copy, stay free items (a
// linkset's page item never lies inside a host group).
TEST_F(LinksetCopyTest, CopiesPastedInsideAGroupTheOriginalsHaveLeftAreFreeItems) {
  UID a = Item(s1_), b = Item(s1_);
  const UID group = HostGroup({a, b});
  ASSERT_NE(group, kInvalidUID);
  const UID linkset = Create({group}, s1_);
  Copy({group});

  const UIDs whole = Paste(s2_);
  const UIDs made = NewLinksets(1);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(Members(made[0]), (UIDs{whole.at(0)}));
  ExpectSound();

  // Ungrouping puts a and b in the group's place in the linkset, but the clipboard still holds the
  // group, so the next paste brings a group again.
  ASSERT_EQ(HostUngroup({group}), kSuccess);
  ASSERT_EQ(Members(linkset), (UIDs{a, b}));
  const UIDs copies = Paste(s2_);
  ASSERT_FALSE(copies.empty());
  // The original and the linkset from the first paste make two; the second paste must add none.
  EXPECT_EQ(NewLinksets(2).size(), 0u);
  // The paste answers the group's copy, so the copies of a and b have to be fetched as its
  // children.
  const UIDs inside = Children(copies[0]);
  ASSERT_EQ(inside.size(), 2u);
  for (UID copy : inside) EXPECT_EQ(Manager()->GetParentLinkset(copy), kInvalidUID);
  EXPECT_EQ(Members(linkset), (UIDs{a, b})) << "the originals stay as they were";
  ExpectSound();
}

TEST_F(LinksetCopyTest, PasteIntoAnotherDocumentNamesTheCopyThere) {
  UID a = Item(s1_), b = Item(s1_);
  Create({a, b}, s1_);
  Copy({a, b});
  IDataBase* other = NewDocument();
  InterfacePtr<ISpreadList> spreads(other, kDocumentRootUID, IID_ISPREADLIST);
  UIDs copies = Paste(spreads->GetNthSpreadUID(0), other);
  // The fixture's name and member helpers read db_, which is still the source document, so the
  // other document is read through its own manager.
  InterfacePtr<ILinksetsManager> manager(other, kDocumentRootUID, UseDefaultIID());
  const UID copy = manager->GetParentLinkset(copies[0]);
  ASSERT_NE(copy, kInvalidUID);
  InterfacePtr<IStringData> name(other, copy, UseDefaultIID());
  // The name is built from the source linkset's name, even though the target has no "Linkset 1"
  // for it to clash with.
  EXPECT_EQ(name->GetString().GetUTF8(), "Linkset 1 copy");
  EXPECT_EQ(manager->GetParentLinkset(copies[1]), copy);
  for (const std::string& broken : LinksetsInvariants::Check(other, LinksetsInvariants::Extent::kFull))
    ADD_FAILURE() << broken;
}

TEST_F(LinksetCopyTest, DuplicateSpreadCopiesTheSpreadsLinksets) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_);
  UID inner = Create({a}, s1_);
  UID outer = Create({inner, b}, s1_);
  Create({c}, s1_);
  UIDs after;
  ASSERT_EQ(RunHost(kDuplicateSpreadCmdBoss, {s1_}, {}, &after), kSuccess);
  // After the command the item list holds the new spread in place of the one duplicated.
  const UID copySpread = after.at(0);
  UIDs top = Members(copySpread);
  // Three linksets are copied, but the inner one is nested in the outer copy, which leaves two at
  // the top.
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(NameOf(top[0]), NameOf(outer) + " copy");
  EXPECT_EQ(NameOf(Members(top[0]).at(0)), NameOf(inner) + " copy");
  EXPECT_EQ(SpreadOf(Members(top[0]).at(0)), copySpread);
  EXPECT_EQ(Members(s1_).size(), 2u);
  ExpectSound();
  ASSERT_TRUE(session_->Processor().Undo(db_));
  // The undo takes the three copies away and leaves inner, outer and the linkset of c.
  EXPECT_EQ(DocumentList().size(), 3u);
  ExpectSound();
}

TEST_F(LinksetCopyTest, DuplicatingAMasterSpreadCopiesItsLinksetsOntoTheCopy) {
  const UID master = MasterSpreadUID(db_, 0);
  UID a = Item(master), b = Item(master);
  UID linkset = Create({a, b}, master);
  UIDs after;
  ASSERT_EQ(RunHost(kDuplicateSpreadCmdBoss, {master}, {}, &after), kSuccess);
  const UIDs top = Members(after.at(0));
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(NameOf(top[0]), NameOf(linkset) + " copy");
  EXPECT_EQ(SpreadOf(top[0]), after[0]);
  // Both items of the master are linked, so the copied linkset's members must be exactly the new
  // spread's children, in the same order.
  EXPECT_EQ(Children(after[0]), Members(top[0]));
  ExpectSound();
}

TEST_F(LinksetCopyTest, CopiesSurviveSavingAndOpeningWithNothingToMend) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_);
  UID inner = Create({a, b}, s1_);
  Create({inner, c}, s1_);
  Duplicate({a, b, c});
  Copy({a, b});
  Paste(s3_);
  // Serves as the yardstick for the reopened document: if opening mended anything, the two
  // contents would differ.
  const std::unique_ptr<IDataBase> stored = SaveAndReadBack(db_);
  std::vector<uchar> storedContent = Content(stored.get());
  IDataBase* reopened = SaveAndReopen(db_);
  EXPECT_FALSE(reopened->IsModified()) << "the repair on opening found nothing to mend";
  EXPECT_EQ(Content(reopened), storedContent);
  // The list and soundness checks below read db_, so it has to name the reopened document.
  db_ = reopened;
  // Five linksets are two originals, two copies from Duplicate and one from Paste, which took only
  // a and b and so only the inner linkset whole.
  EXPECT_EQ(DocumentList().size(), 5u);
  ExpectSound();
}

}  // namespace
