// The session's active context, the documents' layout selections and views,
// and the concrete-suite lookup, as plug-ins reach them.
#include <functional>
#include <map>

#include "host/command/CommandProcessor.h"
#include "host/command/ErrorUtils.h"
#include "host/core/HostImplementation.h"
#include "host/data/IUIDData.h"
#include "host/layout/IDocument.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/notify/ISubject.h"
#include "host/selection/ActiveContext.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/IConcreteSuiteLookup.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionMessage.h"
#include "host/session/ISession.h"
#include "host/utils/ILayoutUtils.h"
#include "host/utils/ISelectionUtils.h"
#include "host/utils/UtilsBoss.h"
#include "tests/support/HostFixture.h"
#include "tests/support/StandaloneObserver.h"

namespace {

// Records what a subject broadcasts for one protocol. Not an object of the
// host: it only has to be told.
class Recorder final : public StandaloneObserver {
 public:
  // The kind is copied out while the update runs, so a test can check it after the broadcast
  // without reading the message object again.
  struct Message {
    ClassID change;
    void* changedBy;
    int32 kind;  // the selection message's kind, -1 without one
  };
  // Attaching here means a test chooses what is recorded by where it declares the recorder:
  // selections made earlier leave no message. The subject is held as a plain pointer, so something
  // else has to keep it alive until the destructor has run.
  Recorder(ISubject* subject, PMIID protocol) : subject_(subject), protocol_(protocol) {
    subject_->AttachObserver(this, protocol_, IID_IOBSERVER);
  }
  // Detaches with the same protocol and IID as the constructor used, so the subject isn't left
  // with a pointer to a destroyed observer.
  ~Recorder() override { subject_->DetachObserver(this, protocol_, IID_IOBSERVER); }

  std::vector<Message> messages;
  // Optional reaction to a broadcast. It may select again and so re-enter Update; setting it to
  // nullptr turns the reaction off while recording goes on.
  std::function<void()> onUpdate;

  void Update(const ClassID& change, ISubject*, const PMIID& protocol, void* changedBy) override {
    int32 kind = -1;
    // changedBy is cast to a selection message for the selection protocol alone. A recorder on the
    // active context gets something else there, and its kind stays -1.
    if (protocol == IID_ISELECTIONMANAGER && changedBy)
      kind = static_cast<const ISelectionMessage*>(changedBy)->GetMessageKind();
    // Stored before the callback runs, so messages.size() already counts the current broadcast
    // inside onUpdate, and nested broadcasts are recorded after the one that caused them.
    messages.push_back({change, changedBy, kind});
    if (onUpdate) onUpdate();
  }

 private:
  ISubject* subject_;
  PMIID protocol_;
};

// Starts each test with a three-spread document in front and its first spread at hand. The helpers
// look things up through the session at the time of the call, so they follow a change of the front
// document.
class SelectionTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // Three spreads let a test show or delete the last one while the first remains to fall back
    // on.
    db_ = NewDocument({.spreads = 3});
    spread_ = SpreadUID(db_, 0);
  }
  IActiveContext* Context() { return session_->SessionInterface()->GetActiveContext(); }
  // Asked for anew on every call, since each document has its own selection: after a switch of the
  // front document this is a different one.
  ISelectionManager* Selection() { return Context()->GetContextSelection(); }
  InterfacePtr<ISubject> SubjectOf(IPMUnknown* object) { return InterfacePtr<ISubject>(object, UseDefaultIID()); }
  // Without a database the list belongs to the fixture's document. The UIDs are not checked, so
  // tests can pass spreads, unknown UIDs and repeats on purpose.
  UIDList List(std::initializer_list<UID> uids, IDataBase* db = nullptr) {
    UIDList list(db ? db : db_);
    for (UID uid : uids) list.Append(uid);
    return list;
  }
  std::vector<UID> Selected() { return Selection()->GetSelectedPageItems().UIDs(); }
  // The layout part's target, as the layout concrete suite reaches it.
  InterfacePtr<ILayoutTarget> Target() {
    // The lookup is queried from the current front document's selection, so a target fetched
    // before a switch or a close stays tied to the earlier document.
    InterfacePtr<IConcreteSuiteLookup> lookup(Selection(), UseDefaultIID());
    auto sides = lookup->CreateConcreteSuiteList(IID_ILAYOUTTARGET);
    // Anything but exactly one part gives an empty pointer, for example when no document is open.
    return sides->size() == 1
               ? InterfacePtr<ILayoutTarget>(static_cast<ILayoutTarget*>(sides->at(0).get()), IID_ILAYOUTTARGET)
               : InterfacePtr<ILayoutTarget>();
  }
  // A host group on the spread, holding `members` new items.
  UID AddGroup(std::vector<UID>* members, int32 count) {
    // Appends to `members` without clearing it. The links between spread and group are set on both
    // sides by hand: the spread gets the child and the group gets its parent.
    UID group;
    RunAsCommand("Group", [&] {
      // The group is made before its members, which the creation-order case of the layout target
      // test depends on.
      group = db_->NewObject(kGroupItemBoss);
      InterfacePtr<IHierarchy> spreadNode(db_, spread_, UseDefaultIID());
      InterfacePtr<IHierarchy> groupNode(db_, group, UseDefaultIID());
      spreadNode->AddChild(group);
      groupNode->SetParentUID(spread_);
      for (int32 i = 0; i < count; ++i) members->push_back(AddItem(db_, group));
      return kSuccess;
    });
    return group;
  }

  IDataBase* db_ = nullptr;
  UID spread_;
};

