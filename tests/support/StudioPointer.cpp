/*
 * Plays a left-button drag on a widget as a press, eight moves along a straight line and a release
 * at the end point.
 */
#include "tests/support/StudioPointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

void StudioPointer::Drag(QWidget* widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
  QTest::mousePress(widget, Qt::LeftButton, modifiers, from);
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i) {
    QPointF at = from + (to - from) * (static_cast<double>(i) / kSteps);
    // A move is caused by no button, hence NoButton first; LeftButton says which one stays held.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(widget, &move);
  }
  QTest::mouseRelease(widget, Qt::LeftButton, modifiers, to);
}
