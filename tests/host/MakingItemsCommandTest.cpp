// What the host's resize, edit-text, duplicate and paste commands do to page
// items, and what the copy commands tell about their copies.
#include <cmath>
#include <limits>

#include "host/data/IPointData.h"
#include "host/data/IRectData.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDListData.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/layout/IPathGeometry.h"
#include "host/layout/ISpread.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/TextModel.h"
#include "tests/support/HostFixture.h"

namespace {

// Runs the resize, edit-text, duplicate, paste and delete commands against a fresh document and
// reads the results back through the items' interfaces. Make builds a command without running it,
// so that a caller can still fill in its data interface; Resize, Duplicate and Paste do that and
// then process it. The readers Bounds, Children, Layer and Text look in db_ unless they are given
// another database, which a test needs once it works on a reopened or a second document.
class MakingItemsCommandTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    NewDocumentOptions options;
    // A second spread gives paste a target other than the source, and a second layer lets a test
    // tell a kept layer from a default one.
    options.spreads = 2;
    options.layers = {"Back", "Front"};
    db_ = NewDocument(options);
  }

  InterfacePtr<ICommand> Make(ClassID cls, const std::vector<UID>& items, IDataBase* db = nullptr) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
    UIDList list(db ? db : db_);
    for (UID uid : items) list.Append(uid);
    command->SetItemList(list);
    return command;
  }
  // Hands back the error code instead of expecting success, because refusals are tested through it
  // too.
  ErrorCode Resize(const std::vector<UID>& items, PMRect to) {
    InterfacePtr<ICommand> command = Make(kResizePageItemsCmdBoss, items);
    InterfacePtr<IRectData> bounds(command, UseDefaultIID());
    bounds->Set(to);
    return CmdUtils::ProcessCommand(command);
  }
  // Returns the processed command, since the copies can only be read from it afterwards: the
  // top-level ones from its item list, the full lists from its data interfaces.
  InterfacePtr<ICommand> Duplicate(const std::vector<UID>& items, PMPoint offset) {
    InterfacePtr<ICommand> command = Make(kDuplicatePageItemsCmdBoss, items);
    InterfacePtr<IPointData> point(command, UseDefaultIID());
    point->Set(offset);
    EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    return command;
  }
  // The item list names the spread to paste onto; what gets pasted comes from the session's
  // clipboard, so a Copy has to come first.
  InterfacePtr<ICommand> Paste(IDataBase* db, UID spread, PMPoint offset = {}) {
    InterfacePtr<ICommand> command = Make(kPastePageItemsCmdBoss, {spread}, db);
    InterfacePtr<IPointData> point(command, UseDefaultIID());
    point->Set(offset);
    EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    return command;
  }
  bool Copy(const std::vector<UID>& items) {
    UIDList list(db_);
    for (UID uid : items) list.Append(uid);
    return session_->Clipboard().Copy(list);
  }
  // A command without the interface and one whose list is missing or empty all give an empty
  // vector, so an empty result does not tell these cases apart.
  static std::vector<UID> Listed(ICommand* command, PMIID iid) {
    InterfacePtr<IUIDListData> data(command, iid);
    return data && data->GetItemList() ? data->GetItemList()->UIDs() : std::vector<UID>();
  }
  PMRect Bounds(UID item, IDataBase* db = nullptr) {
    InterfacePtr<IGeometry> geometry(db ? db : db_, item, UseDefaultIID());
    return geometry->GetBounds();
  }
  std::vector<UID> Children(UID node, IDataBase* db = nullptr) {
    InterfacePtr<IHierarchy> hierarchy(db ? db : db_, node, UseDefaultIID());
    std::vector<UID> children;
    for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) children.push_back(hierarchy->GetChildUID(i));
    return children;
  }
  UID Layer(UID item, IDataBase* db = nullptr) {
    InterfacePtr<IPageItemLayer> layer(db ? db : db_, item, UseDefaultIID());
    return layer->GetLayerUID();
  }
  UID LayerAt(IDataBase* db, int32 index) {
    InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
    return layers->GetNthLayerUID(index);
  }
  // The marker keeps a frame without a text model distinct from one whose story is empty, which
  // gives "".
  std::string Text(UID frame, IDataBase* db = nullptr) {
    InterfacePtr<ITextFrame> text(db ? db : db_, frame, UseDefaultIID());
    return text && text->GetTextModel() ? text->GetTextModel()->UTF8() : "(no story)";
  }
  // Processing leaves the new group in the command's item list, where the members stood before.
  UID Group(const std::vector<UID>& items) {
    InterfacePtr<ICommand> group = Make(kGroupCmdBoss, items);
    EXPECT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
    return group->GetItemList()->At(0);
  }
  UID Spread(int32 index) const { return SpreadUID(db_, index); }

  IDataBase* db_ = nullptr;
};

