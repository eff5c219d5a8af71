/*
 * Shows a spread and its neighbours in a widget that zooms and scrolls, and turns mouse and
 * keyboard input into selecting, moving, dragging out and panning. A left press goes first to the
 * controllers; the one that takes it stays in grabbed_ and gets the moves and the release.
 * Otherwise the press chooses a Gesture, which the move and release handlers carry through. Zoom
 * and scroll are kept per document in views_, while selection and layer states are read from the
 * host when needed. View changes emit ViewChanged, and changes made in the host emit HostChanged.
 */
#include "app/studio/LayoutCanvas.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "app/studio/CanvasController.h"
#include "app/studio/FrontSelection.h"
#include "app/studio/HostDrag.h"
#include "app/studio/HostEdits.h"
#include "app/studio/LinksetSelection.h"
#include "app/studio/PainterPort.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/dragdrop/DragGesture.h"
#include "host/dragdrop/IDragDropSource.h"
#include "host/drawing/DrawEventData.h"
#include "host/drawing/SpreadDrawing.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayoutEditing.h"
#include "host/selection/ActiveContext.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"
#include "host/session/Session.h"

namespace {

// The pasteboard reaches a page's width beside the spread (past the gap to
// the next spread) and half a page's height above and below it.
constexpr double kPasteboardSide = ISpread::kPageWidth;
constexpr double kPasteboardAbove = ISpread::kPageHeight / 2;
constexpr double kFitMargin = 12;     // pixels around a fitted spread
constexpr double kDragThreshold = 4;  // pixels before a press becomes a drag
constexpr double kZoomStep = 1.25;    // one wheel notch with Ctrl
constexpr double kNudge = 1;          // points an arrow key moves the selection
constexpr double kBigNudge = 10;      // with Shift
// The zooms Ctrl+= and Ctrl+- step through.
constexpr double kZoomLevels[] = {0.05, 0.0625, 0.1, 0.125, 0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1,  1.25, 1.5,
                                  2,    3,      4,   6,     8,    12,      16,  24,      32,   48, 64};
const QColor kPasteboard(0xE4, 0xE4, 0xE8);
const QColor kSelectionColor(0x22, 0x2B, 0x45);  // dark, apart from the outlines' layer colours

PMRect BoundsOf(IDataBase* db, UID item) {
  InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID());
  return geometry ? geometry->GetBounds() : PMRect{};
}

