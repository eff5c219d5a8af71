// What the host's layout commands do to the hierarchy, the spreads and the
// positions of page items.
#include <algorithm>
#include <map>

#include "host/data/IIntData.h"
#include "host/data/IPointData.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/data/IUIDListData.h"
#include "host/data/IUIDRefData.h"
#include "host/drawing/SpreadDrawing.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/layout/IMasterSpreadName.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayerContents.h"
#include "tests/support/CommandRecorder.h"
#include "tests/support/HostFixture.h"

namespace {

class LayoutCommandTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    NewDocumentOptions options;
    options.spreads = 3;
    options.layers = {"Back", "Front"};
    db_ = NewDocument(options);
  }

  InterfacePtr<ICommand> Make(ClassID cls, const std::vector<UID>& items) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
    UIDList list(db_);
    for (UID uid : items) list.Append(uid);
    command->SetItemList(list);
    return command;
  }
  std::vector<UID> Children(UID node) {
    InterfacePtr<IHierarchy> hierarchy(db_, node, UseDefaultIID());
    std::vector<UID> children;
    for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) children.push_back(hierarchy->GetChildUID(i));
    return children;
  }
  UID Parent(UID item) {
    InterfacePtr<IHierarchy> hierarchy(db_, item, UseDefaultIID());
    return hierarchy->GetParentUID();
  }
  PMRect Bounds(UID item) {
    InterfacePtr<IGeometry> geometry(db_, item, UseDefaultIID());
    return geometry->GetBounds();
  }
  UID Layer(UID item) {
    InterfacePtr<IPageItemLayer> layer(db_, item, UseDefaultIID());
    return layer->GetLayerUID();
  }
  UID LayerAt(int32 index) {
    InterfacePtr<ILayerList> layers(db_, kDocumentRootUID, UseDefaultIID());
    return layers->GetNthLayerUID(index);
  }
  PMRect PageBounds(UID spread, int32 page) {
    InterfacePtr<ISpread> s(db_, spread, UseDefaultIID());
    return s->GetPageBounds(page);
  }
  UID Spread(int32 index) const { return SpreadUID(db_, index); }
  int32 PagesOf(IDataBase* db, UID spread) {
    InterfacePtr<ISpread> s(db, spread, UseDefaultIID());
    return s->GetNumPages();
  }
  // Runs the page command `cls` (insert page, remove page, set page count)
  // on `spread` with `number`.
  ErrorCode RunPageCommand(ClassID cls, UID spread, int32 number) {
    InterfacePtr<ICommand> command = Make(cls, {spread});
    InterfacePtr<IIntData>(command, UseDefaultIID())->Set(number);
    return CmdUtils::ProcessCommand(command);
  }
  // One page command that must be the undo step `name` leaving `spread` with
  // `pages` pages and the spreads side by side: each item of `before` stays
  // on its parent, those in `moved` `dx` further right, the others where they
  // were; undone, the document is as it was.
  void ExpectPageStep(ClassID cls, UID spread, int32 number, int32 pages, const std::string& name,
                      const std::map<UID, PMRect>& before, const std::vector<UID>& moved, PMReal dx) {
    std::map<UID, UID> parents;
    for (const auto& [item, bounds] : before) parents[item] = Parent(item);
    const std::vector<uchar> content = Content(db_);
    ASSERT_EQ(RunPageCommand(cls, spread, number), kSuccess);
    EXPECT_EQ(PagesOf(db_, spread), pages);
    EXPECT_EQ(session_->HistoryFor(db_)->UndoName()->GetUTF8(), name);
    ExpectSpreadsSideBySide();
    for (const auto& [item, bounds] : before) {
      const bool shifted = std::find(moved.begin(), moved.end(), item) != moved.end();
      EXPECT_EQ(Bounds(item), shifted ? bounds.Offset(dx, 0) : bounds) << item.Get();
      EXPECT_EQ(Parent(item), parents[item]) << item.Get();
    }
    ASSERT_TRUE(session_->Processor().Undo(db_));
    EXPECT_EQ(Content(db_), content);
  }
  std::vector<UID> Spreads() {
    std::vector<UID> result;
    InterfacePtr<ISpreadList> spreads(db_, kDocumentRootUID, IID_ISPREADLIST);
    for (int32 i = 0; i < spreads->GetSpreadCount(); ++i) result.push_back(spreads->GetNthSpreadUID(i));
    return result;
  }
  // The spreads lie side by side in list order, from x = 0.
  void ExpectSpreadsSideBySide() {
    PMReal x = 0;
    for (UID uid : Spreads()) {
      InterfacePtr<ISpread> spread(db_, uid, UseDefaultIID());
      EXPECT_EQ(spread->GetOrigin().x, x);
      x = spread->GetSpreadBounds().right + ISpread::kSpreadGap;
    }
  }
  UID Item(UID parent, PMRect bounds, int32 layer = 0) {
    UID item = AddItem(db_, parent, PageItemKind::kRectangle, bounds);
    InterfacePtr<IPageItemLayer> itemLayer(db_, item, UseDefaultIID());
    itemLayer->SetLayerUID(LayerAt(layer));
    return item;
  }

  // One arrangement of some of a spread's five children, which must leave the
  // children in the expected order as one undo step named after the
  // arrangement; undone, the document is as before.
  struct ArrangeCase {
    const char* name;
    int32 how;
    std::vector<int> moving;    // indices into the children given
    std::vector<int> expected;  // the spread's children afterwards
  };
  void ExpectArrangements(UID spread, const std::vector<UID>& items, const std::vector<ArrangeCase>& cases) {
    static const char* const kNames[] = {"Bring to Front", "Bring Forward", "Send Backward",
                                         "Send to Back",   "Bring Forward", "Send Backward"};
    for (const ArrangeCase& c : cases) {
      SCOPED_TRACE(c.name);
      std::vector<uchar> before = Content(db_);
      std::vector<UID> moving, expected;
      for (int i : c.moving) moving.push_back(items[i]);
      for (int i : c.expected) expected.push_back(items[i]);
      InterfacePtr<ICommand> arrange = Make(kArrangePageItemsCmdBoss, moving);
      InterfacePtr<IIntData>(arrange, UseDefaultIID())->Set(c.how);
      ASSERT_EQ(CmdUtils::ProcessCommand(arrange), kSuccess);
      EXPECT_EQ(Children(spread), expected);
      if (Content(db_) != before) {
        EXPECT_EQ(session_->HistoryFor(db_)->UndoName()->GetUTF8(), kNames[c.how]);
        ASSERT_TRUE(session_->Processor().Undo(db_));
      }
      EXPECT_EQ(Content(db_), before);
    }
  }

  IDataBase* db_ = nullptr;
};

