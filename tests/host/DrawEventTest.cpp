// The drawing walk and the draw-event service: handlers found by service ID,
// called for each page item drawn, in the item's inner coordinates.
#include <random>
#include <set>
#include <vector>

#include "host/core/ImplementationRegistry.h"
#include "host/drawing/DrawEventData.h"
#include "host/drawing/GraphicsContext.h"
#include "host/drawing/IDrawEventHandler.h"
#include "host/drawing/IShape.h"
#include "host/drawing/InnerCoordinates.h"
#include "host/drawing/RecordingPort.h"
#include "host/drawing/SpreadDrawing.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/service/IServiceProvider.h"
#include "tests/support/HostFixture.h"

namespace {

// Draws spreads into a RecordingPort and compares the events and strokes recorded with the
// expected order and places. SetUp registers two handler classes that the host finds through their
// service provider; each logs an entry in gSeen per event and strokes the item's bounds into the
// port. Tests build a spread, in some cases damage its hierarchy inside a command, call
// SpreadDrawing::Draw and read the log or the strokes. SetUp clears the log, but a test that draws
// repeatedly has to clear it between draws. The plain walk further down serves as the reference
// for random spreads.
struct Seen {
  int handler;
  UID item;
  uint32 flags;
  bool portInContext;
};
std::vector<Seen> gSeen;
std::vector<int> gUnregistered;
// Which test handler claims the events (answers true); 0: none.
int gClaiming = 0;
// Compared with the event's port and not dereferenced. A test that reads portInContext has to set
// it before drawing.
IGraphicsPort* gExpectedPort = nullptr;

// Handler `N` registers with priority `Priority` and strokes the bounds of
// the item it is told about, converted into the item's inner coordinates.
template <int N, int Priority>
class TestDrawHandler final : public CPMUnknown<IDrawEventHandler> {
 public:
  using CPMUnknown<IDrawEventHandler>::CPMUnknown;
  void Register(DrawEventDispatcher* dispatcher) override {
    dispatcher->RegisterHandler(kDrawPageItemEvent, this, Priority);
  }
  void Unregister(DrawEventDispatcher* dispatcher) override {
    gUnregistered.push_back(N);
    dispatcher->UnregisterHandler(kDrawPageItemEvent, this);
  }
  bool16 HandleDrawEvent(ClassID eventClass, void* eventData) override {
    auto* data = static_cast<DrawEventData*>(eventData);
    // The cast above fits kDrawPageItemEvent alone, so nothing is read through the pointer until
    // the event class and the pointer itself are checked.
    if (eventClass != kDrawPageItemEvent || !data) return kFalse;
    InterfacePtr<IShape> shape(data->item, IID_ISHAPE);
    // Logged before the claim is answered, so a handler that stops the event is still seen. An
    // item without a shape is logged with kInvalidUID.
    gSeen.push_back(
        {N, shape ? ::GetUID(shape) : kInvalidUID, data->flags, data->context && data->context->port == gExpectedPort});
    InterfacePtr<IGeometry> geometry(data->item, UseDefaultIID());
    if (geometry && data->context) {
      PMRect outline = geometry->GetBounds();
      // The bounds are in pasteboard coordinates, but during the event the port draws in the
      // item's inner ones. Without this step the outline of a moved item would land in the wrong
      // place.
      TransformPasteboardRectToInner(data->item, &outline);
      data->context->port->NewPath();
      // The red part tells the handlers' strokes apart: 0.1 for handler 1, 0.2 for handler 2.
      data->context->port->SetRGBColor(0.1 * N, 0.2, 0.3);
      data->context->port->SetLineWidth(0);
      data->context->port->StrokeRect(outline);
    }
    return gClaiming == N ? kTrue : kFalse;
  }
};

class TestDrawProvider final : public CServiceProvider {
 public:
  using CServiceProvider::CServiceProvider;
  ServiceID GetServiceID() override { return kDrawEventHandlerService; }
};

constexpr ClassID kLateHandlerBoss{0x7E0101};
constexpr ClassID kEarlyHandlerBoss{0x7E0102};
constexpr ImplementationID kLateHandlerImpl{0x7E0101};
constexpr ImplementationID kEarlyHandlerImpl{0x7E0102};
constexpr ImplementationID kTestDrawProviderImpl{0x7E0103};

class DrawEventTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    gSeen.clear();
    gUnregistered.clear();
    gClaiming = 0;
    ImplementationRegistry& implementations = session_->Model().Implementations();
    // The arguments are number, then priority. Handler 2 has the lower value, 3 against 5, and is
    // therefore called first although it is registered second.
    implementations.Register(MakeFactory<TestDrawHandler<1, 5>>(kLateHandlerImpl));
    implementations.Register(MakeFactory<TestDrawHandler<2, 3>>(kEarlyHandlerImpl));
    implementations.Register(MakeFactory<TestDrawProvider>(kTestDrawProviderImpl));
    for (auto [cls, impl] :
         {std::pair{kLateHandlerBoss, kLateHandlerImpl}, std::pair{kEarlyHandlerBoss, kEarlyHandlerImpl}})
      session_->Model().Classes().Add({ClassTableEntry::Kind::kNew,
                                       cls,
                                       kInvalidClass,
                                       {{IID_ISERVICEPROVIDER, kTestDrawProviderImpl}, {IID_IDRAWEVENTHANDLER, impl}}},
                                      nullptr);
  }

  // A spread with items on two layers, the upper layer's item first in the
  // hierarchy; answers {upper, lower}.
  std::pair<UID, UID> TwoLayerSpread(IDataBase** db) {
    NewDocumentOptions options;
    options.layers = {"Back", "Front"};
    *db = NewDocument(options);
    UID spread = SpreadUID(*db, 0);
    // Added before the lower item, so the hierarchy alone would draw it first. Only the layer
    // change below puts it last, which lets a test tell layer order from hierarchy order.
    UID upper = AddItem(*db, spread, PageItemKind::kRectangle, {10, 10, 110, 60});
    UID lower = AddItem(*db, spread, PageItemKind::kOval, {200, 100, 300, 180});
    UID front = kInvalidUID;
    // Layers count from 0 at the back, so 1 is "Front".
    if (InterfacePtr<ILayerList> layers(*db, kDocumentRootUID, UseDefaultIID()); layers)
      front = layers->GetNthLayerUID(1);
    InterfacePtr<IPageItemLayer> layer(*db, upper, UseDefaultIID());
    RunAsCommand("Layer", [&] {
      layer->SetLayerUID(front);
      return kSuccess;
    });
    return {upper, lower};
  }
};

