// IPMStream over a byte buffer (little-endian).
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

#include "host/db/IPMStream.h"

class BufferWriteStream final : public IPMStream {
 public:
  bool IsReading() const override { return false; }
  void XferByte(uchar& value) override { Append(&value, 1); }
  void XferUInt32(uint32& value) override;
  bool CanRead(uint64_t) const override { return true; }
  void SetBad(const std::string& why) override { bad_ = why; }
  bool IsBad() const override { return !bad_.empty(); }
  std::string BadReason() const override { return bad_; }

  std::span<const uchar> Bytes() const { return {bytes_.data(), used_}; }
  std::vector<uchar> Take() {
    bytes_.resize(used_);
    used_ = 0;
    return std::move(bytes_);
  }
  // Empties the buffer and keeps its room, for a stream used again and again.
  void Clear() { used_ = 0; }
  void Append(const uchar* data, std::size_t size) {
    if (bytes_.size() - used_ < size) Grow(size);
    if (size) std::memcpy(bytes_.data() + used_, data, size);
    used_ += size;
  }
  // Writes `value` over the four bytes at `offset`, which were written before:
  // a count that is known only once what it counts has been written.
  void OverwriteUInt32(std::size_t offset, uint32 value);

 protected:
  void XferUInt64(uint64_t& value) override;

 private:
  // Room for `more` bytes past what is written. The first room is enough for
  // a small implementation (a name, a UID, a short list), so most of what
  // snapshots write takes one allocation; an implementation that writes
  // nothing (an attribute left at its default) takes none. Then the room
  // doubles.
  void Grow(std::size_t more);
  static constexpr std::size_t kFirstCapacity = 64;

  // Written bytes are the first used_; the rest is room.
  std::vector<uchar> bytes_;
  std::size_t used_ = 0;
  std::string bad_;
};

class BufferReadStream final : public IPMStream {
 public:
  BufferReadStream(const uchar* data, std::size_t size) : data_(data), size_(size) {}
  explicit BufferReadStream(const std::vector<uchar>& bytes) : BufferReadStream(bytes.data(), bytes.size()) {}

  bool IsReading() const override { return true; }
  void XferByte(uchar& value) override;
  void XferUInt32(uint32& value) override;
  bool CanRead(uint64_t bytes) const override { return !IsBad() && bytes <= size_ - position_; }
  void SetBad(const std::string& why) override;
  bool IsBad() const override { return !bad_.empty(); }
  std::string BadReason() const override { return bad_; }

  std::size_t Position() const { return position_; }
  bool AtEnd() const { return position_ == size_; }
  // Passes over `count` bytes, which CanRead has found there.
  void Skip(std::size_t count) { position_ += count; }

 protected:
  void XferUInt64(uint64_t& value) override;

 private:
  bool Take(std::size_t count);

  const uchar* data_;
  std::size_t size_;
  std::size_t position_ = 0;
  std::string bad_;
};