TEST_F(LayoutCommandTest, GroupKeepsHierarchyOrderAtThePlaceAndLayerOfTheFirst) {
  UID s = Spread(0);
  UID before = Item(s, {0, 0, 10, 10});
  UID a = Item(s, {20, 20, 30, 30}, 1);
  UID middle = Item(s, {40, 40, 50, 50});
  UID b = Item(s, {60, 60, 70, 70}, 0);
  UID c = Item(s, {80, 80, 90, 90}, 0);

  // Listed out of hierarchy order: the group still holds a, b, c.
  InterfacePtr<ICommand> group = Make(kGroupCmdBoss, {c, a, b});
  UIDList heardItems;
  CommandRecorder recorder(db_);
  // Runs at each note and overwrites the list, so what is left at the end is what the last note
  // showed. The items are read from separate group data because the item list ends up naming the
  // new group.
  recorder.OnNote([&](std::size_t) {
    InterfacePtr<IUIDListData> grouped(group, IID_IGROUPCMDDATA);
    heardItems = *grouped->GetItemList();
  });
  ASSERT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
  UID made = group->GetItemList()->At(0);
  EXPECT_EQ(group->GetItemList()->Length(), 1);
  EXPECT_EQ(db_->GetClass(made), kGroupItemBoss);
  // The list was before, a, middle, b, c. The group takes the place of a, and b and c leave their
  // places behind middle.
  EXPECT_EQ(Children(s), (std::vector<UID>{before, made, middle}));
  EXPECT_EQ(Children(made), (std::vector<UID>{a, b, c}));
  EXPECT_EQ(Parent(b), made);
  EXPECT_EQ(Layer(made), LayerAt(1));
  // Item c was on layer 0 and moves to the layer of a, the first member in the hierarchy, although
  // c was the first one listed.
  EXPECT_EQ(Layer(c), LayerAt(1));
  // The bounds span the members, from the corner of a at 20 to the corner of c at 90; middle lies
  // inside that area without belonging to the group.
  EXPECT_EQ(Bounds(made), (PMRect{20, 20, 90, 90}));
  // Observers read the grouped items, in the caller's order, on the command.
  EXPECT_EQ(heardItems.UIDs(), (std::vector<UID>{c, a, b}));
}

TEST_F(LayoutCommandTest, UngroupPutsMembersAtTheGroupsPlaceInItsParent) {
  UID s = Spread(0);
  UID first = Item(s, {0, 0, 10, 10});
  UID a = Item(s, {20, 20, 30, 30});
  UID b = Item(s, {40, 40, 50, 50});
  UID inner = Item(s, {60, 60, 70, 70});
  UID last = Item(s, {80, 80, 90, 90});
  InterfacePtr<ICommand> groupInner = Make(kGroupCmdBoss, {b, inner});
  ASSERT_EQ(CmdUtils::ProcessCommand(groupInner), kSuccess);
  UID g1 = groupInner->GetItemList()->At(0);
  InterfacePtr<ICommand> groupOuter = Make(kGroupCmdBoss, {a, g1});
  ASSERT_EQ(CmdUtils::ProcessCommand(groupOuter), kSuccess);
  UID g2 = groupOuter->GetItemList()->At(0);
  // Grouping b and inner gives first, a, g1, last; grouping a and g1 then gives first, g2, last.
  ASSERT_EQ(Children(s), (std::vector<UID>{first, g2, last}));

  InterfacePtr<ICommand> ungroup = Make(kUngroupCmdBoss, {g2});
  ASSERT_EQ(CmdUtils::ProcessCommand(ungroup), kSuccess);
  EXPECT_FALSE(db_->IsValidUID(g2));
  // Ungrouping opens one level only: g2 gives its place to a and g1, in that order, and g1 remains
  // a group.
  EXPECT_EQ(Children(s), (std::vector<UID>{first, a, g1, last}));
  EXPECT_EQ(Children(g1), (std::vector<UID>{b, inner}));
  EXPECT_EQ(Parent(a), s);
  // After an ungroup the command's item list names the released members instead of the group,
  // which no longer exists.
  EXPECT_EQ(ungroup->GetItemList()->UIDs(), (std::vector<UID>{a, g1}));

  // Both levels at once: the inner group's members end up in the spread too.
  InterfacePtr<ICommand> regroup = Make(kGroupCmdBoss, {a, g1});
  ASSERT_EQ(CmdUtils::ProcessCommand(regroup), kSuccess);
  // The outer group and the one inside it are listed together, so g1 is both a released member and
  // a group to take apart.
  InterfacePtr<ICommand> both = Make(kUngroupCmdBoss, {regroup->GetItemList()->At(0), g1});
  ASSERT_EQ(CmdUtils::ProcessCommand(both), kSuccess);
  EXPECT_EQ(Children(s), (std::vector<UID>{first, a, b, inner, last}));
}

