/*
 * Packs two snapshots of an object into one memory block and rebuilds either snapshot on request.
 * The constructor works in two passes: it first decides for each implementation and side whether
 * to keep the bytes or a zstd difference, then sizes the block once and copies everything in.
 * Before and After both run Rebuild, which walks the parts and decompresses differences against
 * the bytes of the snapshot passed in. Both directions share the two static zstd contexts, reset
 * before each use.
 */
#include "host/command/StoredChange.h"

#include <zstd.h>

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

namespace {

// Smaller bytes are kept as they are: a difference would save little.
constexpr std::size_t kSmallestDifferenced = 256;

// std::hash promises equal results for equal bytes only within one run of the program, so these
// hashes must not be written to a file.
std::size_t HashOf(const std::vector<unsigned char>& bytes) {
  return std::hash<std::string_view>()(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// One compression and one decompression context for the whole program (the
// host runs on one thread).
ZSTD_CCtx* Compressor() {
  // Made on the first call and kept until exit. If creation fails, the null stays for the whole
  // run, and Difference then returns empty each time, so sides are kept as plain bytes.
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
  // The reset comes first because it also drops parameters and any prefix. zstd only references
  // the prefix, for the next frame alone, so `base` must stay unchanged until ZSTD_compress2
  // returns.
  if (!context || ZSTD_isError(ZSTD_CCtx_reset(context, ZSTD_reset_session_and_parameters)) ||
      ZSTD_isError(ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, 1)) ||
      ZSTD_isError(ZSTD_CCtx_refPrefix(context, base.data(), base.size())))
    return {};
  const std::size_t size = ZSTD_compress2(context, out.data(), out.size(), target.data(), target.size());
  // An empty result can stand for failure because a zstd frame is never empty. A 300-byte target
  // that compresses to 300 bytes is refused too.
  if (ZSTD_isError(size) || size >= target.size()) return {};
  out.resize(size);
  return out;
}

// Needs the same `base` bytes that Difference was given. On false, `out` may hold partial content,
// which Rebuild discards.
bool Apply(const std::vector<unsigned char>& base, const unsigned char* difference, std::size_t length,
           std::size_t size, std::vector<unsigned char>* out) {
  ZSTD_DCtx* context = Decompressor();
  out->resize(size);
  if (!context || ZSTD_isError(ZSTD_DCtx_reset(context, ZSTD_reset_session_and_parameters)) ||
      ZSTD_isError(ZSTD_DCtx_refPrefix(context, base.data(), base.size())))
    return false;
  const std::size_t made = ZSTD_decompressDCtx(context, out->data(), out->size(), difference, length);
  return !ZSTD_isError(made) && made == size;
}

}  // namespace

StoredChange::StoredChange(UID uid, ObjectSnapshot&& before, ObjectSnapshot&& after)
    : StoredChange(uid, static_cast<const ObjectSnapshot&>(before), static_cast<const ObjectSnapshot&>(after)) {
  // Released only now, because the delegated constructor reads the snapshots' bytes through
  // pointers until its last copy.
  before = ObjectSnapshot();
  after = ObjectSnapshot();
}

StoredChange::StoredChange(UID uid, const ObjectSnapshot& before, const ObjectSnapshot& after)
    : uid_(uid),
      before_{before.exists, before.classID, before.whole},
      after_{after.exists, after.classID, after.whole} {
  // What one side keeps before it goes into the block: the snapshot's bytes,
  // or a difference made from the other side's bytes.
  struct Pending {
    Side side;
    const std::vector<unsigned char>* bytes = nullptr;
    std::vector<unsigned char> difference;
  };
  auto side = [](const std::vector<unsigned char>* bytes, const std::vector<unsigned char>* other) {
    Pending pending;
    if (!bytes) return pending;
    pending.side.size = static_cast<uint32_t>(bytes->size());
    // Both sides must reach the threshold: with 255 bytes before and 10000 after, each is kept
    // whole.
    if (other && bytes->size() >= kSmallestDifferenced && other->size() >= kSmallestDifferenced) {
      pending.difference = Difference(*other, *bytes);
      if (!pending.difference.empty()) {
        pending.side.kind = Side::Kind::kDifference;
        pending.side.length = static_cast<uint32_t>(pending.difference.size());
        pending.side.baseSize = static_cast<uint32_t>(other->size());
        pending.side.baseHash = HashOf(*other);
        return pending;
      }
    }
    pending.side.kind = Side::Kind::kBytes;
    pending.side.length = pending.side.size;
    pending.bytes = bytes;
    return pending;
  };
  struct PendingPart {
    ImplementationID id;
    Pending before;
    Pending after;
  };
  // Most objects have a few implementations: their parts are gathered
  // without an allocation.
  std::size_t count = before.data.size();
  // Counts the union of both sides: before {A, B} and after {B, C} give 3.
  for (const auto& [id, bytes] : after.data)
    if (!before.Find(id)) ++count;
  // Up to 8 parts use this array; with 9, `many` is allocated instead.
  std::array<PendingPart, 8> few;
  std::vector<PendingPart> many(count > few.size() ? count : 0);
  const std::span<PendingPart> parts = count > few.size() ? std::span<PendingPart>(many) : std::span(few).first(count);
  std::size_t next = 0;
  for (const auto& [id, bytes] : before.data) {
    const std::vector<unsigned char>* later = after.Find(id);
    parts[next++] = {id, side(&bytes, later), side(later, &bytes)};
  }
  for (const auto& [id, bytes] : after.data)
    if (!before.Find(id)) parts[next++] = {id, Pending(), side(&bytes, nullptr)};

  // The part table comes first, then the kept bytes: two parts keeping 20, 30, 0 and 300 bytes
  // need 2 * sizeof(Part) + 350.
  std::size_t size = parts.size() * sizeof(Part);
  for (const PendingPart& part : parts) size += part.before.side.length + part.after.side.length;
  partCount_ = static_cast<uint32_t>(parts.size());
  blockSize_ = static_cast<uint32_t>(size);
  // Happens only without parts; block_ stays null, and Parts() checks the count before touching
  // it.
  if (size == 0) return;
  block_ = std::make_unique_for_overwrite<unsigned char[]>(size);
  std::size_t offset = parts.size() * sizeof(Part);
  auto place = [&](Pending* pending) {
    if (pending->side.kind == Side::Kind::kAbsent) return;
    const unsigned char* from = pending->bytes ? pending->bytes->data() : pending->difference.data();
    if (pending->side.length > 0) std::memcpy(block_.get() + offset, from, pending->side.length);
    pending->side.offset = static_cast<uint32_t>(offset);
    offset += pending->side.length;
  };
  // Both sides are placed before the Part is built, since it copies their final offsets. The block
  // is freed as raw bytes, so no Part destructor runs.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    place(&parts[i].before);
    place(&parts[i].after);
    new (block_.get() + i * sizeof(Part)) Part{parts[i].id, parts[i].before.side, parts[i].after.side};
  }
}

