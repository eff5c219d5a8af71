// The frame of the host's layout commands: what observers hear and when, how
// an observer cancels, and exact undo and redo.
#include <functional>

#include "host/command/ErrorUtils.h"
#include "host/data/IIntData.h"
#include "host/data/IPointData.h"
#include "host/data/IRectData.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/data/IUIDRefData.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/notify/ISubject.h"
#include "tests/support/CommandRecorder.h"
#include "tests/support/HostFixture.h"

namespace {

// One row of the table the first three tests walk. The tests run the row's command, and `cls` also
// selects the notifications expected of it, so it must be the class that `make` creates. Naming
// the fixture with `class` inside the function type declares it here, before its definition.
struct CommandCase {
  const char* name;
  ClassID cls;
  // Makes the command on the fixture's document.
  std::function<ICommand*(class HostCommandNotifyTest&)> make;
};

// The document each test starts from, with helpers that build commands on it. The members are
// public because the lambdas in Cases() reach them from outside the class.
class HostCommandNotifyTest : public HostFixture {
 public:
  // The commands need something to spare: a second spread and a second master to delete, and a
  // second layer that no item lies on, since a layer in use can't be deleted. Changing these
  // counts can turn a case in Cases() into a refusal.
  void SetUp() override {
    HostFixture::SetUp();
    NewDocumentOptions options;
    options.spreads = 2;
    options.masterSpreads = 2;
    options.layers = {"Layer 1", "Layer 2"};
    db_ = NewDocument(options);
    a_ = AddItem(db_, SpreadUID(db_, 0));
    b_ = AddItem(db_, SpreadUID(db_, 0), PageItemKind::kOval, {200, 10, 300, 110});
    // Grouping runs a real command, so the tests don't start from an untouched document; they
    // compare content and undo steps with values taken at the start of each round.
    group_ = Group({AddItem(db_, SpreadUID(db_, 0)), AddItem(db_, SpreadUID(db_, 0))});
    text_ = AddItem(db_, SpreadUID(db_, 0), PageItemKind::kTextFrame, {10, 200, 200, 260});
    AddItem(db_, SpreadUID(db_, 1));
  }

  // Creates the command and sets its item list but doesn't process it, so a caller can still fill
  // in the command's other data. Callers put the raw pointer into an InterfacePtr.
  ICommand* Make(ClassID cls, std::initializer_list<UID> items) {
    ICommand* command = CmdUtils::CreateCommand(cls);
    UIDList list(db_);
    for (UID uid : items) list.Append(uid);
    command->SetItemList(list);
    return command;
  }
  UID Spread(int32 index) const { return SpreadUID(db_, index); }
  UID Master(int32 index) const { return MasterSpreadUID(db_, index); }
  UID Layer(int32 index) const {
    InterfacePtr<ILayerList> layers(db_, kDocumentRootUID, UseDefaultIID());
    return layers->GetNthLayerUID(index);
  }
  UID Group(std::initializer_list<UID> items) {
    InterfacePtr<ICommand> group(Make(kGroupCmdBoss, items));
    EXPECT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
    // Once processed, the command's item list no longer starts with the items passed in: its first
    // entry is the new group.
    return group->GetItemList()->At(0);
  }

