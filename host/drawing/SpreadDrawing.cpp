#include "host/drawing/SpreadDrawing.h"

#include <unordered_map>

#include "host/core/HostIDs.h"
#include "host/core/HostObject.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
#include "host/db/UIDSet.h"
#include "host/drawing/DrawEventData.h"
#include "host/drawing/DrawEventDispatcher.h"
#include "host/drawing/GraphicsContext.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/drawing/IShape.h"
#include "host/drawing/InnerCoordinates.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/layout/ISpread.h"

namespace {

// Deeper than any real hierarchy; ends the walk over a damaged one.
constexpr int kMaxDepth = 1000;
constexpr PMReal kMargin = 36;
// How many items ahead of the one drawn a walk starts loading objects, their
// headers first and their blocks when they come half as near: a spread's items
// lie far apart in memory, and loading several at once hides most of the wait
// for each.
constexpr std::size_t kLoadAhead = 8;

// Loads ahead of the item at `index` of `count` items, whose objects
// `objectAt` answers by index.
template <class ObjectAt>
void LoadAhead(std::size_t index, std::size_t count, ObjectAt&& objectAt) {
  if (index + 2 * kLoadAhead < count)
    if (const HostObject* object = objectAt(index + 2 * kLoadAhead)) object->PrefetchHeader();
  if (index + kLoadAhead < count)
    if (const HostObject* object = objectAt(index + kLoadAhead)) object->Prefetch();
}

// The walk reads each object through interfaces it borrows (no reference
// counted): the database holds every object, and nothing changes the
// document while a walk draws. `object` is the object of `item`, or nullptr.
template <class Visit>
void AddWithMembers(IDataBase* db, UID item, const HostObject* object, int depth, UIDSet* reached, Visit& visit) {
  if (depth > kMaxDepth || !object || !reached->Insert(item)) return;
  visit(item, object);
  const IHierarchy* node = BorrowInterface<IHierarchy>(object);
  if (!node) return;
  for (int32 i = 0; i < node->GetChildCount(); ++i) {
    const UID child = node->GetChildUID(i);
    AddWithMembers(db, child, db->Object(child), depth + 1, reached, visit);
  }
}

UID LayerOf(const HostObject* object) {
  const IPageItemLayer* layer = object ? BorrowInterface<IPageItemLayer>(object) : nullptr;
  return layer ? layer->GetLayerUID() : kInvalidUID;
}

void DrawPages(IGraphicsPort* port, const ISpread* spread) {
  for (int32 i = 0; i < spread->GetNumPages(); ++i) {
    PMRect page = spread->GetPageBounds(i);
    port->SetRGBColor(0.55, 0.55, 0.58);  // shadow
    port->FillRect(page.Offset(3, 3));
    port->SetRGBColor(1, 1, 1);
    port->FillRect(page);
    port->SetRGBColor(0.80, 0.62, 0.88);  // margin guides
    port->SetLineWidth(0.5);
    port->StrokeRect({page.left + kMargin, page.top + kMargin, page.right - kMargin, page.bottom - kMargin});
    port->SetRGBColor(0.30, 0.30, 0.32);
    port->SetLineWidth(0.75);
    port->StrokeRect(page);
  }
}

// Calls `visit(item, object)` for each page item of `spread` in drawing
// order, as the walk reaches it: layers bottom first, items on a layer the
// document doesn't list last; within a layer the spread's order, each item
// followed by its members. Each item's layer is asked once; the bottom
// layer's items are walked at once, the others kept for their layer's turn.
// The items of `hidden` layers are left out.
template <class Visit>
void VisitInDrawingOrder(IDataBase* db, UID spread, const std::vector<UID>& hidden, Visit&& visit) {
  InterfacePtr<IHierarchy> node(db, spread, UseDefaultIID());
  if (!node) return;
  std::vector<UID> layers;
  if (InterfacePtr<ILayerList> list(db, kDocumentRootUID, UseDefaultIID()); list)
    for (int32 i = 0; i < list->GetLayerCount(); ++i) layers.push_back(list->GetNthLayerUID(i));
  std::unordered_map<UID, std::size_t> turnOfLayer;  // a layer listed twice takes its first turn
  for (std::size_t i = 0; i < layers.size(); ++i) turnOfLayer.emplace(layers[i], i);
  // Index layers.size(): items on a layer the document doesn't list.
  std::vector<bool> hiddenTurn(layers.size() + 1, false);
  for (UID layer : hidden)
    if (auto turn = turnOfLayer.find(layer); turn != turnOfLayer.end()) hiddenTurn[turn->second] = true;

  // Items one after another mostly lie on one layer: the last turn found is
  // kept.
  UID lastLayer;
  std::size_t lastTurn = layers.size();
  bool turnKnown = false;
  auto turnOf = [&](UID layer) {
    if (!turnKnown || layer != lastLayer) {
      auto turn = turnOfLayer.find(layer);
      lastTurn = turn == turnOfLayer.end() ? layers.size() : turn->second;
      lastLayer = layer;
      turnKnown = true;
    }
    return lastTurn;
  };

  struct Found {
    UID item;
    const HostObject* object;
  };
  const int32 count = node->GetChildCount();
  UIDSet reached(db, static_cast<std::size_t>(count));
  reached.Insert(spread);
  std::vector<std::vector<Found>> later(layers.size() + 1);
  for (int32 i = 0; i < count; ++i) {
    LoadAhead(static_cast<std::size_t>(i), static_cast<std::size_t>(count),
              [&](std::size_t ahead) { return db->Object(node->GetChildUID(static_cast<int32>(ahead))); });
    const UID item = node->GetChildUID(i);
    const HostObject* object = db->Object(item);
    const std::size_t index = turnOf(LayerOf(object));
    if (hiddenTurn[index]) continue;
    if (index == 0)
      AddWithMembers(db, item, object, 0, &reached, visit);
    else
      later[index].push_back({item, object});
  }
  for (const std::vector<Found>& items : later)
    for (std::size_t i = 0; i < items.size(); ++i) {
      LoadAhead(i, items.size(), [&](std::size_t ahead) { return items[ahead].object; });
      AddWithMembers(db, items[i].item, items[i].object, 0, &reached, visit);
    }
}

// An item drawn, kept for its draw event.
struct DrawnItem {
  UID item;
  const HostObject* object;
  InterfacePtr<IShape> shape;
  PMPoint origin;  // of its inner coordinates
};

}  // namespace