TEST_F(MakingItemsCommandTest, ResizeMapsTheCombinedBoundsOntoTheNewBounds) {
  UID a = AddItem(db_, Spread(0), PageItemKind::kRectangle, {0, 0, 100, 100});
  UID b = AddItem(db_, Spread(0), PageItemKind::kOval, {100, 100, 200, 300});
  UID line = AddItem(db_, Spread(0), PageItemKind::kLine, {0, 400, 100, 400});

  ASSERT_EQ(Resize({a}, {10, 20, 60, 220}), kSuccess);
  EXPECT_EQ(Bounds(a), (PMRect{10, 20, 60, 220})) << "one item gets exactly the new bounds";

  // a is now 10,20..60,220; b 100,100..200,300: combined 10,20..200,300.
  ASSERT_EQ(Resize({a, b}, {10, 20, 390, 580}), kSuccess);
  // The combined 190 by 280 becomes 380 by 560, a scale of 2 both ways from the corner 10,20. So
  // a's right edge goes from 60 to 10 + 50 * 2 = 110, and b's left edge from 100 to 10 + 90 * 2 =
  // 190.
  EXPECT_EQ(Bounds(a), (PMRect{10, 20, 110, 420}));
  EXPECT_EQ(Bounds(b), (PMRect{190, 180, 390, 580}));
  InterfacePtr<IPathGeometry> path(db_, b, UseDefaultIID());
  for (const PMPoint& p : path->GetPoints()) EXPECT_TRUE(Bounds(b).Contains(p)) << "the path follows";

  // The line's height is 0, so no vertical scale can be had by dividing by it; the command has to
  // accept the flat bounds all the same.
  ASSERT_EQ(Resize({line}, {50, 500, 250, 500}), kSuccess);
  EXPECT_EQ(Bounds(line), (PMRect{50, 500, 250, 500})) << "a horizontal line keeps no height";
  EXPECT_EQ(Resize({line}, {50, 500, 250, 510}), kSuccess) << "and may be given one";
}

TEST_F(MakingItemsCommandTest, ResizeOfAGroupScalesItsMembersAndAListedMemberGoesWithIt) {
  UID a = AddItem(db_, Spread(0), PageItemKind::kRectangle, {0, 0, 100, 100});
  UID b = AddItem(db_, Spread(0), PageItemKind::kRectangle, {100, 0, 200, 100});
  UID group = Group({a, b});
  // The group spans 0,0 to 200,100, so it is scaled by 2 across and by a half down. Scaling a once
  // with the group and once more as a listed item would give it 0,0 to 400,25.
  ASSERT_EQ(Resize({group, a}, {0, 0, 400, 50}), kSuccess);
  EXPECT_EQ(Bounds(a), (PMRect{0, 0, 200, 50}));
  EXPECT_EQ(Bounds(b), (PMRect{200, 0, 400, 50}));
}

TEST_F(MakingItemsCommandTest, ResizeRefusesBoundsThatCannotHoldTheItems) {
  UID a = AddItem(db_, Spread(0), PageItemKind::kRectangle, {0, 0, 100, 100});
  const double inf = std::numeric_limits<double>::infinity();
  // Rectangles are left, top, right, bottom. The last two rows need a check of their own: an
  // infinite right edge still lies right of the left one, and every ordering comparison with NaN
  // is false, so a test for flipped edges alone lets both through.
  const struct {
    const char* name;
    PMRect to;
  } refusals[] = {
      {"flipped left and right", {100, 0, 0, 100}},
      {"flipped top and bottom", {0, 100, 100, 0}},
      {"no width for an item that has one", {50, 0, 50, 100}},
      {"no height for an item that has one", {0, 50, 100, 50}},
      {"infinite", {0, 0, inf, 100}},
      {"not a number", {0, 0, std::nan(""), 100}},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Resize({a}, r.to), kFailure);
    // A refusal must leave the item untouched, which also gives the next row the same starting
    // bounds.
    EXPECT_EQ(Bounds(a), (PMRect{0, 0, 100, 100}));
  }
}

