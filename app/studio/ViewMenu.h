// The View menu: zoom in and out (Ctrl+= and Ctrl+-, in steps), Fit Spread
// (Ctrl+0), Actual Size (Ctrl+1), all on the layout canvas's view. Other
// entries about what the layout shows belong in this menu too (find it by
// its object name "viewMenu").
#pragma once

class LayoutCanvas;
class QMenuBar;
class QMenu;

namespace ViewMenu {
QMenu* Build(QMenuBar* bar, LayoutCanvas* canvas);
}  // namespace ViewMenu