bool Contains(const PMRect& rect, PMPoint point) {
  // The edges count as inside, so a straight line whose bounds have no width or height can still
  // be hit.
  return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

bool Intersects(const PMRect& a, const PMRect& b) {
  // Rectangles that merely touch count as meeting: one ending at x = 100 meets one starting there,
  // if their heights overlap too.
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The ancestor of `item` that lies directly on `spread` (the item itself when
// it does); kInvalidUID when the hierarchy doesn't lead to the spread.
UID TopLevelOf(IDataBase* db, UID spread, UID item) {
  // Climbs from parent to parent, so an item in a group on the spread yields the group. The limit
  // of 1000 steps ends the walk if the hierarchy should run in a circle.
  for (int depth = 0; depth < 1000 && item != kInvalidUID; ++depth) {
    InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
    if (!node) return kInvalidUID;
    UID parent = node->GetParentUID();
    if (parent == spread) return item;
    item = parent;
  }
  return kInvalidUID;
}

QString LayerName(IDataBase* db, UID layer) {
  InterfacePtr<IStringData> name(db, layer, UseDefaultIID());
  return name ? QString::fromStdString(name->GetString().GetUTF8()) : QString();
}

UID LayerOf(IDataBase* db, UID item) {
  InterfacePtr<IPageItemLayer> layer(db, item, UseDefaultIID());
  return layer ? layer->GetLayerUID() : kInvalidUID;
}

}  // namespace

LayoutCanvas::LayoutCanvas(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), drag_(std::make_unique<HostDrag>(session)) {
  setMouseTracking(true);  // the controllers follow the pointer
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent fills the whole widget itself, so Qt need not paint a background first.
  setAutoFillBackground(false);
}

// Defined here, where HostDrag is a complete type, as destroying the owned drag requires.
LayoutCanvas::~LayoutCanvas() = default;

void LayoutCanvas::SetDocument(IDataBase* db) {
  // The same document again is just repainted; a running gesture and the view stay as they are.
  if (db == db_) return update();
  // Whatever still refers to the old document, the host drag, the grab and the controllers' hover
  // state, is ended before db_ changes.
  drag_->Cancel();
  grabbed_ = nullptr;
  for (CanvasController* controller : controllers_) controller->Leave();
  db_ = db;
  gesture_ = Gesture::kNone;
  // Views of closed documents go.
  for (auto view = views_.begin(); view != views_.end();)
    view = session_.ByNumber(view->first) ? std::next(view) : views_.erase(view);
  update();
  emit ViewChanged();
}

UID LayoutCanvas::ShownSpread() const {
  if (!db_) return kInvalidUID;
  IActiveContext* context = session_.ActiveContextInterface();
  ILayoutView* view = context ? context->GetContextView() : nullptr;
  if (!view) return kInvalidUID;
  UIDRef shown = view->GetCurrentSpreadRef();
  // The active view may show another document than this canvas; its spread UID would mean nothing
  // in db_, so that counts as no spread.
  return shown.GetDataBase() == db_ ? shown.GetUID() : kInvalidUID;
}

PMRect LayoutCanvas::Pasteboard() const {
  UID spreadUID = ShownSpread();
  InterfacePtr<ISpread> spread(db_, spreadUID, UseDefaultIID());
  if (!spread) return {0, 0, ISpread::kPageWidth * 2, ISpread::kPageHeight};
  PMRect area = spread->GetSpreadBounds();
  area = {area.left - kPasteboardSide, area.top - kPasteboardAbove, area.right + kPasteboardSide,
          area.bottom + kPasteboardAbove};
  // Items lying outside the usual margins widen the area, so that the view can still be scrolled
  // to them.
  for (UID item : SpreadDrawing::DrawingOrder(db_, spreadUID)) area = area.Union(BoundsOf(db_, item));
  return area;
}

// Finds the view of the current document, creating it on first use, and fits it when the host has
// moved to another spread. Even a plain question such as View() can therefore change the zoom and
// scroll.
LayoutCanvas::DocumentView& LayoutCanvas::CurrentView() const {
  DocumentView& view = views_[session_.NumberOf(db_)];
  UID shown = ShownSpread();
  if (view.spread != shown) {
    // Stored before fitting, because Fit reads the spread from the view.
    view.spread = shown;
    Fit(view);
  }
  return view;
}

void LayoutCanvas::Fit(DocumentView& view) const {
  // Lengths are in points, 72 to the inch: on a 96 dpi screen this gives 96 / 72 = 1.33 pixels per
  // point.
  view.transform = ViewTransform(logicalDpiX() / 72.0);
  InterfacePtr<ISpread> spread(db_, view.spread, UseDefaultIID());
  PMRect area = spread ? spread->GetSpreadBounds() : Pasteboard();
  view.transform.Fit(area, size(), kFitMargin);
  // While this is set, resizeEvent fits the spread again; ViewEdited clears it once the view is
  // zoomed or scrolled.
  view.fitted = true;
}

const ViewTransform& LayoutCanvas::View() const { return CurrentView().transform; }

QPointF LayoutCanvas::ToWidget(PMPoint point) const { return View().ToWidget(point); }

PMPoint LayoutCanvas::ToPasteboard(QPointF point) const { return View().ToPasteboard(point); }

// The common end of zooming and scrolling, called after the transform was changed: it pulls the
// view back within the pasteboard, repaints and reports.
void LayoutCanvas::ViewEdited() {
  DocumentView& view = CurrentView();
  view.fitted = false;
  view.transform.KeepWithin(Pasteboard(), size());
  update();
  emit ViewChanged();
}

void LayoutCanvas::SetZoom(double zoom) { SetZoomAround(zoom, rect().center()); }

void LayoutCanvas::SetZoomAround(double zoom, QPointF around) {
  CurrentView().transform.ZoomAround(zoom, around);
  ViewEdited();
}

void LayoutCanvas::ZoomIn() {
  double zoom = View().Zoom();
  // The factor 1.001 keeps rounding from finding the present level again: from 0.75 the next one
  // must exceed 0.75075, which gives 1. At the highest level nothing happens.
  for (double level : kZoomLevels)
    if (level > zoom * 1.001) return ZoomStep(level);
}

void LayoutCanvas::ZoomOut() {
  double zoom = View().Zoom();
  // Walks the levels from the largest down: from 0.75 the first one below about 0.7493 is 2/3.
  for (auto level = std::rbegin(kZoomLevels); level != std::rend(kZoomLevels); ++level)
    if (*level < zoom / 1.001) return ZoomStep(*level);
}

void LayoutCanvas::ZoomStep(double zoom) {
  PMRect area;
  if (!SelectionBounds(&area)) return SetZoom(zoom);
  QPointF middle = ToWidget({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
  // The selection's middle stays where it is on the canvas; one out of view
  // comes to the canvas's middle.
  if (QRectF(rect()).contains(middle)) return SetZoomAround(zoom, middle);
  ZoomOnSelection(zoom);
}

// Unites the bounds of the selected items that have a geometry. Without such an item it returns
// false and leaves `bounds` untouched, so callers must not read it then.
bool LayoutCanvas::SelectionBounds(PMRect* bounds) const {
  const UIDList selected = Selection();
  bool any = false;
  for (UID item : selected.UIDs()) {
    InterfacePtr<IGeometry> geometry(selected.GetDataBase(), item, UseDefaultIID());
    if (!geometry) continue;
    *bounds = any ? bounds->Union(geometry->GetBounds()) : geometry->GetBounds();
    any = true;
  }
  return any;
}

void LayoutCanvas::FitSpread() {
  // Doesn't go through ViewEdited, which would clear the fitted flag and stop the spread from
  // being fitted again on a resize.
  Fit(CurrentView());
  update();
  emit ViewChanged();
}

void LayoutCanvas::ActualSize() { SetZoom(1); }

void LayoutCanvas::ScrollTo(PMPoint point) {
  CurrentView().transform.ScrollTo(point);
  ViewEdited();
}

// Hands zoom, scroll and layer states from one document to another. The copied view carries its
// spread UID along, so CurrentView keeps the zoom if `to` shows a spread with the same UID and
// fits it anew otherwise.
void LayoutCanvas::TakeView(IDataBase* from, IDataBase* to) {
  auto view = views_.find(session_.NumberOf(from));
  if (view != views_.end() && session_.NumberOf(to) != 0) views_[session_.NumberOf(to)] = view->second;
  LayerVisibility::Read(from, session_.Context().ViewOf(from)).Write(to, session_.Context().ViewOf(to));
}

void LayoutCanvas::ZoomOnSelection(double zoom) {
  InterfacePtr<ISpread> spread(db_, ShownSpread(), UseDefaultIID());
  PMRect area;
  if (!SelectionBounds(&area)) area = spread ? spread->GetSpreadBounds() : Pasteboard();
  ViewTransform& view = CurrentView().transform;
  view.ZoomAround(zoom, rect().center());
  // Half the window in pasteboard units, taken after the zoom because it depends on the scale: 800
  // pixels at scale 2 give 200. A middle at x = 300 then puts the left edge at 100.
  QPointF half(width() / 2.0 / view.Scale(), height() / 2.0 / view.Scale());
  view.ScrollTo({(area.left + area.right) / 2 - half.x(), (area.top + area.bottom) / 2 - half.y()});
  ViewEdited();
}

void LayoutCanvas::RevealSelection() {
  PMRect area;
  if (!SelectionBounds(&area)) return;
  QRectF onScreen(ToWidget({area.left, area.top}), ToWidget({area.right, area.bottom}));
  // Scrolls just when the selection lies wholly out of view; one that is partly visible leaves the
  // view alone.
  if (!QRectF(rect()).intersects(onScreen.normalized())) ZoomOnSelection(View().Zoom());
}

void LayoutCanvas::ScrollBy(QPointF pixels) {
  CurrentView().transform.ScrollBy(pixels);
  ViewEdited();
}

std::vector<UID> LayoutCanvas::VisibleSpreads() const {
  std::vector<UID> visible;
  UID shown = ShownSpread();
  if (shown == kInvalidUID) return visible;
  PMPoint a = ToPasteboard(QPointF(0, 0)), b = ToPasteboard(QPointF(width(), height()));
  PMRect window{a.x, a.y, b.x, b.y};
  InterfacePtr<ISpreadList> list(db_, kDocumentRootUID, LayoutEditing::ListOf(db_, shown));
  for (int32 i = 0; list && i < list->GetSpreadCount(); ++i) {
    UID uid = list->GetNthSpreadUID(i);
    InterfacePtr<ISpread> spread(db_, uid, UseDefaultIID());
    // The shown spread is included even when it has been scrolled out of the window.
    if (spread && (uid == shown || Intersects(spread->GetSpreadBounds(), window))) visible.push_back(uid);
  }
  return visible;
}

// Goes through the items under `point` from the topmost down and asks `visit` about them. No value
// means go on to the next one; a UID ends the walk, and kInvalidUID is such an answer too. The
// layer passed is that of the top-level ancestor, so nested items follow the layer of the item
// that holds them.
UID LayoutCanvas::WalkItemsAt(QPointF point,
                              const std::function<std::optional<UID>(UID item, UID top, UID layer)>& visit) const {
  UID spread = ShownSpread();
  if (spread == kInvalidUID) return kInvalidUID;
  PMPoint at = ToPasteboard(point);
  std::vector<UID> order = SpreadDrawing::DrawingOrder(db_, spread);
  for (auto item = order.rbegin(); item != order.rend(); ++item) {  // topmost first
    // The test uses the item's bounding rectangle, not its outline.
    if (!Contains(BoundsOf(db_, *item), at)) continue;
    UID top = TopLevelOf(db_, spread, *item);
    if (top == kInvalidUID) continue;
    if (std::optional<UID> answer = visit(*item, top, LayerOf(db_, top))) return *answer;
  }
  return kInvalidUID;
}

UID LayoutCanvas::ItemAt(QPointF point) const {
  const LayerVisibility layers = Layers();
  return WalkItemsAt(point, [&](UID, UID top, UID layer) -> std::optional<UID> {
    // An item on a hidden or locked layer is passed over, so a click reaches through it to one
    // beneath that can be edited.
    if (layers.TakesEdits(layer)) return top;
    return std::nullopt;
  });
}

UID LayoutCanvas::LockedLayerAt(QPointF point) const {
  const LayerVisibility layers = Layers();
  return WalkItemsAt(point, [&](UID, UID, UID layer) -> std::optional<UID> {
    // Hidden items are passed over, but the first shown one settles it: if its layer is unlocked
    // the answer is kInvalidUID, even with a locked item further down.
    if (layers.IsShown(layer)) return layers.IsLocked(layer) ? layer : kInvalidUID;  // the topmost one seen
    return std::nullopt;
  });
}

UID LayoutCanvas::DeepestItemAt(QPointF point) const {
  const LayerVisibility layers = Layers();
  return WalkItemsAt(point, [&](UID item, UID, UID layer) -> std::optional<UID> {
    // Differs from ItemAt in answering with the hit item itself, not its ancestor on the spread.
    if (layers.TakesEdits(layer)) return item;
    return std::nullopt;
  });
}

void LayoutCanvas::SetDrawAdornments(bool draw) {
  drawAdornments_ = draw;
  update();
}

// The order of adding is the order in which controllers are offered a press and asked for a
// cursor. The destructor doesn't delete them, so they must stay alive while the canvas uses them.
void LayoutCanvas::AddController(CanvasController* controller) { controllers_.push_back(controller); }

bool LayoutCanvas::OfferToControllers(QMouseEvent* event, bool doubleClick) {
  for (CanvasController* controller : controllers_) controller->Leave();
  for (CanvasController* controller : controllers_) {
    if (doubleClick ? controller->DoubleClick(event) : controller->Press(event)) {
      // A double click is complete in itself and grabs nothing; after a press the controller gets
      // the drag until release or Escape.
      grabbed_ = doubleClick ? nullptr : controller;
      update();
      return true;
    }
  }
  return false;
}

void LayoutCanvas::HoverControllers(QMouseEvent* event) {
  for (CanvasController* controller : controllers_) controller->Hover(event);
  // With the space bar down the hand cursor for panning stays; otherwise the first controller that
  // names a cursor wins.
  if (!spaceHeld_) {
    std::optional<Qt::CursorShape> cursor;
    for (auto controller = controllers_.begin(); !cursor && controller != controllers_.end(); ++controller)
      cursor = (*controller)->CursorAt(event->position());
    setCursor(cursor.value_or(Qt::ArrowCursor));
  }
  update();
}

int32 LayoutCanvas::CurrentPage() const {
  InterfacePtr<ISpread> spread(db_, ShownSpread(), UseDefaultIID());
  if (!spread) return -1;
  PMRect area;
  const UIDList selected = Selection();
  // True for an empty selection as well, which the failing SelectionBounds below then catches.
  // Either way the page is judged by the middle of the window, passed as a rectangle without size.
  const bool onShown = std::all_of(selected.UIDs().begin(), selected.UIDs().end(), [&](UID item) {
    InterfacePtr<IHierarchy> node(db_, item, UseDefaultIID());
    return node && node->GetSpreadUID() == ShownSpread();
  });
  if (!onShown || !SelectionBounds(&area)) {
    const PMPoint middle = ToPasteboard(QRectF(rect()).center());
    area = {middle.x, middle.y, middle.x, middle.y};
  }
  return spread->GetPageIndexFor(area);
}

UIDList LayoutCanvas::TopLevelItems() const {
  UIDList items(db_);
  InterfacePtr<IHierarchy> node(db_, ShownSpread(), UseDefaultIID());
  for (int32 i = 0; node && i < node->GetChildCount(); ++i) items.Append(node->GetChildUID(i));
  return items;
}

UIDList LayoutCanvas::PickableItems() const {
  UIDList items(db_);
  UIDList topLevel = TopLevelItems();
  const LayerVisibility layers = Layers();
  for (UID item : topLevel.UIDs())
    if (layers.TakesEdits(LayerOf(db_, item))) items.Append(item);
  return items;
}

LayerVisibility LayoutCanvas::Layers() const { return LayerVisibility::Read(db_, session_.Context().ViewOf(db_)); }

void LayoutCanvas::ShowLayers(const LayerVisibility& layers) {
  // The view lets the selection go of what it can't hold any more.
  layers.Write(db_, session_.Context().ViewOf(db_));
  update();
  emit HostChanged();
}

UIDList LayoutCanvas::ItemsIn(const PMRect& area) const {
  UIDList items(db_);
  UIDList topLevel = PickableItems();
  for (UID item : topLevel.UIDs())
    if (Intersects(BoundsOf(db_, item), area)) items.Append(item);
  return items;
}

UIDList LayoutCanvas::Selection() const {
  ISelectionManager* selection = FrontSelection::Of(session_);
  // While the selection belongs to another document this canvas reports none, so foreign UIDs are
  // not looked up in db_.
  if (!selection || !db_ || selection->GetDocumentDataBase() != db_) return UIDList(db_);
  return selection->GetSelectedPageItems();
}

void LayoutCanvas::Select(const UIDList& items, bool add) {
  ISelectionManager* selection = FrontSelection::Of(session_);
  if (!selection || !db_) return;
  // An empty list clears the selection when it is to replace it; when adding, for example with a
  // Shift marquee that caught nothing, it still goes to SelectPageItems as an addition.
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
  painter.save();
  painter.setTransform(View().PainterTransform());
  PainterPort port(&painter);
  // The shown spread last, so that nothing of a neighbour lies over it.
  std::vector<UID> spreads = VisibleSpreads();
  // The partition is stable, so the neighbours keep their order: A, B, C with B shown are drawn as
  // A, C, B.
  std::stable_partition(spreads.begin(), spreads.end(), [spread](UID uid) { return uid != spread; });
  SpreadDrawingOptions options;
  options.drawFlags = drawAdornments_ ? 0 : kDrawFlagNoAdornments;
  options.hiddenLayers = Layers().Hidden();
  for (UID uid : spreads) SpreadDrawing::Draw(db_, uid, &port, &session_.DrawEvents().Dispatcher(), options);
  // The selection and the controllers' marks are drawn without the page transform, so a one-pixel
  // frame stays one pixel wide at any zoom.
  painter.restore();

  DrawSelection(painter);
  for (const CanvasController* controller : controllers_) controller->Paint(painter);
}

void LayoutCanvas::DrawSelection(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  // During a drag just the frames move; the items stay put until the release. The offset is
  // measured from the press point on the pasteboard, so the frames keep up with the pointer when
  // the view scrolls.
  QPointF offset = gesture_ == Gesture::kDrag && moved_ ? pointer_ - ToWidget(pressPoint_) : QPointF();
  UIDList selected = Selection();
  for (UID item : selected.UIDs()) {
    PMRect bounds = BoundsOf(db_, item);
    QRectF box(ToWidget({bounds.left, bounds.top}) + offset, ToWidget({bounds.right, bounds.bottom}) + offset);
    painter.setPen(QPen(kSelectionColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
  }
  if (gesture_ == Gesture::kMarquee && moved_) {
    painter.setPen(QPen(kSelectionColor, 1, Qt::DashLine));
    painter.setBrush(QColor(kSelectionColor.red(), kSelectionColor.green(), kSelectionColor.blue(), 30));
    painter.drawRect(QRectF(ToWidget(pressPoint_), pointer_).normalized());
  }
}

void LayoutCanvas::mousePressEvent(QMouseEvent* event) {
  if (!db_) return QWidget::mousePressEvent(event);
  pressAt_ = pointer_ = event->position();
  // Kept in pasteboard units too, so that the start of a drag or marquee stays on its spot when
  // the view scrolls or zooms meanwhile.
  pressPoint_ = ToPasteboard(pressAt_);
  moved_ = false;
  // Panning is tested before the controllers are asked, so with the space bar down a press neither
  // draws nor picks.
  if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && spaceHeld_)) {
    gesture_ = Gesture::kPan;
    setCursor(Qt::ClosedHandCursor);
    return;
  }
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  if (OfferToControllers(event, false)) return;
  pressedItem_ = ItemAt(pressAt_);
  pressSelected_ = false;
  bool shift = event->modifiers() & Qt::ShiftModifier;
  UIDList selected = Selection();
  if (pressedItem_ == kInvalidUID) {
    // A locked layer's item under the pointer stays as it is: say why.
    if (UID locked = LockedLayerAt(pressAt_); locked != kInvalidUID)
      emit Told(tr("%1 is locked: unlock it in the Layers list to select its items").arg(LayerName(db_, locked)));
    gesture_ = Gesture::kMarquee;
    return;
  }
  bool wasSelected = selected.Location(pressedItem_) >= 0;
  if (shift && wasSelected) {  // the item's outermost linkset leaves as a whole
    UIDList leaving = LinksetSelection::TopLevelItems(LinksetSelection::OutermostLinksetItems(db_, pressedItem_));
    UIDList rest(db_);
    for (UID uid : selected.UIDs())
      if (!leaving.Contains(uid)) rest.Append(uid);
    Select(rest, false);
    gesture_ = Gesture::kNone;
    return;
  }
  // An item that is already selected changes nothing here, so that pressing one of several lets
  // the whole selection be dragged.
  if (!wasSelected) Select(UIDList(UIDRef(db_, pressedItem_)), shift);
  pressSelected_ = !wasSelected && !shift;
  gesture_ = Gesture::kDrag;
  update();
}

void LayoutCanvas::mouseMoveEvent(QMouseEvent* event) {
  emit PointerMoved(ToPasteboard(event->position()));
  if (grabbed_) {
    grabbed_->Drag(event);
    update();
    return;
  }
  if (gesture_ == Gesture::kNone) {
    // Hover feedback is for a pointer without the left button down.
    if (!(event->buttons() & Qt::LeftButton)) HoverControllers(event);
    return QWidget::mouseMoveEvent(event);
  }
  QPointF last = pointer_;
  pointer_ = event->position();
  // The view scrolls against the pointer: 10 pixels to the right scroll it by -10, and the page
  // moves along under the hand.
  if (gesture_ == Gesture::kPan) return ScrollBy(last - pointer_);
  // Horizontal and vertical distance are added, so 2 pixels across and 2 down reach the threshold
  // of 4. Once set, the flag stays until the gesture ends.
  if (!moved_ && (pointer_ - pressAt_).manhattanLength() >= kDragThreshold) moved_ = true;
  QPoint global = event->globalPosition().toPoint();
  // Comes before the test for kHostDrag, since it may switch the gesture to that; the same event
  // then already moves the new drag. Where no drop site lies under the pointer, the gesture stays
  // a plain drag and the view scrolls.
  if (gesture_ == Gesture::kDrag && moved_ && !rect().contains(pointer_.toPoint())) StartHostDragAt(global);
  if (gesture_ == Gesture::kHostDrag) {
    drag_->MoveTo(global);
  } else if (moved_ && !rect().contains(pointer_.toPoint())) {
    // Past the edge the view follows the pointer over the pasteboard.
    QPointF inside(std::clamp(pointer_.x(), 0.0, static_cast<double>(width())),
                   std::clamp(pointer_.y(), 0.0, static_cast<double>(height())));
    ScrollBy(pointer_ - inside);
  }
  update();
}

void LayoutCanvas::StartHostDragAt(QPoint globalPos) {
  if (!HostDrag::DropSiteAt(globalPos)) return;
  // The item's class may carry a plug-in's source; else the host's own drag.
  InterfacePtr<IDragDropSource> source(DragGesture::QueryPageItemSource(UIDRef(db_, pressedItem_), false));
  // If the drag doesn't start, the gesture remains kDrag and later moves outside the canvas try
  // again.
  if (drag_->Start(source, ToPasteboard(pressAt_))) gesture_ = Gesture::kHostDrag;
}

void LayoutCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (grabbed_ && event->button() == Qt::LeftButton) {
    CanvasController* controller = grabbed_;
    // Cleared before Release runs, so that whatever it sets off already finds no controller
    // holding the mouse.
    grabbed_ = nullptr;
    controller->Release(event);
    update();
    return;
  }
  // Tested before the button check below, because a pan may have been started with the middle
  // button.
  if (gesture_ == Gesture::kPan) {
    gesture_ = Gesture::kNone;
    setCursor(spaceHeld_ ? Qt::OpenHandCursor : Qt::ArrowCursor);
    return;
  }
  if (gesture_ == Gesture::kNone || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  Gesture gesture = gesture_;
  // Reset before the work is done, because that emits HostChanged and its receivers should find
  // the canvas idle.
  gesture_ = Gesture::kNone;
  pointer_ = event->position();
  bool shift = event->modifiers() & Qt::ShiftModifier;
  if (gesture == Gesture::kHostDrag) {  // the items went to a drop target, not to a new place
    drag_->MoveTo(event->globalPosition().toPoint());
    if (drag_->Drop()) emit HostChanged();
  } else if (gesture == Gesture::kMarquee) {
    if (moved_) {
      // A marquee may be drawn in any direction: pressed at (300, 200) and released at (100, 50),
      // it becomes left 100, top 50, right 300, bottom 200.
      PMPoint a = pressPoint_, b = ToPasteboard(pointer_);
      Select(ItemsIn({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}), shift);
    } else if (!shift) {
      Select(UIDList(db_), false);
    }
  } else if (moved_) {
    // Both ends are in pasteboard units, so the distance moved doesn't depend on the zoom or on
    // scrolling during the drag.
    PMPoint from = pressPoint_, to = ToPasteboard(pointer_);
    if (HostEdits::MoveBy(Selection(), {to.x - from.x, to.y - from.y}) == kSuccess) emit HostChanged();
  } else if (!shift && !pressSelected_ && Selection().Length() > 1 && pressedItem_ != kInvalidUID) {
    // A plain click on one of several selected items selects just that one
    // (with whatever the selection's observers add to it); the press did
    // that already when the item was not selected.
    Select(UIDList(UIDRef(db_, pressedItem_)), false);
  }
  update();
}

void LayoutCanvas::wheelEvent(QWheelEvent* event) {
  if (!db_) return QWidget::wheelEvent(event);
  QPoint steps = event->angleDelta();
  if (event->modifiers() & Qt::ControlModifier) {
    // A wheel notch is 120 units. Two notches zoom by 1.25 squared, about 1.56, and half a notch
    // from a finer wheel by about 1.12; the spot under the pointer is the centre.
    if (steps.y() != 0) SetZoomAround(View().Zoom() * std::pow(kZoomStep, steps.y() / 120.0), event->position());
  } else {
    QPoint pixels = event->pixelDelta().isNull() ? steps / 2 : event->pixelDelta();  // a notch: 60 pixels
    // Shift turns the wheel sideways (unless the system already did).
    if ((event->modifiers() & Qt::ShiftModifier) && pixels.x() == 0) pixels = {pixels.y(), 0};
    ScrollBy(QPointF(-pixels.x(), -pixels.y()));
  }
  event->accept();
}

void LayoutCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!db_) return;
  DocumentView& view = CurrentView();
  // A fitted spread is fitted to the new size; a view the user has set keeps its zoom and is just
  // held within the pasteboard.
  if (view.fitted)
    Fit(view);
  else
    view.transform.KeepWithin(Pasteboard(), size());
  emit ViewChanged();
}

void LayoutCanvas::keyPressEvent(QKeyEvent* event) {
  if (!db_) return QWidget::keyPressEvent(event);
  double step = event->modifiers() & Qt::ShiftModifier ? kBigNudge : kNudge;
  switch (event->key()) {
    case Qt::Key_Space:
      // A held key repeats its press events, which must not set the cursor again.
      if (!event->isAutoRepeat()) {
        spaceHeld_ = true;
        if (gesture_ == Gesture::kNone) setCursor(Qt::OpenHandCursor);
      }
      return;
    case Qt::Key_Escape:
      if (grabbed_) {  // a controller's drag: drawing, a handle, Alt-copying
        // Escape ends one thing at a time: first a controller's drag, then the canvas's own
        // gesture, and with neither running it clears the selection.
        std::exchange(grabbed_, nullptr)->Cancel();
        update();
      } else if (gesture_ != Gesture::kNone)
        CancelGesture();
      else
        Select(UIDList(db_), false);
      return;
    case Qt::Key_Left:
      return Nudge({-step, 0});
    case Qt::Key_Right:
      return Nudge({step, 0});
    case Qt::Key_Up:
      return Nudge({0, -step});
    case Qt::Key_Down:
      return Nudge({0, step});
    default:
      QWidget::keyPressEvent(event);
  }
}

void LayoutCanvas::Nudge(PMPoint offset) {
  // The arrow keys are ignored during a gesture, so they can't shift the items under a drag whose
  // distance is still being measured.
  if (gesture_ != Gesture::kNone) return;
  UIDList selected = Selection();
  if (!selected.IsEmpty() && HostEdits::MoveBy(selected, offset) == kSuccess) emit HostChanged();
  update();
}

// A plain drag has moved nothing in the host yet, so dropping the state is enough to cancel it.
// Scrolling already done stays, as does a selection made by the press.
void LayoutCanvas::CancelGesture() {
  if (gesture_ == Gesture::kHostDrag) drag_->Cancel();
  gesture_ = Gesture::kNone;
  moved_ = false;
  setCursor(spaceHeld_ ? Qt::OpenHandCursor : Qt::ArrowCursor);
  update();
}

void LayoutCanvas::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeat can deliver release events while the key is still down; those must not end the
  // panning mode.
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    spaceHeld_ = false;
    // A pan under way goes on without the space bar until its mouse button is released, which then
    // sets the cursor.
    if (gesture_ != Gesture::kPan) setCursor(Qt::ArrowCursor);
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void LayoutCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends this event in place of the second press, so one that no controller takes is handled
  // as a press; otherwise a quick second click could neither select nor begin a drag.
  if (!db_ || event->button() != Qt::LeftButton || spaceHeld_ || !OfferToControllers(event, true))
    mousePressEvent(event);
}

void LayoutCanvas::leaveEvent(QEvent* event) {
  for (CanvasController* controller : controllers_) controller->Leave();
  emit PointerLeft();
  update();
  QWidget::leaveEvent(event);
}

void LayoutCanvas::contextMenuEvent(QContextMenuEvent* event) {
  if (!db_) return;
  UID item = ItemAt(event->pos());
  // A click on an unselected item selects it before the menu is requested, so the menu's receiver
  // finds the new selection. On a selected item or on empty pasteboard the selection stays.
  if (item != kInvalidUID && Selection().Location(item) < 0) Select(UIDList(UIDRef(db_, item)), false);
  emit ContextMenuRequested(event->globalPos());
}
