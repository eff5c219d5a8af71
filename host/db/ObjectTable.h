// The objects of one database by UID. A database hands out UIDs one after
// another, so nearly every UID is kept in an array indexed by its value: one
// load finds an object, and objects made one after another lie side by side.
// A UID far beyond the number of objects (only a file can hold one) is kept in
// a hash table instead, so that a stray large UID costs no memory. Beside the
// array, each object's class: asking the class of many objects (is it a
// linkset?) reads one array and touches no object.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "host/core/IDs.h"
#include "host/db/UID.h"

class HostObject;

class ObjectTable {
 public:
  // The object under `uid`, or nullptr.
  HostObject* Find(UID uid) const;
  // The class of the object under `uid`, or kInvalidClass.
  ClassID ClassOf(UID uid) const;
  // Puts `object` under `uid`, where there is none.
  void Insert(UID uid, HostObject* object);
  // Puts `object` under `uid` and answers the object that was there (nullptr
  // when there was none).
  HostObject* Replace(UID uid, HostObject* object);
  // Takes the object under `uid` out of the table and answers it, or nullptr.
  HostObject* Remove(UID uid);
  // Makes room in the array for `count` objects with UIDs up to `highest`,
  // as far as the array may reach for that many objects, so that they stay in
  // the array in whatever order they come.
  void Reserve(std::size_t count, UID highest);
  std::size_t Size() const { return count_; }
  // Every UID with an object, in ascending order.
  std::vector<UID> AscendingUIDs() const;

 private:
  HostObject** Slot(UID uid);

  // Index = UID value; nullptr where there is no object.
  std::vector<HostObject*> dense_;
  // Index = UID value; the class of the object in `dense_` there, and
  // kInvalidClass where `dense_` holds none.
  std::vector<ClassID> classes_;
  // UIDs that were beyond the array's reach when their object came; they stay
  // here even when the array grows past them.
  std::unordered_map<UID, HostObject*> sparse_;
  std::size_t count_ = 0;
};
