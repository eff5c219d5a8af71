// The studio's benchmarks' world: one host session with the plug-ins loaded
// and the studio's window over it (with the Linksets panel shown), and the
// documents they run on, made by examples/make-large.js (1,000 page items a
// spread) and opened in the window as a user opens them.
#pragma once

#include <QPoint>

#include <string>

#include "host/db/UIDList.h"
#include "host/layout/PMRect.h"

class IDataBase;
class LayoutCanvas;
class PanelDock;
class Session;
class StudioWindow;

namespace StudioWorld {

StudioWindow& Window();
Session& HostSession();
LayoutCanvas& Canvas();
// The Linksets panel's dock.
PanelDock& Panel();

// The file of the document of `items` page items, made once per run.
const std::string& DocumentFile(int items);
// That document open in the window, in front, showing its first spread
// fitted, with nothing selected and the panel's nodes closed.
IDataBase* Front(int items);

// Lets the window handle what is queued (the host's news, the refresh after
// them) and paint, as the event loop does before the user's next gesture.
void Settle();

// Where the middle of `item` lies on the canvas.
QPoint On(UID item);
QPoint On(PMPoint point);
void Click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Presses the left button at `from`, moves in steps to `to`, releases.
void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A move of the pointer without a button (hover).
void MoveTo(QPoint at);
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The page items directly on the shown spread, in hierarchy order.
UIDList ShownItems();
// The first item of the shown spread's linksets (the script links the first
// half of a spread's items), and a free item of its second half.
UID LinkedItem();
UID FreeItem(int nth = 0);

}  // namespace StudioWorld
