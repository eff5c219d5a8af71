/*
 * Draws two switches in the left 36 pixels of a row and leaves the rest to the standard delegate,
 * which gets a row narrowed by that much for painting and for placing its editor. Painting and hit
 * testing take the switches' squares from the same function, so a click meets the switch that is
 * seen. The clicks only get named here; changing a layer's state is left to the caller.
 */
#include "app/studio/LayerToggles.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kBox = 18;             // pixels of each switch's square
constexpr int kSwitches = 2 * kBox;  // the row's part left of its colour and name
const QColor kInk(0x30, 0x36, 0x44);
const QColor kFaint(0x30, 0x36, 0x44, 55);

// In a row starting at x = 10 the eye has pixels 10 to 27, the padlock 28 to 45, and the rest
// begins at 46. A box is as tall as its row, so clicks above or below the drawing count too.
QRect BoxOf(const QRect& row, int which) { return {row.left() + which * kBox, row.top(), kBox, row.height()}; }

void PaintEye(QPainter* painter, const QRect& box, bool shown) {
  const QPointF c = QRectF(box).center();
  painter->setPen(QPen(kInk, 1.3));
  painter->setBrush(Qt::NoBrush);
  if (!shown) {  // a closed eye: the lower lid and lashes
    QPainterPath lid;
    lid.moveTo(c.x() - 6, c.y() - 1);
    lid.quadTo(c.x(), c.y() + 5, c.x() + 6, c.y() - 1);
    painter->drawPath(lid);
    // The middle lash starts at the lid's lowest point, 2 below the centre; the outer two spread,
    // from 3.5 to 4.55 pixels aside.
    for (double dx : {-3.5, 0.0, 3.5})
      painter->drawLine(QPointF(c.x() + dx, c.y() + 2), QPointF(c.x() + dx * 1.3, c.y() + 4.5));
    return;
  }
  QPainterPath eye;
  // A quadratic curve rises only half as far as its control point here: 7 pixels off the centre
  // gives a lid 3.5 high, so the eye is 14 by 7.
  eye.moveTo(c.x() - 7, c.y());
  eye.quadTo(c.x(), c.y() - 7, c.x() + 7, c.y());
  eye.quadTo(c.x(), c.y() + 7, c.x() - 7, c.y());
  painter->drawPath(eye);
  painter->setBrush(kInk);
  painter->drawEllipse(c, 2.2, 2.2);
}

void PaintLock(QPainter* painter, const QRect& box, bool locked) {
  const QPointF c = QRectF(box).center();
  const QColor colour = locked ? kInk : kFaint;
  painter->setPen(QPen(colour, 1.3));
  painter->setBrush(Qt::NoBrush);
  // The shackle, open (lifted to one side) when unlocked.
  QRectF shackle(c.x() - 3.5, c.y() - 7 - (locked ? 0 : 2), 7, 8);
  // Qt counts arc angles in sixteenths of a degree; this is the upper half, from the right side
  // round to the left.
  painter->drawArc(shackle, 0, 180 * 16);
  painter->drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), c.y() - 1));
  // Only a closed shackle reaches the body on the right; the open one hangs by its left leg.
  if (locked) painter->drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), c.y() - 1));
  painter->setBrush(colour);
  painter->drawRoundedRect(QRectF(c.x() - 5, c.y() - 1, 10, 7), 1.5, 1.5);
}

QStyleOptionViewItem Shifted(const QStyleOptionViewItem& option) {
  QStyleOptionViewItem rest = option;
  // setLeft keeps the right edge, so the row gets narrower and doesn't slide past the list's side.
  rest.rect.setLeft(option.rect.left() + kSwitches);
  return rest;
}

}  // namespace

LayerToggles::Toggle LayerToggles::ToggleAt(const QRect& row, const QPoint& point) {
  if (BoxOf(row, 0).contains(point)) return Toggle::kShown;
  if (BoxOf(row, 1).contains(point)) return Toggle::kLocked;
  return Toggle::kNone;
}

void LayerToggles::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, Shifted(option), index);
  // The two painters change pen and brush without putting them back, so the state is saved around
  // them for the rows that follow.
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  PaintEye(painter, BoxOf(option.rect, 0), index.data(kShownRole).toBool());
  PaintLock(painter, BoxOf(option.rect, 1), index.data(kLockedRole).toBool());
  painter->restore();
}

QSize LayerToggles::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  // The base class measures colour and name alone; the switches' width is added, and a row never
  // gets lower than a switch's square.
  return {size.width() + kSwitches, std::max(size.height(), kBox)};
}

void LayerToggles::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  // The name's editor opens over the name only, leaving both switches visible.
  QStyledItemDelegate::updateEditorGeometry(editor, Shifted(option), index);
}
