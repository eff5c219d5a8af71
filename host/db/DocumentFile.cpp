#include "host/db/DocumentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include "host/core/HostIDs.h"
#include "host/core/ImplementationRegistry.h"
#include "host/core/ObjectModel.h"
#include "host/db/BufferStream.h"
#include "host/db/Crc32.h"
#include "host/db/FileReplacement.h"
#include "host/db/IDataBase.h"
#include "host/db/RestoreOrder.h"
#include "host/text/StringUtils.h"

namespace {

// The '\0' is the eighth byte of the magic, not a string terminator, so sizeof gives the 8 bytes
// written and compared.
constexpr char kMagic[8] = {'L', 'N', 'K', 'S', 'D', 'O', 'C', '\0'};
constexpr std::size_t kChecksumSize = 4;

void PutU32(BufferWriteStream& out, uint32 value) { out.XferUInt32(value); }

// Magic, format version, next UID and object count; with the checksum, the
// least a document holds.
constexpr std::size_t kHeaderSize = sizeof kMagic + 12;

// The counterpart of PutU32; the caller makes sure that four bytes can be read. The cast comes
// before the shift because a byte of 0x80 or more, promoted to a signed int, would overflow when
// shifted by 24.
uint32 GetU32(const uchar* data) {
  uint32 value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32>(data[i]) << (8 * i);
  return value;
}

// Checks the header, of which the first `available` bytes of a document of
// `size` bytes are at `data`: the magic, that the document can hold a
// header and checksum at all, and the format version.
bool CheckHeader(const uchar* data, std::size_t available, std::size_t size, std::string* why) {
  // The length is tested first, so that memcmp never reads past a short or empty buffer.
  if (available < sizeof kMagic || std::memcmp(data, kMagic, sizeof kMagic) != 0) {
    *why = "not a Linksets document (bad magic at offset 0)";
    return false;
  }
  // The smallest document has 8 + 12 + 4 = 24 bytes. `available` is tested on its own because
  // fewer bytes than `size` promises may have been read; the version below needs bytes 8 to 11.
  if (size < kHeaderSize + kChecksumSize || available < sizeof kMagic + 4) {
    *why = "truncated document: it ends at offset " + std::to_string(size) + ", inside the header";
    return false;
  }
  if (uint32 version = GetU32(data + sizeof kMagic); version != DocumentFile::kFormatVersion) {
    *why = "unsupported document format version " + std::to_string(version) + " at offset 8";
    return false;
  }
  return true;
}

// Folders and regular files are sorted out by the caller and have no answer of their own here.
const char* KindOfFile(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Reads `size` bytes from `offset` (fewer at the end of the file).
bool ReadAt(int fd, uchar* data, std::size_t size, std::size_t offset, std::size_t* read) {
  *read = 0;
  // pread may deliver less than asked, so it is repeated from where it stopped. Reaching the end
  // of the file early is a success with a smaller `*read`, which callers must compare with what
  // they wanted; false means a real error, with errno still set.
  while (*read < size) {
    ssize_t n = ::pread(fd, data + *read, size - *read, static_cast<off_t>(offset + *read));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    *read += static_cast<std::size_t>(n);
  }
  return true;
}

// The bytes of the document file at `path`. Only a regular file of a size the
// format allows is read, and only once its header is found sound, so that a
// FIFO, a device or a large file of something else is refused at once.
bool ReadDocumentBytes(const std::string& path, std::vector<uchar>* bytes, std::string* why) {
  // c_str() would end at the NUL, and a different file than the one named would be opened.
  if (path.find('\0') != std::string::npos) {
    *why = "a path must not contain a NUL character";
    return false;
  }
  // Answers true, with the reason in `*why`, when the file must be refused.
  auto notADocument = [&](const struct stat& status) {
    if (S_ISREG(status.st_mode)) return false;
    *why = S_ISDIR(status.st_mode) ? std::string("is a folder, not a document")
                                   : std::string("is ") + KindOfFile(status.st_mode) + ", not a document";
    return true;
  };
  // The kind is asked before opening (a socket can't be opened at all), and
  // again of what was opened. Not blocking: opening a FIFO would wait for a
  // writer.
  struct stat status;
  // A failing stat is not reported here: open then fails too, or the check after it decides.
  if (::stat(path.c_str(), &status) == 0 && notADocument(status)) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    *why = std::string("can't be opened: ") + std::strerror(errno);
    return false;
  }
  // Callers build the reason, strerror(errno) included, before this runs, so close can't change
  // the errno that is reported.
  auto fail = [&](const std::string& reason) {
    *why = reason;
    ::close(fd);
    return false;
  };
  // Asks the open descriptor, not the path: another file may have taken the path's place since the
  // stat above.
  if (::fstat(fd, &status) != 0) return fail(std::string("can't be opened: ") + std::strerror(errno));
  if (notADocument(status)) return fail(*why);
  const auto size = static_cast<uint64_t>(status.st_size);
  // Tested before the buffer is sized, so an oversized file costs no memory.
  if (size > DocumentFile::kMaxFileSize)
    return fail("is too large for a Linksets document (" + std::to_string(size) + " bytes; the format allows at most " +
                std::to_string(DocumentFile::kMaxFileSize) + ")");
  // A file of 10 bytes gives `head` = 10, and CheckHeader then finds the header cut short.
  uchar header[kHeaderSize];
  std::size_t head = 0;
  if (!ReadAt(fd, header, std::min<std::size_t>(size, kHeaderSize), 0, &head))
    return fail(std::string("can't be read: ") + std::strerror(errno));
  if (!CheckHeader(header, head, static_cast<std::size_t>(size), why)) return fail(*why);
  // The header bytes already read are copied in, and reading goes on at offset `head`, so what was
  // checked is also what gets decoded.
  bytes->resize(static_cast<std::size_t>(size));
  std::copy(header, header + head, bytes->begin());
  std::size_t rest = 0;
  if (!ReadAt(fd, bytes->data() + head, bytes->size() - head, head, &rest))
    return fail(std::string("can't be read: ") + std::strerror(errno));
  bytes->resize(head + rest);  // shorter when the file shrank meanwhile
  ::close(fd);
  return true;
}

}  // namespace