TEST_F(DrawEventTest, HandlersOfTheServiceSeeEveryItemInDrawingOrderByPriority) {
  IDataBase* db = nullptr;
  auto [upper, lower] = TwoLayerSpread(&db);
  RecordingPort port;
  gExpectedPort = &port;
  SpreadDrawingOptions options;
  options.drawContent = false;
  options.drawFlags = kDrawFlagOutput;
  ASSERT_TRUE(SpreadDrawing::Draw(db, SpreadUID(db, 0), &port, &session_->DrawEvents().Dispatcher(), options));

  // Bottom layer first; for each item the lower priority value first.
  std::vector<std::pair<int, UID>> order;
  for (const Seen& seen : gSeen) {
    order.emplace_back(seen.handler, seen.item);
    EXPECT_EQ(seen.flags, kDrawFlagOutput);
    EXPECT_TRUE(seen.portInContext);
  }
  EXPECT_EQ(order, (std::vector<std::pair<int, UID>>{{2, lower}, {1, lower}, {2, upper}, {1, upper}}));
}

TEST_F(DrawEventTest, StrokesInInnerCoordinatesLandOnTheItem) {
  IDataBase* db = nullptr;
  auto [upper, lower] = TwoLayerSpread(&db);
  RecordingPort port;
  port.Translate(-5, -7);  // the recorded rectangles are in the coordinates the port starts in
  SpreadDrawingOptions options;
  options.drawContent = false;
  options.beforeDrawEvent = [&port](UID item) { port.SetItem(item); };
  SpreadDrawing::Draw(db, SpreadUID(db, 0), &port, &session_->DrawEvents().Dispatcher(), options);

  ASSERT_EQ(port.Strokes().size(), 4u);
  // Two items with two handlers make four strokes, in the order of the events. Index 3 is the
  // upper item's second handler, number 1, hence the red of 0.1; index 0 is the lower item's
  // first.
  const RecordedStroke& stroke = port.Strokes()[3];
  EXPECT_EQ(stroke.item, upper);
  // The upper item at {10, 10, 110, 60}, moved by the port's (-5, -7), gives {5, 3, 105, 53}. The
  // lower one at {200, 100, 300, 180} gives {195, 93, 295, 173}.
  EXPECT_EQ(stroke.rect, (PMRect{5, 3, 105, 53}));
  EXPECT_EQ(stroke.width, 0);
  EXPECT_DOUBLE_EQ(stroke.rgb[0], 0.1);
  EXPECT_EQ(port.Strokes()[0].rect, (PMRect{195, 93, 295, 173}));
}

