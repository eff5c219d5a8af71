/*
 * Shows which linkset the pointer is on, over the canvas and in the panels' trees alike. A pointer
 * move on the canvas leads to the outermost linkset of the item beneath it, which updates the
 * status label, a tooltip, the matching rows and the canvas. In the other direction, an event
 * filter on the trees' viewports notes the row under the pointer and has the canvas repaint.
 * Painting reads both remembered UIDs; they count only in the document they were taken from, so
 * that document is stored with them and compared before drawing.
 */
#include "app/studio/LinksetHover.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

#include "app/studio/LayerVisibility.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/LinksetLookup.h"
#include "app/studio/PanelDock.h"
#include "app/studio/ToolBar.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/layout/ISpread.h"
#include "host/widgets/UIDNodeID.h"

namespace {

// Lighter than the selection's dark frame and handles, and apart from the
// layers' colours.
const QColor kHoverColor(0x1E, 0x90, 0xFF);
const QColor kHoverRow(0xD6, 0xE9, 0xFF);
const QColor kNestedColor(0x8A, 0x3F, 0xC8);
constexpr double kOutset = 4;       // pixels between the members and the lit outline
constexpr double kNestedInset = 3;  // pixels a nested outline is set in, per level

// Maps both corners through the canvas's view. Callers add their margins to the result, so these
// are in widget pixels and stay the same at every zoom.
QRectF WidgetRect(const LayoutCanvas& canvas, const PMRect& bounds) {
  return QRectF(canvas.ToWidget({bounds.left, bounds.top}), canvas.ToWidget({bounds.right, bounds.bottom}));
}

PMRect ItemBounds(IDataBase* db, UID item) {
  InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID());
  return geometry ? geometry->GetBounds() : PMRect{};
}

// Rows whose node carries no UID give kInvalidUID, so a caller comparing the result with a
// remembered UID must rule out kInvalidUID first.
UID RowUID(const PanelDock* panel, const QTreeWidgetItem* row) {
  const NodeID shown = panel->NodeOf(row);
  const UIDNodeID* node = UIDNodeID::From(shown);
  return node ? node->GetUID() : kInvalidUID;
}

// Whether the layout draws `item`: the layer of its top-level item (a
// group's members go with their group) is shown.
bool IsDrawn(IDataBase* db, UID item, const LayerVisibility& layers) {
  // Climbs until the parent is a spread or there is none, which leaves `top` at the item whose
  // layer decides for everything grouped below it.
  UID top = item;
  for (int depth = 0; depth < 1000; ++depth) {  // a damaged hierarchy may loop
    InterfacePtr<IHierarchy> node(db, top, UseDefaultIID());
    const UID parent = node ? node->GetParentUID() : kInvalidUID;
    if (parent == kInvalidUID || InterfacePtr<ISpread>(db, parent, UseDefaultIID())) break;
    top = parent;
  }
  InterfacePtr<IPageItemLayer> layer(db, top, UseDefaultIID());
  return layers.IsShown(layer ? layer->GetLayerUID() : kInvalidUID);
}

// The page items below `linkset` that the layout draws.
UIDList DrawnItemsOf(IDataBase* db, UID linkset, const LayerVisibility& layers) {
  UIDList drawn(db);
  UIDList items = LinksetLookup::ItemsOf(db, linkset);
  for (UID item : items.UIDs())
    if (IsDrawn(db, item, layers)) drawn.Append(item);
  return drawn;
}

// Counts the linksets above this one: 0 for an outermost linkset, 2 for one inside a linkset that
// is itself inside another. The limit of 1000 ends the walk if the parents form a loop.
int Depth(IDataBase* db, UID linkset) {
  int depth = 0;
  for (UID parent = LinksetLookup::ParentOf(db, linkset); parent != kInvalidUID && depth < 1000;
       parent = LinksetLookup::ParentOf(db, parent))
    ++depth;
  return depth;
}

}  // namespace

