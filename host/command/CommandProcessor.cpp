/*
 * Keeps a stack of levels, one for each running command or sequence, and notes in the top one how
 * an object stood before its first change there. WillChange makes these records; Process and
 * EndSequence pop the level and hand it to Finish, which restores the records on failure, folds
 * them into the level below or, when none is left, has Commit turn them into undo steps. Undo and
 * Redo rebuild object states from those steps and run the commands' notifications again. Settle
 * comes once the stack is empty.
 */
#include "host/command/CommandProcessor.h"

#include <algorithm>

#include "host/command/Command.h"
#include "host/db/IDataBase.h"
#include "host/notify/IObserver.h"
#include "host/notify/ISubject.h"

ICommandSequence::~ICommandSequence() = default;

namespace {
class CommandSequence final : public ICommandSequence {
 public:
  void SetName(const PMString& name) override { name_ = name; }
  const PMString& GetName() const override { return name_; }

 private:
  PMString name_;
};
}  // namespace

CommandProcessor::CommandProcessor(HistoryLookup historyFor) : historyFor_(std::move(historyFor)) {}

CommandProcessor::~CommandProcessor() = default;

void CommandProcessor::WillChange(IDataBase* db, UID uid, ImplementationID implementation) {
  if (levels_.empty()) {  // a change no step will take back
    if (UndoHistory* history = historyFor_ ? historyFor_(db) : nullptr) history->MarkChangedOutsideSteps();
    return;
  }
  Level& level = levels_.back();
  const bool whole = implementation == kInvalidImpl || !db->IsValidUID(uid);
  const std::size_t known = Recorded(level, db, uid);
  if (known == kNotRecorded) {
    Record(&level, {db, uid, whole ? db->Snapshot(uid) : db->Snapshot(uid, std::span(&implementation, 1))});
    return;
  }
  ObjectSnapshot& before = level.changes[known].before;
  if (before.whole || (!whole && before.Find(implementation))) return;
  // What the level did not record yet is as it was when the level began.
  Merge(&before, whole ? db->Snapshot(uid) : db->Snapshot(uid, std::span(&implementation, 1)));
}

std::size_t CommandProcessor::Recorded(const Level& level, IDataBase* db, UID uid) {
  if (!level.recorded.IsEmpty()) return level.recorded.Find(db, uid);
  for (std::size_t i = 0; i < level.changes.size(); ++i)
    if (level.changes[i].uid == uid && level.changes[i].db == db) return i;
  return kNotRecorded;
}

// The table starts with the ninth change, when all nine places are entered at once; later ones are
// added as they come. A place is a position in `changes`, so removing or reordering entries there
// calls for a new table, as in Forget.
void CommandProcessor::Record(Level* level, Change change) {
  level->changes.push_back(std::move(change));
  if (!level->recorded.IsEmpty()) {
    level->recorded.Add(level->changes.back().db, level->changes.back().uid, level->changes.size() - 1);
    return;
  }
  if (level->changes.size() <= kSearchedChanges) return;
  for (std::size_t i = 0; i < level->changes.size(); ++i)
    level->recorded.Add(level->changes[i].db, level->changes[i].uid, i);
}

// Bytes already in `older` win, being from an earlier moment. With older {A: a0} and a whole newer
// {A: a1, B: b0}, the result is whole and holds {A: a0, B: b0}.
void CommandProcessor::Merge(ObjectSnapshot* older, ObjectSnapshot&& newer) {
  if (older->whole) return;
  if (!newer.whole) {
    for (auto& [id, bytes] : newer.data)
      if (!older->Find(id)) older->data.emplace_back(id, std::move(bytes));
    return;
  }
  ObjectSnapshot merged = std::move(newer);
  for (auto& [id, bytes] : older->data)
    for (auto& [mergedID, mergedBytes] : merged.data)
      if (mergedID == id) {
        mergedBytes = std::move(bytes);
        break;
      }
  *older = std::move(merged);
}

ObjectSnapshot CommandProcessor::Current(IDataBase* db, const StoredChange& change) {
  return change.IsWhole() ? db->Snapshot(change.GetUID()) : db->Snapshot(change.GetUID(), change.Implementations());
}

ObjectSnapshot CommandProcessor::BaseFor(IDataBase* db, const StoredChange& change) {
  return change.HasDifference() ? Current(db, change) : ObjectSnapshot();
}

void CommandProcessor::SetGlobalError(ErrorCode code, const std::string& message) {
  if (code == kSuccess)
    globalMessage_.clear();
  else if (!message.empty() || globalError_ == kSuccess)
    globalMessage_ = message;
  globalError_ = code;
}

void CommandProcessor::CannotCreate(IDataBase*, const std::string& why) {
  if (!levels_.empty()) SetGlobalError(kFailure, why);
}

