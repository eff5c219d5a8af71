// IPMStream over a byte buffer (little-endian).
#pragma once

#include <cstddef>
#include <vector>

#include "host/db/IPMStream.h"

class BufferWriteStream final : public IPMStream {
 public:
  bool IsReading() const override { return false; }
  void XferByte(uchar& value) override {
    MakeRoom();
    bytes_.push_back(value);
  }
  void XferUInt32(uint32& value) override;
  bool CanRead(uint64_t) const override { return true; }
  void SetBad(const std::string& why) override { bad_ = why; }
  bool IsBad() const override { return !bad_.empty(); }
  std::string BadReason() const override { return bad_; }

  const std::vector<uchar>& Bytes() const { return bytes_; }
  std::vector<uchar> Take() { return std::move(bytes_); }

 protected:
  void XferUInt64(uint64_t& value) override;

 private:
  // Room for the bytes of a small implementation at the first write: most
  // of what snapshots write (a name, a UID, a short list) then takes one
  // allocation instead of one per doubling, and an implementation that
  // writes nothing (an attribute left at its default) takes none.
  void MakeRoom() {
    if (bytes_.capacity() == 0) bytes_.reserve(kFirstCapacity);
  }
  static constexpr std::size_t kFirstCapacity = 64;

  std::vector<uchar> bytes_;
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