TEST_F(DrawEventTest, AHandlerThatClaimsTheEventStopsTheOthers) {
  IDataBase* db = nullptr;
  TwoLayerSpread(&db);
  gClaiming = 2;
  RecordingPort port;
  SpreadDrawing::Draw(db, SpreadUID(db, 0), &port, &session_->DrawEvents().Dispatcher());
  // A claim ends the event for one item, not the whole drawing: handler 2 sees both items and
  // handler 1 sees neither, which makes two entries.
  ASSERT_EQ(gSeen.size(), 2u);
  EXPECT_EQ(gSeen[0].handler, 2);
  EXPECT_EQ(gSeen[1].handler, 2);
}

TEST_F(DrawEventTest, StoppingTheServiceUnregistersEveryHandler) {
  DrawEventDispatcher& dispatcher = session_->DrawEvents().Dispatcher();
  // The two test handlers, and the UI plug-in's outline handler.
  EXPECT_EQ(dispatcher.HandlerCount(kDrawPageItemEvent), 3);
  session_->DrawEvents().Stop();
  EXPECT_EQ(dispatcher.HandlerCount(kDrawPageItemEvent), 0);
  // The order in which handlers are unregistered is not part of the check, so the numbers are
  // sorted first.
  std::sort(gUnregistered.begin(), gUnregistered.end());
  EXPECT_EQ(gUnregistered, (std::vector<int>{1, 2}));
}

TEST_F(DrawEventTest, ADamagedHierarchyIsDrawnOnceEachAndEnds) {
  IDataBase* db = NewDocument();
  UID spread = SpreadUID(db, 0);
  UID a = AddItem(db, spread);
  UID b = AddItem(db, spread);
  InterfacePtr<IHierarchy> spreadNode(db, spread, UseDefaultIID());
  InterfacePtr<IHierarchy> aNode(db, a, UseDefaultIID());
  RunAsCommand("Damage", [&] {
    spreadNode->AddChild(a);       // listed twice
    aNode->AddChild(a);            // its own child
    aNode->AddChild(UID(9999));    // no such object
    spreadNode->AddChild(spread);  // the spread inside itself
    return kSuccess;
  });
  // The walk takes a at its first listing, then skips a as its own child and the missing 9999. It
  // goes on to b, and passes over the second a and the spread itself. Two items and two handlers
  // then make four events.
  EXPECT_EQ(SpreadDrawing::DrawingOrder(db, spread), (std::vector<UID>{a, b}));
  RecordingPort port;
  EXPECT_TRUE(SpreadDrawing::Draw(db, spread, &port, &session_->DrawEvents().Dispatcher()));
  EXPECT_EQ(gSeen.size(), 4u);
}

// The drawing order as the walk first found it: one pass over the spread's
// items per layer, then one over all of them for items on unlisted layers.
void PlainAddWithMembers(IDataBase* db, UID item, int depth, std::set<UID>* seen, std::vector<UID>* order) {
  // An item enters the set before its children are visited, which is what ends a cycle. The checks
  // run in this order so that a UID that is too deep or not valid is not marked as seen.
  if (depth > 1000 || !db->IsValidUID(item) || !seen->insert(item).second) return;
  // A parent comes before its children, so they are drawn over it.
  order->push_back(item);
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  for (int32 i = 0; node && i < node->GetChildCount(); ++i)
    PlainAddWithMembers(db, node->GetChildUID(i), depth + 1, seen, order);
}

