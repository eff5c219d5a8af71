/*
 * Turns a database into the bytes of a document file and such bytes back into a database. Saving
 * encodes the whole document in memory, checks its size and hands the bytes to FileReplacement.
 * Opening goes the other way: the file's kind, size and header are checked before the bulk is
 * read, then Decode verifies the checksum and rebuilds the objects one by one through
 * IDataBase::Restore. The header is checked twice, because Decode also takes bytes that didn't
 * come from a file. No state is kept between calls; failures travel back as a reason, to which
 * Save and Open add the path.
 */
#include "host/db/DocumentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/crc.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include "host/core/HostIDs.h"
#include "host/core/ObjectModel.h"
#include "host/db/BufferStream.h"
#include "host/db/FileReplacement.h"
#include "host/db/IDataBase.h"
#include "host/text/StringUtils.h"

namespace {

// The '\0' is the eighth byte of the magic, not a string terminator, so sizeof gives the 8 bytes
// written and compared.
constexpr char kMagic[8] = {'L', 'N', 'K', 'S', 'D', 'O', 'C', '\0'};
constexpr std::size_t kChecksumSize = 4;

uint32 Checksum(const uchar* data, std::size_t size) {
  boost::crc_32_type crc;
  crc.process_bytes(data, size);
  return crc.checksum();
}

// Appends the low byte first whatever the machine's byte order: 0x01020304 becomes 04 03 02 01.
void PutU32(std::vector<uchar>& out, uint32 value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uchar>(value >> shift));
}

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

// Writes the layout Decode reads, in the same order. An empty database would take 24 bytes: the
// header and the checksum. The next UID is stored as well, since it can't be derived from the
// objects when the newest ones were deleted.
std::vector<uchar> DocumentFile::Encode(const IDataBase& db) {
  std::vector<uchar> out(kMagic, kMagic + sizeof kMagic);
  PutU32(out, kFormatVersion);
  PutU32(out, db.NextUID().Get());
  std::vector<UID> uids = db.AllUIDs();
  PutU32(out, static_cast<uint32>(uids.size()));
  for (UID uid : uids) {
    ObjectSnapshot snapshot = db.Snapshot(uid);
    PutU32(out, uid.Get());
    PutU32(out, snapshot.classID.Get());
    PutU32(out, static_cast<uint32>(snapshot.data.size()));
    for (const auto& [implementation, bytes] : snapshot.data) {
      PutU32(out, implementation.Get());
      // The length lets Decode find the end of this data without knowing what the implementation
      // wrote.
      PutU32(out, static_cast<uint32>(bytes.size()));
      out.insert(out.end(), bytes.begin(), bytes.end());
    }
  }
  // The checksum is computed before PutU32 appends it, so it covers everything but itself.
  PutU32(out, Checksum(out.data(), out.size()));
  return out;
}

// Bytes too short to hold a checksum are left alone. Otherwise the last four are overwritten, low
// byte first, as Decode reads them.
void DocumentFile::RepairChecksum(std::vector<uchar>& bytes) {
  if (bytes.size() < kChecksumSize) return;
  std::size_t body = bytes.size() - kChecksumSize;
  uint32 crc = Checksum(bytes.data(), body);
  for (std::size_t i = 0; i < kChecksumSize; ++i) bytes[body + i] = static_cast<uchar>(crc >> (8 * i));
}

