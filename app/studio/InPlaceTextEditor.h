// A small text editor laid over a text frame on the layout, for typing a new
// frame's text or changing a frame's text in place. Its text is as large as
// the layout draws the frame's text at the view's zoom (never too small to
// read), set in from the frame's edges as there, in the frame's font and
// text colour over its fill, and at least as tall as its lines of text
// (within the canvas). Return (or clicking
// elsewhere) hands the text to the commit function; Shift+Return starts a new
// line; Escape closes the editor without changing anything. A paste takes
// the clipboard's plain text, and nothing from a clipboard without text.
#pragma once

#include <QPlainTextEdit>
#include <QRectF>

#include <functional>

#include "app/studio/FrameTextLook.h"

class InPlaceTextEditor : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit InPlaceTextEditor(QWidget* canvas);

  // Opens over `area` (widget coordinates, grown to a size one can type in)
  // with `text` in the frame's `look` (size, font, colour, fill), for a view of
  // `pixelsPerPoint`; an editor already open commits first. `present`, when
  // given, answers whether what the text goes into (a frame) is still there.
  void Open(QRectF area, double pixelsPerPoint, const QString& text, std::function<void(const QString&)> commit,
            std::function<bool()> present = {}, const FrameTextLook& look = {});
  bool IsOpen() const { return isVisible(); }
  // Whether it is open over something that has gone (a frame cut, deleted
  // or undone away): then it should close without committing.
  bool IsStale() const { return IsOpen() && present_ && !present_(); }
  // Ends the edit: with the text (commit) or without it.
  void Commit();
  void Cancel();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The clipboard's text only: Qt's own insertion (Qt 6.4) crashes on a
  // clipboard that holds nothing, as a fresh X session's does.
  void insertFromMimeData(const QMimeData* source) override;
  // Qt's text edit scrolls on a timer while a press in it is held with the
  // pointer outside, sending itself moves that say the button is held. When
  // a drag of its text began outside, Qt's drag took the release and the
  // timer went on: each of its moves started the drag again, with no button
  // held. A move that says the button is held while it is not ends the press.
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // Grows the box (within the canvas) until it holds every line of the text,
  // so that nothing typed hides behind a scroll bar.
  void FitLines();

  std::function<void(const QString&)> commit_;
  std::function<bool()> present_;
};