TEST_F(SelectionTest, PlugInsGetTheSessionAndItsContextFollowsTheFrontDocument) {
  ASSERT_NE(session_->SessionInterface(), nullptr);
  // The context a plug-in reaches through the session interface is the very object the host hands
  // out, not a copy or a wrapper.
  EXPECT_EQ(Context(), session_->ActiveContextInterface());
  ASSERT_NE(Context()->GetContextDocument(), nullptr);
  EXPECT_EQ(GetDataBase(Context()->GetContextDocument()), db_);
  EXPECT_EQ(Selection()->GetDocumentDataBase(), db_);
  EXPECT_EQ(GetClass(Selection()), kIntegratorSuiteBoss);
}

// Traces the order through three calls. {b, a, b} gives b, a because the repeat is dropped; adding
// {c, a} leaves a in its place and appends c, giving b, a, c; replacing with {c} leaves c alone.
TEST_F(SelectionTest, SelectionKeepsSelectionOrderAndAppendsOnlyNewItems) {
  UID a = AddItem(db_, spread_), b = AddItem(db_, spread_), c = AddItem(db_, spread_);
  EXPECT_TRUE(Selected().empty());
  EXPECT_TRUE(
      Selection()->SelectPageItems(List({b, a, b}), ISelectionManager::kReplace, ISelectionManager::kDontScroll));
  EXPECT_EQ(Selected(), (std::vector<UID>{b, a}));
  EXPECT_TRUE(Selection()->SelectPageItems(List({c, a}), ISelectionManager::kAddTo, ISelectionManager::kDontScroll));
  EXPECT_EQ(Selected(), (std::vector<UID>{b, a, c}));
  EXPECT_TRUE(Selection()->SelectPageItems(List({c}), ISelectionManager::kReplace, ISelectionManager::kDontScroll));
  EXPECT_EQ(Selected(), (std::vector<UID>{c}));
  EXPECT_TRUE(Selection()->DeselectAll());
  EXPECT_TRUE(Selected().empty());
}

TEST_F(SelectionTest, OnlyPageItemsOfTheDocumentAreSelected) {
  UID a = AddItem(db_, spread_);
  IDataBase* other = NewDocument();
  UID foreign = AddItem(other, SpreadUID(other, 0));
  // NewDocument put the other document in front. Without this switch back, Selection() would be
  // the other document's, and the recorder would listen to the wrong subject.
  session_->SetFrontDocument(db_);
  Recorder recorder(SubjectOf(Selection()), IID_ISELECTIONMANAGER);

  // Spreads, the document and UIDs of nothing are left out.
  EXPECT_TRUE(Selection()->SelectPageItems(List({spread_, kDocumentRootUID, UID(9999), a}), ISelectionManager::kReplace,
                                           ISelectionManager::kDontScroll));
  // The call succeeds although three of its four UIDs were dropped: unsuitable UIDs in a list of
  // the right document are filtered and don't make the call fail.
  EXPECT_EQ(Selected(), (std::vector<UID>{a}));
  // A list of another document changes nothing and tells no one.
  EXPECT_FALSE(Selection()->SelectPageItems(List({foreign}, other), ISelectionManager::kReplace,
                                            ISelectionManager::kDontScroll));
  EXPECT_EQ(Selected(), (std::vector<UID>{a}));
  // The one message comes from the first call. The refused list added none.
  EXPECT_EQ(recorder.messages.size(), 1u);
}