namespace {

// An implementation that writes nothing while it holds its default is left
// out when its factory says so (ImplementationFactory::storedWhenSet);
// `storedWhenSet` lists those implementations.
bool LeftOut(const std::vector<ImplementationID>& storedWhenSet, ImplementationID implementation,
             std::span<const uchar> bytes) {
  return bytes.empty() && std::find(storedWhenSet.begin(), storedWhenSet.end(), implementation) != storedWhenSet.end();
}

}  // namespace

std::vector<uchar> DocumentFile::Encode(const IDataBase& db) {
  BufferWriteStream out;
  out.Append(reinterpret_cast<const uchar*>(kMagic), sizeof kMagic);
  PutU32(out, kFormatVersion);
  PutU32(out, db.NextUID().Get());
  std::vector<UID> uids = db.AllUIDs();
  PutU32(out, static_cast<uint32>(uids.size()));
  const std::vector<ImplementationID> storedWhenSet = db.Model().Implementations().StoredWhenSet();
  BufferWriteStream scratch;
  for (UID uid : uids) {
    PutU32(out, uid.Get());
    PutU32(out, db.GetClass(uid).Get());
    // The count of the parts written comes before them and is known after.
    const std::size_t countAt = out.Bytes().size();
    uint32 count = 0;
    PutU32(out, count);
    db.WriteParts(uid, scratch, [&](ImplementationID implementation, std::span<const uchar> bytes) {
      if (LeftOut(storedWhenSet, implementation, bytes)) return;
      PutU32(out, implementation.Get());
      PutU32(out, static_cast<uint32>(bytes.size()));
      out.Append(bytes.data(), bytes.size());
      ++count;
    });
    out.OverwriteUInt32(countAt, count);
  }
  PutU32(out, Crc32(out.Bytes().data(), out.Bytes().size()));
  return out.Take();
}