TEST_F(LayoutCommandTest, MoveToSpreadKeepsThePositionOnThePage) {
  UID from = Spread(0), to = Spread(2);
  UID onFirstPage = Item(from, {30, 40, 130, 140});
  UID onSecondPage = Item(from, {700, 50, 800, 150});
  UID stays = Item(from, {0, 0, 10, 10});
  // The pages of the destination are measured first, since the expected bounds are counted from
  // their left edges.
  PMRect page0 = PageBounds(to, 0), page1 = PageBounds(to, 1);

  InterfacePtr<ICommand> move = Make(kMoveToSpreadCmdBoss, {onFirstPage, onSecondPage});
  InterfacePtr<IUIDRefData> target(move, IID_ITARGETSPREADDATA);
  target->Set(UIDRef(db_, to));
  ASSERT_EQ(CmdUtils::ProcessCommand(move), kSuccess);
  EXPECT_EQ(Children(from), (std::vector<UID>{stays}));
  EXPECT_EQ(Children(to), (std::vector<UID>{onFirstPage, onSecondPage}));
  EXPECT_EQ(Bounds(onFirstPage), (PMRect{page0.left + 30, 40, page0.left + 130, 140}));
  // The item's left edge at 700 lies 88 to the right of the second page's edge at 612. It keeps
  // that distance and its width of 100, so it spans 88 to 188 from the new page's edge.
  EXPECT_EQ(Bounds(onSecondPage), (PMRect{page1.left + 88, 50, page1.left + 188, 150}));
  EXPECT_EQ(move->GetItemList()->UIDs(), (std::vector<UID>{onFirstPage, onSecondPage}));

  // Items inside a group move only with their group.
  InterfacePtr<ICommand> group = Make(kGroupCmdBoss, {onFirstPage, onSecondPage});
  ASSERT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
  InterfacePtr<ICommand> member = Make(kMoveToSpreadCmdBoss, {onFirstPage});
  InterfacePtr<IUIDRefData> back(member, IID_ITARGETSPREADDATA);
  back->Set(UIDRef(db_, from));
  EXPECT_EQ(CmdUtils::ProcessCommand(member), kFailure);
}

TEST_F(LayoutCommandTest, DeleteSpreadsRemovesTheirItemsAndClosesUp) {
  UID s0 = Spread(0), s1 = Spread(1), s2 = Spread(2);
  UID kept = Item(s0, {0, 0, 10, 10});
  UID gone = Item(s1, {1300, 0, 1310, 10});
  UID grouped = Item(s1, {1320, 0, 1330, 10});
  UID other = Item(s1, {1340, 0, 1350, 10});
  InterfacePtr<ICommand> group = Make(kGroupCmdBoss, {grouped, other});
  ASSERT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
  UID g = group->GetItemList()->At(0);
  // The bounds are copied before the spread is deleted; they are the old position that the shift
  // is measured against.
  PMRect last = Bounds(Item(s2, {2600, 0, 2700, 100}));
  // The item just made is the only child of the last spread, so its UID is the first in the list.
  UID onLast = Children(s2)[0];

  InterfacePtr<ICommand> remove = Make(kDeleteSpreadCmdBoss, {s1});
  ASSERT_EQ(CmdUtils::ProcessCommand(remove), kSuccess);
  // Only the spread was named, yet its loose item, its group and both members of that group are
  // gone with it.
  for (UID uid : {s1, gone, grouped, other, g}) EXPECT_FALSE(db_->IsValidUID(uid)) << uid.Get();
  EXPECT_TRUE(db_->IsValidUID(kept));
  EXPECT_EQ(Spreads(), (std::vector<UID>{s0, s2}));
  ExpectSpreadsSideBySide();
  // The last spread moved left by one spread's width, its items with it.
  PMReal shift = 2 * ISpread::kPageWidth + ISpread::kSpreadGap;
  EXPECT_EQ(Bounds(onLast), last.Offset(-shift, 0));

  InterfacePtr<ICommand> masters = Make(kDeleteMasterSpreadCmdBoss, {MasterSpreadUID(db_, 0)});
  ASSERT_EQ(CmdUtils::ProcessCommand(masters), kSuccess);
  InterfacePtr<ISpreadList> masterList(db_, kDocumentRootUID, IID_IMASTERSPREADLIST);
  // The document's only master may be deleted, which leaves an empty list.
  EXPECT_EQ(masterList->GetSpreadCount(), 0);
}

TEST_F(LayoutCommandTest, MoveByCarriesItemsToTheSpreadUnderTheirCentre) {
  UID s0 = Spread(0), s1 = Spread(1);
  // The distance from a place on one spread to the same place on the next: two pages and the gap.
  PMReal toNext = 2 * ISpread::kPageWidth + ISpread::kSpreadGap;
  UID carried = Item(s0, {100, 100, 200, 200});
  // The centre is at 1260 and a spread of two pages of 612 is 1224 wide. After the move the centre
  // lies 36 beyond the right edge of spread 1.
  UID gap = Item(s0, {1230, 100, 1290, 200});
  UID a = Item(s0, {300, 300, 310, 310});
  UID b = Item(s0, {320, 300, 330, 310});
  InterfacePtr<ICommand> group = Make(kGroupCmdBoss, {a, b});
  ASSERT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
  UID g = group->GetItemList()->At(0);

  // The carried item lands on spread 1; the other's centre is over the gap
  // between the spreads, so it stays; a member moves within its group.
  InterfacePtr<ICommand> move = Make(kMovePageItemsCmdBoss, {carried, gap, a});
  InterfacePtr<IPointData> offset(move, UseDefaultIID());
  offset->Set({toNext, 10});
  std::vector<UID> spreadsHeardBefore;
  CommandRecorder recorder(db_);
  recorder.OnNote([&](std::size_t) {
    // The latest note is the one being told. Filtering on it keeps a single set of three spreads,
    // where recording at each note would give three sets.
    if (recorder.Notes().back().change != kBeforeDoMessage) return;
    for (UID uid : {carried, gap, a}) {
      InterfacePtr<IHierarchy> node(db_, uid, UseDefaultIID());
      spreadsHeardBefore.push_back(node->GetSpreadUID());
    }
  });
  ASSERT_EQ(CmdUtils::ProcessCommand(move), kSuccess);
  EXPECT_EQ(Bounds(carried), (PMRect{100 + toNext, 110, 200 + toNext, 210}));
  EXPECT_EQ(Parent(carried), s1);
  EXPECT_EQ(Parent(gap), s0);
  // The centre of a also lands over spread 1, but an item inside a group keeps its parent and only
  // its position changes.
  EXPECT_EQ(Parent(a), g);
  // Observers already see where the items land when they are told "before".
  EXPECT_EQ(spreadsHeardBefore, (std::vector<UID>{s1, s0, s0}));

  // A group and its member listed together: the member moves once.
  InterfacePtr<ICommand> both = Make(kMovePageItemsCmdBoss, {g, a});
  InterfacePtr<IPointData> small(both, UseDefaultIID());
  small->Set({5, 0});
  PMRect memberBefore = Bounds(a);
  ASSERT_EQ(CmdUtils::ProcessCommand(both), kSuccess);
  // The group carries a by 5 and a is listed as well; moving it for both reasons would give 10.
  EXPECT_EQ(Bounds(a), memberBefore.Offset(5, 0));
}