// Refuses to run during undo or redo. Since the caller's error code is put aside and brought back
// at the end, a nested command's failure reaches its caller only through the return value; a
// caller that should fail too must set the code itself.
ErrorCode CommandProcessor::Process(ICommand* command) {
  if (!command || replaying_) return kFailure;
  auto* runnable = static_cast<Command*>(command);
  ErrorCode callers = globalError_;
  std::string callersMessage = std::move(globalMessage_);
  globalError_ = kSuccess;
  globalMessage_.clear();

  Level level = NewLevel();
  level.undoability = command->GetUndoability();
  // The level needs a reference of its own: a committed step keeps the command after the caller
  // has released it, as undo and redo call its DoNotify.
  command->AddRef();
  level.commands.emplace_back(command);
  levels_.push_back(std::move(level));

  runnable->Do();
  runnable->state_ = ICommand::kDone;
  if (globalError_ == kSuccess) {
    runnable->DoNotify();
    runnable->state_ = ICommand::kDoneAndNotified;
    runnable->DoAfterNotify();
  }
  // Read after the notification steps, so an error set in DoNotify or DoAfterNotify rolls the
  // command back just as one from Do does.
  ErrorCode result = globalError_;
  lastFailureMessage_ = result == kSuccess ? std::string() : globalMessage_;

  Level finished = std::move(levels_.back());
  // Popped before Finish, which takes levels_.back() for the parent and an empty stack for the end
  // of the outermost step.
  levels_.pop_back();
  Finish(finished, result != kSuccess);
  Recycle(std::move(finished));
  globalError_ = callers;
  globalMessage_ = std::move(callersMessage);
  if (levels_.empty()) Settle();
  return result;
}

ICommandSequence* CommandProcessor::BeginSequence() {
  Level level = NewLevel();
  level.sequence = std::make_unique<CommandSequence>();
  level.callersError = globalError_;
  level.callersMessage = std::move(globalMessage_);
  globalError_ = kSuccess;
  globalMessage_.clear();
  ICommandSequence* sequence = level.sequence.get();
  levels_.push_back(std::move(level));
  return sequence;
}

ErrorCode CommandProcessor::EndSequence(ICommandSequence* sequence) {
  // Levels end in the reverse of the order they began: a sequence that is not the innermost level
  // is refused, with nothing changed.
  if (levels_.empty() || levels_.back().sequence.get() != sequence) return kFailure;
  ErrorCode result = globalError_;
  lastFailureMessage_ = result == kSuccess ? std::string() : globalMessage_;
  Level finished = std::move(levels_.back());
  levels_.pop_back();
  if (result == kSuccess) {
    globalError_ = finished.callersError;
    globalMessage_ = std::move(finished.callersMessage);
  }
  Finish(finished, result != kSuccess);
  Recycle(std::move(finished));
  if (levels_.empty()) Settle();
  return result;
}

CommandProcessor::Level CommandProcessor::NewLevel() {
  if (spareLevels_.empty()) return Level();
  Level level = std::move(spareLevels_.back());
  spareLevels_.pop_back();
  return level;
}

// Clearing keeps the vectors' room for the next use. Each field has to be reset, since NewLevel
// hands the level out as if newly built; a leftover kAutoUndo, for one, would make the next
// sequence join the step before it.
void CommandProcessor::Recycle(Level&& level) {
  if (spareLevels_.size() >= kSpareLevels || level.changes.capacity() > kSpareChanges) return;
  level.changes.clear();
  level.recorded.Clear();
  level.commands.clear();
  level.sequence.reset();
  level.callersError = kSuccess;
  level.callersMessage.clear();
  level.undoability = ICommand::kRegularUndo;
  spareLevels_.push_back(std::move(level));
}

// A nested level's undoability is not passed on, so the outermost level's setting alone decides
// between a new step and joining the last one.
void CommandProcessor::Finish(Level& level, bool failed) {
  if (failed) {
    Rollback(level);
    ShowModified(level);
    return;
  }
  if (levels_.empty()) {
    if (!level.changes.empty()) ++committedSteps_;
    Commit(level);
    ShowModified(level);
    return;
  }
  // A nested command's changes and commands belong to its caller's step.
  Level& parent = levels_.back();
  // The parent's record is the older one and wins in Merge; an object new to the parent brings its
  // record along. If the parent fails later, this work is rolled back with it.
  for (Change& change : level.changes) {
    const std::size_t known = Recorded(parent, change.db, change.uid);
    if (known == kNotRecorded)
      Record(&parent, std::move(change));
    else
      Merge(&parent.changes[known].before, std::move(change.before));
  }
  for (auto& command : level.commands) parent.commands.push_back(std::move(command));
}

