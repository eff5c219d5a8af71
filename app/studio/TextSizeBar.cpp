/*
 * Keeps one number field in step with the text sizes of the selected frames, in both directions.
 * Refresh reads the frames into shown_ and the field, while Typed sends a finished entry to the
 * host and then calls Refresh. The flag typed_ links the two: it is set by user edits, makes
 * Refresh stand back, and has to be cleared before Typed refreshes.
 */
#include "app/studio/TextSizeBar.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>
#include <vector>

#include "app/studio/LayoutCanvas.h"
#include "host/command/CmdUtils.h"
#include "host/command/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/db/IDataBase.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/ItemsBelow.h"

TextSizeBar::TextSizeBar(LayoutCanvas& canvas, QWidget* parent)
    : QToolBar(tr("Text Size"), parent), canvas_(canvas), field_(new QDoubleSpinBox) {
  setObjectName("textSizeBar");
  setMovable(false);
  auto* label = new QLabel(tr("Text"));
  label->setContentsMargins(8, 0, 3, 0);
  addWidget(label);
  field_->setObjectName("textSize");
  field_->setToolTip(tr("Text size of the selected text frames"));
  field_->setRange(ITextFrame::kSmallestTextSize, ITextFrame::kLargestTextSize);
  field_->setDecimals(1);
  field_->setSuffix(tr(" pt"));
  field_->setKeyboardTracking(false);
  field_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  field_->setMinimumWidth(field_->fontMetrics().horizontalAdvance("000.0 pt") + 12);
  label->setBuddy(field_);
  addWidget(field_);
  // textEdited comes from the user's edits and not from setValue, so Refresh filling the field
  // doesn't mark it as typed in.
  connect(field_->findChild<QLineEdit*>(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
  connect(field_, &QDoubleSpinBox::editingFinished, this, &TextSizeBar::Typed);
  // Focus moves once the Return key has been handled. Losing focus can raise editingFinished
  // again, but typed_ is false by then, so Typed merely refreshes.
  connect(field_->findChild<QLineEdit*>(), &QLineEdit::returnPressed, this,
          [this] { QTimer::singleShot(0, &canvas_, [this] { canvas_.setFocus(); }); });
  Refresh();
}

UIDList TextSizeBar::TextFramesIn(const UIDList& items) {
  IDataBase* db = items.GetDataBase();
  UIDList frames(db);
  for (UID frame : ItemsBelow::TextFrames(db, items.UIDs())) frames.Append(frame);
  return frames;
}

void TextSizeBar::Refresh() {
  if (typed_) return;  // being typed in
  const UIDList frames = TextFramesIn(canvas_.Selection());
  shown_.reset();
  bool same = true;
  for (UID frame : frames.UIDs()) {
    InterfacePtr<ITextFrame> text(frames.GetDataBase(), frame, UseDefaultIID());
    // Each size is compared with the one before it: 12, 14, 12 clears same at the second frame,
    // and shown_ is then emptied after the loop.
    if (shown_ && *shown_ != text->GetTextSize()) same = false;
    shown_ = text->GetTextSize();
  }
  if (!same) shown_.reset();
  QSignalBlocker quiet(field_);
  field_->setEnabled(!frames.IsEmpty());
  // Reset first, because a spin box shows its special text in place of its minimum, and a shared
  // size equal to the minimum must appear as a number.
  field_->setSpecialValueText(QString());
  if (shown_) {
    field_->setValue(*shown_);
  } else {
    // Empty: no frame, or frames of differing sizes.
    field_->setSpecialValueText(" ");
    field_->setValue(field_->minimum());
  }
}

void TextSizeBar::Typed() {
  const UIDList frames = TextFramesIn(canvas_.Selection());
  const double size = field_->value();
  const bool typed = typed_;
  typed_ = false;
  // With differing sizes shown_ is empty, so a typed size goes out even if one of the frames has
  // it already.
  if (frames.IsEmpty() || !typed || (shown_ && *shown_ == size)) {
    Refresh();
    return;
  }
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetTextSizeCmdBoss));
  InterfacePtr<IIntData> tenths(command, UseDefaultIID());
  if (!command || !tenths) return;
  // The command takes whole tenths of a point: 10.5 becomes 105. Rounding guards against a product
  // just under the whole number.
  tenths->Set(static_cast<int32>(std::lround(size * 10)));
  command->SetItemList(frames);
  if (CmdUtils::ProcessCommand(command) == kSuccess) emit HostChanged();
  Refresh();
}
