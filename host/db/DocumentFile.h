// The document file format: the magic "LNKSDOC\0", a 32-bit format version, the
// next free UID, the object count, then per object its UID, class and
// persistent implementations (ID, byte length, the bytes its ReadWrite wrote),
// and a CRC-32 of everything before it. All numbers are little-endian 32-bit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/HostTypes.h"

class ChangeRecorder;
class IDataBase;
class ObjectModel;

namespace DocumentFile {

constexpr uint32 kFormatVersion = 1;

std::vector<uchar> Encode(const IDataBase& db);

// Builds a database from file bytes. Everything structural is checked (magic,
// version, lengths, checksum, known classes and implementations, the document
// at UID 1); a failure answers nullptr with a message naming the offset.
std::unique_ptr<IDataBase> Decode(const std::vector<uchar>& bytes, const ObjectModel& model, ChangeRecorder* recorder,
                                  std::string* error);

// Writes a temporary file beside `path`, flushes it and renames it over
// `path`, so that a failed save leaves the earlier file as it was.
bool Save(const IDataBase& db, const std::string& path, std::string* error);
std::unique_ptr<IDataBase> Open(const std::string& path, const ObjectModel& model, ChangeRecorder* recorder,
                                std::string* error);

// Rewrites the checksum of file bytes so that they pass the checksum test
// (for fuzzing the decoding behind it).
void RepairChecksum(std::vector<uchar>& bytes);

}  // namespace DocumentFile
