/*
 * Edits a vector of UIDs and transfers it through a stream as a tag, a count and one 32-bit value
 * per entry. Both public transfer calls share one routine and differ only in the tag. The database
 * pointer is not transferred, so a list that is read keeps the one it had.
 */
#include "host/db/UIDList.h"

#include <algorithm>

#include "host/db/IPMStream.h"

namespace {
constexpr uint32 kObjectListTag = 0x4F424A4C;     // "OBJL"
constexpr uint32 kReferenceListTag = 0x5245464C;  // "REFL"
}  // namespace

int32 UIDList::Location(UID uid) const {
  auto found = std::find(uids_.begin(), uids_.end(), uid);
  return found == uids_.end() ? -1 : static_cast<int32>(found - uids_.begin());
}

void UIDList::Append(const UIDList& other) { uids_.insert(uids_.end(), other.uids_.begin(), other.uids_.end()); }

void UIDList::Insert(UID uid) {
  auto place = std::lower_bound(uids_.begin(), uids_.end(), uid);
  if (place == uids_.end() || *place != uid) uids_.insert(place, uid);
}

void UIDList::Insert(UID uid, int32 index) {
  index = std::clamp(index, 0, Length());
  uids_.insert(uids_.begin() + index, uid);
}

void UIDList::Remove(int32 index) {
  if (index >= 0 && index < Length()) uids_.erase(uids_.begin() + index);
}

void UIDList::Remove(int32 index, int32 count) {
  if (index < 0 || index >= Length() || count <= 0) return;
  // Limiting the count before adding keeps the sum from overflowing: in a list of 5, index 3 with
  // count 10 gives end 5.
  const int32 end = index + std::min(count, Length() - index);
  uids_.erase(uids_.begin() + index, uids_.begin() + end);
}

void UIDList::ReadWriteXferObject(IPMStream* stream) { Transfer(stream, kObjectListTag); }
void UIDList::ReadWriteXferReference(IPMStream* stream) { Transfer(stream, kReferenceListTag); }

void UIDList::Transfer(IPMStream* stream, uint32 tag) {
  uint32 streamTag = tag;
  stream->XferUInt32(streamTag);
  // Writing leaves streamTag as it was, so only a read can fail here, and the list then keeps its
  // old entries.
  if (streamTag != tag) {
    stream->SetBad("list of the wrong kind");
    return;
  }
  uint32 count = static_cast<uint32>(uids_.size());
  stream->XferUInt32(count);
  if (stream->IsReading()) {
    // Clearing first means that a rejected count leaves the list empty. The size test multiplies
    // in 64 bits, since 0x40000000 * 4 would wrap to 0 in 32.
    uids_.clear();
    // Each entry takes four bytes; a count beyond what is left is a damaged stream.
    if (!stream->CanRead(static_cast<uint64_t>(count) * 4)) {
      stream->SetBad("list longer than its data");
      return;
    }
    uids_.reserve(count);
    for (uint32 i = 0; i < count; ++i) {
      uint32 value = 0;
      stream->XferUInt32(value);
      uids_.push_back(UID(value));
    }
  } else {
    for (UID uid : uids_) {
      uint32 value = uid.Get();
      stream->XferUInt32(value);
    }
  }
}
