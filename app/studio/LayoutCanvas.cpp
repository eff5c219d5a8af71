#include "app/studio/LayoutCanvas.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "app/studio/HostDrag.h"
#include "app/studio/HostEdits.h"
#include "app/studio/PainterPort.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/dragdrop/DragGesture.h"
#include "host/dragdrop/IDragDropSource.h"
#include "host/drawing/SpreadDrawing.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"
#include "host/session/Session.h"

namespace {

constexpr double kPasteboardMargin = 36;
constexpr double kWindowMargin = 12;  // pixels around the shown area
constexpr double kDragThreshold = 4;  // pixels before a press becomes a drag
const QColor kPasteboard(0xE4, 0xE4, 0xE8);
const QColor kSelectionColor(0x22, 0x2B, 0x45);  // dark, apart from the outlines' layer colours

PMRect BoundsOf(IDataBase* db, UID item) {
  InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID());
  return geometry ? geometry->GetBounds() : PMRect{};
}

bool Contains(const PMRect& rect, PMPoint point) {
  return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

bool Intersects(const PMRect& a, const PMRect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The ancestor of `item` that lies directly on `spread` (the item itself when
// it does); kInvalidUID when the hierarchy doesn't lead to the spread.
UID TopLevelOf(IDataBase* db, UID spread, UID item) {
  for (int depth = 0; depth < 1000 && item != kInvalidUID; ++depth) {
    InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
    if (!node) return kInvalidUID;
    UID parent = node->GetParentUID();
    if (parent == spread) return item;
    item = parent;
  }
  return kInvalidUID;
}

}  // namespace

LayoutCanvas::LayoutCanvas(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), drag_(std::make_unique<HostDrag>(session)) {
  setMouseTracking(false);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(false);
}

LayoutCanvas::~LayoutCanvas() = default;

void LayoutCanvas::SetDocument(IDataBase* db) {
  drag_->Cancel();
  db_ = db;
  gesture_ = Gesture::kNone;
  update();
}

UID LayoutCanvas::ShownSpread() const {
  if (!db_) return kInvalidUID;
  IActiveContext* context = session_.ActiveContextInterface();
  ILayoutView* view = context ? context->GetContextView() : nullptr;
  if (!view) return kInvalidUID;
  UIDRef shown = view->GetCurrentSpreadRef();
  return shown.GetDataBase() == db_ ? shown.GetUID() : kInvalidUID;
}

PMRect LayoutCanvas::ShownArea() const {
  UID spreadUID = ShownSpread();
  InterfacePtr<ISpread> spread(db_, spreadUID, UseDefaultIID());
  if (!spread) return {0, 0, ISpread::kPageWidth * 2, ISpread::kPageHeight};
  PMRect area = spread->GetSpreadBounds();
  for (UID item : SpreadDrawing::DrawingOrder(db_, spreadUID)) area = area.Union(BoundsOf(db_, item));
  return {area.left - kPasteboardMargin, area.top - kPasteboardMargin, area.right + kPasteboardMargin,
          area.bottom + kPasteboardMargin};
}

double LayoutCanvas::Scale() const {
  PMRect area = ShownArea();
  double sx = (width() - 2 * kWindowMargin) / std::max(1.0, area.Width());
  double sy = (height() - 2 * kWindowMargin) / std::max(1.0, area.Height());
  return std::max(0.05, std::min(sx, sy));
}

QPointF LayoutCanvas::Origin() const {
  PMRect area = ShownArea();
  double scale = Scale();
  return {(width() - area.Width() * scale) / 2, (height() - area.Height() * scale) / 2};
}

QPointF LayoutCanvas::ToWidget(PMPoint point) const {
  PMRect area = ShownArea();
  double scale = Scale();
  QPointF origin = Origin();
  return {origin.x() + (point.x - area.left) * scale, origin.y() + (point.y - area.top) * scale};
}

PMPoint LayoutCanvas::ToPasteboard(QPointF point) const {
  PMRect area = ShownArea();
  double scale = Scale();
  QPointF origin = Origin();
  return {area.left + (point.x() - origin.x()) / scale, area.top + (point.y() - origin.y()) / scale};
}

UID LayoutCanvas::ItemAt(QPointF point) const {
  UID spread = ShownSpread();
  if (spread == kInvalidUID) return kInvalidUID;
  PMPoint at = ToPasteboard(point);
  std::vector<UID> order = SpreadDrawing::DrawingOrder(db_, spread);
  for (auto item = order.rbegin(); item != order.rend(); ++item) {  // topmost first
    if (Contains(BoundsOf(db_, *item), at)) {
      UID top = TopLevelOf(db_, spread, *item);
      if (top != kInvalidUID) return top;
    }
  }
  return kInvalidUID;
}

UIDList LayoutCanvas::TopLevelItems() const {
  UIDList items(db_);
  InterfacePtr<IHierarchy> node(db_, ShownSpread(), UseDefaultIID());
  for (int32 i = 0; node && i < node->GetChildCount(); ++i) items.Append(node->GetChildUID(i));
  return items;
}

UIDList LayoutCanvas::ItemsIn(const PMRect& area) const {
  UIDList items(db_);
  UIDList topLevel = TopLevelItems();
  for (UID item : topLevel.UIDs())
    if (Intersects(BoundsOf(db_, item), area)) items.Append(item);
  return items;
}

UIDList LayoutCanvas::Selection() const {
  IActiveContext* context = session_.ActiveContextInterface();
  ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
  if (!selection || !db_ || selection->GetDocumentDataBase() != db_) return UIDList(db_);
  return selection->GetSelectedPageItems();
}

void LayoutCanvas::Select(const UIDList& items, bool add) {
  IActiveContext* context = session_.ActiveContextInterface();
  ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
  if (!selection || !db_) return;
  if (!add && items.IsEmpty())
    selection->DeselectAll();
  else
    selection->SelectPageItems(items, add ? ISelectionManager::kAddTo : ISelectionManager::kReplace,
                               ISelectionManager::kDontScroll);
  emit HostChanged();
}

void LayoutCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kPasteboard);
  UID spread = ShownSpread();
  if (spread == kInvalidUID) return;
  PMRect area = ShownArea();
  double scale = Scale();
  QPointF origin = Origin();

  painter.save();
  painter.translate(origin);
  painter.scale(scale, scale);
  painter.translate(-area.left, -area.top);
  PainterPort port(&painter);
  SpreadDrawing::Draw(db_, spread, &port, &session_.DrawEvents().Dispatcher());
  painter.restore();

  DrawSelection(painter);
}

