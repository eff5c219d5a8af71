/*
 * Keeps one document's objects in a table by UID and takes changes to them past a recorder and
 * listeners. The recorder hears of a creation, a deletion or a PreDirty before it takes effect, so
 * it can still capture the earlier state with Snapshot; listeners hear of objects created, deleted
 * or restored. Snapshot and WriteParts write persistent implementations through their factories'
 * readWrite, and RestoreParts reads the bytes back through the same function. Restoring bypasses
 * the recorder, so undoing a step doesn't record another.
 */
#include "host/db/IDataBase.h"

#include <algorithm>

#include "host/core/HostIDs.h"
#include "host/core/HostObject.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/db/BufferStream.h"
#include "host/db/ChangeRecorder.h"
#include "host/text/StringUtils.h"

ChangeRecorder::~ChangeRecorder() = default;
DataBaseListener::~DataBaseListener() = default;

const UIDRef UIDRef::gNull;

bool UIDRef::ExistsInDB() const { return db_ && db_->IsValidUID(uid_); }

namespace host_detail {
IPMUnknown* InstantiateFromRef(const UIDRef& ref, PMIID iid) {
  return ref.GetDataBase() ? ref.GetDataBase()->Instantiate(ref.GetUID(), iid) : nullptr;
}
IPMUnknown* InstantiateFromDataBase(const IDataBase* db, UID uid, PMIID iid) {
  return db ? db->Instantiate(uid, iid) : nullptr;
}
void PreDirtyObject(const IPMUnknown* boss, const IPMUnknown* implementation) {
  HostObject* object = GetHostObject(boss);
  if (!object || !object->GetDataBase()) return;
  // A pointer that matches none of the object's slots leaves the id at kInvalidImpl, which
  // PreDirty takes as the whole object.
  ImplementationID id = kInvalidImpl;
  for (const HostObject::Slot& slot : object->Slots())
    if (object->Instance(slot) == implementation) id = slot.implementation;
  object->GetDataBase()->PreDirty(object->GetUID(), id);
}
}  // namespace host_detail

IDataBase::IDataBase(const ObjectModel& model, ChangeRecorder* recorder) : model_(model), recorder_(recorder) {}

IDataBase::~IDataBase() {
  // By index: a listener may remove itself while it is told.
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->DataBaseGoing(this);
  listeners_.clear();
  // Objects go in reverse order of creation, the document last.
  std::vector<UID> uids = AllUIDs();
  for (auto uid = uids.rbegin(); uid != uids.rend(); ++uid) {
    HostObject* object = objects_.Find(*uid);
    object->Detach();
    object->Release();
  }
}

HostObject* IDataBase::Object(UID uid) const { return objects_.Find(uid); }

IPMUnknown* IDataBase::Instantiate(UID uid, PMIID iid) const {
  HostObject* object = Object(uid);
  return object ? object->Query(iid) : nullptr;
}

ClassID IDataBase::GetClass(UID uid) const { return objects_.ClassOf(uid); }

bool16 IDataBase::IsValidUID(UID uid) const { return Object(uid) ? kTrue : kFalse; }

void IDataBase::AddListener(DataBaseListener* listener) { listeners_.push_back(listener); }

