/*
 * Shows the fill and stroke shared by the canvas selection and lets the user change them. Refresh
 * reads the selection's paints into the two buttons' icons; a click runs Choose, whose menu hands
 * the chosen paint to Give, which sets it on the selection and emits HostChanged. The bar stores
 * neither the selection nor its paints, and Give does not redraw the icons itself: they change
 * when Refresh is next called.
 */
#include "app/studio/PaintBar.h"

#include <QAction>
#include <QColorDialog>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <vector>

#include "app/studio/LayoutCanvas.h"

namespace {

using ItemPaints::Paint;
using ItemPaints::Part;

constexpr int kSwatchSize = 16;

// Only red, green and blue are carried over; a colour's alpha is dropped.
Paint PaintOf(const QColor& colour) {
  return Paint::Colour(static_cast<uchar>(colour.red()), static_cast<uchar>(colour.green()),
                       static_cast<uchar>(colour.blue()));
}

}  // namespace

const std::vector<PaintBar::Swatch>& PaintBar::Palette() {
  // Built at the first call and kept until the program ends, so the returned reference stays good.
  static const std::vector<Swatch> palette = {
      {"Black", QColor(0x00, 0x00, 0x00)},  {"White", QColor(0xFF, 0xFF, 0xFF)},
      {"Grey", QColor(0x80, 0x80, 0x80)},   {"Red", QColor(0xD0, 0x31, 0x2D)},
      {"Orange", QColor(0xF2, 0x8C, 0x28)}, {"Yellow", QColor(0xF5, 0xD3, 0x3F)},
      {"Green", QColor(0x3A, 0x9D, 0x4B)},  {"Teal", QColor(0x1F, 0x9E, 0x9A)},
      {"Blue", QColor(0x2F, 0x6F, 0xD0)},   {"Violet", QColor(0x7B, 0x4F, 0xC4)},
      {"Pink", QColor(0xE0, 0x5A, 0x9C)},   {"Brown", QColor(0x8B, 0x5A, 0x2B)},
  };
  return palette;
}

QIcon PaintBar::IconOf(std::optional<Paint> paint) {
  QPixmap pixmap(kSwatchSize, kSwatchSize);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  // A one-pixel outline of a rectangle reaches one pixel past its width: from 1, a width of 13
  // covers pixels 1 to 14 of 16, leaving an even margin of one.
  const QRect box(1, 1, kSwatchSize - 3, kSwatchSize - 3);
  if (!paint) {
    painter.drawText(box, Qt::AlignCenter, "?");
  } else if (paint->kind == Paint::Kind::kColour) {
    painter.fillRect(box, QColor(paint->red, paint->green, paint->blue));
  } else if (paint->kind == Paint::Kind::kNone) {
    painter.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2));
    painter.drawLine(box.bottomLeft(), box.topRight());
  } else {
    painter.fillRect(box, QBrush(QColor(0x90, 0x90, 0x90), Qt::BDiagPattern));
  }
  // The outline comes last, so that it lies over the fill and the ends of the slash.
  painter.setPen(QColor(0x60, 0x60, 0x60));
  painter.drawRect(box);
  // Painting has to end before the icon takes the pixmap.
  painter.end();
  return QIcon(pixmap);
}

PaintBar::PaintBar(LayoutCanvas& canvas, QWidget* parent)
    : QToolBar(tr("Fill and Stroke"), parent), canvas_(canvas), fill_(new QToolButton), stroke_(new QToolButton) {
  setObjectName("paintBar");
  setMovable(false);
  const struct {
    QToolButton* button;
    Part part;
    const char* name;
    const char* text;
    const char* tip;
  } kButtons[] = {
      {fill_, Part::kFill, "paintFill", "Fill", "Fill of the selected shapes and frames"},
      {stroke_, Part::kStroke, "paintStroke", "Stroke", "Stroke (outline) of the selected shapes and frames"},
  };
  for (const auto& b : kButtons) {
    b.button->setObjectName(b.name);
    b.button->setText(tr(b.text));
    b.button->setToolTip(tr(b.tip));
    b.button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Copied for the click handler, which outlives the local table that `b` refers to.
    const Part part = b.part;
    connect(b.button, &QToolButton::clicked, this, [this, part] { Choose(part); });
    addWidget(b.button);
  }
  Refresh();
}

void PaintBar::Refresh() {
  const UIDList selection = canvas_.Selection();
  const bool paintable = ItemPaints::CanPaint(selection);
  for (Part part : {Part::kFill, Part::kStroke}) {
    QToolButton* button = ButtonOf(part);
    button->setEnabled(paintable);
    // A selection that cannot be painted shows the default paint's swatch, not the question mark,
    // which is kept for paints that differ.
    button->setIcon(IconOf(paintable ? ItemPaints::Shared(selection, part) : std::optional<Paint>(Paint{})));
  }
}

// The menu is local: exec returns only once it has closed, and the actions run their handlers
// before it is destroyed.
void PaintBar::Choose(Part part) {
  const std::optional<Paint> now = ItemPaints::Shared(canvas_.Selection(), part);
  QMenu menu(this);
  auto add = [&](const QString& text, Paint paint) {
    QAction* action = menu.addAction(IconOf(paint), text);
    action->setCheckable(true);
    // When the selected items differ, `now` is empty and no entry is checked. A shared colour
    // outside the palette checks none either.
    action->setChecked(now && *now == paint);
    connect(action, &QAction::triggered, this, [this, part, paint] { Give(part, paint); });
  };
  add(tr("Layer Colour"), Paint{});
  add(tr("None"), Paint::None());
  menu.addSeparator();
  for (const Swatch& swatch : Palette()) add(tr(swatch.name), PaintOf(swatch.colour));
  menu.addSeparator();
  QAction* other = menu.addAction(tr("Other Colour..."));
  connect(other, &QAction::triggered, this, [this, part, now] {
    // The dialog starts from the shared colour, or from black when the paints differ or are not a
    // plain colour.
    const QColor start = now && now->kind == Paint::Kind::kColour ? QColor(now->red, now->green, now->blue) : Qt::black;
    const QColor colour = QColorDialog::getColor(start, this, part == Part::kFill ? tr("Fill") : tr("Stroke"));
    // A cancelled dialog returns an invalid colour, and the selection is left as it was.
    if (colour.isValid()) Give(part, PaintOf(colour));
  });
  QToolButton* button = ButtonOf(part);
  menu.exec(button->mapToGlobal(QPoint(0, button->height())));
}

void PaintBar::Give(Part part, Paint paint) {
  // The selection is read again here, not taken from when the menu opened. Anything but success
  // ends without HostChanged, so listeners hear only of paints that were set.
  if (ItemPaints::Set(canvas_.Selection(), part, paint) != kSuccess) return;
  emit HostChanged();
}