void CommandProcessor::Rollback(Level& level) {
  for (auto change = level.changes.rbegin(); change != level.changes.rend(); ++change)
    change->db->Restore(change->uid, change->before);
}

void CommandProcessor::ShowModified(IDataBase* db) {
  if (UndoHistory* history = historyFor_ ? historyFor_(db) : nullptr) db->SetModified(history->IsModified());
}

void CommandProcessor::ShowModified(const Level& level) {
  std::set<IDataBase*> shown;
  for (const Change& change : level.changes)
    if (shown.insert(change.db).second) ShowModified(change.db);
}

// Process puts a command into its level before Do runs, so an outer command stands before those it
// nests and its name is preferred to theirs.
PMString CommandProcessor::StepName(const Level& level) {
  if (level.sequence && !level.sequence->GetName().IsEmpty()) return level.sequence->GetName();
  for (const auto& command : level.commands) {
    if (PMString* name = command->CreateName()) {
      PMString copy = *name;
      delete name;
      return copy;
    }
  }
  return PMString();
}

void CommandProcessor::Commit(Level& level) {
  // One step per database the step changed, the databases in address order.
  std::set<IDataBase*> databases;
  for (const Change& change : level.changes) databases.insert(change.db);
  for (IDataBase* db : databases) {
    UndoHistory* history = historyFor_ ? historyFor_(db) : nullptr;
    if (!history) continue;
    // The changes that left something different.
    std::vector<std::pair<Change*, ObjectSnapshot>> made;
    made.reserve(level.changes.size());
    for (Change& change : level.changes) {
      if (change.db != db) continue;
      // The state after is taken for the same implementations as the state before, so the two can
      // be compared. A value set from 1 to 2 and back to 1 is dropped here, and a database with
      // nothing but such changes gets no step.
      ObjectSnapshot after = StateLike(db, change.uid, change.before);
      if (!(after == change.before)) made.emplace_back(&change, std::move(after));
    }
    if (made.empty()) continue;
    if (level.undoability == ICommand::kAutoUndo) {
      // Joins the step before it; with none, the changes are simply kept.
      UndoStep* last = history->Last();
      if (!last) {
        history->MarkChangedOutsideSteps();
        continue;
      }
      for (const auto& [change, after] : made) {
        const UID uid = change->uid;  // a structured binding can't be captured before C++20 in clang 14
        auto known = std::find_if(last->changes.begin(), last->changes.end(),
                                  [uid](const StoredChange& c) { return c.GetUID() == uid; });
        if (known != last->changes.end())
          Extend(db, &*known, change->before);
        else
          last->changes.emplace_back(change->uid, change->before, after);
      }
      for (auto& command : level.commands) last->commands.push_back(command);
      continue;
    }
    UndoStep step;
    // The name has to be taken before the commands are moved out of the level below.
    step.name = StepName(level);
    step.changes.reserve(made.size());
    for (auto& [change, after] : made) step.changes.emplace_back(change->uid, std::move(change->before), std::move(after));
    // The level ends here: the step of the last database takes its commands.
    if (db == *databases.rbegin())
      step.commands = std::move(level.commands);
    else
      step.commands = level.commands;
    history->Push(std::move(step));
  }
}

ObjectSnapshot CommandProcessor::StateLike(IDataBase* db, UID uid, const ObjectSnapshot& like) {
  if (like.whole) return db->Snapshot(uid);
  std::vector<ImplementationID> ids;
  for (const auto& [id, bytes] : like.data) ids.push_back(id);
  return db->Snapshot(uid, ids);
}

// Example: the last step took A from a0 to a1, then this command changed A to a2 and B from b0 to
// b1, so `before` is {A: a1, B: b0}. The object now gives {A: a2}, which is patched to {A: a1};
// from that, Before rebuilds {A: a0}, and Merge adds B: b0. The joined change runs from {A: a0, B:
// b0} to {A: a2, B: b1}.
void CommandProcessor::Extend(IDataBase* db, StoredChange* known, const ObjectSnapshot& before) {
  // The last step left the object as this command found it: `before` for
  // what this command changed, the object as it stands for the rest.
  ObjectSnapshot lastAfter = Current(db, *known);
  for (auto& [id, bytes] : lastAfter.data)
    if (const std::vector<unsigned char>* found = before.Find(id)) bytes = *found;
  // The loop reaches only implementations the object has now; when both records are whole,
  // `before` is itself the full earlier state, with those lost since.
  if (before.whole && known->IsWhole()) lastAfter = before;
  ObjectSnapshot merged;
  if (!known->Before(lastAfter, &merged)) merged = lastAfter;
  Merge(&merged, ObjectSnapshot(before));
  *known = StoredChange(known->GetUID(), merged, StateLike(db, known->GetUID(), merged));
}