  IDataBase* db_ = nullptr;
  // All four lie on the first spread. The group command needs `a_` and `b_` to have the same
  // parent.
  UID a_, b_, group_, text_;
};

// Builds one working example of each command. The lambdas read the fixture's UIDs only when
// called, so a row makes a fresh command each time it is used. A new row must succeed on the
// document SetUp leaves, must change its content, and must be undoable in one step, because the
// tests check or rely on all three.
std::vector<CommandCase> Cases() {
  using T = HostCommandNotifyTest;
  return {
      {"delete page items", kDeletePageItemCmdBoss, [](T& t) { return t.Make(kDeletePageItemCmdBoss, {t.a_}); }},
      {"group", kGroupCmdBoss,
       [](T& t) {
         return t.Make(kGroupCmdBoss, {t.a_, t.b_});
       }},
      {"ungroup", kUngroupCmdBoss, [](T& t) { return t.Make(kUngroupCmdBoss, {t.group_}); }},
      {"move to spread", kMoveToSpreadCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kMoveToSpreadCmdBoss, {t.a_});
         InterfacePtr<IUIDRefData> target(command, IID_ITARGETSPREADDATA);
         // The destination travels in a separate interface, not in the item list; without it the
         // command is refused.
         target->Set(UIDRef(t.db_, t.Spread(1)));
         return command;
       }},
      {"delete spread", kDeleteSpreadCmdBoss, [](T& t) { return t.Make(kDeleteSpreadCmdBoss, {t.Spread(1)}); }},
      {"delete master spread", kDeleteMasterSpreadCmdBoss,
       [](T& t) { return t.Make(kDeleteMasterSpreadCmdBoss, {t.Master(1)}); }},
      {"move page items", kMovePageItemsCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kMovePageItemsCmdBoss, {t.a_});
         InterfacePtr<IPointData> offset(command, UseDefaultIID());
         offset->Set({1300, 0});
         return command;
       }},
      {"new spread", kNewSpreadCmdBoss, [](T& t) { return t.Make(kNewSpreadCmdBoss, {kDocumentRootUID}); }},
      {"move spread", kMoveSpreadCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kMoveSpreadCmdBoss, {t.Spread(1)});
         InterfacePtr<IIntData> index(command, UseDefaultIID());
         // The second spread goes to the front, so the order really changes.
         index->Set(0);
         return command;
       }},
      {"new master spread", kNewMasterSpreadCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kNewMasterSpreadCmdBoss, {kDocumentRootUID});
         InterfacePtr<IStringData> name(command, UseDefaultIID());
         name->Set(PMString("C-Master"));
         return command;
       }},
      {"duplicate spread", kDuplicateSpreadCmdBoss,
       [](T& t) { return t.Make(kDuplicateSpreadCmdBoss, {t.Spread(0)}); }},
      {"resize", kResizePageItemsCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kResizePageItemsCmdBoss, {t.a_, t.b_});
         InterfacePtr<IRectData> bounds(command, UseDefaultIID());
         // The rectangle has to be set: left as created it is empty, and the command refuses that.
         bounds->Set({0, 0, 580, 200});
         return command;
       }},
      {"edit text", kEditTextCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kEditTextCmdBoss, {t.text_});
         InterfacePtr<IStringData> text(command, UseDefaultIID());
         text->Set(PMString("New words"));
         return command;
       }},
      {"duplicate", kDuplicatePageItemsCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kDuplicatePageItemsCmdBoss, {t.a_, t.group_});
         InterfacePtr<IPointData> offset(command, UseDefaultIID());
         offset->Set({10, 10});
         return command;
       }},
      {"paste", kPastePageItemsCmdBoss,
       [](T& t) {
         UIDList copied(t.db_);
         copied.Append(t.a_);
         copied.Append(t.group_);
         // The copy happens while the command is being made, after the tests have taken their
         // `before` content, so copying must leave the document as it was.
         EXPECT_TRUE(Session::Get().Clipboard().Copy(copied));
         // For paste the item list names the spread that receives the copies; what is pasted comes
         // from the clipboard.
         return t.Make(kPastePageItemsCmdBoss, {t.Spread(1)});
       }},
      {"arrange", kArrangePageItemsCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kArrangePageItemsCmdBoss, {t.a_});
         InterfacePtr<IIntData> how(command, UseDefaultIID());
         // `a_` was added first and so is drawn behind its siblings, which makes this a real
         // change.
         how->Set(0);  // to the front
         return command;
       }},
      {"move to layer", kMoveToLayerCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kMoveToLayerCmdBoss, {t.a_, t.group_});
         InterfacePtr<IUIDData> layer(command, UseDefaultIID());
         InterfacePtr<IPageItemLayer> now(t.db_, t.a_, UseDefaultIID());
         // Reading the item's present layer keeps this a real move whichever layer new items land
         // on: from Layer(0) the target is Layer(1), and from anywhere else it is Layer(0).
         layer->Set(now->GetLayerUID() == t.Layer(0) ? t.Layer(1) : t.Layer(0));  // the other layer
         return command;
       }},
      {"rename layer", kRenameLayerCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kRenameLayerCmdBoss, {t.Layer(0)});
         InterfacePtr<IStringData> name(command, UseDefaultIID());
         name->Set(PMString("Pictures"));
         return command;
       }},
      {"set page count", kSetPageCountCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kSetPageCountCmdBoss, {t.Spread(0)});
         InterfacePtr<IIntData> pages(command, UseDefaultIID());
         // A count must be given, as an unset one is 0 pages and is refused.
         pages->Set(3);
         return command;
       }},
      {"insert page", kInsertPageCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kInsertPageCmdBoss, {t.Spread(0)});
         InterfacePtr<IIntData> index(command, UseDefaultIID());
         index->Set(1);
         return command;
       }},
      {"remove page", kRemovePageCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kRemovePageCmdBoss, {t.Spread(1)});
         InterfacePtr<IIntData> index(command, UseDefaultIID());
         index->Set(1);
         return command;
       }},
      {"delete layer", kDeleteLayerCmdBoss, [](T& t) { return t.Make(kDeleteLayerCmdBoss, {t.Layer(1)}); }},
      {"move layer", kMoveLayerCmdBoss,
       [](T& t) {
         ICommand* command = t.Make(kMoveLayerCmdBoss, {t.Layer(1)});
         InterfacePtr<IIntData> index(command, UseDefaultIID());
         // With two layers this swaps them. Moving Layer(0) to index 0 would leave it in place and
         // be refused.
         index->Set(0);
         return command;
       }},
  };
}

