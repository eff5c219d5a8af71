// A stream that a persistent implementation reads from or writes to with the
// same calls: every Xfer call reads into or writes from its argument.
#pragma once

#include <cstdint>
#include <string>

#include "host/core/HostTypes.h"

class IPMStream {
 public:
  virtual ~IPMStream();
  virtual bool IsReading() const = 0;
  bool IsWriting() const { return !IsReading(); }

  virtual void XferByte(uchar& value) = 0;
  virtual void XferUInt32(uint32& value) = 0;
  void XferInt32(int32& value);
  void XferInt16(int16& value);
  void XferBool(bool16& value);
  void XferReal(PMReal& value);
  // A length-prefixed byte string.
  void XferString(std::string& value);

  // Whether `bytes` more bytes are there to read (always true when writing).
  virtual bool CanRead(uint64_t bytes) const = 0;
  // A reading stream that met damaged data stays bad: further reads give zeros.
  virtual void SetBad(const std::string& why) = 0;
  virtual bool IsBad() const = 0;
  virtual std::string BadReason() const = 0;

 protected:
  virtual void XferUInt64(uint64_t& value) = 0;
};
