// A document database: the objects of one document, by UID. UID 1 is the
// document itself; UIDs are never reused while the database lives. UIDs run
// up to kLastUID: a next UID past it (kNoUIDLeft, the largest 32-bit value,
// as files store it) means that no object can be made any more.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "host/core/IPMUnknown.h"
#include "host/db/DataBaseListener.h"
#include "host/db/ObjectSnapshot.h"
#include "host/db/ObjectTable.h"
#include "host/db/UIDRef.h"

class BufferWriteStream;
class ChangeRecorder;
class HostObject;
class ObjectModel;

constexpr UID kNoUIDLeft{0xFFFFFFFF};
constexpr UID kLastUID{kNoUIDLeft.Get() - 1};

class IDataBase {
 public:
  IDataBase(const ObjectModel& model, ChangeRecorder* recorder);
  ~IDataBase();
  IDataBase(const IDataBase&) = delete;
  IDataBase& operator=(const IDataBase&) = delete;

  // Interface `iid` of object `uid` with a reference added, or nullptr.
  IPMUnknown* Instantiate(UID uid, PMIID iid) const;
  ClassID GetClass(UID uid) const;
  bool16 IsValidUID(UID uid) const;
  UID GetRootUID() const { return kDocumentRootUID; }

  // Creates an object of `cls` (a class with the persistence interface) under
  // the next UID; kInvalidUID when the class can't be stored or built, or when
  // no UID is left (the recorder is told, which fails the running command).
  UID NewObject(ClassID cls);
  // Deletes an object; false when there is none under `uid`.
  bool DeleteObject(UID uid);
  // Records `uid` (only its implementation `implementation`, or all of it for
  // kInvalidImpl) before its first change in the current undo step and marks
  // the database modified.
  void PreDirty(UID uid, ImplementationID implementation = kInvalidImpl);

  // Whether the document differs from its file. For an open document of the
  // session the command processor sets it from the document's undo history
  // after every step, undo and redo (UndoHistory::IsModified).
  bool IsModified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  // State capture and restore for undo, rollback and files. Restore records
  // nothing.
  ObjectSnapshot Snapshot(UID uid) const;
  // The bytes of the persistent implementations `implementations` only (a
  // snapshot that is not whole); an object that does not exist has none.
  ObjectSnapshot Snapshot(UID uid, std::span<const ImplementationID> implementations) const;
  // What Snapshot(uid) holds, written part by part: each persistent
  // implementation's bytes are written into `scratch` (emptied first) and
  // handed to `take`, in the class's interface order. Writing a whole
  // document this way needs no buffer of its own for each part. False when
  // there is no object under `uid`.
  using PartTaker = std::function<void(ImplementationID, std::span<const uchar>)>;
  bool WriteParts(UID uid, BufferWriteStream& scratch, const PartTaker& take) const;
  // A snapshot that is not whole puts back only the implementations it
  // holds. Answers false (changing nothing) when the
  // snapshot names an unknown class or its data can't be read.
  bool Restore(UID uid, const ObjectSnapshot& snapshot, std::string* error = nullptr);
  // Restore of a snapshot that exists, from bytes that lie elsewhere (a
  // file being read): the parts are read where they are, not copied first.
  struct PartBytes {
    ImplementationID implementation;
    std::span<const uchar> bytes;
  };
  bool RestoreParts(UID uid, ClassID classID, std::span<const PartBytes> parts, std::string* error = nullptr);

  // Makes room for `count` objects with UIDs up to `highest` (a file about to
  // be read), so that they are found as fast in whatever order they come.
  void ReserveObjects(std::size_t count, UID highest) { objects_.Reserve(count, highest); }
  // Every object's UID, in ascending order.
  std::vector<UID> AllUIDs() const;
  UID NextUID() const { return nextUID_; }
  void SetNextUID(UID next) { nextUID_ = next; }

  const ObjectModel& Model() const { return model_; }
  HostObject* Object(UID uid) const;
  // Stops recording (while a document is built or loaded).
  void SetRecorder(ChangeRecorder* recorder) { recorder_ = recorder; }
  ChangeRecorder* Recorder() const { return recorder_; }

  // Listeners are told before an object is deleted or restored, and after
  // every object created, deleted or restored; each is added once and removed
  // before it goes.
  void AddListener(DataBaseListener* listener);
  void RemoveListener(DataBaseListener* listener);

 private:
  void WillChange(UID uid, ImplementationID implementation);
  void TellChanging(UID uid);
  void Tell(UID uid, DataBaseListener::Change change);
  // A restore that failed part-way through `object` (`existed`: an object
  // was under `uid` before).
  void PartlyRestored(HostObject* object, UID uid, bool fresh, bool existed);

  const ObjectModel& model_;
  ChangeRecorder* recorder_;
  ObjectTable objects_;
  std::vector<DataBaseListener*> listeners_;
  UID nextUID_{1};
  bool modified_ = false;
};

// Free helpers on any interface of a database object.
IDataBase* GetDataBase(const IPMUnknown* anyInterface);
UID GetUID(const IPMUnknown* anyInterface);
UIDRef GetUIDRef(const IPMUnknown* anyInterface);
ClassID GetClass(const IPMUnknown* anyInterface);
