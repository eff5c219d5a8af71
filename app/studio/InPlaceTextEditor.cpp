/*
 * Runs one edit at a time, from Open to Commit or Cancel, in a box sized from the frame's area,
 * the zoom and the text. A filled commit_ marks an edit whose outcome is still due; whichever
 * ending comes first empties it before hiding the box, so the focus loss that hiding brings can't
 * commit again. Every text change goes through FitLines, which only ever makes the box taller
 * during an edit.
 */
#include "app/studio/InPlaceTextEditor.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include "app/studio/QtFontFace.h"
#include "host/drawing/FrameText.h"

namespace {
constexpr double kMinTextPixels = 10;  // readable at any zoom
constexpr double kMinWidthInLines = 8;  // room to type: so many text heights wide
}  // namespace

InPlaceTextEditor::InPlaceTextEditor(QWidget* canvas) : QPlainTextEdit(canvas) {
  setObjectName("inPlaceTextEditor");
  setTabChangesFocus(true);
  setFrameShape(QFrame::Box);
  connect(this, &QPlainTextEdit::textChanged, this, &InPlaceTextEditor::FitLines);
  hide();
}

void InPlaceTextEditor::Open(QRectF area, double pixelsPerPoint, const QString& text,
                             std::function<void(const QString&)> commit, std::function<bool()> present,
                             const FrameTextLook& look) {
  // The earlier edit must hand over its text before commit_ is replaced, or that text would go to
  // the new frame's function.
  if (IsOpen()) Commit();
  commit_ = std::move(commit);
  present_ = std::move(present);
  QWidget* canvas = parentWidget();
  // Size 12 at half a pixel per point would be 6 pixels and is raised to 10; the box is then at
  // least 8 * 10 = 80 pixels wide.
  double pixels = std::max(kMinTextPixels, look.size * pixelsPerPoint);
  QFont face = QtFontFace::Of(look.font);
  face.setPixelSize(static_cast<int>(std::lround(pixels)));
  setFont(face);
  const QColor& back = look.background;
  setStyleSheet(QString("QPlainTextEdit { background: rgba(%1, %2, %3, 235); color: %4; border: 1px solid #3A6FD8; }")
                    .arg(back.red())
                    .arg(back.green())
                    .arg(back.blue())
                    .arg(look.colour.name()));
  // The border already takes frameWidth() of the inset, so only the rest becomes margin, and at
  // least one pixel.
  double inset = std::max(1.0, FrameText::kInset * pixelsPerPoint - frameWidth());
  document()->setDocumentMargin(inset);
  QSizeF least(kMinWidthInLines * pixels, QFontMetricsF(face).lineSpacing() + 2 * (inset + frameWidth()));
  QRectF box(area.topLeft(), area.size().expandedTo(least));
  // Kept inside the canvas, so that the text stays in sight.
  box.moveLeft(std::clamp(box.left(), 0.0, std::max(0.0, canvas->width() - box.width())));
  // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
  // doesn't allow; a box taller than the canvas starts at 0.
  box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, canvas->height() - box.height())));
  setGeometry(box.toAlignedRect());
  setPlainText(text);
  selectAll();
  show();
  // Called again after show(), since the call that setPlainText triggers returns at once while the
  // editor is hidden.
  FitLines();
  raise();
  setFocus(Qt::OtherFocusReason);
}

void InPlaceTextEditor::FitLines() {
  QWidget* canvas = parentWidget();
  if (!isVisible()) return;
  // The scroll bar's range is the number of lines left out of the box: each
  // round grows it by so many lines (the margins Qt keeps around the text
  // may take another round).
  const int line = static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing()));
  // With three lines hidden, a line of 15 pixels and a height of 40, the box grows to 85. The loop
  // ends when nothing is hidden or the canvas height is reached.
  while (int hidden = verticalScrollBar()->maximum()) {
    if (height() >= canvas->height()) break;
    resize(width(), std::min(canvas->height(), height() + hidden * line));
  }
  // Growth goes downwards, so a box that now passes the canvas's bottom edge is moved up.
  move(x(), std::clamp(y(), 0, std::max(0, canvas->height() - height())));
}

void InPlaceTextEditor::Commit() {
  if (!commit_) return hide();
  // The function is moved out first and called last, when the editor is already closed, so it may
  // open the editor again without this call undoing that.
  auto commit = std::move(commit_);
  commit_ = nullptr;
  QString text = toPlainText();
  hide();
  parentWidget()->setFocus(Qt::OtherFocusReason);
  commit(text);
}

void InPlaceTextEditor::Cancel() {
  commit_ = nullptr;
  hide();
  parentWidget()->setFocus(Qt::OtherFocusReason);
}

void InPlaceTextEditor::keyPressEvent(QKeyEvent* event) {
  bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !(event->modifiers() & Qt::ShiftModifier)) return Commit();
  if (enter) return insertPlainText("\n");
  if (event->key() == Qt::Key_Escape) return Cancel();
  QPlainTextEdit::keyPressEvent(event);
}

void InPlaceTextEditor::insertFromMimeData(const QMimeData* source) {
  if (source && source->hasText()) insertPlainText(source->text());
}

void InPlaceTextEditor::mouseMoveEvent(QMouseEvent* event) {
  if ((event->buttons() & Qt::LeftButton) && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
    QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->scenePosition(),
                        event->globalPosition(), Qt::LeftButton, Qt::NoButton, event->modifiers());
    return QPlainTextEdit::mouseReleaseEvent(&release);
  }
  QPlainTextEdit::mouseMoveEvent(event);
}

void InPlaceTextEditor::focusOutEvent(QFocusEvent* event) {
  // Losing the focus commits like Return does; the test of commit_ below leaves out the loss that
  // Commit or Cancel caused itself.
  QPlainTextEdit::focusOutEvent(event);
  // A pop-up (the edit's own context menu) takes the focus only for a moment.
  if (event->reason() != Qt::PopupFocusReason && commit_) Commit();
}
