/*
 * Adds the View menu to a menu bar and ties each entry straight to a slot of the layout canvas, so
 * the menu holds no state and does no zooming of its own.
 */
#include "app/studio/ViewMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/studio/LayoutCanvas.h"

QMenu* ViewMenu::Build(QMenuBar* bar, LayoutCanvas* canvas) {
  QMenu* menu = bar->addMenu(QObject::tr("&View"));
  menu->setObjectName("viewMenu");
  // Takes a list of keys so that one entry can answer to several. The canvas is the receiver, so
  // Qt drops the connections when it is destroyed.
  auto add = [&](const char* name, const QString& text, QList<QKeySequence> keys, void (LayoutCanvas::*slot)()) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcuts(keys);
    QObject::connect(action, &QAction::triggered, canvas, slot);
    return action;
  };
  // Ctrl+= is the key under "+" on most keyboards; Ctrl++ works as well.
  add("viewZoomIn", QObject::tr("Zoom &In"), {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence::ZoomIn},
      &LayoutCanvas::ZoomIn);
  add("viewZoomOut", QObject::tr("Zoom &Out"), {QKeySequence::ZoomOut}, &LayoutCanvas::ZoomOut);
  menu->addSeparator();
  add("viewFitSpread", QObject::tr("&Fit Spread"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, &LayoutCanvas::FitSpread);
  add("viewActualSize", QObject::tr("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_1)}, &LayoutCanvas::ActualSize);
  return menu;
}
