/*
 * Builds the layout's tool bar from one table and keeps the current tool. The constructor makes a
 * checkable action with a painted icon for each row of the table. Triggering an action leads to
 * Choose, which moves the check mark, stores the tool and emits ToolChanged if the tool differs.
 * Choose also serves callers that pick a tool in code, and current_ changes nowhere else.
 */
#include "app/studio/ToolBar.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSpinBox>

#include <cmath>
#include <numbers>

namespace {

struct ToolInfo {
  Tool tool;
  const char* objectName;
  const char* text;
  Qt::Key key;
};

// The order here is the order of the buttons. The Selection row has to stay, as the constructor
// checks its action at the end.
constexpr ToolInfo kTools[] = {
    {Tool::kSelection, "toolSelection", "Selection", Qt::Key_V},
    {Tool::kRectangle, "toolRectangle", "Rectangle", Qt::Key_M},
    {Tool::kEllipse, "toolEllipse", "Ellipse", Qt::Key_L},
    {Tool::kLine, "toolLine", "Line", Qt::Key_N},
    {Tool::kPolygon, "toolPolygon", "Polygon", Qt::Key_P},
    {Tool::kTextFrame, "toolTextFrame", "Text Frame", Qt::Key_T},
    {Tool::kGraphicFrame, "toolGraphicFrame", "Graphic Frame", Qt::Key_F},
};

constexpr int kMaxSides = 100;  // as many as the host program's scripts may ask for

// A small picture of what the tool makes.
QIcon IconOf(Tool tool) {
  QPixmap picture(24, 24);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x30, 0x36, 0x44), 1.6));
  QRectF box(4, 5, 16, 14);
  switch (tool) {
    case Tool::kSelection: {
      QPainterPath arrow;
      arrow.moveTo(7, 3);
      arrow.lineTo(7, 19);
      arrow.lineTo(11, 15);
      arrow.lineTo(14, 21);
      arrow.lineTo(16, 20);
      arrow.lineTo(13, 14);
      arrow.lineTo(18, 14);
      arrow.closeSubpath();
      painter.setBrush(QColor(0x30, 0x36, 0x44));
      painter.drawPath(arrow);
      break;
    }
    case Tool::kRectangle:
      painter.drawRect(box);
      break;
    case Tool::kEllipse:
      painter.drawEllipse(box);
      break;
    case Tool::kLine:
      painter.drawLine(QPointF(4, 20), QPointF(20, 4));
      break;
    case Tool::kPolygon: {
      QPolygonF hexagon;
      for (int i = 0; i < 6; ++i) {
        // Starts at the top and goes round in steps of 60 degrees: i = 0 gives -90 degrees and the
        // point (12, 3.5), as y grows downward.
        double angle = -std::numbers::pi / 2 + std::numbers::pi * i / 3;
        hexagon << QPointF(12 + 8.5 * std::cos(angle), 12 + 8.5 * std::sin(angle));
      }
      painter.drawPolygon(hexagon);
      break;
    }
    case Tool::kTextFrame: {
      QFont font = painter.font();
      font.setPixelSize(17);
      font.setBold(true);
      painter.setFont(font);
      painter.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, "T");
      break;
    }
    case Tool::kGraphicFrame:
      painter.drawRect(box);
      // The thinner pen is set after the frame is drawn, so it applies to the diagonals alone.
      painter.setPen(QPen(QColor(0x30, 0x36, 0x44), 1));
      painter.drawLine(box.topLeft(), box.bottomRight());
      painter.drawLine(box.topRight(), box.bottomLeft());
      break;
  }
  return QIcon(picture);
}

}  // namespace

ToolBar::ToolBar(QWidget* parent) : QToolBar(tr("Tools"), parent), group_(new QActionGroup(this)) {
  setObjectName("toolBar");
  setMovable(false);
  group_->setExclusive(true);
  for (const ToolInfo& info : kTools) {
    QString text = tr(info.text);
    QString key = QKeySequence(info.key).toString(QKeySequence::NativeText);
    QAction* action = addAction(IconOf(info.tool), text);
    action->setObjectName(info.objectName);
    action->setCheckable(true);
    action->setShortcut(QKeySequence(info.key));
    action->setToolTip(tr("%1 (%2)").arg(text, key));
    group_->addAction(action);
    Tool tool = info.tool;
    // A click or a shortcut emits triggered, but setChecked does not, so the setChecked in Choose
    // doesn't lead back into Choose.
    connect(action, &QAction::triggered, this, [this, tool] { Choose(tool); });
    entries_.push_back({tool, action});
  }
  addSeparator();
  auto* label = new QLabel(tr("Sides"));
  label->setContentsMargins(6, 0, 4, 0);
  addWidget(label);
  sides_ = new QSpinBox;
  sides_->setObjectName("polygonSides");
  sides_->setRange(3, kMaxSides);
  sides_->setValue(6);
  sides_->setToolTip(tr("The Polygon tool's number of sides"));
  // Typing a number here is for the box, not the tools' one-letter shortcuts.
  sides_->setFocusPolicy(Qt::ClickFocus);
  addWidget(sides_);
  // current_ already starts as the Selection tool, so this only makes the button agree with it and
  // emits no ToolChanged.
  ActionOf(Tool::kSelection)->setChecked(true);
}

void ToolBar::Choose(Tool tool) {
  // Done before the early return, so the button is right even when the tool is already current.
  // The exclusive group unchecks the button of the tool before.
  if (QAction* action = ActionOf(tool)) action->setChecked(true);
  if (tool == current_) return;
  current_ = tool;
  emit ToolChanged(tool);
}

QAction* ToolBar::ActionOf(Tool tool) const {
  for (const Entry& entry : entries_)
    if (entry.tool == tool) return entry.action;
  return nullptr;
}

int ToolBar::Sides() const { return sides_->value(); }
