// The window's status bar: what is selected, in words ("3 items in Linkset
// 2"), the pointer's position in points from the top left corner of the
// shown spread (SpreadCoordinates), and the zoom as a
// field the user can type into or choose from. The selection stays shown
// (a menu's tips cover it only while the menu is open), and a short message
// (a refused edit) shows for a few seconds over it.
#pragma once

#include <QObject>
#include <QString>

#include "host/db/UIDList.h"
#include "host/layout/PMRect.h"

class LayoutCanvas;
class QComboBox;
class QLabel;
class QStatusBar;

class StatusBarPresenter : public QObject {
  Q_OBJECT

 public:
  StatusBarPresenter(QStatusBar* bar, LayoutCanvas* canvas);

  // The selection of the front document (none: no document is open).
  void ShowSelection(IDataBase* db, const UIDList& selected);
  void ShowMessage(const QString& message);

  QLabel* SelectionLabel() const { return selection_; }
  QLabel* PointerLabel() const { return pointer_; }
  QComboBox* ZoomField() const { return zoom_; }

 private:
  void ShowZoom();
  // The pointer's pasteboard point, shown from the shown spread's corner.
  void ShowPointer(PMPoint pasteboard);
  void ZoomChosen(const QString& text);

  QStatusBar* bar_;
  LayoutCanvas* canvas_;
  QLabel* selection_;
  QLabel* pointer_;
  QComboBox* zoom_;
};
