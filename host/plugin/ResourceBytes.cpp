#include "host/plugin/ResourceBytes.h"

ResourceWriter& ResourceWriter::U32(uint32 value) {
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uchar>(value >> shift));
  return *this;
}

ResourceWriter& ResourceWriter::U16(uint16 value) {
  bytes_.push_back(static_cast<uchar>(value));
  bytes_.push_back(static_cast<uchar>(value >> 8));
  return *this;
}

ResourceWriter& ResourceWriter::Chars(const std::string& text) {
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

std::optional<uint32> ResourceReader::U32() {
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
  if (bytes_.size() - position_ < count) return std::nullopt;
  std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                   bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + count));
  position_ += count;
  return text;
}