TEST_F(LayoutCommandTest, MoveSpreadReordersAndLaysSpreadsOutAgain) {
  UID s0 = Spread(0), s1 = Spread(1), s2 = Spread(2);
  UID item = Item(s2, {2600, 10, 2700, 110});
  InterfacePtr<ICommand> move = Make(kMoveSpreadCmdBoss, {s2});
  InterfacePtr<IIntData> index(move, UseDefaultIID());
  index->Set(0);
  ASSERT_EQ(CmdUtils::ProcessCommand(move), kSuccess);
  EXPECT_EQ(Spreads(), (std::vector<UID>{s2, s0, s1}));
  ExpectSpreadsSideBySide();
  // The spread goes from index 2 to index 0, so it passes two spreads, each two pages and a gap
  // wide.
  PMReal shift = 2 * (2 * ISpread::kPageWidth + ISpread::kSpreadGap);
  EXPECT_EQ(Bounds(item), (PMRect{2600 - shift, 10, 2700 - shift, 110}));
  InterfacePtr<IHierarchy> node(db_, item, UseDefaultIID());
  // The item stays on the same spread object; it is the spread that changed its place in the list.
  EXPECT_EQ(node->GetSpreadUID(), s2);
}

TEST_F(LayoutCommandTest, DuplicateSpreadCopiesItemsRightAfterTheOriginal) {
  UID s0 = Spread(0), s1 = Spread(1);
  UID plain = Item(s0, {10, 10, 110, 110});
  UID a = Item(s0, {700, 10, 710, 20}, 1);
  UID b = Item(s0, {720, 10, 730, 20}, 1);
  InterfacePtr<ICommand> group = Make(kGroupCmdBoss, {a, b});
  ASSERT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
  UID g = group->GetItemList()->At(0);

  InterfacePtr<ICommand> duplicate = Make(kDuplicateSpreadCmdBoss, {s0});
  ASSERT_EQ(CmdUtils::ProcessCommand(duplicate), kSuccess);
  UID copy = duplicate->GetItemList()->At(0);
  EXPECT_EQ(Spreads()[1], copy);
  // The copy goes in at index 1 and pushes the former second spread to index 2.
  EXPECT_EQ(Spreads()[2], s1);
  ExpectSpreadsSideBySide();
  std::vector<UID> copies = Children(copy);
  // Two children are expected from three items, since a and b lie below the group; the assertion
  // also guards the indexing below.
  ASSERT_EQ(copies.size(), 2u);
  // The distance between the first pages of the original and the copy is how far each copied item
  // should lie from its original.
  PMReal offset = PageBounds(copy, 0).left - PageBounds(s0, 0).left;
  EXPECT_NE(copies[0], plain);
  EXPECT_EQ(Bounds(copies[0]), Bounds(plain).Offset(offset, 0));
  EXPECT_EQ(db_->GetClass(copies[1]), kGroupItemBoss);
  std::vector<UID> members = Children(copies[1]);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(Parent(members[0]), copies[1]);
  EXPECT_EQ(Bounds(members[1]), Bounds(b).Offset(offset, 0));
  // Copied members keep their layer, here the second one, and do not fall back to the first.
  EXPECT_EQ(Layer(members[0]), LayerAt(1));
  // The originals are untouched.
  EXPECT_EQ(Children(g), (std::vector<UID>{a, b}));
  EXPECT_EQ(Bounds(plain), (PMRect{10, 10, 110, 110}));
}