std::vector<UID> PlainDrawingOrder(IDataBase* db, UID spread) {
  std::vector<UID> order;
  InterfacePtr<IHierarchy> node(db, spread, UseDefaultIID());
  std::vector<UID> topLevel;
  for (int32 i = 0; i < node->GetChildCount(); ++i) topLevel.push_back(node->GetChildUID(i));
  std::vector<UID> layers;
  InterfacePtr<ILayerList> list(db, kDocumentRootUID, UseDefaultIID());
  for (int32 i = 0; i < list->GetLayerCount(); ++i) layers.push_back(list->GetNthLayerUID(i));
  auto layerOf = [&](UID item) {
    InterfacePtr<IPageItemLayer> layer(db, item, UseDefaultIID());
    return layer ? layer->GetLayerUID() : kInvalidUID;
  };
  // The spread counts as seen from the start, so a spread listed inside itself is not drawn.
  std::set<UID> seen{spread};
  // The layer picks top-level items only; children come along with their parent whatever their own
  // layer. An item on "Front" that is also a child of one on "Back" is thus drawn in the back
  // pass, and its own pass skips it as seen.
  for (UID layer : layers)
    for (UID item : topLevel)
      if (layerOf(item) == layer) PlainAddWithMembers(db, item, 0, &seen, &order);
  for (UID item : topLevel) PlainAddWithMembers(db, item, 0, &seen, &order);
  return order;
}

// Random spreads: items on three layers, on a layer the document doesn't
// list and on none; items that list others (and themselves, and missing
// objects) as children, the spread's list naming some twice. The walk, the
// items drawn and the draw events all follow the plain order.
TEST_F(DrawEventTest, TheWalkFollowsThePlainLayerByLayerOrder) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    // Answers a number from 0 to n - 1, so n must not be 0. The generator and a plain remainder
    // give the same numbers with every standard library, so a failing seed can be run again.
    auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    NewDocumentOptions options;
    options.layers = {"Back", "Middle", "Front"};
    IDataBase* db = NewDocument(options);
    const UID spread = SpreadUID(db, 0);
    std::vector<UID> items;
    for (int i = 0; i < 30; ++i) {
      PMReal x = 10 + 20 * i;
      // The rectangles all differ, so a stroke's place tells which item it belongs to: the first
      // is {10, 10, 25, 11}, the last {590, 10, 605, 69}.
      items.push_back(AddItem(db, spread, PageItemKind::kRectangle, {x, 10, x + 15, 10 + x / 10}));
    }
    InterfacePtr<ILayerList> list(db, kDocumentRootUID, UseDefaultIID());
    std::vector<UID> layerChoices;
    for (int32 i = 0; i < list->GetLayerCount(); ++i) layerChoices.push_back(list->GetNthLayerUID(i));
    layerChoices.push_back(list->GetNthLayerUID(1));  // the middle layer more often
    layerChoices.push_back(UID(9999));                // no layer the document lists
    layerChoices.push_back(kInvalidUID);
    RunAsCommand("Damage", [&] {
      for (UID item : items) {
        InterfacePtr<IPageItemLayer>(db, item, UseDefaultIID())->SetLayerUID(layerChoices[below(layerChoices.size())]);
        if (below(4) == 0) {
          InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
          // One chance in eight for the item itself, then one in eight of the rest for a missing
          // object, otherwise some item of the list. Longer cycles can arise this way too.
          node->AddChild(below(8) == 0 ? item : below(8) == 0 ? UID(8888) : items[below(items.size())]);
        }
      }
      InterfacePtr<IHierarchy> spreadNode(db, spread, UseDefaultIID());
      for (int i = 0; i < 3; ++i) spreadNode->AddChild(items[below(items.size())], 0);
      return kSuccess;
    });

    const std::vector<UID> expected = PlainDrawingOrder(db, spread);
    EXPECT_EQ(SpreadDrawing::DrawingOrder(db, spread), expected) << "seed " << seed;

    gSeen.clear();
    RecordingPort port;
    ASSERT_TRUE(SpreadDrawing::Draw(db, spread, &port, &session_->DrawEvents().Dispatcher()));
    std::vector<UID> events;
    for (const Seen& seen : gSeen)
      if (seen.handler == 2) events.push_back(seen.item);
    EXPECT_EQ(events, expected) << "seed " << seed;
    // The pages' strokes, then one stroke per item drawn, at its bounds, then
    // the two handlers' strokes per item.
    const std::vector<RecordedStroke>& strokes = port.Strokes();
    // Stops the test here if strokes are missing, as the unsigned subtraction below would wrap
    // round to a huge index.
    ASSERT_GE(strokes.size(), 3 * expected.size()) << "seed " << seed;
    // Counted from the end, so the number of page strokes before does not matter. With 30 items
    // drawn the last 90 strokes are theirs, and the first 30 of those are compared.
    const std::size_t first = strokes.size() - 3 * expected.size();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      InterfacePtr<IGeometry> geometry(db, expected[i], UseDefaultIID());
      EXPECT_EQ(strokes[first + i].rect, geometry->GetBounds()) << "seed " << seed << ", item " << i;
    }
    session_->CloseDocument(db);
  }
}

