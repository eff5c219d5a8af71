// Follows what the host tells: the front document switching (the active
// context's subject), the front document's layout selection changing (its
// selection's subject) and every command, undo and redo ending (the command
// processor). Each batch of news is handed on once the event loop runs again
// outside every command and broadcast (a dialog that a command's alert opens
// turns the loop inside the command: its news wait for the command's end), so
// that whoever reads the host then reads it settled. A command that failed
// and said why (the host's reason, such as "the document has no UID left for
// a new object") is passed on too, for the user to read.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

#include "host/core/InterfacePtr.h"

class ISubject;
class Session;

class HostWatch : public QObject {
  Q_OBJECT

 public:
  explicit HostWatch(Session& session, QObject* parent = nullptr);
  ~HostWatch() override;

  // Drops the reasons of failures so far (a script run in the window reports
  // its own).
  void ForgetRefusals() { refusal_.clear(); }
  // How many pieces of news the host has told so far: a reading of the host
  // that began after the last one has seen them all.
  std::uint64_t NewsCount() const { return news_; }

 signals:
  // After news: `documentChanged` when a command, undo or redo ended since
  // the last one (else only the selection or the front document changed).
  void HostChanged(bool documentChanged);
  // After HostChanged, when a command of the batch failed and said why.
  void Refused(const QString& why);

 private:
  class Listener;
  void Note(bool documentChanged);
  // A command, or an undo or redo (`replayed`), ended.
  void StepEnded(bool replayed);
  // Attaches to the front document's selection (again after a switch).
  void FollowFrontSelection();
  void Tell();

  Session& session_;
  std::unique_ptr<Listener> listener_;
  InterfacePtr<ISubject> context_;
  InterfacePtr<ISubject> selection_;  // kept alive while attached
  bool pending_ = false;
  bool documentChanged_ = false;
  std::uint64_t news_ = 0;
  QString refusal_;  // why a command of the batch failed
  std::shared_ptr<HostWatch*> self_;  // the processor's listeners hold it weakly
};
