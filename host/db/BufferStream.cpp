/*
 * Moves integers, reals, booleans and strings to and from little-endian bytes, one Xfer call
 * serving both directions: a writing stream appends the value, a reading stream replaces it. The
 * other types are built on the byte, 32-bit and 64-bit transfers each stream supplies. A reading
 * stream that runs short goes bad and then yields zeros, so IsBad can be tested once after several
 * transfers.
 */
#include "host/db/BufferStream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

IPMStream::~IPMStream() = default;

void IPMStream::XferInt32(int32& value) {
  auto raw = static_cast<uint32>(value);
  XferUInt32(raw);
  value = static_cast<int32>(raw);
}

void IPMStream::XferInt16(int16& value) {
  // Fills four bytes in the stream; going through uint16 stops sign extension, so -2 is written as
  // 0x0000FFFE.
  auto raw = static_cast<uint32>(static_cast<uint16>(value));
  XferUInt32(raw);
  value = static_cast<int16>(static_cast<uint16>(raw));
}

void IPMStream::XferBool(bool16& value) {
  uchar raw = value ? 1 : 0;
  XferByte(raw);
  if (IsReading() && raw > 1) SetBad("boolean out of range");
  value = raw ? kTrue : kFalse;
}

void IPMStream::XferReal(PMReal& value) {
  auto raw = std::bit_cast<uint64_t>(value);
  XferUInt64(raw);
  value = std::bit_cast<PMReal>(raw);
}

void IPMStream::XferString(std::string& value) {
  auto length = static_cast<uint32>(value.size());
  XferUInt32(length);
  if (IsReading()) {
    value.clear();
    // Tested before resize, so that a damaged length can't demand up to 4 GB; the string stays
    // empty.
    if (!CanRead(length)) {
      SetBad("string longer than its data");
      return;
    }
    value.resize(length);
  }
  for (char& c : value) {
    auto byte = static_cast<uchar>(c);
    XferByte(byte);
    c = static_cast<char>(byte);
  }
}

void BufferWriteStream::XferUInt32(uint32& value) {
  const uchar bytes[4] = {static_cast<uchar>(value), static_cast<uchar>(value >> 8), static_cast<uchar>(value >> 16),
                          static_cast<uchar>(value >> 24)};
  Append(bytes, sizeof bytes);
}

void BufferWriteStream::OverwriteUInt32(std::size_t offset, uint32 value) {
  if (offset > used_ || used_ - offset < 4) throw std::out_of_range("BufferWriteStream::OverwriteUInt32");
  for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<uchar>(value >> (8 * i));
}

void BufferWriteStream::Grow(std::size_t more) {
  // With 60 of 64 bytes used, 10 more give max(64, 128, 70) = 128.
  bytes_.resize(std::max({kFirstCapacity, 2 * bytes_.size(), used_ + more}));
}

void BufferWriteStream::XferUInt64(uint64_t& value) {
  uchar bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uchar>(value >> (8 * i));
  Append(bytes, sizeof bytes);
}

bool BufferReadStream::Take(std::size_t count) {
  if (IsBad()) return false;
  // On failure nothing is consumed, so position_ still marks where the value began.
  if (count > size_ - position_) {
    SetBad("unexpected end of data");
    return false;
  }
  return true;
}

void BufferReadStream::SetBad(const std::string& why) {
  // The first reason stays, so that failures following from it don't hide it.
  if (bad_.empty()) bad_ = why + " at offset " + std::to_string(position_);
}

void BufferReadStream::XferByte(uchar& value) {
  value = 0;
  if (!Take(1)) return;
  value = data_[position_++];
}

void BufferReadStream::XferUInt32(uint32& value) {
  value = 0;
  if (!Take(4)) return;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32>(data_[position_++]) << (8 * i);
}

void BufferReadStream::XferUInt64(uint64_t& value) {
  value = 0;
  if (!Take(8)) return;
  for (int i = 0; i < 8; ++i) value |= static_cast<uint64_t>(data_[position_++]) << (8 * i);
}