void DocumentFile::RepairChecksum(std::vector<uchar>& bytes) {
  if (bytes.size() < kChecksumSize) return;
  std::size_t body = bytes.size() - kChecksumSize;
  uint32 crc = Crc32(bytes.data(), body);
  for (std::size_t i = 0; i < kChecksumSize; ++i) bytes[body + i] = static_cast<uchar>(crc >> (8 * i));
}

namespace {

// An object as a file stores it: where it lies and where its implementations'
// bytes lie.
struct StoredObject {
  UID uid;
  ClassID classID;
  std::size_t offset;
  std::size_t firstPart;
  uint32 partCount;
};

struct StoredPart {
  ImplementationID implementation;
  uint32 length;
  std::size_t offset;
};

// The UIDs met so far, to find one met again. Files hold their objects in
// ascending UID order, which needs no set; a file out of that order fills one.
class SeenUIDs {
 public:
  // False when `uid` was met before.
  bool Add(UID uid) {
    if (seen_.empty() && uid > last_) {
      last_ = uid;
      ascending_.push_back(uid);
      return true;
    }
    if (seen_.empty()) seen_.insert(ascending_.begin(), ascending_.end());
    return seen_.insert(uid).second;
  }

 private:
  UID last_ = kInvalidUID;
  std::vector<UID> ascending_;
  std::set<UID> seen_;
};

// The objects of a file and their bytes, put back into a database.
class StoredObjects {
 public:
  StoredObjects(const std::vector<uchar>& bytes, const std::vector<StoredObject>& objects,
                const std::vector<StoredPart>& parts)
      : bytes_(bytes), objects_(objects), parts_(parts) {}

  // Puts back the object at `index`; on a failure `error` tells why and
  // where, as the file's reader reports it.
  bool Restore(IDataBase* db, std::size_t index, std::string* error) const {
    const StoredObject& object = objects_[index];
    partBytes_.clear();
    for (std::size_t k = object.firstPart; k < object.firstPart + object.partCount; ++k) {
      const StoredPart& part = parts_[k];
      partBytes_.push_back({part.implementation, {bytes_.data() + part.offset, part.length}});
    }
    std::string why;
    if (db->RestoreParts(object.uid, object.classID, partBytes_, &why)) return true;
    *error = "damaged document: " + why + Where(index);
    return false;
  }

  // In the file's order.
  bool RestoreAll(IDataBase* db, std::string* error) const {
    for (std::size_t i = 0; i < objects_.size(); ++i)
      if (!Restore(db, i, error)) return false;
    return true;
  }

  // The document first, then what `order` names after each object put back,
  // depth first; the objects it never names in the file's order.
  bool RestoreInOrder(IDataBase* db, const RestoreOrder& order, std::string* error) const {
    std::vector<std::pair<UID, std::size_t>> byUID;
    byUID.reserve(objects_.size());
    for (std::size_t i = 0; i < objects_.size(); ++i) byUID.emplace_back(objects_[i].uid, i);
    if (!std::is_sorted(byUID.begin(), byUID.end())) std::sort(byUID.begin(), byUID.end());
    if (byUID.empty()) return true;
    db->ReserveObjects(byUID.size(), byUID.back().first);
    constexpr std::size_t kNone = ~std::size_t{0};
    constexpr std::size_t kLoadAhead = 8;
    auto indexOf = [&](UID uid) {
      auto found = std::lower_bound(byUID.begin(), byUID.end(), std::make_pair(uid, std::size_t{0}));
      return found == byUID.end() || found->first != uid ? kNone : found->second;
    };
    std::vector<bool> done(objects_.size(), false);
    // Indices of the objects to put back next, the next one last.
    std::vector<std::size_t> pending{indexOf(kDocumentRootUID)};
    std::vector<UID> next;
    while (!pending.empty()) {
      const std::size_t index = pending.back();
      pending.pop_back();
      if (index == kNone || done[index]) continue;
      if (!Restore(db, index, error)) return false;
      done[index] = true;
      next.clear();
      order.Following(db, objects_[index].uid, &next);
      for (auto uid = next.rbegin(); uid != next.rend(); ++uid) pending.push_back(indexOf(*uid));
      // This order jumps about the file: the bytes of an object a few turns
      // ahead start loading while this one's implementations are made.
      if (pending.size() > kLoadAhead)
        if (const std::size_t ahead = pending[pending.size() - 1 - kLoadAhead]; ahead != kNone) LoadBytesOf(ahead);
    }
    for (std::size_t i = 0; i < objects_.size(); ++i)
      if (!done[i] && !Restore(db, i, error)) return false;
    return true;
  }