void IDataBase::RemoveListener(DataBaseListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void IDataBase::TellChanging(UID uid) {
  // By index: a listener may remove itself while it is told.
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->ObjectChanging(this, uid);
}

void IDataBase::Tell(UID uid, DataBaseListener::Change change) {
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->ObjectChanged(this, uid, change);
}

void IDataBase::WillChange(UID uid, ImplementationID implementation) {
  // The recorder comes first and callers change the object only afterwards, so it captures the
  // state to go back to. The modified mark is set even when there is no recorder.
  if (recorder_) recorder_->WillChange(this, uid, implementation);
  modified_ = true;
}

UID IDataBase::NewObject(ClassID cls) {
  const ResolvedClass* resolved = model_.Classes().Resolve(cls);
  if (!resolved || !resolved->Find(IID_IPERSISTENCE)) return kInvalidUID;
  // The last UID handed out is 0xFFFFFFFE. That leaves nextUID_ at 0xFFFFFFFF, which is caught
  // here, so the addition below doesn't wrap round to 0.
  if (nextUID_ > kLastUID) {
    if (recorder_) recorder_->CannotCreate(this, "the document has no UID left for a new object");
    return kInvalidUID;
  }
  UID uid = nextUID_;
  // Built before anything is recorded: if this fails, no UID is used up, the modified mark stays
  // as it was and no listener is told.
  HostObject* object = HostObject::Create(*resolved, model_.Implementations(), this, uid);
  if (!object) return kInvalidUID;
  // The object isn't in the table yet, so a snapshot taken now says that it doesn't exist, and
  // restoring that snapshot deletes the object again.
  WillChange(uid, kInvalidImpl);
  objects_.Insert(uid, object);
  nextUID_ = UID(uid.Get() + 1);
  Tell(uid, DataBaseListener::Change::kCreated);
  return uid;
}

bool IDataBase::DeleteObject(UID uid) {
  if (!objects_.Find(uid)) return false;
  // Recorded while the object is still in the table, and whole (kInvalidImpl), since undo has to
  // rebuild all of it. nextUID_ stays put, so the UID isn't handed to another object.
  WillChange(uid, kInvalidImpl);
  TellChanging(uid);
  // The table gives up its pointer first, so lookups under this UID find nothing while the object
  // is let go or when listeners are told.
  HostObject* object = objects_.Remove(uid);
  object->Detach();
  object->Release();
  Tell(uid, DataBaseListener::Change::kDeleted);
  return true;
}

void IDataBase::PreDirty(UID uid, ImplementationID implementation) {
  if (objects_.Find(uid)) WillChange(uid, implementation);
}

ObjectSnapshot IDataBase::Snapshot(UID uid) const {
  // Each part in a buffer of its own that the snapshot then keeps: undo
  // records whole objects this way, one allocation a part.
  ObjectSnapshot snapshot;
  HostObject* object = Object(uid);
  if (!object) return snapshot;
  snapshot.exists = true;
  snapshot.classID = object->GetClass();
  snapshot.data.reserve(std::count_if(object->Slots().begin(), object->Slots().end(),
                                      [](const HostObject::Slot& slot) { return slot.factory->IsPersistent(); }));
  for (const HostObject::Slot& slot : object->Slots()) {
    if (!slot.factory->IsPersistent()) continue;
    BufferWriteStream stream;
    slot.factory->readWrite(object->Instance(slot), &stream, slot.implementation);
    snapshot.data.emplace_back(slot.implementation, stream.Take());
  }
  return snapshot;
}

bool IDataBase::WriteParts(UID uid, BufferWriteStream& scratch, const PartTaker& take) const {
  HostObject* object = Object(uid);
  if (!object) return false;
  for (const HostObject::Slot& slot : object->Slots()) {
    if (!slot.factory->IsPersistent()) continue;
    scratch.Clear();
    slot.factory->readWrite(object->Instance(slot), &scratch, slot.implementation);
    // The bytes lie in `scratch`, which the next part clears, so `take` must use or copy them
    // before it returns.
    take(slot.implementation, scratch.Bytes());
  }
  return true;
}

ObjectSnapshot IDataBase::Snapshot(UID uid, std::span<const ImplementationID> implementations) const {
  ObjectSnapshot snapshot;
  snapshot.whole = false;
  HostObject* object = Object(uid);
  if (!object) return snapshot;
  snapshot.exists = true;
  snapshot.classID = object->GetClass();
  // The parts come in the order asked for, not the class's order. An implementation that the class
  // lacks or doesn't store is left out without an error.
  for (ImplementationID wanted : implementations)
    for (const HostObject::Slot& slot : object->Slots()) {
      if (slot.implementation != wanted || !slot.factory->IsPersistent()) continue;
      BufferWriteStream stream;
      slot.factory->readWrite(object->Instance(slot), &stream, slot.implementation);
      snapshot.data.emplace_back(slot.implementation, stream.Take());
      break;
    }
  return snapshot;
}

void IDataBase::PartlyRestored(HostObject* object, UID uid, bool fresh, bool existed) {
  // A fresh object was never seen; the data of an object in place may have
  // been read in part. Listeners told of the change hear that it ended.
  if (fresh) object->Release();
  if (existed) Tell(uid, DataBaseListener::Change::kRestored);
}

bool IDataBase::Restore(UID uid, const ObjectSnapshot& snapshot, std::string* error) {
  if (!snapshot.exists) {
    if (objects_.Find(uid)) {
      TellChanging(uid);
      HostObject* object = objects_.Remove(uid);
      object->Detach();
      object->Release();
      Tell(uid, DataBaseListener::Change::kDeleted);
    }
    return true;
  }
  std::vector<PartBytes> parts;
  parts.reserve(snapshot.data.size());
  for (const auto& [implementation, bytes] : snapshot.data) parts.push_back({implementation, bytes});
  return RestoreParts(uid, snapshot.classID, parts, error);
}

bool IDataBase::RestoreParts(UID uid, ClassID classID, std::span<const PartBytes> parts, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  const ResolvedClass* resolved = model_.Classes().Resolve(classID);
  if (!resolved) return fail("unknown class " + StringUtils::HexID(classID.Get()));
  HostObject* object = Object(uid);
  const bool existed = object != nullptr;
  // An object of the same class is read in place, so implementations without a part keep their
  // present state. When the UID is free or holds another class, a new object is filled outside the
  // table and goes in only after every part was read; until then lookups give what was there
  // before.
  bool fresh = !object || object->GetClass() != classID;
  if (fresh) {
    object = HostObject::Create(*resolved, model_.Implementations(), this, uid);
    if (!object) return fail("class " + StringUtils::HexID(classID.Get()) + " can't be built");
  }
  // From here on, each way out ends with a Tell if an object existed, so that listeners told of
  // the change also hear its end. The failures above come earlier and need none.
  if (existed) TellChanging(uid);
  for (const auto& [implementation, bytes] : parts) {
    const HostObject::Slot* target = nullptr;
    for (const HostObject::Slot& slot : object->Slots())
      if (slot.implementation == implementation && slot.factory->IsPersistent()) target = &slot;
    if (!target) {
      PartlyRestored(object, uid, fresh, existed);
      return fail("implementation " + StringUtils::HexID(implementation.Get()) + " is not stored by its class");
    }
    BufferReadStream stream(bytes.data(), bytes.size());
    target->factory->readWrite(object->Instance(*target), &stream, implementation);
    // An implementation must read exactly the bytes it wrote: if 12 were stored and readWrite
    // takes 8, the 4 left over count as damage.
    if (stream.IsBad() || !stream.AtEnd()) {
      PartlyRestored(object, uid, fresh, existed);
      return fail("damaged data of implementation " + StringUtils::HexID(implementation.Get()) + ": " +
                  (stream.IsBad() ? stream.BadReason() : std::string("trailing bytes")));
    }
  }
  if (fresh) {
    if (HostObject* old = objects_.Replace(uid, object)) {
      old->Detach();
      old->Release();
    }
  }
  // Objects may be restored in any order: with nextUID_ at 3, restoring UID 7 moves it to 8, and
  // UID 5 afterwards leaves it there. New objects then don't collide with restored ones.
  if (uid >= nextUID_) nextUID_ = UID(uid.Get() + 1);
  Tell(uid, DataBaseListener::Change::kRestored);
  return true;
}

std::vector<UID> IDataBase::AllUIDs() const { return objects_.AscendingUIDs(); }

IDataBase* GetDataBase(const IPMUnknown* anyInterface) {
  HostObject* object = GetHostObject(anyInterface);
  return object ? object->GetDataBase() : nullptr;
}

UID GetUID(const IPMUnknown* anyInterface) {
  HostObject* object = GetHostObject(anyInterface);
  // An object without a database has no UID to give. GetUIDRef follows the same rule, while
  // GetClass answers without a database.
  return object && object->GetDataBase() ? object->GetUID() : kInvalidUID;
}

UIDRef GetUIDRef(const IPMUnknown* anyInterface) {
  HostObject* object = GetHostObject(anyInterface);
  return object && object->GetDataBase() ? UIDRef(object->GetDataBase(), object->GetUID()) : UIDRef::gNull;
}

ClassID GetClass(const IPMUnknown* anyInterface) {
  HostObject* object = GetHostObject(anyInterface);
  return object ? object->GetClass() : kInvalidClass;
}
