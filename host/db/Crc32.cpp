/*
 * Computes a CRC-32 from tables built at compile time: eight bytes a step while they last, then
 * the remainder singly, with the same result as a purely bytewise loop.
 */
#include "host/db/Crc32.h"

#include <array>

namespace {

constexpr uint32 kPolynomial = 0xEDB88320u;

// tables[0] is the byte-at-a-time table; tables[k][b] is the CRC of byte b
// followed by k zero bytes, so eight bytes fold in with eight look-ups.
using Tables = std::array<std::array<uint32, 256>, 8>;

constexpr Tables MakeTables() {
  Tables tables{};
  for (uint32 byte = 0; byte < 256; ++byte) {
    uint32 crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1u) ? kPolynomial : 0u);
    tables[0][byte] = crc;
  }
  // Each table pushes one more zero byte through the one before it, so tables[k - 1] must be
  // filled first.
  for (uint32 byte = 0; byte < 256; ++byte)
    for (std::size_t k = 1; k < tables.size(); ++k)
      tables[k][byte] = (tables[k - 1][byte] >> 8) ^ tables[0][tables[k - 1][byte] & 0xFFu];
  return tables;
}

constexpr Tables kTables = MakeTables();

uint32 LittleEndian32(const uchar* p) {
  return static_cast<uint32>(p[0]) | static_cast<uint32>(p[1]) << 8 | static_cast<uint32>(p[2]) << 16 |
         static_cast<uint32>(p[3]) << 24;
}

}  // namespace

uint32 Crc32(const uchar* data, std::size_t size) {
  uint32 crc = 0xFFFFFFFFu;
  for (; size >= 8; data += 8, size -= 8) {
    // The running CRC overlaps only the first four bytes. The first byte has seven more after it
    // in the step, hence table 7; the last has none, hence table 0.
    const uint32 low = LittleEndian32(data) ^ crc;
    const uint32 high = LittleEndian32(data + 4);
    crc = kTables[7][low & 0xFFu] ^ kTables[6][(low >> 8) & 0xFFu] ^ kTables[5][(low >> 16) & 0xFFu] ^
          kTables[4][low >> 24] ^ kTables[3][high & 0xFFu] ^ kTables[2][(high >> 8) & 0xFFu] ^
          kTables[1][(high >> 16) & 0xFFu] ^ kTables[0][high >> 24];
  }
  // Handles the last 0 to 7 bytes: of 20, two steps above take 16 and this takes 4.
  for (; size > 0; ++data, --size) crc = (crc >> 8) ^ kTables[0][(crc ^ *data) & 0xFFu];
  return crc ^ 0xFFFFFFFFu;
}