  // Starts loading the file bytes of the object at `index` into the
  // processor's caches (reading nothing); of a large object, its first
  // kilobyte, after which copying it streams.
  void LoadBytesOf(std::size_t index) const {
    constexpr std::size_t kLine = 64, kMost = 1024;
    const StoredObject& object = objects_[index];
    std::size_t end = object.offset + 12;
    if (object.partCount > 0) {
      const StoredPart& last = parts_[object.firstPart + object.partCount - 1];
      end = last.offset + last.length;
    }
    end = std::min(end, object.offset + kMost);
    for (std::size_t at = object.offset; at < end; at += kLine) __builtin_prefetch(bytes_.data() + at);
  }

  std::string Where(std::size_t index) const { return WhereObject(objects_[index].uid.Get(), objects_[index].offset); }

  static std::string WhereObject(uint32 uid, std::size_t offset) {
    return " (object " + std::to_string(uid) + " at offset " + std::to_string(offset) + ")";
  }

 private:
  const std::vector<uchar>& bytes_;
  const std::vector<StoredObject>& objects_;
  const std::vector<StoredPart>& parts_;
  // Where the parts of the object being put back lie in bytes_ (room kept
  // from one object to the next).
  mutable std::vector<IDataBase::PartBytes> partBytes_;
};

}  // namespace

