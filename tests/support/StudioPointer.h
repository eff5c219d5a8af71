// The pointer as a user moves it over the studio's window, sent as Qt's
// mouse events: shared by the studio's window tests and its benchmarks, so
// free of GoogleTest.
#pragma once

#include <QPoint>

class QWidget;

namespace StudioPointer {
// Presses the left button at `from` on `widget`, moves to `to` in even steps
// with the button held, and releases it there.
void Drag(QWidget* widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
}  // namespace StudioPointer