// The three messages stand for selecting {a, b}, reordering to {b, a} and clearing. The second
// call shows that the same items in another order count as a change.
TEST_F(SelectionTest, EveryChangingSelectCallNotifiesOnceWithKindZero) {
  UID a = AddItem(db_, spread_), b = AddItem(db_, spread_);
  Recorder recorder(SubjectOf(Selection()), IID_ISELECTIONMANAGER);
  Selection()->SelectPageItems(List({a, b}), ISelectionManager::kReplace, ISelectionManager::kDontScroll);
  Selection()->SelectPageItems(List({b, a}), ISelectionManager::kReplace, ISelectionManager::kDontScroll);
  Selection()->DeselectAll();
  ASSERT_EQ(recorder.messages.size(), 3u);
  for (const Recorder::Message& m : recorder.messages) {
    EXPECT_EQ(m.kind, ISelectionMessage::kSelectionChanged);
    // The change is the class of the selection object itself, the one GetClass(Selection()) gives.
    EXPECT_EQ(m.change, kIntegratorSuiteBoss);
  }
}

TEST_F(SelectionTest, SelectCallsThatChangeNothingNotifyNoOne) {
  UID a = AddItem(db_, spread_), b = AddItem(db_, spread_);
  // Selected before the recorder attaches, so its message list starts out empty for the cases
  // below.
  Selection()->SelectPageItems(List({a, b}), ISelectionManager::kReplace, ISelectionManager::kDontScroll);
  Recorder recorder(SubjectOf(Selection()), IID_ISELECTIONMANAGER);
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"the same items again",
       [&] {
         Selection()->SelectPageItems(List({a, b}), ISelectionManager::kReplace, ISelectionManager::kDontScroll);
       }},
      {"adding what is selected",
       [&] { Selection()->SelectPageItems(List({b}), ISelectionManager::kAddTo, ISelectionManager::kDontScroll); }},
      {"adding nothing",
       [&] { Selection()->SelectPageItems(UIDList(db_), ISelectionManager::kAddTo, ISelectionManager::kDontScroll); }},
      {"adding what is no page item",
       [&] {
         Selection()->SelectPageItems(List({spread_, UID(9999)}), ISelectionManager::kAddTo,
                                      ISelectionManager::kDontScroll);
       }},
  };
  // The cases share one recorder and one selection. That works because none of them may change
  // either; a case that did would also make the later ones fail.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.call();
    EXPECT_EQ(Selected(), (std::vector<UID>{a, b}));
    EXPECT_TRUE(recorder.messages.empty());
  }
  // A real change is still told, which proves that the silence above was not due to a recorder
  // that hears nothing. The second DeselectAll finds an empty selection and stays silent.
  Selection()->DeselectAll();
  EXPECT_EQ(recorder.messages.size(), 1u);
  Selection()->DeselectAll();
  EXPECT_EQ(recorder.messages.size(), 1u);
}

// An observer may answer a broadcast with another select call, so a call that changes nothing has
// to stay silent or the two would call each other without end.
TEST_F(SelectionTest, ObserverThatSelectsWhatCanNeverBeSelectedStops) {
  UID a = AddItem(db_, spread_);
  Recorder recorder(SubjectOf(Selection()), IID_ISELECTIONMANAGER);
  // Like an observer that asks again for a member that is no page item.
  recorder.onUpdate = [&] {
    // The limit ends the recursion if the silent call ever starts to notify, so the test fails on
    // its count instead of running out of stack.
    if (recorder.messages.size() < 100)
      Selection()->SelectPageItems(List({spread_}), ISelectionManager::kAddTo, ISelectionManager::kDontScroll);
  };
  Selection()->SelectPageItems(List({a}), ISelectionManager::kReplace, ISelectionManager::kDontScroll);
  // The one message is for selecting a. The nested call asks for a spread, which is filtered out,
  // and so broadcasts nothing.
  EXPECT_EQ(recorder.messages.size(), 1u);
}