// A view that hides layers leaves their items out, content and draw events:
// what is drawn is what the walk gives for the layers shown.
TEST_F(DrawEventTest, HiddenLayersItemsAreLeftOut) {
  IDataBase* db = nullptr;
  auto [upper, lower] = TwoLayerSpread(&db);
  InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
  const UID back = layers->GetNthLayerUID(0), front = layers->GetNthLayerUID(1);
  const struct {
    std::vector<UID> hidden;
    std::vector<UID> drawn;
  } cases[] = {
      {{}, {lower, upper}},
      {{front}, {lower}},
      {{back}, {upper}},
      {{back, front}, {}},
      {{UID(9999), upper}, {lower, upper}},  // not layers of the document
  };
  // What the pages alone draw.
  RecordingPort pages;
  SpreadDrawingOptions nothingShown;
  nothingShown.hiddenLayers = {back, front};
  SpreadDrawing::Draw(db, SpreadUID(db, 0), &pages, nullptr, nothingShown);
  for (const auto& c : cases) {
    gSeen.clear();
    RecordingPort port;
    SpreadDrawingOptions options;
    options.hiddenLayers = c.hidden;
    ASSERT_TRUE(SpreadDrawing::Draw(db, SpreadUID(db, 0), &port, &session_->DrawEvents().Dispatcher(), options));
    std::vector<UID> events;
    for (const Seen& seen : gSeen)
      if (seen.handler == 2) events.push_back(seen.item);
    EXPECT_EQ(events, c.drawn);
    // The two pages' strokes, then one per item drawn, then the handlers' two per item.
    const std::vector<RecordedStroke>& strokes = port.Strokes();
    ASSERT_GE(strokes.size(), 3 * c.drawn.size());
    const std::size_t first = strokes.size() - 3 * c.drawn.size();
    EXPECT_EQ(first, pages.Strokes().size());
    for (std::size_t i = 0; i < c.drawn.size(); ++i) {
      InterfacePtr<IGeometry> geometry(db, c.drawn[i], UseDefaultIID());
      EXPECT_EQ(strokes[first + i].rect, geometry->GetBounds());
    }
  }
}

TEST_F(DrawEventTest, OnlySpreadsAreDrawn) {
  IDataBase* db = NewDocument();
  UID item = AddItem(db, SpreadUID(db, 0));
  RecordingPort port;
  // A null dispatcher draws without draw events, and what is refused here is the kind of object. A
  // master spread counts as a spread.
  EXPECT_FALSE(SpreadDrawing::Draw(db, item, &port, nullptr));
  EXPECT_FALSE(SpreadDrawing::Draw(db, kDocumentRootUID, &port, nullptr));
  EXPECT_TRUE(SpreadDrawing::Draw(db, MasterSpreadUID(db, 0), &port, nullptr));
}

}  // namespace
