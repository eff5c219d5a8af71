/*
 * Carries state both ways between the canvas and the status bar: canvas signals drive the zoom
 * field, the pointer readout and the timed messages, while the selection text waits for a call to
 * ShowSelection. A zoom typed or picked goes to the canvas, and the field is then written again
 * from the canvas's own value, so what it shows is the zoom in force.
 */
#include "app/studio/StatusBarPresenter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

#include <cmath>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/LinksetSelection.h"
#include "app/studio/SpreadCoordinates.h"

namespace {
constexpr int kMessageTime = 4000;  // milliseconds
constexpr int kZoomChoices[] = {25, 50, 75, 100, 150, 200, 400, 800};
}  // namespace

StatusBarPresenter::StatusBarPresenter(QStatusBar* bar, LayoutCanvas* canvas)
    : QObject(bar), bar_(bar), canvas_(canvas), selection_(new QLabel), pointer_(new QLabel), zoom_(new QComboBox) {
  selection_->setObjectName("statusSelection");
  pointer_->setObjectName("statusPointer");
  pointer_->setMinimumWidth(pointer_->fontMetrics().horizontalAdvance("x: -00000.0 pt  y: -00000.0 pt"));
  zoom_->setObjectName("zoomField");
  zoom_->setEditable(true);
  zoom_->setInsertPolicy(QComboBox::NoInsert);
  zoom_->setToolTip(tr("Zoom"));
  for (int percent : kZoomChoices) zoom_->addItem(QString("%1%").arg(percent));
  zoom_->setMinimumContentsLength(6);
  bar_->addWidget(selection_, 1);
  bar_->addPermanentWidget(pointer_);
  bar_->addPermanentWidget(zoom_);
  connect(canvas_, &LayoutCanvas::ViewChanged, this, &StatusBarPresenter::ShowZoom);
  connect(canvas_, &LayoutCanvas::PointerMoved, this, &StatusBarPresenter::ShowPointer);
  connect(canvas_, &LayoutCanvas::PointerLeft, pointer_, &QLabel::clear);  // no position off the layout
  connect(canvas_, &LayoutCanvas::Told, this, &StatusBarPresenter::ShowMessage);
  connect(zoom_, &QComboBox::textActivated, this, &StatusBarPresenter::ZoomChosen);
  // With NoInsert, a typed value that matches no entry doesn't come through textActivated, so
  // Return is taken from the line edit as well.
  connect(zoom_->lineEdit(), &QLineEdit::returnPressed, this, [this] { ZoomChosen(zoom_->currentText()); });
  ShowZoom();
}

void StatusBarPresenter::ShowSelection(IDataBase* db, const UIDList& selected) {
  selection_->setText(db ? LinksetSelection::Describe(selected) : tr("No document open"));
  zoom_->setEnabled(db != nullptr);
  if (!db) pointer_->clear();
}

void StatusBarPresenter::ShowMessage(const QString& message) { bar_->showMessage(message, kMessageTime); }

void StatusBarPresenter::ShowZoom() {
  if (zoom_->lineEdit()->hasFocus()) return;  // the user is typing
  zoom_->setEditText(QString("%1%").arg(std::lround(canvas_->View().Zoom() * 100)));
}

void StatusBarPresenter::ShowPointer(PMPoint pasteboard) {
  // With the spread's corner at pasteboard x 100, a pointer at x 136 reads 36.0 pt.
  const PMPoint origin = SpreadCoordinates::Origin(canvas_->Document(), canvas_->ShownSpread());
  const PMPoint point{pasteboard.x - origin.x, pasteboard.y - origin.y};
  pointer_->setText(tr("x: %1 pt  y: %2 pt").arg(point.x, 0, 'f', 1).arg(point.y, 0, 'f', 1));
}

void StatusBarPresenter::ZoomChosen(const QString& text) {
  QString number = text.trimmed();
  if (number.endsWith('%')) number.chop(1);
  bool ok = false;
  double percent = number.trimmed().toDouble(&ok);
  // Focus leaves the field first, or ShowZoom would take the user to be still typing and leave the
  // text alone. "150 %" becomes 150 and sets zoom 1.5; "abc" or 0 sets nothing, and the field goes
  // back to the current zoom.
  canvas_->setFocus();
  if (ok && percent > 0) canvas_->SetZoom(percent / 100);
  ShowZoom();
}