LinksetHover::LinksetHover(LayoutCanvas& canvas, const ToolBar& tools, const std::vector<PanelDock*>& panels,
                           QLabel& status)
    : canvas_(canvas), tools_(tools), panels_(panels), status_(status) {
  // Switching tools needs no pointer move, so the highlight is dropped here rather than at the
  // next Hover.
  connect(&tools, &ToolBar::ToolChanged, this, [this](Tool tool) {
    if (tool != Tool::kSelection) Leave();
  });
  // Nothing is hovered yet, but this call also hooks the event filter to the trees; without it
  // rows would go unnoticed until the first hover on the canvas.
  ShowInPanels();
}

void LinksetHover::Hover(QMouseEvent* event) {
  IDataBase* db = canvas_.Document();
  UID item = tools_.Current() == Tool::kSelection ? canvas_.DeepestItemAt(event->position()) : kInvalidUID;
  // Must be set before SetHovered, which looks up the linkset's name in db_.
  db_ = db;
  SetHovered(item != kInvalidUID ? LinksetLookup::OutermostOf(db, item) : kInvalidUID,
             event->globalPosition().toPoint());
}

void LinksetHover::Leave() { SetHovered(kInvalidUID, {}); }

void LinksetHover::SetHovered(UID linkset, QPoint globalPos) {
  // Pointer moves within one linkset end here, so the rows aren't walked again and the tooltip
  // isn't shown anew at each move.
  if (linkset == hovered_) return;
  hovered_ = linkset;
  QString name = linkset != kInvalidUID ? LinksetLookup::NameOf(db_, linkset) : QString();
  status_.setText(name);
  if (name.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(globalPos, name, &canvas_);
  ShowInPanels();
  canvas_.update();
}

void LinksetHover::ShowInPanels() {
  for (PanelDock* panel : panels_) {
    QTreeWidget* tree = panel->Tree();
    // Each viewport is hooked once and remembered in watched_, as this method runs at every change
    // of the hovered linkset.
    if (std::find(watched_.begin(), watched_.end(), tree->viewport()) == watched_.end()) {
      // Without mouse tracking Qt sends moves only while a button is held, and plain hovering over
      // rows would not be seen.
      tree->viewport()->setMouseTracking(true);
      tree->viewport()->installEventFilter(this);
      watched_.push_back(tree->viewport());
    }
    // Only the look of the rows changes: the panel must not take it for an edit.
    QSignalBlocker quiet(tree);
    for (QTreeWidgetItemIterator row(tree); *row; ++row) {
      // Rows without a UID also yield kInvalidUID; without the first test they would all light up
      // when nothing is hovered.
      bool lit = hovered_ != kInvalidUID && RowUID(panel, *row) == hovered_;
      (*row)->setBackground(0, lit ? QBrush(kHoverRow) : QBrush());
    }
    tree->viewport()->update();
  }
}

QTreeWidget* LinksetHover::TreeOf(QObject* viewport) const {
  for (PanelDock* panel : panels_)
    if (panel->Tree()->viewport() == viewport) return panel->Tree();
  return nullptr;
}

bool LinksetHover::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    for (PanelDock* panel : panels_) {
      if (panel->Tree()->viewport() != watched) continue;
      // The filter sits on the viewport, so the event's position is already in the coordinates
      // itemAt expects.
      QTreeWidgetItem* row = panel->Tree()->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      db_ = canvas_.Document();
      SetHoveredRow(row ? RowUID(panel, row) : kInvalidUID);
    }
  } else if (event->type() == QEvent::Leave && TreeOf(watched)) {
    SetHoveredRow(kInvalidUID);
  }
  // The event is only observed: the base class returns false, and the tree still handles it.
  return QObject::eventFilter(watched, event);
}

void LinksetHover::SetHoveredRow(UID uid) {
  if (uid == hoveredRow_) return;
  hoveredRow_ = uid;
  canvas_.update();
}

