#include "app/studio/GeometryBar.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

#include "app/studio/HostEdits.h"
#include "app/studio/HostItemCommands.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/SpreadCoordinates.h"
#include "host/core/InterfacePtr.h"

namespace {

constexpr double kFarthest = 100000;  // points, beyond any pasteboard
constexpr double kSmallest = 0.1;     // points a width or height keeps
constexpr int kDecimals = 1;

// Whether two values show the same in a field.
bool SameShown(double a, double b) { return std::fabs(a - b) < 0.5 * std::pow(10.0, -kDecimals); }

}  // namespace

GeometryBar::GeometryBar(LayoutCanvas& canvas, QWidget* parent)
    : QToolBar(tr("Position and Size"), parent), canvas_(canvas) {
  setObjectName("geometryBar");
  setMovable(false);
  const struct {
    Field field;
    const char* name;
    const char* label;
    const char* tip;
  } kFields[] = {
      {kX, "geometryX", "X", "Left edge of the selection, from the spread's left edge"},
      {kY, "geometryY", "Y", "Top edge of the selection, from the spread's top edge"},
      {kW, "geometryW", "W", "Width of the selection"},
      {kH, "geometryH", "H", "Height of the selection"},
  };
  for (const auto& f : kFields) {
    auto* label = new QLabel(tr(f.label));
    label->setContentsMargins(8, 0, 3, 0);
    addWidget(label);
    auto* field = new QDoubleSpinBox;
    field->setObjectName(f.name);
    field->setToolTip(tr(f.tip));
    field->setDecimals(kDecimals);
    field->setSuffix(tr(" pt"));
    field->setKeyboardTracking(false);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setAccelerated(true);
    if (f.field == kX || f.field == kY)
      field->setRange(-kFarthest, kFarthest);
    else
      field->setRange(kSmallest, kFarthest);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance("-00000.0 pt") + 12);
    label->setBuddy(field);
    addWidget(field);
    fields_[f.field] = field;
    const Field which = f.field;
    connect(field->findChild<QLineEdit*>(), &QLineEdit::textEdited, this, [this, which] { editing_[which] = true; });
    connect(field, &QDoubleSpinBox::editingFinished, this, [this, which] { Typed(which); });
    // Return ends the value and goes back to the layout, where the keys
    // (undo among them) act on the document again; Tab goes to the next field.
    connect(field->findChild<QLineEdit*>(), &QLineEdit::returnPressed, this,
            [this] { QTimer::singleShot(0, &canvas_, [this] { canvas_.setFocus(); }); });
    field->installEventFilter(this);
  }
  Refresh();
}

bool GeometryBar::eventFilter(QObject* watched, QEvent* event) {
  // Escape leaves the value as it was and goes back to the layout.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    editing_.fill(false);
    Refresh();
    canvas_.setFocus();
    return true;
  }
  return QToolBar::eventFilter(watched, event);
}

void GeometryBar::Refresh() {
  PMRect bounds;
  const bool any = canvas_.SelectionBounds(&bounds);
  const PMPoint origin = SpreadCoordinates::Origin(canvas_.Document(), canvas_.ShownSpread());
  const double values[] = {bounds.left - origin.x, bounds.top - origin.y, bounds.Width(), bounds.Height()};
  for (int i = 0; i < 4; ++i) {
    QDoubleSpinBox* field = fields_[static_cast<std::size_t>(i)];
    if (editing_[static_cast<std::size_t>(i)] && field->hasFocus()) continue;  // the user is typing
    editing_[static_cast<std::size_t>(i)] = false;
    const bool extent = i == kW || i == kH;
    // A straight line has no height (or width) to give a value to.
    const bool enabled = any && (!extent || values[i] > 0);
    field->blockSignals(true);
    field->setEnabled(enabled);
    if (enabled)
      field->setValue(values[i]);
    else
      field->clear();
    field->blockSignals(false);
  }
}

void GeometryBar::Typed(Field field) {
  const bool typed = editing_[field];
  editing_[field] = false;
  PMRect bounds;
  if (!typed || !canvas_.SelectionBounds(&bounds)) return Refresh();
  const UIDList selected = canvas_.Selection();
  const PMPoint origin = SpreadCoordinates::Origin(canvas_.Document(), canvas_.ShownSpread());
  const double value = fields_[field]->value();
  switch (field) {
    case kX:
      if (!SameShown(value, bounds.left - origin.x)) HostEdits::MoveBy(selected, {value - (bounds.left - origin.x), 0});
      break;
    case kY:
      if (!SameShown(value, bounds.top - origin.y)) HostEdits::MoveBy(selected, {0, value - (bounds.top - origin.y)});
      break;
    case kW:
      if (!SameShown(value, bounds.Width()))
        HostItemCommands::Resize(selected, {bounds.left, bounds.top, bounds.left + value, bounds.bottom});
      break;
    case kH:
      if (!SameShown(value, bounds.Height()))
        HostItemCommands::Resize(selected, {bounds.left, bounds.top, bounds.right, bounds.top + value});
      break;
  }
  // A value far off (a typing slip) sends the selection out of view: the
  // view follows it there, at the same zoom, so it isn't lost.
  canvas_.RevealSelection();
  emit HostChanged();
}