// What every host command tells, in order; the duplicate command tells its
// class once it is done and notified.
std::vector<CommandNote> Expected(ClassID cls) {
  // The status in a note is the command's state at the moment of telling. It is still kNotDone in
  // the after-do note, because the command is marked done only later.
  CommandNote before{IID_ICOMMANDPHASENOTIFY, kBeforeDoMessage, ICommand::kNotDone, cls};
  CommandNote after{IID_ICOMMANDPHASENOTIFY, kAfterDoMessage, ICommand::kNotDone, cls};
  // Only duplicating a spread differs; duplicating page items follows the usual order. Both orders
  // hold three notes, and the cancelling test takes its number of rounds from that length.
  if (cls == kDuplicateSpreadCmdBoss)
    return {before, after, {IID_ICOMMANDCLASSNOTIFY, cls, ICommand::kDoneAndNotified, cls}};
  return {{IID_ICOMMANDCLASSNOTIFY, cls, ICommand::kNotDone, cls}, before, after};
}

// Runs every case with a recorder attached and compares the complete list of notes, so an extra,
// missing or reordered one fails.
TEST_F(HostCommandNotifyTest, EveryCommandTellsItsClassBeforeAndAfterInOrder) {
  for (const CommandCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // A new recorder for each case starts with no notes, so those of earlier cases and their undo
    // don't mix in.
    CommandRecorder recorder(db_);
    InterfacePtr<ICommand> command(c.make(*this));
    ASSERT_TRUE(command);
    EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    EXPECT_EQ(recorder.Notes(), Expected(c.cls));
    // Puts the document back for the next case, which expects `a_`, the group and the second
    // spread to exist again.
    session_->Processor().Undo(db_);
  }
}

// Each case runs once for every notification it sends, with the observer cancelling at a different
// one each time. No undo follows a round, because a cancelled command must leave nothing to undo.
TEST_F(HostCommandNotifyTest, ObserverCancelsAtEachNotificationAndNothingChanges) {
  for (const CommandCase& c : Cases()) {
    for (std::size_t at = 0; at < Expected(c.cls).size(); ++at) {
      SCOPED_TRACE(std::string(c.name) + ", cancelled at notification " + std::to_string(at));
      std::vector<uchar> before = Content(db_);
      int32 steps = session_->HistoryFor(db_)->UndoCount();
      CommandRecorder recorder(db_);
      recorder.OnNote([&](std::size_t index) {
        // An observer cancels by setting the global error code while it is being told; the command
        // then has to fail.
        if (index == at) ErrorUtils::PMSetGlobalErrorCode(kFailure);
      });
      InterfacePtr<ICommand> command(c.make(*this));
      EXPECT_EQ(CmdUtils::ProcessCommand(command), kFailure);
      // Notes count from 0, and the one that cancels is itself recorded: cancelling at 1 leaves
      // two notes.
      EXPECT_EQ(recorder.Notes().size(), at + 1) << "nothing is told after the cancel";
      // At the last notification the command has already made its change, so equal content here
      // shows that the change was rolled back, even for the duplicated spread whose state is
      // already kDoneAndNotified.
      EXPECT_EQ(Content(db_), before);
      // A cancelled command must not leave an empty step in the history either.
      EXPECT_EQ(session_->HistoryFor(db_)->UndoCount(), steps);
    }
  }
}

// Compares the document's whole content before the command, after it, after undo and after redo.
TEST_F(HostCommandNotifyTest, UndoAndRedoAreExactAndTellNothingAgain) {
  for (const CommandCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::vector<uchar> before = Content(db_);
    InterfacePtr<ICommand> command(c.make(*this));
    // ASSERT rather than EXPECT, since a failure here would leave the later cases and their undo
    // working on the wrong document.
    ASSERT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    std::vector<uchar> after = Content(db_);
    // Guards the checks below: if the command changed nothing, undo and redo would look exact
    // without doing anything.
    EXPECT_NE(after, before);
    // Attached only after the command has run, so whatever it records comes from undo or redo.
    CommandRecorder recorder(db_);
    ASSERT_TRUE(session_->Processor().Undo(db_));
    EXPECT_EQ(Content(db_), before);
    ASSERT_TRUE(session_->Processor().Redo(db_));
    EXPECT_EQ(Content(db_), after);
    EXPECT_TRUE(recorder.Notes().empty());
    // The redo above brought the change back; this takes it out again before the next case.
    ASSERT_TRUE(session_->Processor().Undo(db_));
  }
}

