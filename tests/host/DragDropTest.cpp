// The host's drag and drop: a drag moves over targets the way a pointer
// gesture does (accept test on entering, enter, within, leave, drop), the
// host's own page-item drag carries the layout selection, and flavor helpers
// take drags that targets refuse.
#include <string>
#include <vector>

#include "host/core/ImplementationRegistry.h"
#include "host/data/IUIDListData.h"
#include "host/dragdrop/CDragDropSource.h"
#include "host/dragdrop/CDragDropTarget.h"
#include "host/dragdrop/CDragDropTargetFlavorHelper.h"
#include "host/dragdrop/DragGesture.h"
#include "host/dragdrop/IDataExchangeHandler.h"
#include "host/dragdrop/IDragDropController.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ISelectionManager.h"
#include "host/service/IServiceProvider.h"
#include "host/session/ISession.h"
#include "tests/support/HostFixture.h"

namespace {

// Runs drags from start to drop and checks which calls a target or flavor helper received, and in
// what order. TestTarget and TestHelper log into gCalls and store what a drop carried in gDropped,
// while gTargetFlavor and gHelperAccepts decide which of them accepts. The host makes these
// objects through registered factories, so globals are how a test steers and reads them; SetUp
// resets them. A test selects page items, lets the host's source offer the selection, then
// compares the log. The last test drives the controller by hand to look inside a running drag.
constexpr ClassID kTestTargetBoss{0x7E0201};
constexpr ClassID kTestHelperBoss{0x7E0202};
constexpr ImplementationID kTestTargetImpl{0x7E0201};
constexpr ImplementationID kTestHelperImpl{0x7E0202};
constexpr ImplementationID kEmptySourceImpl{0x7E0203};
// The host's page-item drag does not promise this flavor, so a target that asks for it refuses.
constexpr PMFlavor kOtherFlavor{0x7E02};

// What targets and helpers were told, in order: "accept", "enter", "within",
// "leave", "drop" (with the dropped list), "helper accept", "helper drop".
std::vector<std::string> gCalls;
UIDList gDropped;
// The flavor the test target accepts; the helper accepts kOtherFlavor when set.
PMFlavor gTargetFlavor = kPageItemFlavor;
bool gHelperAccepts = false;

// Reads the dragged page items the way a drop does.
UIDList DraggedPageItems(IDragDropController* controller) {
  // The data has to be internalized before the handler is read. kNoFlavor names no particular
  // flavor to convert from; when the answer is false the caller gets an empty list.
  if (!controller->InternalizeDrag(kNoFlavor, kPageItemFlavor)) return {};
  InterfacePtr<IDataExchangeHandler> handler(controller->QueryHandler(kPageItemFlavor));
  InterfacePtr<IUIDListData> data(handler, IID_IPAGEITEMLISTDATA);
  // Returns a copy, since the drag's handlers are gone once it ends and the tests look at the list
  // after that. A handler without the list interface, or with no list, gives an empty one.
  return data && data->GetItemList() ? *data->GetItemList() : UIDList();
}

class TestTarget final : public CDragDropTarget {
 public:
  using CDragDropTarget::CDragDropTarget;

