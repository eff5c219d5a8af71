// Runs commands: nesting, the global error code, rollback of failed commands,
// undo steps, undo and redo, and the lazy notifications due after a step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/command/ChangeIndex.h"
#include "host/command/ICommandSequence.h"
#include "host/command/UndoHistory.h"
#include "host/db/ChangeRecorder.h"

class Command;
class IDataBase;
class ISubject;
class IObserver;

class CommandProcessor final : public ChangeRecorder {
 public:
  using HistoryLookup = std::function<UndoHistory*(IDataBase*)>;
  explicit CommandProcessor(HistoryLookup historyFor);
  ~CommandProcessor() override;

  // Runs `command`; answers the error code its change step left (0: success).
  // A failed command's changes, nested commands included, are rolled back.
  // The caller's global error code is as it was before the call.
  ErrorCode Process(ICommand* command);

  // Opens a sequence with a clear global error code, so that a code left by
  // earlier work does not fail it.
  ICommandSequence* BeginSequence();
  // Ends the sequence; when the global error code is set, everything the
  // sequence did is rolled back. Answers the global error code. A failed
  // sequence leaves its code set; a successful one restores the code from
  // before it began.
  ErrorCode EndSequence(ICommandSequence* sequence);

  ErrorCode GlobalError() const { return globalError_; }
  // Sets the global error code; a failure may say why, for the user. A
  // failure set without a message keeps the message of one set before it.
  void SetGlobalError(ErrorCode code, const std::string& message = std::string());
  // Why the last outermost command or sequence failed, when the failure said
  // so; empty after a success.
  const std::string& LastFailureMessage() const { return lastFailureMessage_; }
  // How many outermost commands or sequences have changed something and
  // stayed (not rolled back): a caller compares it before and after a gesture
  // to tell whether the gesture did any work.
  std::uint64_t CommittedSteps() const { return committedSteps_; }

  // False, changing nothing, when there is no step or the document no longer
  // holds the state the step was recorded against (a change outside every
  // command altered what the step changed).
  bool Undo(IDataBase* db);
  bool Redo(IDataBase* db);
  // True while a command or sequence runs.
  bool IsBusy() const { return !levels_.empty(); }
  // True while undo or redo restores a document.
  bool IsReplaying() const { return replaying_; }

  // A lazy observer's `LazyUpdate` for `protocol` is due once the outermost
  // command or sequence ends (at once when none runs).
  void QueueLazyUpdate(ISubject* subject, IObserver* observer, PMIID protocol);

  void WillChange(IDataBase* db, UID uid, ImplementationID implementation) override;
  // Fails the running command with `why`; outside commands nothing happens.
  void CannotCreate(IDataBase* db, const std::string& why) override;

  // Forgets every pending record of a database that is closing.
  void Forget(IDataBase* db);

  // `listener` is called whenever the outermost command or sequence, an undo
  // or a redo has ended and its lazy updates are delivered (the session drops
  // removed objects from the selections there). Not called again while a
  // listener runs.
  // Called after an undo or redo of `db` has restored it and its
  // notifications have run (views that read the document draw afresh then).
  void AddReplayListener(std::function<void(IDataBase*)> listener);
  void AddStepEndListener(std::function<void()> listener);

 private:
  // An object's state before the level changed it: of the implementations
  // that changed, or whole when the object was made, deleted or changed as
  // a whole.
  struct Change {
    IDataBase* db;
    UID uid;
    ObjectSnapshot before;
  };
  struct Level {
    std::vector<Change> changes;
    // Each object's place in `changes`, once there are more than
    // kSearchedChanges (most nested commands change an object or two: a
    // search of `changes` is cheaper than a table).
    ChangeIndex recorded;
    std::vector<InterfacePtr<ICommand>> commands;
    std::unique_ptr<ICommandSequence> sequence;
    ErrorCode callersError = kSuccess;  // of a sequence: the code before it began
    std::string callersMessage;
    ICommand::Undoability undoability = ICommand::kRegularUndo;
  };
  struct LazyUpdate {
    ISubject* subject;
    IObserver* observer;
    PMIID protocol;
  };

  static constexpr std::size_t kSearchedChanges = 8;
  // Spare levels hold room for at most this many changes, and there are at
  // most kSpareLevels of them.
  static constexpr std::size_t kSpareChanges = 64;
  static constexpr std::size_t kSpareLevels = 16;
  static constexpr std::size_t kNotRecorded = ChangeIndex::kNone;
  // Where `level.changes` holds the object's change, or kNotRecorded.
  static std::size_t Recorded(const Level& level, IDataBase* db, UID uid);
  // Appends a change of an object the level has not recorded.
  static void Record(Level* level, Change change);

  void Finish(Level& level, bool failed);
  // A level for a new command or sequence: an ended one kept with its room
  // when there is one, so that a nested command allocates nothing for it.
  Level NewLevel();
  // Keeps an ended level, emptied, for the next; a large one is let go.
  void Recycle(Level&& level);
  // Adds to `older` what `newer`, recorded later, holds and it lacks
  // (taking it from `newer`).
  static void Merge(ObjectSnapshot* older, ObjectSnapshot&& newer);
  // Extends `known`, a change of the last step, by a change of a command
  // that makes no step of its own.
  static void Extend(IDataBase* db, StoredChange* known, const ObjectSnapshot& before);
  // The object's state now, of the implementations `change` covers.
  static ObjectSnapshot Current(IDataBase* db, const StoredChange& change);
  // What undo and redo rebuild `change`'s other side from: the object's
  // state now when a side is kept as a difference from it; else nothing,
  // as the change holds both sides whole.
  static ObjectSnapshot BaseFor(IDataBase* db, const StoredChange& change);
  // The object's state now, whole or of the implementations `like` holds.
  static ObjectSnapshot StateLike(IDataBase* db, UID uid, const ObjectSnapshot& like);
  void Rollback(Level& level);
  void Commit(Level& level);
  void FlushLazyUpdates();
  // Ends an outermost step: lazy updates, then the step-end listeners.
  void Settle();
  static PMString StepName(const Level& level);
  // Sets a document's modified flag from its history (whether it stands
  // where it was saved or opened); for every document a level changed.
  void ShowModified(IDataBase* db);
  void ShowModified(const Level& level);

  HistoryLookup historyFor_;
  std::vector<Level> levels_;
  std::vector<Level> spareLevels_;
  ErrorCode globalError_ = kSuccess;
  std::uint64_t committedSteps_ = 0;
  std::string globalMessage_;
  std::string lastFailureMessage_;
  bool replaying_ = false;
  bool flushing_ = false;
  bool settling_ = false;
  std::vector<LazyUpdate> lazy_;
  std::vector<std::function<void()>> stepEndListeners_;
  std::vector<std::function<void(IDataBase*)>> replayListeners_;
};
