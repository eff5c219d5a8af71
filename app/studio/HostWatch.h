// Follows what the host tells: the front document switching (the active
// context's subject), the front document's layout selection changing (its
// selection's subject) and every command, undo and redo ending (the command
// processor). Each batch of news is handed on once the event loop runs again
// outside every command and broadcast (a dialog that a command's alert opens
// turns the loop inside the command: its news wait for the command's end), so
// that whoever reads the host then reads it settled.
#pragma once

#include <QObject>

#include <memory>

#include "host/core/InterfacePtr.h"

class ISubject;
class Session;

class HostWatch : public QObject {
  Q_OBJECT

 public:
  explicit HostWatch(Session& session, QObject* parent = nullptr);
  ~HostWatch() override;

 signals:
  // After news: `documentChanged` when a command, undo or redo ended since
  // the last one (else only the selection or the front document changed).
  void HostChanged(bool documentChanged);

 private:
  class Listener;
  void Note(bool documentChanged);
  // Attaches to the front document's selection (again after a switch).
  void FollowFrontSelection();
  void Tell();

  Session& session_;
  std::unique_ptr<Listener> listener_;
  InterfacePtr<ISubject> context_;
  InterfacePtr<ISubject> selection_;  // kept alive while attached
  bool pending_ = false;
  bool documentChanged_ = false;
  std::shared_ptr<HostWatch*> self_;  // the processor's listeners hold it weakly
};
