// Edit > Arrange: Bring to Front, Bring Forward, Send Backward and Send to
// Back for the layout selection, each one host step (the host's arrange
// command) named in Edit > Undo. Items move among their parent's children on
// their own layer, so the layers keep their order; Bring Forward and Send
// Backward go past the nearest item on the layer that overlaps the one moved
// (one place when none does), so each press changes what the user sees where
// there is an overlap. An entry is disabled when
// it would move nothing (the selection already at the front, say). The
// entries' object names: "arrangeBringToFront", "arrangeBringForward",
// "arrangeSendBackward", "arrangeSendToBack".
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

#include "host/layout/commands/StackingOrder.h"

class QAction;
class QMenu;
class Session;

class ArrangeMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the submenu to `edit`; `tell` shows a line in the status bar (a
  // step that was not done).
  ArrangeMenu(Session& session, QMenu* edit, std::function<void(const QString&)> tell, QObject* parent);

 public slots:
  // The entries' enabled states for the front document's layout selection.
  void Refresh();

 signals:
  // A step ran (or was refused): the window reads the host again.
  void HostChanged();

 private:
  void Arrange(StackingOrder::Arrangement how, const QString& what);

  Session& session_;
  std::function<void(const QString&)> tell_;
  std::vector<std::pair<QAction*, StackingOrder::Arrangement>> entries_;
};
