/*
 * Stores objects by UID in two places: an array indexed by the UID, and a map for UIDs too far
 * beyond the number of objects. A second array holds the classes and must change together with the
 * first. An object put in the map stays there when the array later grows past its UID, so an empty
 * array slot sends a lookup on to the map.
 */
#include "host/db/ObjectTable.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "host/core/HostObject.h"

namespace {

// The array reaches at most this far beyond twice the number of objects, so
// that its size stays proportional to the document.
constexpr std::size_t kDenseReserve = 4096;

}  // namespace

HostObject* ObjectTable::Find(UID uid) const {
  const std::size_t index = uid.Get();
  if (index < dense_.size() && dense_[index]) return dense_[index];
  if (sparse_.empty()) return nullptr;
  auto found = sparse_.find(uid);
  return found == sparse_.end() ? nullptr : found->second;
}

ClassID ObjectTable::ClassOf(UID uid) const {
  const std::size_t index = uid.Get();
  // A class where the array holds an object, and only there: one read.
  if (index < classes_.size() && classes_[index].IsValid()) {
    assert(dense_[index] && dense_[index]->GetClass() == classes_[index]);
    return classes_[index];
  }
  assert(index >= dense_.size() || !dense_[index]);
  if (sparse_.empty()) return kInvalidClass;
  auto found = sparse_.find(uid);
  return found == sparse_.end() ? kInvalidClass : found->second->GetClass();
}

HostObject** ObjectTable::Slot(UID uid) {
  const std::size_t index = uid.Get();
  if (index < dense_.size() && dense_[index]) return &dense_[index];
  auto found = sparse_.find(uid);
  return found == sparse_.end() ? nullptr : &found->second;
}

void ObjectTable::Insert(UID uid, HostObject* object) {
  const std::size_t index = uid.Get();
  // The UID must be free, as nothing here checks it. The new object counts towards the limit
  // below: in a new table UID 4097 still goes into the array (2 * 1 + 4096 = 4098), UID 4098 into
  // the map.
  ++count_;
  if (index < dense_.size()) {
    dense_[index] = object;
    classes_[index] = object->GetClass();
  } else if (index < 2 * count_ + kDenseReserve) {
    dense_.resize(index + 1, nullptr);
    classes_.resize(index + 1);
    dense_[index] = object;
    classes_[index] = object->GetClass();
  } else {
    sparse_.emplace(uid, object);
  }
}

void ObjectTable::Reserve(std::size_t count, UID highest) {
  // For 100 objects up to UID 50 this makes 51 slots, as slot 0 counts too; up to UID 1000000 it
  // stops at 4296.
  const std::size_t reach = std::min<std::size_t>(std::size_t{highest.Get()} + 1, 2 * count + kDenseReserve);
  if (reach <= dense_.size()) return;
  dense_.resize(reach, nullptr);
  classes_.resize(reach);
}

HostObject* ObjectTable::Replace(UID uid, HostObject* object) {
  const std::size_t index = uid.Get();
  if (index < dense_.size() && dense_[index]) classes_[index] = object->GetClass();
  if (HostObject** slot = Slot(uid)) return std::exchange(*slot, object);
  Insert(uid, object);
  return nullptr;
}

HostObject* ObjectTable::Remove(UID uid) {
  const std::size_t index = uid.Get();
  HostObject* object = nullptr;
  if (index < dense_.size() && dense_[index]) {
    object = std::exchange(dense_[index], nullptr);
    // ClassOf takes a valid class to mean that the slot is filled, so the class has to go with the
    // object.
    classes_[index] = kInvalidClass;
  } else if (auto found = sparse_.find(uid); found != sparse_.end()) {
    object = found->second;
    sparse_.erase(found);
  }
  if (object) --count_;
  return object;
}

std::vector<UID> ObjectTable::AscendingUIDs() const {
  std::vector<UID> uids;
  uids.reserve(count_);
  for (std::size_t index = 0; index < dense_.size(); ++index)
    if (dense_[index]) uids.push_back(UID(static_cast<uint32>(index)));
  if (sparse_.empty()) return uids;
  const auto denseEnd = static_cast<std::ptrdiff_t>(uids.size());
  for (const auto& entry : sparse_) uids.push_back(entry.first);
  // Once the array has grown past UIDs in the map, the two ranges overlap and appending isn't
  // enough: 1 and 6000 merged with 5000 give 1, 5000, 6000.
  std::sort(uids.begin() + denseEnd, uids.end());
  std::inplace_merge(uids.begin(), uids.begin() + denseEnd, uids.end());
  return uids;
}