// Runs commands whose input is wrong or incomplete. A refusal has to come before the first
// notification, unlike a cancel, which an observer makes after being told.
TEST_F(HostCommandNotifyTest, BadInputFailsBeforeAnyoneIsTold) {
  struct Refusal {
    const char* name;
    ClassID cls;
    std::vector<UID> items;
  };
  UID spread0 = SpreadUID(db_, 0), spread1 = SpreadUID(db_, 1);
  InterfacePtr<IHierarchy> groupNode(db_, group_, UseDefaultIID());
  // The group is the parent of this item while `a_` hangs directly on the spread, which gives the
  // row about different parents its mismatch.
  UID member = groupNode->GetChildUID(0);
  // Only the item list is set for these commands; all other data stays as created. Several rows
  // depend on that: no destination spread, no layer, an empty rectangle, and an index of 0, which
  // is already the place of Layer(0). The UIDs stay valid through the whole table because no row
  // may change the document.
  const Refusal refusals[] = {
      {"group of one item", kGroupCmdBoss, {a_}},
      {"group naming an item twice", kGroupCmdBoss, {a_, a_, b_}},
      {"group of items with different parents", kGroupCmdBoss, {a_, member}},
      {"group of a spread", kGroupCmdBoss, {a_, spread0}},
      {"ungroup of a plain item", kUngroupCmdBoss, {a_}},
      {"delete of a vanished item", kDeletePageItemCmdBoss, {UID(9999)}},
      {"delete of nothing", kDeletePageItemCmdBoss, {}},
      {"delete of every spread", kDeleteSpreadCmdBoss, {spread0, spread1}},
      {"delete of a master through the spread command", kDeleteSpreadCmdBoss, {MasterSpreadUID(db_, 0)}},
      {"move to spread without a destination", kMoveToSpreadCmdBoss, {a_}},
      {"move spread of two spreads", kMoveSpreadCmdBoss, {spread0, spread1}},
      {"duplicate of a page item", kDuplicateSpreadCmdBoss, {a_}},
      {"resize of nothing", kResizePageItemsCmdBoss, {}},
      {"resize of a spread", kResizePageItemsCmdBoss, {spread0}},
      {"resize to the empty rectangle", kResizePageItemsCmdBoss, {a_}},
      {"edit text of a rectangle", kEditTextCmdBoss, {a_}},
      {"edit text of two frames", kEditTextCmdBoss, {text_, text_}},
      {"duplicate of nothing", kDuplicatePageItemsCmdBoss, {}},
      {"duplicate naming an item twice", kDuplicatePageItemsCmdBoss, {a_, a_}},
      {"duplicate of a spread", kDuplicatePageItemsCmdBoss, {spread0}},
      {"paste onto a page item", kPastePageItemsCmdBoss, {a_}},
      {"paste onto two spreads", kPastePageItemsCmdBoss, {spread0, spread1}},
      {"arrange of nothing", kArrangePageItemsCmdBoss, {}},
      {"arrange of a spread", kArrangePageItemsCmdBoss, {spread0}},
      {"arrange naming an item twice", kArrangePageItemsCmdBoss, {a_, a_}},
      {"move to layer without a layer", kMoveToLayerCmdBoss, {a_}},
      {"rename of a page item", kRenameLayerCmdBoss, {a_}},
      {"rename of two layers", kRenameLayerCmdBoss, {Layer(0), Layer(1)}},
      {"delete of a layer page items lie on", kDeleteLayerCmdBoss, {Layer(0)}},
      {"delete of a page item as a layer", kDeleteLayerCmdBoss, {a_}},
      {"delete of two layers", kDeleteLayerCmdBoss, {Layer(1), Layer(1)}},
      {"move of a layer to its own place", kMoveLayerCmdBoss, {Layer(0)}},
      {"move of a page item as a layer", kMoveLayerCmdBoss, {a_}},
      {"page count of nothing set", kSetPageCountCmdBoss, {Spread(0)}},  // 0 pages
      {"page count of a page item", kSetPageCountCmdBoss, {a_}},
      {"page inserted into a page item", kInsertPageCmdBoss, {a_}},
      {"page inserted into two spreads", kInsertPageCmdBoss, {spread0, spread1}},
      {"page taken out of a page item", kRemovePageCmdBoss, {a_}},
      {"page taken out of two spreads", kRemovePageCmdBoss, {spread0, spread1}},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    std::vector<uchar> before = Content(db_);
    CommandRecorder recorder(db_);
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(r.cls));
    UIDList list(db_);
    for (UID uid : r.items) list.Append(uid);
    command->SetItemList(list);
    EXPECT_EQ(CmdUtils::ProcessCommand(command), kFailure);
    // Not even the class notification, which most commands send first, may have gone out.
    EXPECT_TRUE(recorder.Notes().empty());
    EXPECT_EQ(Content(db_), before);
  }
}

}  // namespace
