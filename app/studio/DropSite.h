// A Qt widget that shows host widgets taking drops. A drag through the host
// (HostDrag) asks the site under the pointer for the host's drop target
// there, and tells it to show again what the drag changed on its widgets
// (a target may light up while a drag is over it).
#pragma once

#include <QPoint>

class IDragDropTarget;

class DropSite {
 public:
  // The host drop target of the host widget shown at `globalPos`, with a
  // reference for the caller; nullptr when none takes drops there.
  virtual IDragDropTarget* QueryDropTargetAt(QPoint globalPos) const = 0;
  virtual void ShowDragFeedback() = 0;

 protected:
  ~DropSite() = default;
};
