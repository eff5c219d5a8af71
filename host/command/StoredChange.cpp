/*
 * Stores an object's states before and after a change, implementation by implementation, in little
 * memory. Where it pays, each side is kept as a zstd difference from the other, so neither is held
 * whole. This works because the document itself holds one side: undo starts from the later state,
 * redo from the earlier one. Rebuild checks size and hash of that base before applying a
 * difference, and fails when they do not match.
 */
#include "host/command/StoredChange.h"

#include <zstd.h>

#include <memory>
#include <string_view>

namespace {

// Smaller bytes are kept as they are: a difference would save little.
constexpr std::size_t kSmallestDifferenced = 256;
// Bytes kept whole are taken as they are when they have at most this much
// room to spare.
constexpr std::size_t kSpareKept = 32;

// Gives access to the bytes in place, so that the constructor can move them out.
std::vector<unsigned char>* FindIn(ObjectSnapshot* snapshot, ImplementationID implementation) {
  for (auto& [id, bytes] : snapshot->data)
    if (id == implementation) return &bytes;
  return nullptr;
}

// The standard promises equal std::hash results only within one run of a program, so these values
// must not be saved to a file.
std::size_t HashOf(const std::vector<unsigned char>& bytes) {
  return std::hash<std::string_view>()(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// One compression and one decompression context for the whole program (the
// host runs on one thread).
ZSTD_CCtx* Compressor() {
  // Made on first use and freed at exit. It is null when zstd cannot create it, which the callers
  // check.
  static const std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  return context.get();
}
ZSTD_DCtx* Decompressor() {
  static const std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
  return context.get();
}

// `target` compressed with `base` as the content before it; empty when that
// fails or is no smaller than `target`.
std::vector<unsigned char> Difference(const std::vector<unsigned char>& base, const std::vector<unsigned char>& target) {
  ZSTD_CCtx* context = Compressor();
  std::vector<unsigned char> out(ZSTD_compressBound(target.size()));
  // The reset clears what an earlier, perhaps failed, use left behind. The prefix counts for the
  // next compression only and is not copied, so `base` must stay unchanged until then.
  if (!context || ZSTD_isError(ZSTD_CCtx_reset(context, ZSTD_reset_session_and_parameters)) ||
      ZSTD_isError(ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, 1)) ||
      ZSTD_isError(ZSTD_CCtx_refPrefix(context, base.data(), base.size())))
    return {};
  const std::size_t size = ZSTD_compress2(context, out.data(), out.size(), target.data(), target.size());
  // A 1000-byte target whose difference takes 1000 bytes or more gains nothing and is kept whole.
  if (ZSTD_isError(size) || size >= target.size()) return {};
  out.resize(size);
  out.shrink_to_fit();
  return out;
}

// `base` must be the very bytes the difference was made from. False when zstd fails or yields
// another length than `size`; `out` is then not usable.
bool Apply(const std::vector<unsigned char>& base, const std::vector<unsigned char>& difference, std::size_t size,
           std::vector<unsigned char>* out) {
  ZSTD_DCtx* context = Decompressor();
  out->resize(size);
  if (!context || ZSTD_isError(ZSTD_DCtx_reset(context, ZSTD_reset_session_and_parameters)) ||
      ZSTD_isError(ZSTD_DCtx_refPrefix(context, base.data(), base.size())))
    return false;
  const std::size_t made = ZSTD_decompressDCtx(context, out->data(), out->size(), difference.data(), difference.size());
  return !ZSTD_isError(made) && made == size;
}

}  // namespace

// For callers that still need their snapshots; the other constructor takes the bytes out of them.
StoredChange::StoredChange(UID uid, const ObjectSnapshot& before, const ObjectSnapshot& after)
    : StoredChange(uid, ObjectSnapshot(before), ObjectSnapshot(after)) {}

StoredChange::StoredChange(UID uid, ObjectSnapshot&& before, ObjectSnapshot&& after)
    : uid_(uid),
      before_{before.exists, before.classID, before.whole},
      after_{after.exists, after.classID, after.whole} {
  // A side kept whole takes its bytes after both sides of the part are made,
  // as a difference is made from the other side's bytes.
  auto side = [](const std::vector<unsigned char>* bytes, const std::vector<unsigned char>* other) {
    Side kept;
    if (!bytes) return kept;
    kept.size = static_cast<uint32_t>(bytes->size());
    // Both sides must reach the limit: 256 and 300 bytes are tried as a difference, 255 and 300
    // are kept whole.
    if (other && bytes->size() >= kSmallestDifferenced && other->size() >= kSmallestDifferenced) {
      std::vector<unsigned char> difference = Difference(*other, *bytes);
      if (!difference.empty()) {
        kept.kind = Side::Kind::kDifference;
        kept.bytes = std::move(difference);
        kept.baseSize = static_cast<uint32_t>(other->size());
        kept.baseHash = HashOf(*other);
        return kept;
      }
    }
    kept.kind = Side::Kind::kBytes;
    return kept;
  };
  auto keep = [](Side* kept, std::vector<unsigned char>* bytes) {
    // A difference already has its bytes. For a whole side, 1000 bytes in a buffer of 1032 are
    // moved, in one of 1033 copied.
    if (kept->kind != Side::Kind::kBytes) return;
    // The history holds what it keeps for long: bytes with much room to spare
    // are copied to their size instead.
    if (bytes->capacity() - bytes->size() <= kSpareKept)
      kept->bytes = std::move(*bytes);
    else
      kept->bytes.assign(bytes->begin(), bytes->end());
  };
  // Counts each implementation once: A and B before, B and C after make three parts. The exact
  // count avoids spare room in a list that is kept for long.
  std::size_t parts = before.data.size();
  for (const auto& [id, bytes] : after.data)
    if (!before.Find(id)) ++parts;
  parts_.reserve(parts);
  for (auto& [id, bytes] : before.data) {
    std::vector<unsigned char>* later = FindIn(&after, id);
    Part part{id, side(&bytes, later), side(later, &bytes)};
    keep(&part.before, &bytes);
    if (later) keep(&part.after, later);
    parts_.push_back(std::move(part));
  }
  // What is left are implementations only the later state has. The search still works after the
  // loop above, which moved bytes but left the ids.
  for (auto& [id, bytes] : after.data)
    if (!before.Find(id)) {
      Part part{id, Side(), side(&bytes, nullptr)};
      keep(&part.after, &bytes);
      parts_.push_back(std::move(part));
    }
}

// Includes implementations that only one side has, so a snapshot of these covers both directions.
std::vector<ImplementationID> StoredChange::Implementations() const {
  std::vector<ImplementationID> ids;
  for (const Part& part : parts_) ids.push_back(part.id);
  return ids;
}

// One difference on either side is enough, as the caller does not say which side it will rebuild.
bool StoredChange::HasDifference() const {
  for (const Part& part : parts_)
    if (part.before.kind == Side::Kind::kDifference || part.after.kind == Side::Kind::kDifference) return true;
  return false;
}

// `now` must hold the state after the change, from which the earlier side's differences were made.
bool StoredChange::Before(const ObjectSnapshot& now, ObjectSnapshot* out) const {
  return Rebuild(before_, parts_, &Part::before, now, out);
}

// Here `now` must hold the state before the change.
bool StoredChange::After(const ObjectSnapshot& now, ObjectSnapshot* out) const {
  return Rebuild(after_, parts_, &Part::after, now, out);
}

// `which` picks the side, so undo and redo share this code. `out` is written only on success.
bool StoredChange::Rebuild(const Meta& meta, const std::vector<Part>& parts, Side Part::*which,
                           const ObjectSnapshot& now, ObjectSnapshot* out) {
  ObjectSnapshot state;
  state.exists = meta.exists;
  state.classID = meta.classID;
  state.whole = meta.whole;
  for (const Part& part : parts) {
    const Side& side = part.*which;
    switch (side.kind) {
      case Side::Kind::kAbsent:
        // The implementation did not exist on this side, so the rebuilt state leaves it out.
        break;
      case Side::Kind::kBytes:
        state.data.emplace_back(part.id, side.bytes);
        break;
      case Side::Kind::kDifference: {
        const std::vector<unsigned char>* base = now.Find(part.id);
        // The cheap size comparison comes first and spares hashing a base of another length.
        if (!base || base->size() != side.baseSize || HashOf(*base) != side.baseHash) return false;
        std::vector<unsigned char> bytes;
        if (!Apply(*base, side.bytes, side.size, &bytes)) return false;
        state.data.emplace_back(part.id, std::move(bytes));
        break;
      }
    }
  }
  *out = std::move(state);
  return true;
}

// Counts capacities rather than sizes, as spare room takes up memory too.
std::size_t StoredChange::ByteSize() const {
  std::size_t size = sizeof(*this) + parts_.capacity() * sizeof(Part);
  for (const Part& part : parts_) size += part.before.bytes.capacity() + part.after.bytes.capacity();
  return size;
}