std::span<const StoredChange::Part> StoredChange::Parts() const {
  if (partCount_ == 0) return {};
  return {std::launder(reinterpret_cast<const Part*>(block_.get())), partCount_};
}

std::vector<ImplementationID> StoredChange::Implementations() const {
  std::vector<ImplementationID> ids;
  ids.reserve(partCount_);
  for (const Part& part : Parts()) ids.push_back(part.id);
  return ids;
}

bool StoredChange::HasDifference() const {
  for (const Part& part : Parts())
    if (part.before.kind == Side::Kind::kDifference || part.after.kind == Side::Kind::kDifference) return true;
  return false;
}

bool StoredChange::Before(const ObjectSnapshot& now, ObjectSnapshot* out) const {
  return Rebuild(before_, &Part::before, now, out);
}

bool StoredChange::After(const ObjectSnapshot& now, ObjectSnapshot* out) const {
  return Rebuild(after_, &Part::after, now, out);
}

bool StoredChange::Rebuild(const Meta& meta, Side Part::*which, const ObjectSnapshot& now,
                           ObjectSnapshot* out) const {
  // Built aside, so `out` is untouched on failure and may even be the same object as `now`.
  ObjectSnapshot state;
  state.exists = meta.exists;
  state.classID = meta.classID;
  state.whole = meta.whole;
  state.data.reserve(partCount_);
  for (const Part& part : Parts()) {
    const Side& side = part.*which;
    switch (side.kind) {
      // An absent implementation is left out, whereas one with zero bytes is added with an empty
      // vector.
      case Side::Kind::kAbsent:
        break;
      case Side::Kind::kBytes:
        state.data.emplace_back(part.id, std::vector<unsigned char>(Kept(side), Kept(side) + side.length));
        break;
      case Side::Kind::kDifference: {
        const std::vector<unsigned char>* base = now.Find(part.id);
        // The cheap size test runs first, so the hash is computed only for bytes of the right
        // length.
        if (!base || base->size() != side.baseSize || HashOf(*base) != side.baseHash) return false;
        std::vector<unsigned char> bytes;
        if (!Apply(*base, Kept(side), side.length, side.size, &bytes)) return false;
        state.data.emplace_back(part.id, std::move(bytes));
        break;
      }
    }
  }
  *out = std::move(state);
  return true;
}

std::size_t StoredChange::ByteSize() const { return sizeof(*this) + blockSize_; }
