// The document file format: the magic "LNKSDOC\0", a 32-bit format version, the
// next free UID, the object count, then per object its UID, class and
// persistent implementations (ID, byte length, the bytes its ReadWrite wrote),
// and a CRC-32 of everything before it. All numbers are little-endian 32-bit.
// An implementation of an attribute most objects never have is stored only
// where it is set (ImplementationFactory::storedWhenSet).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/core/HostTypes.h"

class ChangeRecorder;
class IDataBase;
class ObjectModel;
class RestoreOrder;

namespace DocumentFile {

constexpr uint32 kFormatVersion = 1;
// The format's counts and lengths are 32-bit, and so is a document file's size.
constexpr uint64_t kMaxFileSize = 0xFFFFFFFF;

std::vector<uchar> Encode(const IDataBase& db);

// Builds a database from file bytes. Everything structural is checked (magic,
// version, lengths, checksum, known classes and implementations, the document
// at UID 1); a failure answers nullptr with a message naming the offset (the
// first fault in the file's order). With `order` the objects are put back in
// that order, else in the file's.
std::unique_ptr<IDataBase> Decode(const std::vector<uchar>& bytes, const ObjectModel& model, ChangeRecorder* recorder,
                                  std::string* error, const RestoreOrder* order = nullptr);

// Saves as FileReplacement::Replace does (a temporary file beside the
// document, renamed over it; links followed, read-only files refused), so
// that a failed save leaves the earlier file as it was. Messages name `path`.
bool Save(const IDataBase& db, const std::string& path, std::string* error);
// Reads a document file: only a regular file no larger than kMaxFileSize,
// its header checked before the rest is read, then decoded. Messages name
// `path`.
std::unique_ptr<IDataBase> Open(const std::string& path, const ObjectModel& model, ChangeRecorder* recorder,
                                std::string* error, const RestoreOrder* order = nullptr);

// Rewrites the checksum of file bytes so that they pass the checksum test
// (for fuzzing the decoding behind it).
void RepairChecksum(std::vector<uchar>& bytes);

}  // namespace DocumentFile