// Selecting a sends the first message. The observer finds b missing and adds it, which sends the
// second from within the first; told again, it finds b there, has nothing to add and stops.
TEST_F(SelectionTest, ObserverExtendingTheSelectionIsToldAgainAndStops) {
  UID a = AddItem(db_, spread_), b = AddItem(db_, spread_);
  Recorder recorder(SubjectOf(Selection()), IID_ISELECTIONMANAGER);
  // Like an observer that selects the rest of a linkset: it adds what is missing.
  recorder.onUpdate = [&] {
    UIDList additions(db_);
    if (!Selection()->GetSelectedPageItems().Contains(b)) additions.Append(b);
    if (!additions.IsEmpty())
      Selection()->SelectPageItems(additions, ISelectionManager::kAddTo, ISelectionManager::kDontScroll);
  };
  Selection()->SelectPageItems(List({a}), ISelectionManager::kReplace, ISelectionManager::kDontScroll);
  EXPECT_EQ(Selected(), (std::vector<UID>{a, b}));
  EXPECT_EQ(recorder.messages.size(), 2u);
}

TEST_F(SelectionTest, ObjectsRemovedByCommandsUndoAndRedoDropOut) {
  UID kept = AddItem(db_, spread_);
  // Made last, so that it is the step a single Undo takes back.
  UID made = AddItem(db_, spread_);
  Selection()->SelectPageItems(List({made, kept}), ISelectionManager::kReplace, ISelectionManager::kDontScroll);
  Recorder recorder(SubjectOf(Selection()), IID_ISELECTIONMANAGER);

  // Selecting left no undo step of its own: the Undo reaches past it to the command that made the
  // item. The dropped item is told with one message.
  ASSERT_TRUE(session_->Processor().Undo(db_));  // takes `made` away
  EXPECT_EQ(Selected(), (std::vector<UID>{kept}));
  EXPECT_EQ(recorder.messages.size(), 1u);
  ASSERT_TRUE(session_->Processor().Redo(db_));  // brings it back, not into the selection
  EXPECT_EQ(Selected(), (std::vector<UID>{kept}));
  // Redo brings the object back but leaves the selection as it was, so there is nothing to tell.
  EXPECT_EQ(recorder.messages.size(), 1u);

  InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeleteCmdBoss));
  remove->SetItemList(List({kept}));
  ASSERT_EQ(CmdUtils::ProcessCommand(remove), kSuccess);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(recorder.messages.size(), 2u);
  // The same holds for an undone deletion: `kept` exists again but has to be selected anew.
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_TRUE(Selected().empty());
}

