#include "host/drawing/SpreadDrawing.h"

#include <set>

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

void AddWithMembers(IDataBase* db, UID item, int depth, std::set<UID>* seen, std::vector<UID>* order) {
  if (depth > kMaxDepth || !db->IsValidUID(item) || !seen->insert(item).second) return;
  order->push_back(item);
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  if (!node) return;
  for (int32 i = 0; i < node->GetChildCount(); ++i) AddWithMembers(db, node->GetChildUID(i), depth + 1, seen, order);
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

}  // namespace

std::vector<UID> SpreadDrawing::DrawingOrder(IDataBase* db, UID spread) {
  std::vector<UID> order;
  InterfacePtr<IHierarchy> node(db, spread, UseDefaultIID());
  if (!node) return order;
  std::vector<UID> topLevel;
  for (int32 i = 0; i < node->GetChildCount(); ++i) topLevel.push_back(node->GetChildUID(i));

  // Layers bottom first; items on a layer the document doesn't list come last.
  std::vector<UID> layers;
  if (InterfacePtr<ILayerList> list(db, kDocumentRootUID, UseDefaultIID()); list)
    for (int32 i = 0; i < list->GetLayerCount(); ++i) layers.push_back(list->GetNthLayerUID(i));
  std::set<UID> seen{spread};
  for (UID layer : layers)
    for (UID item : topLevel)
      if (LayerOf(db, item) == layer) AddWithMembers(db, item, 0, &seen, &order);
  for (UID item : topLevel) AddWithMembers(db, item, 0, &seen, &order);
  return order;
}

bool SpreadDrawing::Draw(IDataBase* db, UID spreadUID, IGraphicsPort* port, DrawEventDispatcher* dispatcher,
                         const SpreadDrawingOptions& options) {
  if (!db || !port || !db->Model().Classes().IsA(db->GetClass(spreadUID), kSpreadBoss)) return false;
  InterfacePtr<ISpread> spread(db, spreadUID, UseDefaultIID());
  if (!spread) return false;
  std::vector<UID> order = DrawingOrder(db, spreadUID);
  static int64 lastPass = 0;
  GraphicsContext context{db, port, ++lastPass};

  if (options.drawContent) {
    port->Save();
    DrawPages(port, spread);
    port->Restore();
    for (UID item : order) {
      InterfacePtr<IShape> shape(db, item, UseDefaultIID());
      if (!shape) continue;
      port->Save();
      shape->Draw(&context, options.drawFlags);
      port->Restore();
    }
  }

  if (!dispatcher) return true;
  for (UID item : order) {
    InterfacePtr<IShape> shape(db, item, UseDefaultIID());
    if (!shape) continue;
    if (options.beforeDrawEvent) options.beforeDrawEvent(item);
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