void LayoutCanvas::DrawSelection(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPointF offset = gesture_ == Gesture::kDrag && moved_ ? pointer_ - pressAt_ : QPointF();
  UIDList selected = Selection();
  for (UID item : selected.UIDs()) {
    PMRect bounds = BoundsOf(db_, item);
    QRectF box(ToWidget({bounds.left, bounds.top}) + offset, ToWidget({bounds.right, bounds.bottom}) + offset);
    painter.setPen(QPen(kSelectionColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    painter.setBrush(Qt::white);
    for (QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
      painter.drawRect(QRectF(corner - QPointF(3, 3), QSizeF(6, 6)));
  }
  if (gesture_ == Gesture::kMarquee && moved_) {
    painter.setPen(QPen(kSelectionColor, 1, Qt::DashLine));
    painter.setBrush(QColor(kSelectionColor.red(), kSelectionColor.green(), kSelectionColor.blue(), 30));
    painter.drawRect(QRectF(pressAt_, pointer_).normalized());
  }
}

void LayoutCanvas::mousePressEvent(QMouseEvent* event) {
  if (!db_ || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressAt_ = pointer_ = event->position();
  moved_ = false;
  pressedItem_ = ItemAt(pressAt_);
  bool shift = event->modifiers() & Qt::ShiftModifier;
  UIDList selected = Selection();
  if (pressedItem_ == kInvalidUID) {
    gesture_ = Gesture::kMarquee;
    return;
  }
  bool wasSelected = selected.Location(pressedItem_) >= 0;
  if (shift && wasSelected) {
    UIDList rest(db_);
    for (UID uid : selected.UIDs())
      if (uid != pressedItem_) rest.Append(uid);
    Select(rest, false);
    gesture_ = Gesture::kNone;
    return;
  }
  if (!wasSelected) Select(UIDList(UIDRef(db_, pressedItem_)), shift);
  gesture_ = Gesture::kDrag;
  update();
}

void LayoutCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (gesture_ == Gesture::kNone) return QWidget::mouseMoveEvent(event);
  pointer_ = event->position();
  if (!moved_ && (pointer_ - pressAt_).manhattanLength() >= kDragThreshold) moved_ = true;
  QPoint global = event->globalPosition().toPoint();
  if (gesture_ == Gesture::kDrag && moved_ && !rect().contains(pointer_.toPoint())) StartHostDragAt(global);
  if (gesture_ == Gesture::kHostDrag) drag_->MoveTo(global);
  update();
}

void LayoutCanvas::StartHostDragAt(QPoint globalPos) {
  if (!HostDrag::DropSiteAt(globalPos)) return;
  // The item's class may carry a plug-in's source; else the host's own drag.
  InterfacePtr<IDragDropSource> source(DragGesture::QueryPageItemSource(UIDRef(db_, pressedItem_), false));
  if (drag_->Start(source, ToPasteboard(pressAt_))) gesture_ = Gesture::kHostDrag;
}

void LayoutCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (gesture_ == Gesture::kNone || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  Gesture gesture = gesture_;
  gesture_ = Gesture::kNone;
  pointer_ = event->position();
  bool shift = event->modifiers() & Qt::ShiftModifier;
  if (gesture == Gesture::kHostDrag) {  // the items went to a drop target, not to a new place
    drag_->MoveTo(event->globalPosition().toPoint());
    if (drag_->Drop()) emit HostChanged();
  } else if (gesture == Gesture::kMarquee) {
    if (moved_) {
      PMPoint a = ToPasteboard(pressAt_), b = ToPasteboard(pointer_);
      Select(ItemsIn({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}), shift);
    } else if (!shift) {
      Select(UIDList(db_), false);
    }
  } else if (moved_) {
    PMPoint from = ToPasteboard(pressAt_), to = ToPasteboard(pointer_);
    if (HostEdits::MoveBy(Selection(), {to.x - from.x, to.y - from.y}) == kSuccess) emit HostChanged();
  } else if (!shift && Selection().Length() > 1 && pressedItem_ != kInvalidUID) {
    // A plain click on one of several selected items selects just that one
    // (with whatever the selection's observers add to it).
    Select(UIDList(UIDRef(db_, pressedItem_)), false);
  }
  update();
}

void LayoutCanvas::contextMenuEvent(QContextMenuEvent* event) {
  if (!db_) return;
  UID item = ItemAt(event->pos());
  if (item != kInvalidUID && Selection().Location(item) < 0) Select(UIDList(UIDRef(db_, item)), false);
  emit ContextMenuRequested(event->globalPos());
}