// The page items of a layer the document's view hides or locks can't be
// selected: a select call leaves them out (a group's members go with their
// group's layer), hiding or locking a layer lets its selected items go with
// one notification, and a command that moves selected items onto such a
// layer lets them go when it ends. An observer that asks again for them (as
// the linkset observer asks for a linkset's other members) is told nothing
// more. Shown and unlocked again, the items can be selected.
TEST_F(SelectionTest, TheItemsOfAHiddenOrLockedLayerCantBeSelected) {
  // Takes the place of the fixture's document. The helpers read db_ and spread_, so they work on
  // the two-layer document from here on.
  db_ = NewDocument({.layers = {"Layer 1", "Layer 2"}});
  spread_ = SpreadUID(db_, 0);
  InterfacePtr<ILayerList> layers(db_, kDocumentRootUID, UseDefaultIID());
  const UID open = layers->GetNthLayerUID(0), shut = layers->GetNthLayerUID(1);
  // Returns the item so that the call can wrap the one that creates it.
  auto onLayer = [&](UID item, UID layer) {
    InterfacePtr<IPageItemLayer>(db_, item, UseDefaultIID())->SetLayerUID(layer);
    return item;
  };
  std::vector<UID> members;
  const UID a = onLayer(AddItem(db_, spread_), open), b = onLayer(AddItem(db_, spread_), shut);
  // The layer is set on the group alone. The members are left as AddGroup made them, so whether
  // they can be selected shows that the group's layer decides for them.
  const UID group = onLayer(AddGroup(&members, 2), shut);
  ILayoutView* view = session_->Context().ViewOf(db_);
  // Both cases take kTrue as out of reach. SetLayerShown has the opposite sense and gets the
  // negated value; SetLayerLocked gets it as it is.
  const struct {
    const char* name;
    std::function<void(bool16)> setOutOfReach;
  } cases[] = {{"hidden", [&](bool16 out) { view->SetLayerShown(shut, !out); }},
               {"locked", [&](bool16 out) { view->SetLayerLocked(shut, out); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets the same start for both rounds, before the recorder attaches: a on the open layer, b
    // and a group member on the other.
    Selection()->SelectPageItems(List({a, b, members[0]}), ISelectionManager::kReplace, ISelectionManager::kDontScroll);
    Recorder recorder(SubjectOf(Selection()), IID_ISELECTIONMANAGER);
    // Asks for b again after every message. With the layer out of reach the request is filtered to
    // nothing, so it sends no message; the limit stops a runaway recursion.
    recorder.onUpdate = [&] {
      if (recorder.messages.size() < 100)
        Selection()->SelectPageItems(List({b}), ISelectionManager::kAddTo, ISelectionManager::kDontScroll);
    };
    c.setOutOfReach(kTrue);
    EXPECT_FALSE(view->IsLayerEditable(shut));
    EXPECT_TRUE(view->IsLayerEditable(open));
    EXPECT_EQ(Selected(), (std::vector<UID>{a}));
    // b and members[0] leave together with one message, not one for each item, and the observer's
    // retry adds none.
    EXPECT_EQ(recorder.messages.size(), 1u);
    c.setOutOfReach(kTrue);  // no change: no one is told
    EXPECT_EQ(recorder.messages.size(), 1u);
    recorder.onUpdate = nullptr;
    // Filtering leaves just a, which equals the current selection. The comparison is thus made
    // after the filter, and a longer list with the same outcome is silent.
    Selection()->SelectPageItems(List({b, group, members[1], a}), ISelectionManager::kReplace,
                                 ISelectionManager::kDontScroll);
    EXPECT_EQ(Selected(), (std::vector<UID>{a}));
    EXPECT_EQ(recorder.messages.size(), 1u);  // it was so already

    // A selected item moved onto the layer leaves the selection at the
    // command's end; undone, it is back on its layer, not in the selection.
    InterfacePtr<ICommand> move(CmdUtils::CreateCommand(kMoveToLayerCmdBoss));
    move->SetItemList(List({a}));
    // The target layer goes into the command's data before it is processed, next to the item list.
    InterfacePtr<IUIDData>(move, UseDefaultIID())->Set(shut);
    ASSERT_EQ(CmdUtils::ProcessCommand(move), kSuccess);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(recorder.messages.size(), 2u);
    // Puts a back on the open layer for the next round. Left on the other one, it would drop out
    // together with b, and the expected {a} would not hold.
    ASSERT_TRUE(session_->Processor().Undo(db_));

    // Undoes the case's own change to the view, so the next case starts from a layer that is shown
    // and unlocked.
    c.setOutOfReach(kFalse);
    Selection()->SelectPageItems(List({b, members[1]}), ISelectionManager::kReplace, ISelectionManager::kDontScroll);
    EXPECT_EQ(Selected(), (std::vector<UID>{b, members[1]}));
  }
}

// The items are selected as member, loose, group but were created as loose, group, member, so the
// two orders can't be mistaken for each other. Stripping drops the member because its group is in
// the selection too.
TEST_F(SelectionTest, LayoutTargetAnswersOneDocumentsItemsWithItsOptions) {
  std::vector<UID> members;
  UID loose = AddItem(db_, spread_);
  UID group = AddGroup(&members, 2);
  Selection()->SelectPageItems(List({members[1], loose, group}), ISelectionManager::kReplace,
                               ISelectionManager::kDontScroll);
  InterfacePtr<ILayoutTarget> target = Target();
  ASSERT_TRUE(target);
  const struct {
    const char* name;
    ILayoutTarget::NestingOption nesting;
    ILayoutTarget::OrderOption order;
    std::vector<UID> expected;
  } cases[] = {
      {"everything, as selected",
       ILayoutTarget::kKeepNestedItems,
       ILayoutTarget::kSelectionOrder,
       {members[1], loose, group}},
      {"the group stands for its member",
       ILayoutTarget::kStripNestedItems,
       ILayoutTarget::kSelectionOrder,
       {loose, group}},
      {"in creation order", ILayoutTarget::kKeepNestedItems, ILayoutTarget::kCreationOrder, {loose, group, members[1]}},
  };
  for (const auto& c : cases) {
    UIDList items = target->GetUIDList(c.nesting, c.order);
    EXPECT_EQ(items.GetDataBase(), db_) << c.name;
    EXPECT_EQ(items.UIDs(), c.expected) << c.name;
  }
}

TEST_F(SelectionTest, DocumentSelectionHasOneLayoutPartEvenWhenEmpty) {
  InterfacePtr<IConcreteSuiteLookup> lookup(Selection(), UseDefaultIID());
  ASSERT_TRUE(lookup);
  auto sides = lookup->CreateConcreteSuiteList(IID_ILAYOUTTARGET);
  ASSERT_EQ(sides->size(), 1u);
  EXPECT_EQ(GetClass(sides->at(0).get()), kLayoutSuiteBoss);
  // An empty selection still has its layout part, so callers get an empty list from a target and
  // not a missing target.
  EXPECT_TRUE(Target()->GetUIDList(ILayoutTarget::kKeepNestedItems, ILayoutTarget::kSelectionOrder).IsEmpty());
  // No part offers an interface no one added.
  EXPECT_TRUE(lookup->CreateConcreteSuiteList(PMIID(0x7E7E7E))->empty());
}

TEST_F(SelectionTest, WithNoDocumentTheSelectionHasNoPartAndSelectsNothing) {
  // This closes the sole open document. The context then has neither document nor view, yet still
  // hands out a selection object, so plug-ins need no null check on it but must expect it to
  // refuse calls.
  session_->CloseDocument(db_);
  EXPECT_EQ(Context()->GetContextDocument(), nullptr);
  EXPECT_EQ(Context()->GetContextView(), nullptr);
  ASSERT_NE(Selection(), nullptr);
  EXPECT_EQ(Selection()->GetDocumentDataBase(), nullptr);
  InterfacePtr<IConcreteSuiteLookup> lookup(Selection(), UseDefaultIID());
  EXPECT_TRUE(lookup->CreateConcreteSuiteList(IID_ILAYOUTTARGET)->empty());
  EXPECT_FALSE(Selection()->SelectPageItems(UIDList(), ISelectionManager::kReplace, ISelectionManager::kDontScroll));
  EXPECT_FALSE(Selection()->DeselectAll());
}

TEST_F(SelectionTest, ATargetHeldPastItsDocumentTargetsNothing) {
  UID a = AddItem(db_, spread_);
  Selection()->SelectPageItems(List({a}), ISelectionManager::kReplace, ISelectionManager::kDontScroll);
  // Fetched while the document is open and kept over the close. The pointer stays usable, and the
  // list it gives then names no items and no database.
  InterfacePtr<ILayoutTarget> target = Target();
  session_->CloseDocument(db_);
  UIDList items = target->GetUIDList(ILayoutTarget::kKeepNestedItems, ILayoutTarget::kSelectionOrder);
  EXPECT_TRUE(items.IsEmpty());
  EXPECT_EQ(items.GetDataBase(), nullptr);
}

TEST_F(SelectionTest, EachDocumentKeepsItsSelection) {
  UID a = AddItem(db_, spread_);
  Selection()->SelectPageItems(List({a}), ISelectionManager::kReplace, ISelectionManager::kDontScroll);
  // The new document comes to the front with an empty selection; a stays selected in the first one
  // and is found there again after the switch back.
  IDataBase* other = NewDocument();
  EXPECT_EQ(Selection()->GetDocumentDataBase(), other);
  EXPECT_TRUE(Selected().empty());
  session_->SetFrontDocument(db_);
  EXPECT_EQ(Selected(), (std::vector<UID>{a}));

  InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
  InterfacePtr<ISelectionManager> active(utils->QueryActiveSelection());
  // The selection of a document that isn't in front can be reached this way, where the context
  // gives just the front one's. A null database gives a null selection.
  InterfacePtr<ISelectionManager> back(utils->QueryDocumentSelection(other));
  EXPECT_EQ(active.get(), Selection());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetDocumentDataBase(), other);
  EXPECT_EQ(InterfacePtr<ISelectionManager>(utils->QueryDocumentSelection(nullptr)).get(), nullptr);
}

TEST_F(SelectionTest, FrontViewShowsOneSpreadTheFirstAtFirst) {
  InterfacePtr<ILayoutUtils> utils(UtilsBoss::QueryUtils<ILayoutUtils>());
  InterfacePtr<ILayoutView> view(utils->QueryFrontLayoutView());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetCurrentSpreadRef(), UIDRef(db_, spread_));

  UID third = SpreadUID(db_, 2);
  EXPECT_TRUE(view->ShowSpread(third));
  EXPECT_EQ(view->GetCurrentSpreadRef(), UIDRef(db_, third));
  // Master spreads can be shown like ordinary ones.
  EXPECT_TRUE(view->ShowSpread(MasterSpreadUID(db_, 0)));
  // Moves away from the first spread, so that the refused calls below can be seen to keep the
  // current spread and not to reset it.
  EXPECT_TRUE(view->ShowSpread(third));
  // A real object of the document that is no spread. ShowSpread refuses it just as it refuses a
  // UID that names nothing.
  UID item = AddItem(db_, spread_);
  EXPECT_FALSE(view->ShowSpread(item));
  EXPECT_FALSE(view->ShowSpread(UID(9999)));
  EXPECT_EQ(view->GetCurrentSpreadRef(), UIDRef(db_, third));

  // Selecting with scrolling shows the spread of the first item.
  Selection()->SelectPageItems(List({item}), ISelectionManager::kReplace, ISelectionManager::kScrollIntoView);
  EXPECT_EQ(view->GetCurrentSpreadRef(), UIDRef(db_, spread_));

  // A shown spread that goes away leaves the first spread shown.
  view->ShowSpread(third);
  InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeleteCmdBoss));
  remove->SetItemList(List({third}));
  ASSERT_EQ(CmdUtils::ProcessCommand(remove), kSuccess);
  // The view showed the third spread when the command deleted it, and it has gone to the first
  // without a ShowSpread call.
  EXPECT_EQ(view->GetCurrentSpreadRef(), UIDRef(db_, spread_));

  // Every document has its own view; the front one is the utility's.
  IDataBase* other = NewDocument();
  InterfacePtr<ILayoutView> otherView(utils->QueryFrontLayoutView());
  EXPECT_EQ(otherView->GetCurrentSpreadRef(), UIDRef(other, SpreadUID(other, 0)));
  EXPECT_EQ(otherView.get(), Context()->GetContextView());
  session_->CloseDocument(other);
  session_->CloseDocument(db_);
  EXPECT_EQ(InterfacePtr<ILayoutView>(utils->QueryFrontLayoutView()).get(), nullptr);
  // The view is still held here after its document closed, and it answers with the null reference.
  EXPECT_EQ(view->GetCurrentSpreadRef(), UIDRef::gNull);
}