TEST_F(MakingItemsCommandTest, EditTextReplacesTheStoryAndUndoGivesTheOldOneBack) {
  UID frame = AddItem(db_, Spread(0), PageItemKind::kTextFrame, {0, 0, 200, 50});
  InterfacePtr<ICommand> edit = Make(kEditTextCmdBoss, {frame});
  InterfacePtr<IStringData> text(edit, UseDefaultIID());
  // The non-ASCII letters take more than one byte in UTF-8, so the comparison after saving also
  // covers the encoding.
  text->Set(PMString("Grüße, world"));
  ASSERT_EQ(CmdUtils::ProcessCommand(edit), kSuccess);
  EXPECT_EQ(Text(frame), "Grüße, world");
  EXPECT_EQ(session_->HistoryFor(db_)->UndoName()->GetUTF8(), "Edit Text");
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(Text(frame), "");
  // The undo emptied the story, so the edit has to be back before the document is saved.
  ASSERT_TRUE(session_->Processor().Redo(db_));
  IDataBase* reopened = SaveAndReopen(db_);
  EXPECT_EQ(Text(frame, reopened), "Grüße, world");
}

TEST_F(MakingItemsCommandTest, DuplicateCopiesItemsWithWhatLiesBelowThemOnTopOfTheirParent) {
  UID a = AddItem(db_, Spread(0), PageItemKind::kRectangle, {0, 0, 100, 100});
  UID m1 = AddItem(db_, Spread(0), PageItemKind::kOval, {200, 0, 300, 100});
  UID m2 = AddItem(db_, Spread(0), PageItemKind::kTextFrame, {300, 0, 400, 100});
  UID group = Group({m1, m2});
  InterfacePtr<IPageItemLayer> front(db_, a, UseDefaultIID());
  // Set directly, without a command, so it adds no undo step and the single Undo below takes back
  // the duplication alone.
  front->SetLayerUID(LayerAt(db_, 1));

  InterfacePtr<ICommand> duplicate = Duplicate({a, group, m1}, {10, 20});
  const std::vector<UID> copies = duplicate->GetItemList()->UIDs();
  ASSERT_EQ(copies.size(), 2u) << "the listed member goes with its group only";
  // The copies come after both originals, in the order in which those were listed.
  EXPECT_EQ(Children(Spread(0)), (std::vector<UID>{a, group, copies[0], copies[1]}));
  EXPECT_EQ(Bounds(copies[0]), (PMRect{10, 20, 110, 120}));
  EXPECT_EQ(Layer(copies[0]), LayerAt(db_, 1)) << "the copy keeps its original's layer";
  const std::vector<UID> members = Children(copies[1]);
  ASSERT_EQ(members.size(), 2u);
  // The member started at 200,0, so it moved by 10,20 once, although both its group and the member
  // itself were listed.
  EXPECT_EQ(Bounds(members[0]), (PMRect{210, 20, 310, 120}));
  EXPECT_NE(members[0], m1);
  EXPECT_EQ(Children(group), (std::vector<UID>{m1, m2})) << "the originals stay as they were";

  // The two lists run in parallel, entry by entry: top-level items first, then the group's
  // members. The item list holds only the two top-level copies.
  EXPECT_EQ(Listed(duplicate, IID_ICOPIEDORIGINALSDATA), (std::vector<UID>{a, group, m1, m2}));
  EXPECT_EQ(Listed(duplicate, IID_ICOPIESDATA), (std::vector<UID>{copies[0], copies[1], members[0], members[1]}));
  EXPECT_EQ(session_->HistoryFor(db_)->UndoName()->GetUTF8(), "Duplicate");

  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(Children(Spread(0)), (std::vector<UID>{a, group}));
  // Undo must remove the copied members from the database as well, not just unhook their group
  // from the spread.
  EXPECT_FALSE(db_->IsValidUID(members[0]));
}

TEST_F(MakingItemsCommandTest, PasteMakesCopiesOfWhatWasCopiedEvenAfterTheOriginalsWent) {
  UID a = AddItem(db_, Spread(0), PageItemKind::kTextFrame, {10, 10, 110, 60});
  InterfacePtr<ITextFrame>(db_, a, UseDefaultIID())->SetText("before");
  ASSERT_TRUE(Copy({a}));
  // Changing the text and then deleting the frame shows that the clipboard holds the state at the
  // time of copying and does not read the original when pasting.
  InterfacePtr<ITextFrame>(db_, a, UseDefaultIID())->SetText("after");
  InterfacePtr<ICommand> remove = Make(kDeletePageItemCmdBoss, {a});
  ASSERT_EQ(CmdUtils::ProcessCommand(remove), kSuccess);

  InterfacePtr<ICommand> paste = Paste(db_, Spread(1), {5, 0});
  ASSERT_EQ(paste->GetItemList()->Length(), 1);
  const UID copy = paste->GetItemList()->At(0);
  EXPECT_EQ(Text(copy), "before");
  InterfacePtr<ISpread> from(db_, Spread(0), UseDefaultIID());
  InterfacePtr<ISpread> to(db_, Spread(1), UseDefaultIID());
  // Bounds share one coordinate space across spreads, so keeping the place on the spread means
  // adding the difference of the origins, plus the offset of 5. Only x is adjusted, which relies
  // on both spreads having the same y origin.
  const PMReal dx = to->GetOrigin().x - from->GetOrigin().x + 5;
  EXPECT_EQ(Bounds(copy), (PMRect{10 + dx, 10, 110 + dx, 60})) << "the same place on the other spread";
  EXPECT_EQ(Children(Spread(1)), (std::vector<UID>{copy}));
  // The original is still named although it was deleted, because its document is open.
  EXPECT_EQ(Listed(paste, IID_ICOPIEDORIGINALSDATA), (std::vector<UID>{a}));
  EXPECT_EQ(session_->HistoryFor(db_)->UndoName()->GetUTF8(), "Paste");

  InterfacePtr<ICommand> again = Paste(db_, Spread(1));
  EXPECT_NE(again->GetItemList()->At(0), copy) << "each paste makes new copies";
}

