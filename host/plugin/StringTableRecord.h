// A string-table resource: a 32-bit 1, the 32-bit locale, the 32-bit pair
// count, then per pair the key and the text, each as a 32-bit encoding flag
// (1: single-byte characters), a 16-bit length and the bytes.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/HostTypes.h"

constexpr uint32 kEnglishLocale = 0x138;

struct StringTableRecord {
  uint32 locale = kEnglishLocale;
  std::vector<std::pair<std::string, std::string>> entries;  // key, text

  std::vector<uchar> Encode() const;
  static std::optional<StringTableRecord> Decode(const std::vector<uchar>& bytes);
};
