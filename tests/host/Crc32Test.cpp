/*
 * Checks the host's Crc32 against a known check value and the empty input, then compares it with
 * Boost's crc_32_type over seeded random bytes, one long run from an odd offset and two uniform
 * buffers, so that a difference tied to length or start offset shows up.
 */
#include <gtest/gtest.h>

#include <boost/crc.hpp>
#include <random>
#include <string>
#include <vector>

#include "host/db/Crc32.h"

namespace {

uint32 ByteAtATime(const uchar* data, std::size_t size) {
  boost::crc_32_type crc;
  crc.process_bytes(data, size);
  return crc.checksum();
}

TEST(Crc32Test, GivesTheCommonCheckValue) {
  const std::string text = "123456789";
  EXPECT_EQ(Crc32(reinterpret_cast<const uchar*>(text.data()), text.size()), 0xCBF43926u);
  EXPECT_EQ(Crc32(nullptr, 0), 0u);
}

// Files written before keep their checksums: every length and start offset
// (the eight-byte steps and the bytes left over) agrees with the
// byte-at-a-time CRC.
TEST(Crc32Test, AgreesWithTheByteAtATimeCrcForEveryLengthAndOffset) {
  std::mt19937 random(20270103);
  // The 16 spare bytes keep shifted reads inside the buffer: offset 3 with 4096 bytes ends at 4099
  // of 4112.
  std::vector<uchar> bytes(4096 + 16);
  for (uchar& byte : bytes) byte = static_cast<uchar>(random());
  for (std::size_t offset = 0; offset < 8; ++offset)
    for (std::size_t size = 0; size <= 80; ++size)
      ASSERT_EQ(Crc32(bytes.data() + offset, size), ByteAtATime(bytes.data() + offset, size))
          << "offset " << offset << ", size " << size;
  EXPECT_EQ(Crc32(bytes.data() + 3, 4096), ByteAtATime(bytes.data() + 3, 4096));
  const std::vector<uchar> ones(1000, 0xFF), zeros(1000, 0);
  EXPECT_EQ(Crc32(ones.data(), ones.size()), ByteAtATime(ones.data(), ones.size()));
  EXPECT_EQ(Crc32(zeros.data(), zeros.size()), ByteAtATime(zeros.data(), zeros.size()));
}

}  // namespace