std::unique_ptr<IDataBase> DocumentFile::Decode(const std::vector<uchar>& bytes, const ObjectModel& model,
                                                ChangeRecorder* recorder, std::string* error,
                                                const RestoreOrder* order) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<IDataBase> {
    if (error) *error = why;
    return nullptr;
  };
  std::string why;
  if (!CheckHeader(bytes.data(), bytes.size(), bytes.size(), &why)) return fail(why);
  const std::size_t body = bytes.size() - kChecksumSize;
  BufferReadStream stream(bytes.data(), body);
  uchar skip = 0;
  for (std::size_t i = 0; i < sizeof kMagic; ++i) stream.XferByte(skip);
  uint32 version = 0, nextUID = 0, count = 0;
  stream.XferUInt32(version);
  uint32 stored = 0;
  for (std::size_t i = 0; i < kChecksumSize; ++i) stored |= static_cast<uint32>(bytes[body + i]) << (8 * i);
  if (stored != Crc32(bytes.data(), body))
    return fail("damaged document: checksum mismatch at offset " + std::to_string(body));
  stream.XferUInt32(nextUID);
  stream.XferUInt32(count);
  // Every object takes at least twelve bytes.
  if (!stream.CanRead(static_cast<uint64_t>(count) * 12))
    return fail("damaged document: object count " + std::to_string(count) + " exceeds the data at offset 16");

  // First where every object lies, checking the structure; then the objects
  // are put back. Objects before the first fault of structure are put back in
  // the file's order, so that the first fault in that order is the one told.
  std::vector<StoredObject> objects;
  std::vector<StoredPart> parts;
  objects.reserve(count);
  std::string structureFault;
  SeenUIDs seen;
  for (uint32 i = 0; i < count && structureFault.empty(); ++i) {
    const std::size_t objectOffset = stream.Position();
    uint32 uidValue = 0, classValue = 0, implementationCount = 0;
    stream.XferUInt32(uidValue);
    stream.XferUInt32(classValue);
    stream.XferUInt32(implementationCount);
    if (stream.IsBad()) {
      structureFault = "truncated document: " + stream.BadReason();
      break;
    }
    const UID uid(uidValue);
    auto where = [&] { return StoredObjects::WhereObject(uidValue, objectOffset); };
    if (uid == kInvalidUID || uidValue >= nextUID || !seen.Add(uid)) {
      structureFault = "damaged document: bad or repeated UID" + where();
      break;
    }
    const ResolvedClass* cls = model.Classes().Resolve(ClassID(classValue));
    if (!cls || !cls->Find(IID_IPERSISTENCE)) {
      structureFault = "unknown class " + StringUtils::HexID(classValue) + where();
      break;
    }
    if (!stream.CanRead(static_cast<uint64_t>(implementationCount) * 8)) {
      structureFault = "damaged document: implementation count exceeds the data" + where();
      break;
    }
    const StoredObject object{uid, ClassID(classValue), objectOffset, parts.size(), implementationCount};
    for (uint32 k = 0; k < implementationCount; ++k) {
      uint32 implementation = 0, length = 0;
      stream.XferUInt32(implementation);
      stream.XferUInt32(length);
      if (stream.IsBad() || !stream.CanRead(length)) {
        structureFault = "damaged document: implementation data runs past the end" + where();
        break;
      }
      bool stored_here = false;
      for (const InterfaceEntry& entry : cls->interfaces) {
        if (entry.implementation != ImplementationID(implementation)) continue;
        const ImplementationFactory* factory = model.Implementations().Find(entry.implementation);
        if (factory && factory->IsPersistent()) {
          stored_here = true;
          break;
        }
      }
      if (!stored_here) {
        structureFault = "implementation " + StringUtils::HexID(implementation) + " is not stored by its class" + where();
        break;
      }
      parts.push_back({ImplementationID(implementation), length, stream.Position()});
      stream.Skip(length);
    }
    if (structureFault.empty()) objects.push_back(object);
  }

  const StoredObjects all(bytes, objects, parts);
  auto db = std::make_unique<IDataBase>(model, nullptr);
  bool restored = false;
  if (order && structureFault.empty()) {
    restored = all.RestoreInOrder(db.get(), *order, &why);
    // A fault is told as reading in the file's order finds it first.
    if (!restored) db = std::make_unique<IDataBase>(model, nullptr);
  }
  if (!restored && !all.RestoreAll(db.get(), &why)) return fail(why);
  if (!structureFault.empty()) return fail(structureFault);
  if (!stream.AtEnd()) return fail("damaged document: trailing data at offset " + std::to_string(stream.Position()));
  if (db->GetClass(kDocumentRootUID) != kDocBoss) return fail("damaged document: no document object at UID 1");
  db->SetNextUID(UID(nextUID));
  db->SetModified(false);
  db->SetRecorder(recorder);
  return db;
}

bool DocumentFile::Save(const IDataBase& db, const std::string& path, std::string* error) {
  std::vector<uchar> bytes = Encode(db);
  // This also covers the 32-bit casts in Encode: a length or count too big for them makes the
  // output itself exceed the limit, so bytes with a cut-off number are never written.
  if (bytes.size() > kMaxFileSize) {
    if (error)
      *error = StringUtils::ShownPath(path) + ": the document is too large to be saved (" +
               std::to_string(bytes.size()) + " bytes; the format allows at most " + std::to_string(kMaxFileSize) +
               ")";
    return false;
  }
  return FileReplacement::Replace(path, bytes, error);
}

std::unique_ptr<IDataBase> DocumentFile::Open(const std::string& path, const ObjectModel& model,
                                              ChangeRecorder* recorder, std::string* error,
                                              const RestoreOrder* order) {
  std::vector<uchar> bytes;
  std::string why;
  std::unique_ptr<IDataBase> db;
  if (ReadDocumentBytes(path, &bytes, &why)) db = Decode(bytes, model, recorder, &why, order);
  if (!db && error) *error = StringUtils::ShownPath(path) + ": " + why;
  return db;
}