// Nothing of a half-read document gets out: `db` is owned here until the last check has passed,
// and each failure destroys it. `error` may be null.
std::unique_ptr<IDataBase> DocumentFile::Decode(const std::vector<uchar>& bytes, const ObjectModel& model,
                                                ChangeRecorder* recorder, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<IDataBase> {
    if (error) *error = why;
    return nullptr;
  };
  std::string why;
  // Passing this guarantees at least 24 bytes, so the subtraction below can't wrap and the fixed
  // header fields are there to be read.
  if (!CheckHeader(bytes.data(), bytes.size(), bytes.size(), &why)) return fail(why);
  const std::size_t body = bytes.size() - kChecksumSize;
  // The stream ends before the checksum, so object data can't run into it and AtEnd means that the
  // body was used up exactly.
  BufferReadStream stream(bytes.data(), body);
  uchar skip = 0;
  for (std::size_t i = 0; i < sizeof kMagic; ++i) stream.XferByte(skip);
  uint32 version = 0, nextUID = 0, count = 0;
  stream.XferUInt32(version);
  uint32 stored = 0;
  for (std::size_t i = 0; i < kChecksumSize; ++i) stored |= static_cast<uint32>(bytes[body + i]) << (8 * i);
  // Compared before the counts and lengths are used, so that accidental damage is reported as such
  // and not as some odd structure.
  if (stored != Checksum(bytes.data(), body))
    return fail("damaged document: checksum mismatch at offset " + std::to_string(body));
  stream.XferUInt32(nextUID);
  // The count sits at offset 16, after magic (8), version (4) and next UID (4). It is widened to
  // 64 bits for the test below: 0xFFFFFFFF times 12 would wrap in 32 bits and could pass.
  stream.XferUInt32(count);
  // Every object takes at least twelve bytes.
  if (!stream.CanRead(static_cast<uint64_t>(count) * 12))
    return fail("damaged document: object count " + std::to_string(count) + " exceeds the data at offset 16");

  // Built without a recorder, so nothing that happens while loading is recorded; the caller's is
  // attached at the end.
  auto db = std::make_unique<IDataBase>(model, nullptr);
  std::set<UID> seen;
  for (uint32 i = 0; i < count; ++i) {
    const std::size_t objectOffset = stream.Position();
    uint32 uidValue = 0, classValue = 0, implementationCount = 0;
    stream.XferUInt32(uidValue);
    stream.XferUInt32(classValue);
    stream.XferUInt32(implementationCount);
    // Still needed after the test of the count: earlier objects may have used more than their
    // twelve bytes and left too few for this one.
    if (stream.IsBad()) return fail("truncated document: " + stream.BadReason());
    const UID uid(uidValue);
    const std::string where =
        " (object " + std::to_string(uidValue) + " at offset " + std::to_string(objectOffset) + ")";
    // With a next UID of 5, objects may have UIDs up to 4. A repeated UID would otherwise make
    // Restore overwrite the object read before.
    if (uid == kInvalidUID || uidValue >= nextUID || !seen.insert(uid).second)
      return fail("damaged document: bad or repeated UID" + where);
    // The same condition NewObject sets: a class without IID_IPERSISTENCE can't be in a document.
    const ResolvedClass* cls = model.Classes().Resolve(ClassID(classValue));
    if (!cls || !cls->Find(IID_IPERSISTENCE)) return fail("unknown class " + StringUtils::HexID(classValue) + where);
    if (!stream.CanRead(static_cast<uint64_t>(implementationCount) * 8))
      return fail("damaged document: implementation count exceeds the data" + where);

    ObjectSnapshot snapshot;
    snapshot.exists = true;
    snapshot.classID = ClassID(classValue);
    for (uint32 k = 0; k < implementationCount; ++k) {
      uint32 implementation = 0, length = 0;
      stream.XferUInt32(implementation);
      stream.XferUInt32(length);
      // The length is checked before a vector of that size is made, so a false length can't ask
      // for gigabytes.
      if (stream.IsBad() || !stream.CanRead(length))
        return fail("damaged document: implementation data runs past the end" + where);
      bool stored_here = false;
      for (const InterfaceEntry& entry : cls->interfaces) {
        const ImplementationFactory* factory = model.Implementations().Find(entry.implementation);
        if (entry.implementation == ImplementationID(implementation) && factory && factory->IsPersistent())
          stored_here = true;
      }
      if (!stored_here)
        return fail("implementation " + StringUtils::HexID(implementation) + " is not stored by its class" + where);
      std::vector<uchar> data(length);
      for (uchar& byte : data) stream.XferByte(byte);
      snapshot.data.emplace_back(ImplementationID(implementation), std::move(data));
    }
    // Restore has each implementation read its bytes and fails when it doesn't use them up
    // exactly.
    if (!db->Restore(uid, snapshot, &why)) return fail("damaged document: " + why + where);
  }
  if (!stream.AtEnd()) return fail("damaged document: trailing data at offset " + std::to_string(stream.Position()));
  // GetClass answers kInvalidClass for a missing object, so this catches both no object and one of
  // another class.
  if (db->GetClass(kDocumentRootUID) != kDocBoss) return fail("damaged document: no document object at UID 1");
  // Restore moves the next UID just past the UIDs it meets. If objects 1 and 2 are left and 9 was
  // stored, 9 must be put back, or UIDs of deleted objects would be given out again.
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
                                              ChangeRecorder* recorder, std::string* error) {
  std::vector<uchar> bytes;
  std::string why;
  std::unique_ptr<IDataBase> db;
  // Both steps put their reason in `why`; `*error` is touched only on failure.
  if (ReadDocumentBytes(path, &bytes, &why)) db = Decode(bytes, model, recorder, &why);
  if (!db && error) *error = StringUtils::ShownPath(path) + ": " + why;
  return db;
}