void LinksetHover::Paint(QPainter& painter) const {
  IDataBase* db = canvas_.Document();
  if (!db) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const LayerVisibility layers = canvas_.Layers();
  PaintNestedSelected(painter, db, layers);
  // After a change of document the same UID may belong to something else, so a highlight from
  // another document isn't drawn.
  if (db == db_ && LinksetLookup::IsLinkset(db, hovered_)) PaintLinkset(painter, db, hovered_, layers);
  // A row for the linkset already lit from the canvas is skipped, else its translucent fill would
  // be laid on twice and look darker.
  if (db == db_ && hoveredRow_ != hovered_ && db->IsValidUID(hoveredRow_)) {
    InterfacePtr<IGeometry> item(db, hoveredRow_, UseDefaultIID());
    if (LinksetLookup::IsLinkset(db, hoveredRow_)) {
      PaintLinkset(painter, db, hoveredRow_, layers);
    } else if (item && IsDrawn(db, hoveredRow_, layers)) {
      // A row for a single page item gets a plain box: an item from 100 to 200 across the widget
      // is framed from 96 to 204.
      QRectF box = WidgetRect(canvas_, item->GetBounds()).adjusted(-kOutset, -kOutset, kOutset, kOutset);
      painter.setPen(QPen(kHoverColor, 2));
      painter.setBrush(QColor(kHoverColor.red(), kHoverColor.green(), kHoverColor.blue(), 24));
      painter.drawRect(box);
    }
  }
  painter.restore();
}

// Only the members the layout draws show their frames. The outline is the one
// the layout strokes for the linkset (the bounds of all its members, hidden
// ones too), and like it, it shows only while at least one member is drawn.
void LinksetHover::PaintLinkset(QPainter& painter, IDataBase* db, UID linkset, const LayerVisibility& layers) const {
  UIDList items = DrawnItemsOf(db, linkset, layers);
  if (items.IsEmpty()) return;
  PMRect bounds = LinksetLookup::BoundsOf(db, linkset);
  QColor faint(kHoverColor.red(), kHoverColor.green(), kHoverColor.blue(), 120);
  painter.setPen(QPen(faint, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  for (UID item : items.UIDs()) painter.drawRect(WidgetRect(canvas_, ItemBounds(db, item)));

  QRectF outline = WidgetRect(canvas_, bounds).adjusted(-kOutset, -kOutset, kOutset, kOutset);
  painter.setPen(QPen(QColor(kHoverColor.red(), kHoverColor.green(), kHoverColor.blue(), 200), 2));
  painter.setBrush(QColor(kHoverColor.red(), kHoverColor.green(), kHoverColor.blue(), 20));
  painter.drawRect(outline);

  // The name on a tag at the outline's top left.
  QString name = LinksetLookup::NameOf(db, linkset);
  QFont font = painter.font();
  // A pixel size keeps the tag equally large at every zoom.
  font.setPixelSize(11);
  painter.setFont(font);
  QRectF tag = painter.fontMetrics().boundingRect(name).toRectF().adjusted(-4, -2, 4, 2);
  // Puts the tag on top of the outline. The outline's 2 pixel pen reaches 1 pixel beyond its edge,
  // hence the shift by -1 to line up the left sides.
  tag.moveBottomLeft(outline.topLeft() + QPointF(-1, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kHoverColor);
  painter.drawRect(tag);
  painter.setPen(Qt::white);
  painter.drawText(tag, Qt::AlignCenter, name);
}

// Outlines the nested linksets whose rows are selected in the panels, whether or not the pointer
// is near them.
void LinksetHover::PaintNestedSelected(QPainter& painter, IDataBase* db, const LayerVisibility& layers) const {
  for (PanelDock* panel : panels_) {
    for (QTreeWidgetItem* row : panel->Tree()->selectedItems()) {
      UID linkset = RowUID(panel, row);
      // A linkset without page items the layout draws (all cut, deleted or
      // on hidden layers) has no outline.
      if (!LinksetLookup::IsLinkset(db, linkset) || DrawnItemsOf(db, linkset, layers).IsEmpty()) continue;
      int depth = Depth(db, linkset);
      if (depth == 0) continue;  // the plug-in draws the outermost outlines
      // Deeper linksets are drawn further in, so outlines with equal bounds stay apart: depth 2
      // gives 6 pixels on each side, and a box 100 wide becomes 88.
      double inset = kNestedInset * depth;
      QRectF outline = WidgetRect(canvas_, LinksetLookup::BoundsOf(db, linkset)).adjusted(inset, inset, -inset, -inset);
      painter.setPen(QPen(kNestedColor, 1.5, Qt::DashLine));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(outline);
    }
  }
}
