// One object's change as an undo step keeps it: its state before and after
// the step. An implementation whose bytes are large on both sides keeps each
// side as the difference from the other (compressed against it), so a step
// that appends one entry to a long list keeps a few bytes instead of the list
// twice. Undo rebuilds the state before from the object as it stands (the
// state after), redo the state after from the state before; each difference
// remembers the size and hash of the bytes it was made against and refuses
// any other. All a change keeps (its parts and their bytes) lies in one
// allocation, so that making and freeing a large step costs one allocation per
// object it changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/db/ObjectSnapshot.h"
#include "host/db/UID.h"

class StoredChange {
 public:
  StoredChange(UID uid, const ObjectSnapshot& before, const ObjectSnapshot& after);
  // The same, then releases the two states' bytes.
  StoredChange(UID uid, ObjectSnapshot&& before, ObjectSnapshot&& after);

  UID GetUID() const { return uid_; }
  // True when the change covers the whole object (made, deleted, or all of
  // it recorded); otherwise it covers Implementations() only.
  bool IsWhole() const { return before_.whole; }
  std::vector<ImplementationID> Implementations() const;
  // True when a side is kept as a difference: only then do Before and After
  // read the object's state they are given.
  bool HasDifference() const;

  // The state before the step, from `now`, the object's state after it (of
  // the same implementations); false when `now` is not the state the
  // differences were made from.
  bool Before(const ObjectSnapshot& now, ObjectSnapshot* out) const;
  // The state after the step, from `now`, the state before it.
  bool After(const ObjectSnapshot& now, ObjectSnapshot* out) const;

  // The memory this change holds, in bytes.
  std::size_t ByteSize() const;

 private:
  // One side of one implementation: absent, its bytes, or the difference
  // from the other side's bytes; what it keeps lies in the change's block.
  struct Side {
    enum class Kind : uint8_t { kAbsent, kBytes, kDifference } kind = Kind::kAbsent;
    uint32_t offset = 0;       // of what it keeps, in the block
    uint32_t length = 0;       // of what it keeps
    uint32_t size = 0;         // of the bytes the side stands for
    uint32_t baseSize = 0;     // of the other side's bytes (a difference)
    std::size_t baseHash = 0;  // of the other side's bytes (a difference)
  };
  struct Part {
    ImplementationID id;
    Side before;
    Side after;
  };
  struct Meta {
    bool exists = false;
    ClassID classID;
    bool whole = true;
  };

  std::span<const Part> Parts() const;
  const unsigned char* Kept(const Side& side) const { return block_.get() + side.offset; }
  bool Rebuild(const Meta& meta, Side Part::*side, const ObjectSnapshot& now, ObjectSnapshot* out) const;

  UID uid_;
  Meta before_;
  Meta after_;
  // One allocation per change: the parts (in the order of the state before,
  // then those only after), then the bytes their sides keep.
  std::unique_ptr<unsigned char[]> block_;
  uint32_t partCount_ = 0;
  uint32_t blockSize_ = 0;
};
