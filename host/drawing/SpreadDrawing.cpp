#include "host/drawing/SpreadDrawing.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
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

using Visit = std::function<void(UID item)>;

void AddWithMembers(IDataBase* db, UID item, int depth, std::unordered_set<UID>* seen, const Visit& visit) {
  if (depth > kMaxDepth || !db->IsValidUID(item) || !seen->insert(item).second) return;
  visit(item);
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  if (!node) return;
  for (int32 i = 0; i < node->GetChildCount(); ++i) AddWithMembers(db, node->GetChildUID(i), depth + 1, seen, visit);
}

UID LayerOf(IDataBase* db, UID item) {
  InterfacePtr<IPageItemLayer> layer(db, item, UseDefaultIID());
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

// Calls `visit` for each page item of `spread` in drawing order, as the walk
// reaches it: layers bottom first, items on a layer the document doesn't list
// last; within a layer the spread's order, each item followed by its members.
// Each item's layer is asked once; the bottom layer's items are walked at
// once, the others kept for their layer's turn.
void VisitInDrawingOrder(IDataBase* db, UID spread, const Visit& visit) {
  InterfacePtr<IHierarchy> node(db, spread, UseDefaultIID());
  if (!node) return;
  std::vector<UID> layers;
  if (InterfacePtr<ILayerList> list(db, kDocumentRootUID, UseDefaultIID()); list)
    for (int32 i = 0; i < list->GetLayerCount(); ++i) layers.push_back(list->GetNthLayerUID(i));
  std::unordered_map<UID, std::size_t> turnOfLayer;  // a layer listed twice takes its first turn
  for (std::size_t i = 0; i < layers.size(); ++i) turnOfLayer.emplace(layers[i], i);

  std::unordered_set<UID> seen{spread};
  seen.reserve(static_cast<std::size_t>(node->GetChildCount()) + 1);
  // Index layers.size(): items on a layer the document doesn't list.
  std::vector<std::vector<UID>> later(layers.size() + 1);
  for (int32 i = 0; i < node->GetChildCount(); ++i) {
    const UID item = node->GetChildUID(i);
    auto turn = turnOfLayer.find(LayerOf(db, item));
    const std::size_t index = turn == turnOfLayer.end() ? layers.size() : turn->second;
    if (index == 0)
      AddWithMembers(db, item, 0, &seen, visit);
    else
      later[index].push_back(item);
  }
  for (const std::vector<UID>& items : later)
    for (UID item : items) AddWithMembers(db, item, 0, &seen, visit);
}

}  // namespace

std::vector<UID> SpreadDrawing::DrawingOrder(IDataBase* db, UID spread) {
  std::vector<UID> order;
  VisitInDrawingOrder(db, spread, [&](UID item) { order.push_back(item); });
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
  // hand; each item's shape is kept for the draw events.
  std::vector<UID> order;
  std::vector<InterfacePtr<IShape>> shapes;
  if (options.drawContent) {
    port->Save();
    DrawPages(port, spread);
    port->Restore();
  }
  VisitInDrawingOrder(db, spreadUID, [&](UID item) {
    InterfacePtr<IShape> shape(db, item, UseDefaultIID());
    if (!shape) return;
    if (options.drawContent) {
      port->Save();
      shape->Draw(&context, options.drawFlags);
      port->Restore();
    }
    order.push_back(item);
    shapes.push_back(std::move(shape));
  });

  if (!dispatcher) return true;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const InterfacePtr<IShape>& shape = shapes[i];
    if (options.beforeDrawEvent) options.beforeDrawEvent(order[i]);
    PMPoint origin = InnerOrigin(shape);
    port->Save();
    port->Translate(origin.x, origin.y);
    port->NewPath();
    DrawEventData data{shape.get(), options.drawFlags, &context};
    dispatcher->DispatchDrawEvent(kDrawPageItemEvent, &data);
    port->Restore();
  }
  return true;
}
