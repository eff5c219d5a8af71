// A drag through the session's drag-and-drop controller, driven by Qt's
// pointer events the way DragGesture drives it for scripts: the press starts
// it on a host drag source (whose start test and content decide), every move
// hands the controller the drop target under the pointer (so the target's
// accept test decides while the pointer moves), and letting go drops. While
// it runs the pointer shows the cursor the controller gives.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "host/layout/PMRect.h"

class IDragDropController;
class IDragDropSource;
class Session;

class HostDrag {
 public:
  explicit HostDrag(Session& session) : session_(session) {}
  ~HostDrag() { Cancel(); }
  HostDrag(const HostDrag&) = delete;
  HostDrag& operator=(const HostDrag&) = delete;

  // False (and no drag) when the controller doesn't start one on `source`.
  bool Start(IDragDropSource* source, const PMPoint& pressAt);
  // The pointer is at `globalPos`: over the drop target of the DropSite
  // there, or over none.
  void MoveTo(QPoint globalPos);
  // Lets go; true when an accepting target took the drop.
  bool Drop();
  void Cancel();
  bool IsRunning() const { return running_; }

  // The widget at `globalPos` (or the one it lies in) that is a DropSite;
  // nullptr for none.
  static QWidget* DropSiteAt(QPoint globalPos);

 private:
  IDragDropController* Controller() const;
  void End();
  void ShowCursor();

  Session& session_;
  bool running_ = false;
  QPointer<QWidget> site_;  // the widget of the DropSite under the pointer
};