 protected:
  DragDrop::TargetResponse CouldAcceptTypes(const DataObjectIterator& data, const IDragDropSource*,
                                            IDragDropController*) const override {
    gCalls.push_back("accept");
    // gTargetFlavor is read at each accept test, so setting it before the drag turns the same
    // class into a target that refuses. The call is logged first, so refusals show in gCalls too.
    DragDrop::DataExchangeResponse response = data.FlavorExistsWithPriorityInAllObjects(gTargetFlavor);
    return response.CanDo() ? DragDrop::TargetResponse(response) : DragDrop::kWontAcceptTargetResponse;
  }
  void DoDragEnter() override {
    gCalls.push_back("enter");
    InterfacePtr<IDragDropController> controller(Session::Get().SessionInterface(), UseDefaultIID());
    controller->SetTrackingCursorFeedback({kDropIntoCursorRsrcID, kInvalidPlugin, {}});
  }
  void DoDragWithin(const PMPoint&) override { gCalls.push_back("within"); }
  void DoDragLeave() override { gCalls.push_back("leave"); }
  ErrorCode ProcessDragDropCommand(IDragDropController* controller, DragDrop::CommandType) override {
    gCalls.push_back("drop");
    gDropped = DraggedPageItems(controller);
    return kSuccess;
  }
};

// Asked after a target has refused. If it accepts, it gets the drop in the target's place, while
// enter, within and leave still go to the target.
class TestHelper final : public CDragDropTargetFlavorHelper {
 public:
  using CDragDropTargetFlavorHelper::CDragDropTargetFlavorHelper;
  DragDrop::TargetResponse CouldAcceptTypes(const IDragDropTarget*, const DataObjectIterator& data,
                                            const IDragDropSource*, IDragDropController*) const override {
    gCalls.push_back("helper accept");
    // Looks for kPageItemFlavor whatever gTargetFlavor says, so with gTargetFlavor set to
    // kOtherFlavor the target refuses the same drag that the helper can take.
    DragDrop::DataExchangeResponse response = data.FlavorExistsWithPriorityInAllObjects(kPageItemFlavor);
    return gHelperAccepts && response.CanDo() ? DragDrop::TargetResponse(response)
                                              : DragDrop::kWontAcceptTargetResponse;
  }
  ErrorCode ProcessDragDropCommand(IDragDropTarget*, IDragDropController* controller, DragDrop::CommandType) override {
    gCalls.push_back("helper drop");
    gDropped = DraggedPageItems(controller);
    return kSuccess;
  }
};

// Starts a drag and adds nothing to it.
class EmptySource final : public CDragDropSource {
 public:
  using CDragDropSource::CDragDropSource;
};

class DragDropTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    gCalls.clear();
    gDropped = UIDList();
    gTargetFlavor = kPageItemFlavor;
    gHelperAccepts = false;
    ImplementationRegistry& implementations = session_->Model().Implementations();
    implementations.Register(MakeFactory<TestTarget>(kTestTargetImpl));
    implementations.Register(MakeFactory<TestHelper>(kTestHelperImpl));
    implementations.Register(MakeFactory<EmptySource>(kEmptySourceImpl));
    // One boss carries both the target and the empty source, so a test can query first_ for a
    // source that offers nothing. Both classes must be in before NewTarget makes objects by class
    // ID below.
    session_->Model().Classes().Add({ClassTableEntry::Kind::kNew,
                                     kTestTargetBoss,
                                     kInvalidClass,
                                     {{IID_IDRAGDROPTARGET, kTestTargetImpl}, {IID_IDRAGDROPSOURCE, kEmptySourceImpl}}},
                                    nullptr);
    // No test creates an object of this boss itself. The host reaches the helper through the
    // service provider beside it.
    session_->Model().Classes().Add({ClassTableEntry::Kind::kNew,
                                     kTestHelperBoss,
                                     kInvalidClass,
                                     {{IID_ISERVICEPROVIDER, kDragDropTargetFlavorHelperProviderImpl},
                                      {IID_IDRAGDROPTARGETFLAVORHELPER, kTestHelperImpl}}},
                                    nullptr);
    db_ = NewDocument();
    spread_ = SpreadUID(db_, 0);
    a_ = AddItem(db_, spread_);
    b_ = AddItem(db_, spread_);
    first_ = NewTarget();
    second_ = NewTarget();
  }
  // The targets are objects of the session's model, so their references are let go before the base
  // fixture is torn down.
  void TearDown() override {
    first_.reset();
    second_.reset();
    HostFixture::TearDown();
  }

  InterfacePtr<IDragDropTarget> NewTarget() {
    HostObject* object = session_->Model().NewObject(kTestTargetBoss);
    InterfacePtr<IDragDropTarget> target(static_cast<IDragDropTarget*>(object->Query(IID_IDRAGDROPTARGET)));
    // Drops the reference from creation; the one held by the interface pointer keeps the object
    // alive for the caller.
    object->Release();
    return target;
  }
  InterfacePtr<IDragDropController> Controller() {
    return InterfacePtr<IDragDropController>(session_->SessionInterface(), UseDefaultIID());
  }
  void Select(std::vector<UID> items) {
    UIDList list(db_);
    for (UID uid : items) list.Append(uid);
    session_->ActiveContextInterface()->GetContextSelection()->SelectPageItems(list, ISelectionManager::kReplace,
                                                                               ISelectionManager::kDontScroll);
  }
  // Built around a_ whatever is selected, yet the drag carries the selection: with b_ and a_
  // selected both arrive, and with nothing selected no drag starts. So Select has to come first.
  InterfacePtr<IDragDropSource> HostSource() {
    return InterfacePtr<IDragDropSource>(DragGesture::QueryPageItemSource(UIDRef(db_, a_), true));
  }

  IDataBase* db_ = nullptr;
  UID spread_, a_, b_;
  InterfacePtr<IDragDropTarget> first_, second_;
};