std::vector<UID> SpreadDrawing::DrawingOrder(IDataBase* db, UID spread) {
  std::vector<UID> order;
  VisitInDrawingOrder(db, spread, {}, [&](UID item, const HostObject*) { order.push_back(item); });
  return order;
}

bool SpreadDrawing::Draw(IDataBase* db, UID spreadUID, IGraphicsPort* port, DrawEventDispatcher* dispatcher,
                         const SpreadDrawingOptions& options) {
  if (!db || !port || !db->Model().Classes().IsA(db->GetClass(spreadUID), kSpreadBoss)) return false;
  InterfacePtr<ISpread> spread(db, spreadUID, UseDefaultIID());
  if (!spread) return false;
  static int64 lastPass = 0;
  GraphicsContext context{db, port, ++lastPass};

  // The content is drawn as the walk reaches each item, while its data is at
  // hand; each item's shape and inner origin are kept for the draw events.
  std::vector<DrawnItem> drawn;
  if (options.drawContent) {
    port->Save();
    DrawPages(port, spread);
    port->Restore();
  }
  VisitInDrawingOrder(db, spreadUID, options.hiddenLayers, [&](UID item, const HostObject* object) {
    IShape* shape = BorrowInterface<IShape>(object);
    if (!shape) return;
    if (options.drawContent) {
      port->Save();
      shape->Draw(&context, options.drawFlags);
      port->Restore();
    }
    if (!dispatcher) return;
    // Kept, with a reference, until its draw event is handled.
    shape->AddRef();
    drawn.push_back({item, object, InterfacePtr<IShape>(shape), InnerOrigin(shape)});
  });

  for (std::size_t i = 0; i < drawn.size(); ++i) {
    LoadAhead(i, drawn.size(), [&](std::size_t ahead) { return drawn[ahead].object; });
    DrawnItem& each = drawn[i];
    // Let go of the shape once its event is handled, while its object is at hand.
    const InterfacePtr<IShape> shape = std::move(each.shape);
    if (options.beforeDrawEvent) options.beforeDrawEvent(each.item);
    port->Save();
    port->Translate(each.origin.x, each.origin.y);
    port->NewPath();
    DrawEventData data{shape.get(), options.drawFlags, &context};
    dispatcher->DispatchDrawEvent(kDrawPageItemEvent, &data);
    port->Restore();
  }
  return true;
}
