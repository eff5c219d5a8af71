#include "host/db/DocumentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/crc.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "host/core/HostIDs.h"
#include "host/core/ObjectModel.h"
#include "host/db/BufferStream.h"
#include "host/db/IDataBase.h"
#include "host/text/StringUtils.h"

namespace {

constexpr char kMagic[8] = {'L', 'N', 'K', 'S', 'D', 'O', 'C', '\0'};
constexpr std::size_t kChecksumSize = 4;

uint32 Checksum(const uchar* data, std::size_t size) {
  boost::crc_32_type crc;
  crc.process_bytes(data, size);
  return crc.checksum();
}

void PutU32(std::vector<uchar>& out, uint32 value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uchar>(value >> shift));
}

// The permissions of the file at `path`, or 0666 less the umask for a new one.
mode_t ModeForSavedFile(const std::string& path) {
  struct stat existing;
  if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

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
      PutU32(out, static_cast<uint32>(bytes.size()));
      out.insert(out.end(), bytes.begin(), bytes.end());
    }
  }
  PutU32(out, Checksum(out.data(), out.size()));
  return out;
}

void DocumentFile::RepairChecksum(std::vector<uchar>& bytes) {
  if (bytes.size() < kChecksumSize) return;
  std::size_t body = bytes.size() - kChecksumSize;
  uint32 crc = Checksum(bytes.data(), body);
  for (std::size_t i = 0; i < kChecksumSize; ++i) bytes[body + i] = static_cast<uchar>(crc >> (8 * i));
}

std::unique_ptr<IDataBase> DocumentFile::Decode(const std::vector<uchar>& bytes, const ObjectModel& model,
                                                ChangeRecorder* recorder, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<IDataBase> {
    if (error) *error = why;
    return nullptr;
  };
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    return fail("not a Linksets document (bad magic at offset 0)");
  if (bytes.size() < sizeof kMagic + 16)
    return fail("truncated document: it ends at offset " + std::to_string(bytes.size()) + ", inside the header");
  const std::size_t body = bytes.size() - kChecksumSize;
  BufferReadStream stream(bytes.data(), body);
  uchar skip = 0;
  for (std::size_t i = 0; i < sizeof kMagic; ++i) stream.XferByte(skip);
  uint32 version = 0, nextUID = 0, count = 0;
  stream.XferUInt32(version);
  if (version != kFormatVersion)
    return fail("unsupported document format version " + std::to_string(version) + " at offset 8");
  uint32 stored = 0;
  for (std::size_t i = 0; i < kChecksumSize; ++i) stored |= static_cast<uint32>(bytes[body + i]) << (8 * i);
  if (stored != Checksum(bytes.data(), body))
    return fail("damaged document: checksum mismatch at offset " + std::to_string(body));
  stream.XferUInt32(nextUID);
  stream.XferUInt32(count);
  // Every object takes at least twelve bytes.
  if (!stream.CanRead(static_cast<uint64_t>(count) * 12))
    return fail("damaged document: object count " + std::to_string(count) + " exceeds the data at offset 16");

  auto db = std::make_unique<IDataBase>(model, nullptr);
  std::set<UID> seen;
  for (uint32 i = 0; i < count; ++i) {
    const std::size_t objectOffset = stream.Position();
    uint32 uidValue = 0, classValue = 0, implementationCount = 0;
    stream.XferUInt32(uidValue);
    stream.XferUInt32(classValue);
    stream.XferUInt32(implementationCount);
    if (stream.IsBad()) return fail("truncated document: " + stream.BadReason());
    const UID uid(uidValue);
    const std::string where =
        " (object " + std::to_string(uidValue) + " at offset " + std::to_string(objectOffset) + ")";
    if (uid == kInvalidUID || uidValue >= nextUID || !seen.insert(uid).second)
      return fail("damaged document: bad or repeated UID" + where);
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
    std::string why;
    if (!db->Restore(uid, snapshot, &why)) return fail("damaged document: " + why + where);
  }
  if (!stream.AtEnd()) return fail("damaged document: trailing data at offset " + std::to_string(stream.Position()));
  if (db->GetClass(kDocumentRootUID) != kDocBoss) return fail("damaged document: no document object at UID 1");
  db->SetNextUID(UID(nextUID));
  db->SetModified(false);
  db->SetRecorder(recorder);
  return db;
}

bool DocumentFile::Save(const IDataBase& db, const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  std::vector<uchar> bytes = Encode(db);
  std::filesystem::path target(path);
  std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::string hidden = target.filename().string();
  hidden.insert(0, 1, '.');
  hidden.append(".XXXXXX");
  std::string temp = (folder / hidden).string();
  int fd = mkstemp(temp.data());
  if (fd < 0) return fail(std::string("can't write beside it: ") + std::strerror(errno));
  // The temporary file is private while it is written; the saved document
  // gets the mode of the file it replaces, or the usual mode of a new file.
  fchmod(fd, ModeForSavedFile(path));
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::string why = std::strerror(errno);
      close(fd);
      unlink(temp.c_str());
      return fail("write failed: " + why);
    }
    written += static_cast<std::size_t>(n);
  }
  if (fsync(fd) != 0 || close(fd) != 0) {
    std::string why = std::strerror(errno);
    unlink(temp.c_str());
    return fail("flush failed: " + why);
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::string why = std::strerror(errno);
    unlink(temp.c_str());
    return fail("can't replace the file: " + why);
  }
  if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

std::unique_ptr<IDataBase> DocumentFile::Open(const std::string& path, const ObjectModel& model,
                                              ChangeRecorder* recorder, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (error) *error = path + ": can't be opened: " + std::strerror(errno);
    return nullptr;
  }
  std::vector<uchar> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string why;
  auto db = Decode(bytes, model, recorder, &why);
  if (!db && error) *error = path + ": " + why;
  return db;
}