TEST_F(MakingItemsCommandTest, PasteIntoAnotherDocumentGoesOnItsActiveLayerAndSurvivesTheSourceClosing) {
  UID a = AddItem(db_, Spread(0), PageItemKind::kRectangle, {0, 0, 100, 100});
  // The source item sits on the second layer, so finding the copy on the first layer of the other
  // document shows that the layer's index is not carried over.
  InterfacePtr<IPageItemLayer>(db_, a, UseDefaultIID())->SetLayerUID(LayerAt(db_, 1));
  ASSERT_TRUE(Copy({a}));
  IDataBase* other = NewDocument();
  // From here on db_ is closed, so the helpers that take a database must be given the other one.
  session_->CloseDocument(db_);
  EXPECT_EQ(session_->Clipboard().Source(), nullptr);

  InterfacePtr<ICommand> paste = Paste(other, SpreadUID(other, 0));
  const UID copy = paste->GetItemList()->At(0);
  EXPECT_EQ(Layer(copy, other), LayerAt(other, 0));
  EXPECT_EQ(Bounds(copy, other), (PMRect{0, 0, 100, 100}));
  // With no source document the originals list is empty while the copies list is filled, so the
  // two can be paired only after checking that both are there.
  EXPECT_TRUE(Listed(paste, IID_ICOPIEDORIGINALSDATA).empty()) << "the originals' document is gone";
  EXPECT_EQ(Listed(paste, IID_ICOPIESDATA), (std::vector<UID>{copy}));
  IDataBase* reopened = SaveAndReopen(other);
  EXPECT_EQ(Bounds(copy, reopened), (PMRect{0, 0, 100, 100}));
}

TEST_F(MakingItemsCommandTest, CopyRefusesWhatIsNotAPageItemAndKeepsTheClipboard) {
  UID a = AddItem(db_, Spread(0));
  EXPECT_FALSE(Copy({}));
  EXPECT_TRUE(session_->Clipboard().IsEmpty());
  // Built with Make because the Paste helper expects success.
  InterfacePtr<ICommand> paste = Make(kPastePageItemsCmdBoss, {Spread(0)});
  EXPECT_EQ(CmdUtils::ProcessCommand(paste), kFailure) << "nothing to paste";
  ASSERT_TRUE(Copy({a}));
  // One unsuitable entry, or a repeated one, refuses the whole list even though a alone could be
  // copied.
  EXPECT_FALSE(Copy({a, Spread(0)}));
  EXPECT_FALSE(Copy({a, a}));
  ASSERT_EQ(session_->Clipboard().Trees().size(), 1u);
  EXPECT_EQ(session_->Clipboard().Trees()[0].original, a);
}

TEST_F(MakingItemsCommandTest, DuplicateSpreadTellsEveryItemItCopied) {
  UID a = AddItem(db_, Spread(0));
  UID m1 = AddItem(db_, Spread(0));
  UID m2 = AddItem(db_, Spread(0));
  UID group = Group({m1, m2});
  InterfacePtr<ICommand> duplicate = Make(kDuplicateSpreadCmdBoss, {Spread(0)});
  ASSERT_EQ(CmdUtils::ProcessCommand(duplicate), kSuccess);
  // The spread itself is not listed, only the items on it, again with the top-level ones before
  // the group's members.
  EXPECT_EQ(Listed(duplicate, IID_ICOPIEDORIGINALSDATA), (std::vector<UID>{a, group, m1, m2}));
  const std::vector<UID> copies = Listed(duplicate, IID_ICOPIESDATA);
  ASSERT_EQ(copies.size(), 4u);
  // After processing, the item list holds the new spread in place of the source, and the first two
  // copies are its direct children.
  EXPECT_EQ(Children(duplicate->GetItemList()->At(0)), (std::vector<UID>{copies[0], copies[1]}));
}

}  // namespace