bool CommandProcessor::Undo(IDataBase* db) {
  UndoHistory* history = historyFor_ ? historyFor_(db) : nullptr;
  if (!history || !history->CanUndo() || IsBusy() || replaying_) return false;
  // All earlier states are rebuilt before anything is restored, so a change that no longer fits
  // ends the call with the document and the history untouched.
  std::vector<ObjectSnapshot> states;
  states.reserve(history->NextUndo().changes.size());
  for (const StoredChange& change : history->NextUndo().changes)
    if (!change.Before(BaseFor(db, change), &states.emplace_back())) return false;
  // While this is set, Process refuses commands that a DoNotify might start, and lazy updates only
  // queue up. It is cleared before Settle, so lazy observers and listeners can run commands again.
  replaying_ = true;
  UndoStep& step = history->TakeForUndo();
  for (std::size_t i = step.changes.size(); i-- > 0;) db->Restore(step.changes[i].GetUID(), states[i]);
  for (auto command = step.commands.rbegin(); command != step.commands.rend(); ++command)
    static_cast<Command*>(command->get())->DoNotify();
  replaying_ = false;
  ShowModified(db);
  Settle();
  for (const auto& listener : replayListeners_) listener(db);
  return true;
}

bool CommandProcessor::Redo(IDataBase* db) {
  UndoHistory* history = historyFor_ ? historyFor_(db) : nullptr;
  if (!history || !history->CanRedo() || IsBusy() || replaying_) return false;
  std::vector<ObjectSnapshot> states;
  states.reserve(history->NextRedo().changes.size());
  for (const StoredChange& change : history->NextRedo().changes)
    if (!change.After(BaseFor(db, change), &states.emplace_back())) return false;
  replaying_ = true;
  UndoStep& step = history->TakeForRedo();
  for (std::size_t i = 0; i < step.changes.size(); ++i) db->Restore(step.changes[i].GetUID(), states[i]);
  for (auto& command : step.commands) static_cast<Command*>(command.get())->DoNotify();
  replaying_ = false;
  ShowModified(db);
  Settle();
  for (const auto& listener : replayListeners_) listener(db);
  return true;
}

// However often the same subject, observer and protocol are queued during a step, they wait as one
// entry, at the place of the first request.
void CommandProcessor::QueueLazyUpdate(ISubject* subject, IObserver* observer, PMIID protocol) {
  bool queued = std::any_of(lazy_.begin(), lazy_.end(), [&](const LazyUpdate& u) {
    return u.subject == subject && u.observer == observer && u.protocol == protocol;
  });
  if (!queued) lazy_.push_back({subject, observer, protocol});
  if (!IsBusy() && !replaying_) FlushLazyUpdates();
}

void CommandProcessor::FlushLazyUpdates() {
  if (flushing_) return;
  flushing_ = true;
  while (!lazy_.empty()) {
    // Copied and removed before the call, because LazyUpdate may itself queue more: a new entry
    // goes to the end of lazy_ and, as flushing_ is set, is delivered by this same loop.
    LazyUpdate update = lazy_.front();
    lazy_.erase(lazy_.begin());
    // An observer detached since the broadcast gets nothing.
    if (update.subject->IsAttached(ISubject::kLazyAttachment, update.observer, update.protocol,
                                   update.observer->GetAttachIID()))
      update.observer->LazyUpdate(update.subject, update.protocol, nullptr);
  }
  flushing_ = false;
}

void CommandProcessor::AddReplayListener(std::function<void(IDataBase*)> listener) {
  replayListeners_.push_back(std::move(listener));
}

void CommandProcessor::AddStepEndListener(std::function<void()> listener) {
  stepEndListeners_.push_back(std::move(listener));
}

// A listener that runs a command comes back here when that command ends: the lazy updates are
// delivered, but the listeners are not started a second time.
void CommandProcessor::Settle() {
  FlushLazyUpdates();
  if (settling_) return;
  settling_ = true;
  for (const auto& listener : stepEndListeners_) listener();
  settling_ = false;
}

// Dropping changes shifts the places of those behind them, so the table is emptied and Record
// builds it again if more than eight remain. A record left behind would have a later rollback or
// commit call into the closed database.
void CommandProcessor::Forget(IDataBase* db) {
  for (Level& level : levels_) {
    std::vector<Change> kept;
    for (Change& change : level.changes)
      if (change.db != db) kept.push_back(std::move(change));
    level.changes.clear();
    level.recorded.Clear();
    for (Change& change : kept) Record(&level, std::move(change));
  }
  std::erase_if(lazy_, [db](const LazyUpdate& u) { return GetDataBase(u.subject) == db; });
}
