/*
 * Carries out the port's drawing calls on a QPainter. Colour, line width and font are only noted
 * in the port's own state, and become a pen or font when something is drawn. Path calls gather in
 * one path, which the next fill, stroke, rectangle or text empties. Saving covers the painter and
 * the noted state together, but not the path.
 */
#include "app/studio/PainterPort.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include "app/studio/QtFontFace.h"

PainterPort::PainterPort(QPainter* painter) : painter_(painter) {
  painter_->setRenderHint(QPainter::Antialiasing);
  painter_->setRenderHint(QPainter::TextAntialiasing);
}

void PainterPort::Save() {
  painter_->save();
  // The two stacks grow and shrink together; Restore relies on this to tell whether the painter
  // has a state to go back to.
  saved_.push_back(state_);
}

void PainterPort::Restore() {
  if (saved_.empty()) return;  // unbalanced: keep the caller's painter state
  painter_->restore();
  state_ = saved_.back();
  saved_.pop_back();
}

void PainterPort::Translate(PMReal dx, PMReal dy) { painter_->translate(dx, dy); }
void PainterPort::Scale(PMReal sx, PMReal sy) { painter_->scale(sx, sy); }

void PainterPort::ClipRect(const PMRect& rect) {
  // The new clip is cut with the present one, so it can only shrink until Restore brings the wider
  // one back.
  painter_->setClipRect(QRectF(rect.left, rect.top, rect.Width(), rect.Height()), Qt::IntersectClip);
}

void PainterPort::SetRGBColor(PMReal red, PMReal green, PMReal blue) {
  state_.color = QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
}

QPen PainterPort::Pen() const {
  QPen pen(state_.color);
  // Qt's default join is bevelled, which would cut off the corners of wide outlines.
  pen.setJoinStyle(Qt::MiterJoin);
  // A negative width is treated like 0 and gives the one-pixel pen.
  if (state_.width > 0) {
    pen.setWidthF(state_.width);
  } else {
    pen.setWidth(0);
    pen.setCosmetic(true);
  }
  return pen;
}

QFont PainterPort::Font() const {
  QFont font = QtFontFace::Of(state_.face);
  // Qt sizes fonts in device points; the port's sizes are user units, which
  // the painter's transformation scales like everything else.
  int dpi = painter_->device() ? painter_->device()->logicalDpiY() : 72;
  // On a device of 96 dots per inch, size 12 becomes 9 points, which Qt turns back into 12 units.
  // A size of 0 or less is taken as 1, since Qt refuses such point sizes.
  font.setPointSizeF((state_.fontSize > 0 ? state_.fontSize : 1) * 72.0 / (dpi > 0 ? dpi : 72));
  return font;
}

void PainterPort::StrokeRect(const PMRect& rect) {
  painter_->setPen(Pen());
  // Without this, a brush left on the painter would fill the rectangle too.
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(QRectF(rect.left, rect.top, rect.Width(), rect.Height()));
  path_ = QPainterPath();
}

void PainterPort::FillRect(const PMRect& rect) {
  painter_->fillRect(QRectF(rect.left, rect.top, rect.Width(), rect.Height()), state_.color);
  path_ = QPainterPath();
}

void PainterPort::CurveTo(PMPoint control1, PMPoint control2, PMPoint end) {
  path_.cubicTo(control1.x, control1.y, control2.x, control2.y, end.x, end.y);
}

void PainterPort::FillPath() {
  painter_->fillPath(path_, state_.color);
  // The path is used up, so filling and stroking one shape means building it twice.
  path_ = QPainterPath();
}

void PainterPort::StrokePath() {
  painter_->strokePath(path_, Pen());
  path_ = QPainterPath();
}

PMReal PainterPort::TextWidth(const std::string& utf8) {
  // Measures with the same font and device as ShowText, so the width is in user units and fits the
  // text drawn.
  return QFontMetricsF(Font(), painter_->device()).horizontalAdvance(QString::fromStdString(utf8));
}

void PainterPort::ShowText(PMPoint origin, const std::string& utf8) {
  painter_->setFont(Font());
  painter_->setPen(state_.color);
  // The origin is the left end of the baseline, not the top corner of the text.
  painter_->drawText(QPointF(origin.x, origin.y), QString::fromStdString(utf8));
  path_ = QPainterPath();
}