TEST_F(DragDropTest, HostPageItemDragCarriesTheSelectionInOrderToTheTargetThatAccepts) {
  Select({b_, a_});
  // Two moves over the same target count as one entry: one accept and one enter, then a within for
  // each point. The leave at the end comes even after a drop.
  DragGesture::Result result = DragGesture::Drag(HostSource(), {}, {{first_.get(), {1, 1}}, {first_.get(), {2, 2}}});
  EXPECT_TRUE(result.started);
  EXPECT_TRUE(result.accepted);
  EXPECT_TRUE(result.dropped);
  EXPECT_EQ(result.dropResult, kSuccess);
  EXPECT_EQ(result.cursor, (CursorSpec{0x172, kInvalidPlugin, {}})) << "the cursor the target set on entering";
  EXPECT_EQ(gCalls, (std::vector<std::string>{"accept", "enter", "within", "within", "drop", "leave"}));
  EXPECT_EQ(gDropped.GetDataBase(), db_);
  EXPECT_EQ(gDropped.UIDs(), (std::vector<UID>{b_, a_}));
  EXPECT_FALSE(Controller()->IsDragging());
  InterfacePtr<IDataExchangeHandler> after(Controller()->QueryHandler(kPageItemFlavor));
  EXPECT_EQ(after.get(), nullptr) << "the drag's handlers go when it ends";
}

TEST_F(DragDropTest, NoDragStartsWithoutContent) {
  DragGesture::Result nothingSelected = DragGesture::Drag(HostSource(), {}, {{first_.get(), {}}});
  EXPECT_FALSE(nothingSelected.started);

  InterfacePtr<IDragDropSource> empty(first_, UseDefaultIID());
  EXPECT_FALSE(DragGesture::Drag(empty, {}, {{first_.get(), {}}}).started) << "a source that adds no drag item";
  EXPECT_FALSE(DragGesture::Drag(nullptr, {}, {{first_.get(), {}}}).started);
  EXPECT_TRUE(gCalls.empty()) << "no target is asked without a drag";
  EXPECT_FALSE(Controller()->IsDragging());
}

TEST_F(DragDropTest, RefusingTargetIsOnlyAskedAndGetsNoDrop) {
  Select({a_});
  gTargetFlavor = kOtherFlavor;
  // The drag starts since there is content, but nobody takes it. The second move stays over the
  // same target and does not ask again, and the refusing target hears no enter, within or leave.
  DragGesture::Result result = DragGesture::Drag(HostSource(), {}, {{first_.get(), {}}, {first_.get(), {}}});
  EXPECT_TRUE(result.started);
  EXPECT_FALSE(result.accepted);
  EXPECT_FALSE(result.dropped);
  EXPECT_EQ(result.cursor.rsrcID, kNoDropCursorRsrcID);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"accept", "helper accept"}))
      << "one accept test per entry, the flavor helper asked after the target refused";
  EXPECT_TRUE(gDropped.IsEmpty());
}