// Of the five steps three change the front document: the new document, the switch back, and the
// close of the last one. So `seen` holds second, db_ and null.
TEST_F(SelectionTest, SwitchingTheFrontDocumentIsBroadcastOnceByTheContext) {
  InterfacePtr<ISubject> subject(Context(), UseDefaultIID());
  ASSERT_TRUE(subject);
  Recorder recorder(subject, IID_IACTIVECONTEXT);
  std::vector<IDataBase*> seen;  // the front document as observers find it
  recorder.onUpdate = [&] {
    IDocument* document = Context()->GetContextDocument();
    seen.push_back(document ? GetDataBase(document) : nullptr);
    // By the time observers are told, document and selection have both switched, so an observer
    // never finds the one paired with the other's predecessor.
    EXPECT_EQ(Selection()->GetDocumentDataBase(), seen.back());
  };

  IDataBase* second = NewDocument();
  session_->SetFrontDocument(second);  // already in front: nothing
  session_->SetFrontDocument(db_);
  session_->CloseDocument(second);  // not in front: nothing
  session_->CloseDocument(db_);
  EXPECT_EQ(seen, (std::vector<IDataBase*>{second, db_, nullptr}));
  for (const Recorder::Message& m : recorder.messages) {
    EXPECT_EQ(m.change, kDocBoss);
    EXPECT_EQ(IActiveContext::ChangedByIID(m.changedBy), IID_IDOCUMENT);
    // Checks the id's number as well as its name.
    EXPECT_EQ(IActiveContext::ChangedByIID(m.changedBy).Get(), 0xE02u);
  }
}

}  // namespace
