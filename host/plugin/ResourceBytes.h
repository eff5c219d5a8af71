// Builds and reads the byte records of plug-in resources (little-endian).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/HostTypes.h"

class ResourceWriter {
 public:
  ResourceWriter& U32(uint32 value);
  ResourceWriter& U16(uint16 value);
  ResourceWriter& I32(int32 value) { return U32(static_cast<uint32>(value)); }
  // The IEEE 754 bits of `value`, as a 64-bit value.
  ResourceWriter& F64(double value);
  // The raw bytes of `text`, with no length.
  ResourceWriter& Chars(const std::string& text);
  // A 16-bit length, then the bytes of `text` (at most 65535 of them).
  ResourceWriter& Text(const std::string& text);
  std::vector<uchar> Take() { return std::move(bytes_); }

 private:
  std::vector<uchar> bytes_;
};

// Reads a record front to back; every read past the end fails the reader.
class ResourceReader {
 public:
  explicit ResourceReader(const std::vector<uchar>& bytes) : bytes_(bytes) {}
  std::optional<uint32> U32();
  std::optional<uint16> U16();
  std::optional<int32> I32();
  std::optional<double> F64();
  std::optional<std::string> Chars(std::size_t count);
  // A 16-bit length and that many bytes.
  std::optional<std::string> Text();
  bool AtEnd() const { return position_ == bytes_.size(); }

 private:
  const std::vector<uchar>& bytes_;
  std::size_t position_ = 0;
};