TEST_F(LayoutCommandTest, DuplicatedMasterSpreadsGetNamesNotInUse) {
  UID master = MasterSpreadUID(db_, 0);
  std::vector<std::string> names;
  // Both passes copy the same master. The first takes the name ending in copy, so the second finds
  // it in use and gets the number 2.
  for (int i = 0; i < 2; ++i) {
    InterfacePtr<ICommand> duplicate = Make(kDuplicateSpreadCmdBoss, {master});
    ASSERT_EQ(CmdUtils::ProcessCommand(duplicate), kSuccess);
    InterfacePtr<IMasterSpreadName> name(db_, duplicate->GetItemList()->At(0), UseDefaultIID());
    PMString text;
    name->GetName(&text);
    names.push_back(text.GetUTF8());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A-Master copy", "A-Master copy 2"}));
  InterfacePtr<ISpreadList> masters(db_, kDocumentRootUID, IID_IMASTERSPREADLIST);
  EXPECT_EQ(masters->GetSpreadIndex(master), 0);
  // The one master of the new document and its two copies make three; the original keeps index 0.
  EXPECT_EQ(masters->GetSpreadCount(), 3);
}

TEST_F(LayoutCommandTest, DeletePageItemsTakesWhatLiesBelowThem) {
  UID s = Spread(0);
  UID a = Item(s, {0, 0, 10, 10});
  UID b = Item(s, {20, 0, 30, 10});
  UID c = Item(s, {40, 0, 50, 10});
  InterfacePtr<ICommand> group = Make(kGroupCmdBoss, {a, b});
  ASSERT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
  UID g = group->GetItemList()->At(0);
  // The group and one of its members listed together.
  InterfacePtr<ICommand> remove = Make(kDeletePageItemCmdBoss, {g, a});
  ASSERT_EQ(CmdUtils::ProcessCommand(remove), kSuccess);
  for (UID uid : {g, a, b}) EXPECT_FALSE(db_->IsValidUID(uid));
  EXPECT_EQ(Children(s), (std::vector<UID>{c}));
}

TEST_F(LayoutCommandTest, DeletingEveryMemberOfAGroupDeletesTheGroupAndSaysSo) {
  UID s = Spread(0);
  UID a = Item(s, {0, 0, 10, 10});
  UID b = Item(s, {20, 0, 30, 10});
  UID c = Item(s, {40, 0, 50, 10});
  InterfacePtr<ICommand> inner = Make(kGroupCmdBoss, {a, b});
  ASSERT_EQ(CmdUtils::ProcessCommand(inner), kSuccess);
  UID g1 = inner->GetItemList()->At(0);
  InterfacePtr<ICommand> outer = Make(kGroupCmdBoss, {g1, c});
  ASSERT_EQ(CmdUtils::ProcessCommand(outer), kSuccess);
  UID g2 = outer->GetItemList()->At(0);

  // Only a and b: the inner group goes with them, the outer one keeps c.
  InterfacePtr<ICommand> remove = Make(kDeletePageItemCmdBoss, {b, a});
  std::vector<UID> heard;
  CommandRecorder recorder(db_);
  recorder.OnNote([&](std::size_t index) {
    // Reads the list at the very first note, so the group that goes along must have been added
    // before anyone is told.
    if (index == 0) heard = remove->GetItemList()->UIDs();
  });
  ASSERT_EQ(CmdUtils::ProcessCommand(remove), kSuccess);
  // The caller's order is kept and the emptied group follows at the end: b, a, then g1.
  EXPECT_EQ(heard, (std::vector<UID>{b, a, g1}));
  EXPECT_FALSE(db_->IsValidUID(g1));
  EXPECT_EQ(Children(g2), (std::vector<UID>{c}));

  // The last member: both levels go.
  InterfacePtr<ICommand> last = Make(kDeletePageItemCmdBoss, {c});
  ASSERT_EQ(CmdUtils::ProcessCommand(last), kSuccess);
  // With c gone the outer group is empty as well, so it is deleted and named after c.
  EXPECT_EQ(last->GetItemList()->UIDs(), (std::vector<UID>{c, g2}));
  EXPECT_TRUE(Children(s).empty());
}

// Arranging moves items among their parent's children on their layer: a, b,
// c, d on the back layer with x (front layer) between b and c, which keeps its
// place in the list.
TEST_F(LayoutCommandTest, ArrangeMovesItemsAmongTheChildrenOnTheirLayer) {
  // Indices into a, b, c, d; 4 is x.
  const std::vector<ArrangeCase> cases = {
      {"bring to front", 0, {0}, {1, 2, 4, 3, 0}},
      {"bring two to front, in their order", 0, {2, 0}, {1, 3, 4, 0, 2}},
      {"bring forward", 1, {1}, {0, 2, 4, 1, 3}},
      {"bring forward a block", 1, {0, 1}, {2, 0, 4, 1, 3}},
      {"bring forward the top one", 1, {3}, {0, 1, 4, 2, 3}},
      {"send backward", 2, {2}, {0, 2, 4, 1, 3}},
      {"send to back", 3, {3, 2}, {2, 3, 4, 0, 1}},
      {"send the bottom one to back", 3, {0}, {0, 1, 4, 2, 3}},
  };
  UID s = Spread(0);
  UID a = Item(s, {0, 0, 10, 10}), b = Item(s, {20, 0, 30, 10});
  UID x = Item(s, {0, 40, 10, 50}, 1);
  UID c = Item(s, {40, 0, 50, 10}), d = Item(s, {60, 0, 70, 10});
  ExpectArrangements(s, {a, b, c, d, x}, cases);

  // Members of a group move among the group's members; an arrangement the
  // command doesn't know is refused.
  InterfacePtr<ICommand> group = Make(kGroupCmdBoss, {a, b});
  ASSERT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
  UID made = group->GetItemList()->At(0);
  InterfacePtr<ICommand> forward = Make(kArrangePageItemsCmdBoss, {a});
  InterfacePtr<IIntData>(forward, UseDefaultIID())->Set(1);
  ASSERT_EQ(CmdUtils::ProcessCommand(forward), kSuccess);
  EXPECT_EQ(Children(made), (std::vector<UID>{b, a}));
  InterfacePtr<ICommand> unknown = Make(kArrangePageItemsCmdBoss, {c});
  InterfacePtr<IIntData>(unknown, UseDefaultIID())->Set(6);
  EXPECT_EQ(CmdUtils::ProcessCommand(unknown), kFailure);
}

// Bring Forward and Send Backward past an overlap move an item past the
// nearest child on its layer whose bounds overlap it (what a user sees
// change), else one place; an item doesn't pass another moving one. p, q, r,
// t on the back layer (r overlaps p), x on the front layer between q and r.
TEST_F(LayoutCommandTest, ArrangePastTheNearestOverlappingItem) {
  // Indices into p, q, r, t; 4 is x.
  const std::vector<ArrangeCase> cases = {
      {"forward past the one overlapping it", 4, {0}, {1, 2, 4, 0, 3}},
      {"forward one place with none overlapping", 4, {1}, {0, 2, 4, 1, 3}},
      {"backward past the one overlapping it", 5, {2}, {2, 0, 4, 1, 3}},
      {"backward one place with none overlapping", 5, {3}, {0, 1, 4, 3, 2}},
      {"two forward, in their order", 4, {0, 1}, {2, 0, 4, 1, 3}},
      {"not past another moving one", 4, {0, 2}, {1, 0, 4, 3, 2}},
      {"the top one stays", 4, {3}, {0, 1, 4, 2, 3}},
  };
  UID s = Spread(0);
  UID p = Item(s, {0, 0, 10, 10}), q = Item(s, {20, 0, 30, 10});
  UID x = Item(s, {0, 0, 10, 10}, 1);
  UID r = Item(s, {5, 5, 15, 15}), t = Item(s, {100, 100, 110, 110});
  ExpectArrangements(s, {p, q, r, t, x}, cases);
}

// Insert Page puts a page into a spread before any of its pages or after the
// last: the items from the new page's place on (by their centres, the
// pasteboard past the spread's end too) and the spreads after it move one
// page to the right, the items before it stay; one undo step "Insert Page",
// undone the document is as it was. Out-of-range places, full spreads and
// what is no spread are refused.
TEST_F(LayoutCommandTest, InsertPagePutsAPageAtAnyPlaceOfASpread) {
  const UID first = Spread(0), second = Spread(1);
  const UID left = Item(first, {-100, 100, -50, 150});     // the pasteboard before page 1
  const UID page1 = Item(first, {100, 100, 200, 200});     // page 1
  const UID across = Item(first, {560, 100, 640, 200});    // centre 600: page 1
  const UID page2 = Item(first, {700, 100, 800, 200});     // page 2
  const UID beyond = Item(first, {1230, 100, 1260, 150});  // the pasteboard past the end
  const UID elsewhere = Item(second, {PageBounds(second, 0).left + 10, 10, PageBounds(second, 0).left + 60, 60});
  std::map<UID, PMRect> before;
  for (UID item : {left, page1, across, page2, beyond, elsewhere}) before[item] = Bounds(item);
  const struct {
    int32 at;
    std::vector<UID> moved;
  } cases[] = {
      {0, {page1, across, page2, beyond, elsewhere}}, {1, {page2, beyond, elsewhere}}, {2, {beyond, elsewhere}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    ExpectPageStep(kInsertPageCmdBoss, first, c.at, 3, "Insert Page", before, c.moved, ISpread::kPageWidth);
  }
  ASSERT_EQ(RunPageCommand(kInsertPageCmdBoss, first, 1), kSuccess);
  EXPECT_EQ(PagesOf(SaveAndReopen(db_), first), 3);
  for (int32 wrong : {-1, 4}) EXPECT_EQ(RunPageCommand(kInsertPageCmdBoss, first, wrong), kFailure) << wrong;
  EXPECT_EQ(RunPageCommand(kInsertPageCmdBoss, page1, 0), kFailure);  // not a spread
  ASSERT_EQ(RunPageCommand(kInsertPageCmdBoss, MasterSpreadUID(db_, 0), 0), kSuccess);
  EXPECT_EQ(PagesOf(db_, MasterSpreadUID(db_, 0)), 3);
  ASSERT_EQ(RunPageCommand(kSetPageCountCmdBoss, second, ISpread::kMaxPagesPerSpread), kSuccess);
  EXPECT_EQ(RunPageCommand(kInsertPageCmdBoss, second, 0), kFailure);  // full
  EXPECT_EQ(PagesOf(db_, second), ISpread::kMaxPagesPerSpread);
}

// Remove Page takes an empty page out of a spread at any place: the items
// right of it (by their centres, the pasteboard past the spread's end too)
// and the spreads after it move one page to the left, the items before it
// stay; one undo step "Remove Page", undone the document is as it was. A page
// with an item over its width (on the pasteboard above or below it too), a
// spread's only page, places out of range and what is no spread are refused.
TEST_F(LayoutCommandTest, RemovePageTakesAnEmptyPageFromAnyPlaceOfASpread) {
  const UID first = Spread(0), second = Spread(1);
  ASSERT_EQ(RunPageCommand(kSetPageCountCmdBoss, first, 3), kSuccess);
  const UID left = Item(first, {-100, 100, -50, 150});     // the pasteboard before page 1
  const UID page2 = Item(first, {700, 100, 800, 200});     // page 2
  const UID beyond = Item(first, {1842, 100, 1880, 150});  // the pasteboard past the end
  const UID elsewhere = Item(second, {PageBounds(second, 0).left + 10, 10, PageBounds(second, 0).left + 60, 60});
  std::map<UID, PMRect> before;
  for (UID item : {left, page2, beyond, elsewhere}) before[item] = Bounds(item);
  const struct {
    int32 at;
    std::vector<UID> moved;
  } cases[] = {{0, {page2, beyond, elsewhere}}, {2, {beyond, elsewhere}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    ExpectPageStep(kRemovePageCmdBoss, first, c.at, 2, "Remove Page", before, c.moved, -ISpread::kPageWidth);
  }
  auto remove = [&](UID spread, int32 at) { return RunPageCommand(kRemovePageCmdBoss, spread, at); };
  EXPECT_EQ(remove(first, 1), kFailure);                    // page 2 holds an item
  const UID above = Item(first, {1300, -200, 1400, -100});  // over page 3's width, above it
  EXPECT_EQ(remove(first, 2), kFailure);
  for (int32 wrong : {-1, 3}) EXPECT_EQ(remove(first, wrong), kFailure) << wrong;
  EXPECT_EQ(remove(page2, 0), kFailure);  // not a spread
  EXPECT_EQ(Bounds(above), (PMRect{1300, -200, 1400, -100}));
  EXPECT_EQ(PagesOf(db_, first), 3);
  EXPECT_EQ(remove(second, 0), kFailure);  // an item lies on it
  ASSERT_EQ(remove(second, 1), kSuccess);
  EXPECT_EQ(remove(second, 0), kFailure);  // its only page
  EXPECT_EQ(PagesOf(db_, second), 1);
  ASSERT_EQ(remove(MasterSpreadUID(db_, 0), 1), kSuccess);
}

// Set Page Count adds pages at a spread's right end or takes empty ones away
// there; the spreads after it move along with their items. Pages that hold
// items stay.
TEST_F(LayoutCommandTest, SetPageCountAddsAndRemovesPagesAtTheRightEnd) {
  UID first = Spread(0), second = Spread(1), third = Spread(2);
  UID onSecondPage = Item(first, {700, 100, 800, 200});  // the first spread's page 2
  UID onSecond = Item(second, {PageBounds(second, 0).left + 10, 10, PageBounds(second, 0).left + 60, 60});
  auto setPages = [&](UID spread, int32 pages) {
    InterfacePtr<ICommand> command = Make(kSetPageCountCmdBoss, {spread});
    InterfacePtr<IIntData>(command, UseDefaultIID())->Set(pages);
    return CmdUtils::ProcessCommand(command);
  };
  auto pagesOf = [&](IDataBase* db, UID spread) {
    InterfacePtr<ISpread> s(db, spread, UseDefaultIID());
    return s->GetNumPages();
  };
  const PMRect before = Bounds(onSecond);
  ASSERT_EQ(setPages(first, 3), kSuccess);
  EXPECT_EQ(pagesOf(db_, first), 3);
  EXPECT_EQ(session_->HistoryFor(db_)->UndoName()->GetUTF8(), "Add Page");
  ExpectSpreadsSideBySide();
  EXPECT_EQ(Bounds(onSecond), before.Offset(ISpread::kPageWidth, 0));  // moved along with its spread
  EXPECT_EQ(Bounds(onSecondPage), (PMRect{700, 100, 800, 200}));
  EXPECT_EQ(pagesOf(SaveAndReopen(db_), first), 3);

  ASSERT_EQ(setPages(first, 2), kSuccess);  // the third page is empty
  EXPECT_EQ(session_->HistoryFor(db_)->UndoName()->GetUTF8(), "Remove Page");
  EXPECT_EQ(Bounds(onSecond), before);
  EXPECT_EQ(setPages(first, 1), kFailure);  // its second page holds an item
  EXPECT_EQ(pagesOf(db_, first), 2);
  ASSERT_EQ(setPages(third, 1), kSuccess);
  ExpectSpreadsSideBySide();
  for (int32 wrong : {0, -1, 1, ISpread::kMaxPagesPerSpread + 1}) EXPECT_EQ(setPages(third, wrong), kFailure) << wrong;
  EXPECT_EQ(setPages(onSecond, 3), kFailure);  // not a spread
  ASSERT_EQ(setPages(MasterSpreadUID(db_, 0), 1), kSuccess);
  EXPECT_EQ(pagesOf(db_, MasterSpreadUID(db_, 0)), 1);

  for (int i = 0; i < 4; ++i) ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(pagesOf(db_, first), 2);
  EXPECT_EQ(pagesOf(db_, third), 2);
  EXPECT_EQ(Bounds(onSecond), before);
}

// Set Page Count and Remove Page hold a page by one rule: an item belongs to
// the page whose width its centre lies over, counted in page widths from the
// spread's origin. With pages 841.9 points wide, rounding puts the second
// spread's page 2 (its bounds' left edge) a hair inside page 1's column: an
// item centred on that edge is page 1's for both commands (Remove Page used
// to say page 2's, so that taking page 2 away was refused one way and done
// the other). An item past the spread's end keeps Set Page Count, which moves
// no items, from taking the last page; Remove Page takes it, moving the item
// along with the spread's end.
TEST_F(LayoutCommandTest, SetPageCountAndRemovePageAgreeWhichPageHoldsAnItem) {
  InterfacePtr<ICommand> size(CmdUtils::CreateCommand(kSetPageSizeCmdBoss));
  size->SetItemList(UIDList(UIDRef(db_, kDocumentRootUID)));
  InterfacePtr<IPointData>(size, UseDefaultIID())->Set({841.9, 1190.6});
  ASSERT_EQ(CmdUtils::ProcessCommand(size), kSuccess);
  const UID second = Spread(1);
  const PMReal edge = PageBounds(second, 1).left;
  const UID onEdge = Item(second, {edge - 10, 100, edge + 10, 200});
  ASSERT_EQ(Bounds(onEdge).Center().x, edge);
  auto succeeds = [&](ClassID cls, int32 number) {
    const ErrorCode done = RunPageCommand(cls, second, number);
    if (done == kSuccess) {
      EXPECT_TRUE(session_->Processor().Undo(db_));
    }
    return done == kSuccess;
  };
  EXPECT_TRUE(succeeds(kRemovePageCmdBoss, 1));
  EXPECT_TRUE(succeeds(kSetPageCountCmdBoss, 1));
  EXPECT_FALSE(succeeds(kRemovePageCmdBoss, 0));
  EXPECT_EQ(Bounds(onEdge), (PMRect{edge - 10, 100, edge + 10, 200}));

  const PMReal end = PageBounds(second, 1).right;
  const UID beyond = Item(second, {end + 10, 100, end + 30, 200});
  EXPECT_FALSE(succeeds(kSetPageCountCmdBoss, 1));
  EXPECT_EQ(Bounds(beyond), (PMRect{end + 10, 100, end + 30, 200}));
  ExpectPageStep(kRemovePageCmdBoss, second, 1, 1, "Remove Page", {{onEdge, Bounds(onEdge)}, {beyond, Bounds(beyond)}},
                 {beyond}, -841.9);
}

// Move to Layer takes top-level items with what lies below them to a layer,
// which changes the drawing order; Rename Layer names a layer. Both refuse
// what they can't do.
TEST_F(LayoutCommandTest, MoveToLayerAndRenameLayer) {
  UID s = Spread(0);
  UID a = Item(s, {0, 0, 10, 10}, 1), b = Item(s, {20, 0, 30, 10}), c = Item(s, {40, 0, 50, 10});
  InterfacePtr<ICommand> group = Make(kGroupCmdBoss, {b, c});
  ASSERT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
  UID made = group->GetItemList()->At(0);
  ASSERT_EQ(Layer(made), LayerAt(0));

  InterfacePtr<ICommand> move = Make(kMoveToLayerCmdBoss, {made});
  InterfacePtr<IUIDData>(move, UseDefaultIID())->Set(LayerAt(1));
  ASSERT_EQ(CmdUtils::ProcessCommand(move), kSuccess);
  for (UID uid : {made, b, c}) EXPECT_EQ(Layer(uid), LayerAt(1));
  EXPECT_EQ(Children(s), (std::vector<UID>{a, made}));  // its place in the list kept
  ASSERT_TRUE(session_->Processor().Undo(db_));
  for (UID uid : {made, b, c}) EXPECT_EQ(Layer(uid), LayerAt(0));

  InterfacePtr<ICommand> member = Make(kMoveToLayerCmdBoss, {b});  // not top-level
  InterfacePtr<IUIDData>(member, UseDefaultIID())->Set(LayerAt(1));
  EXPECT_EQ(CmdUtils::ProcessCommand(member), kFailure);
  InterfacePtr<ICommand> nowhere = Make(kMoveToLayerCmdBoss, {a});
  InterfacePtr<IUIDData>(nowhere, UseDefaultIID())->Set(a);  // not a layer
  EXPECT_EQ(CmdUtils::ProcessCommand(nowhere), kFailure);

  auto rename = [&](const std::string& name) {
    InterfacePtr<ICommand> command = Make(kRenameLayerCmdBoss, {LayerAt(1)});
    InterfacePtr<IStringData>(command, UseDefaultIID())->Set(PMString(name));
    return CmdUtils::ProcessCommand(command);
  };
  auto nameOf = [&](IDataBase* db, UID layer) {
    InterfacePtr<IStringData> name(db, layer, UseDefaultIID());
    return name ? name->GetString().GetUTF8() : std::string();
  };
  ASSERT_EQ(rename("Pictures #1"), kSuccess);
  EXPECT_EQ(nameOf(db_, LayerAt(1)), "Pictures #1");
  EXPECT_EQ(nameOf(SaveAndReopen(db_), LayerAt(1)), "Pictures #1");
  EXPECT_EQ(rename("  "), kFailure);
  EXPECT_EQ(nameOf(db_, LayerAt(1)), "Pictures #1");
  // Another layer's name is refused; the layer's own name is no change.
  const std::string other = nameOf(db_, LayerAt(0));
  EXPECT_EQ(rename(other), kFailure);
  EXPECT_EQ(nameOf(db_, LayerAt(1)), "Pictures #1");
  EXPECT_EQ(rename("Pictures #1"), kSuccess);
}

// Delete Layer takes an emptied layer out of the document (never the only
// one); Move Layer changes the layers' order and with it the drawing order.
// What lies on a layer is its top items, each with what lies below it.
TEST_F(LayoutCommandTest, DeleteLayerAndMoveLayer) {
  UID s = Spread(0), t = Spread(2);
  UID back = Item(s, {0, 0, 10, 10}, 0), front = Item(s, {5, 0, 15, 10}, 1), far = Item(t, {0, 0, 10, 10}, 1);
  UID b = Item(s, {20, 0, 30, 10}, 1), c = Item(s, {40, 0, 50, 10}, 1);
  InterfacePtr<ICommand> group = Make(kGroupCmdBoss, {b, c});
  ASSERT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
  UID made = group->GetItemList()->At(0);
  const UID frontLayer = LayerAt(1), backLayer = LayerAt(0);
  EXPECT_EQ(LayerContents::TopItems(db_, frontLayer), (std::vector<UID>{front, made, far}));
  EXPECT_EQ(LayerContents::TopItems(db_, backLayer), (std::vector<UID>{back}));
  EXPECT_EQ(SpreadDrawing::DrawingOrder(db_, s), (std::vector<UID>{back, front, made, b, c}));

  auto moveLayer = [&](UID layer, int32 to) {
    InterfacePtr<ICommand> command = Make(kMoveLayerCmdBoss, {layer});
    InterfacePtr<IIntData>(command, UseDefaultIID())->Set(to);
    return CmdUtils::ProcessCommand(command);
  };
  ASSERT_EQ(moveLayer(frontLayer, 0), kSuccess);
  EXPECT_EQ(LayerAt(0), frontLayer);
  EXPECT_EQ(LayerAt(1), backLayer);
  EXPECT_EQ(SpreadDrawing::DrawingOrder(db_, s), (std::vector<UID>{front, made, b, c, back}));
  IDataBase* reopened = SaveAndReopen(db_);
  InterfacePtr<ILayerList> reopenedLayers(reopened, kDocumentRootUID, UseDefaultIID());
  EXPECT_EQ(reopenedLayers->GetNthLayerUID(0), frontLayer);
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(LayerAt(0), backLayer);
  EXPECT_EQ(moveLayer(frontLayer, 2), kFailure);   // out of range
  EXPECT_EQ(moveLayer(frontLayer, -1), kFailure);  // out of range
  EXPECT_EQ(moveLayer(frontLayer, 1), kFailure);   // its own place

  auto deleteLayer = [&](UID layer) { return CmdUtils::ProcessCommand(Make(kDeleteLayerCmdBoss, {layer})); };
  EXPECT_EQ(deleteLayer(frontLayer), kFailure);  // page items lie on it
  InterfacePtr<ICommand> emptying = Make(kDeletePageItemCmdBoss, LayerContents::TopItems(db_, frontLayer));
  ASSERT_EQ(CmdUtils::ProcessCommand(emptying), kSuccess);
  EXPECT_TRUE(LayerContents::IsEmpty(db_, frontLayer));
  EXPECT_FALSE(LayerContents::IsEmpty(db_, backLayer));
  ASSERT_EQ(deleteLayer(frontLayer), kSuccess);
  InterfacePtr<ILayerList> layers(db_, kDocumentRootUID, UseDefaultIID());
  EXPECT_EQ(layers->GetLayerCount(), 1);
  EXPECT_FALSE(db_->IsValidUID(frontLayer));
  EXPECT_EQ(deleteLayer(backLayer), kFailure);  // the only layer
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(layers->GetLayerCount(), 2);
  EXPECT_EQ(LayerAt(1), frontLayer);
  InterfacePtr<IStringData> name(db_, frontLayer, UseDefaultIID());
  EXPECT_EQ(name->GetString().GetUTF8(), "Front");
}

}  // namespace
