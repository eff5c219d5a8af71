/*
 * Supplies the primitive reads and writes that the record codecs share. The writer appends and
 * returns itself for chaining; the reader moves a position forward and gives nullopt when too few
 * bytes remain. A failure is not remembered by the reader, so callers must test each result.
 */
#include "host/plugin/ResourceBytes.h"

#include <bit>

ResourceWriter& ResourceWriter::U32(uint32 value) {
  // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uchar>(value >> shift));
  return *this;
}

ResourceWriter& ResourceWriter::U16(uint16 value) {
  bytes_.push_back(static_cast<uchar>(value));
  bytes_.push_back(static_cast<uchar>(value >> 8));
  return *this;
}

ResourceWriter& ResourceWriter::F64(double value) {
  auto bits = std::bit_cast<uint64_t>(value);
  // Writing the low half first keeps all eight bytes little-endian.
  return U32(static_cast<uint32>(bits)).U32(static_cast<uint32>(bits >> 32));
}

ResourceWriter& ResourceWriter::Text(const std::string& text) {
  return U16(static_cast<uint16>(text.size())).Chars(text.substr(0, 0xFFFF));
}

ResourceWriter& ResourceWriter::Chars(const std::string& text) {
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

std::optional<uint32> ResourceReader::U32() {
  // The position never passes the size, so the subtraction can't wrap.
  if (bytes_.size() - position_ < 4) return std::nullopt;
  uint32 value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32>(bytes_[position_++]) << (8 * i);
  return value;
}

std::optional<uint16> ResourceReader::U16() {
  if (bytes_.size() - position_ < 2) return std::nullopt;
  auto value = static_cast<uint16>(bytes_[position_] | (bytes_[position_ + 1] << 8));
  position_ += 2;
  return value;
}

std::optional<std::string> ResourceReader::Chars(std::size_t count) {
  // Comparing with the remainder avoids the overflow that adding a large count to the position
  // could cause.
  if (bytes_.size() - position_ < count) return std::nullopt;
  std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                   bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + count));
  position_ += count;
  return text;
}

std::optional<int32> ResourceReader::I32() {
  auto value = U32();
  if (!value) return std::nullopt;
  return static_cast<int32>(*value);
}

std::optional<double> ResourceReader::F64() {
  auto low = U32();
  auto high = U32();
  if (!low || !high) return std::nullopt;
  return std::bit_cast<double>(static_cast<uint64_t>(*high) << 32 | *low);
}

std::optional<std::string> ResourceReader::Text() {
  // The length stays consumed even if the bytes after it are missing.
  auto length = U16();
  if (!length) return std::nullopt;
  return Chars(*length);
}