TEST_F(DragDropTest, MovingOnLeavesTheFirstTargetAndDropsOnTheLast) {
  Select({a_});
  // A null target is a point over nothing. Passing it sends leave to the first target before the
  // second one is asked, so their calls do not mix in the log.
  DragGesture::Result result =
      DragGesture::Drag(HostSource(), {}, {{first_.get(), {}}, {nullptr, {}}, {second_.get(), {}}});
  EXPECT_TRUE(result.dropped);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"accept", "enter", "within", "leave", "accept", "enter", "within", "drop",
                                              "leave"}));

  gCalls.clear();
  Select({a_});
  result = DragGesture::Drag(HostSource(), {}, {{first_.get(), {}}, {nullptr, {}}});
  EXPECT_TRUE(result.started);
  EXPECT_FALSE(result.dropped) << "let go over nothing";
  // Over nothing the cursor is the plain drag cursor again, although the target had set its own on
  // entering. A target that refuses gives the no-drop cursor instead.
  EXPECT_EQ(result.cursor.rsrcID, kDragCursorRsrcID);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"accept", "enter", "within", "leave"}));
}

TEST_F(DragDropTest, FlavorHelperTakesTheDropOfADragTheTargetRefuses) {
  Select({a_, b_});
  gTargetFlavor = kOtherFlavor;
  gHelperAccepts = true;
  DragGesture::Result result = DragGesture::Drag(HostSource(), {}, {{first_.get(), {}}});
  EXPECT_TRUE(result.dropped);
  // The target refused but still hears enter, within and leave once the helper has accepted. Its
  // own "drop" is missing, as the helper's takes its place.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"accept", "helper accept", "enter", "within", "helper drop", "leave"}));
  EXPECT_EQ(gDropped.UIDs(), (std::vector<UID>{a_, b_}));
}

TEST_F(DragDropTest, DataIsGivenOnlyInThePromisedFlavorAndOneHandlerServesTheDrag) {
  Select({a_});
  // DragGesture::Drag runs a drag to its end, so the controller is used directly to keep one open
  // between the checks.
  InterfacePtr<IDragDropController> controller = Controller();
  ASSERT_TRUE(controller->StartDrag(HostSource(), MouseEvent(MouseEvent::kLButtonDn, {})));
  EXPECT_FALSE(controller->StartDrag(HostSource(), MouseEvent(MouseEvent::kLButtonDn, {}))) << "one drag at a time";
  EXPECT_EQ(controller->AddDragItem(), kInvalidDragItem) << "drag items are added only by the source";

  InterfacePtr<IDataExchangeHandler> handler(controller->QueryHandler(kPageItemFlavor));
  InterfacePtr<IDataExchangeHandler> again(controller->QueryHandler(kPageItemFlavor));
  // The source's handler is the very object that QueryHandler gives for the flavor, so a target
  // reads the data where the source put it.
  InterfacePtr<IDataExchangeHandler> source(controller->QuerySourceHandler());
  ASSERT_NE(handler.get(), nullptr);
  EXPECT_EQ(handler.get(), again.get());
  EXPECT_EQ(handler.get(), source.get());
  EXPECT_EQ(GetHostObject(handler)->GetClass(), kPageItemDataExchangeHandlerBoss);
  InterfacePtr<IDataExchangeHandler> unknown(controller->QueryHandler(kOtherFlavor));
  EXPECT_EQ(unknown.get(), nullptr) << "no class handles that flavor";

  struct Case {
    const char* name;
    PMFlavor from, to;
    bool16 internalized;
  };
  // A pair succeeds when the wanted flavor is promised and the one to convert from is the same
  // flavor or kNoFlavor. From kOtherFlavor to kPageItemFlavor fails although kPageItemFlavor is
  // promised.
  const Case cases[] = {
      {"promised flavor from any", kNoFlavor, kPageItemFlavor, kTrue},
      {"promised flavor from itself", kPageItemFlavor, kPageItemFlavor, kTrue},
      {"no conversion between flavors", kOtherFlavor, kPageItemFlavor, kFalse},
      {"flavor not promised", kNoFlavor, kOtherFlavor, kFalse},
      {"no flavor", kNoFlavor, kNoFlavor, kFalse},
  };
  for (const Case& c : cases) EXPECT_EQ(controller->InternalizeDrag(c.from, c.to), c.internalized) << c.name;
  // The pair that succeeded in the first case now fails: a promise is not enough once the handler
  // holds no data.
  handler->Clear();
  EXPECT_FALSE(controller->InternalizeDrag(kNoFlavor, kPageItemFlavor)) << "a handler without data";
  controller->CancelDrag();
  EXPECT_FALSE(controller->IsDragging());
}

}  // namespace
