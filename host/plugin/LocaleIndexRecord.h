// The locale index: which resource serves a resource ID in a locale (the
// panel layout 3100 is resource 3101 in every locale, ...).
//
// A 32-bit entry count, then per entry the 32-bit resource type, locale
// (kAllLocales: every locale), the ID asked for and the ID that serves it.
#pragma once

#include <optional>
#include <vector>

#include "host/core/HostTypes.h"

constexpr uint32 kLocaleIndexResourceType = 0x4C494458;  // "LIDX"
constexpr uint32 kAllLocales = 0;

struct LocaleIndexEntry {
  uint32 type = 0;
  uint32 locale = kAllLocales;
  int32 indexID = 0;
  int32 resourceID = 0;
  friend bool operator==(const LocaleIndexEntry&, const LocaleIndexEntry&) = default;
};

struct LocaleIndexRecord {
  std::vector<LocaleIndexEntry> entries;

  // The resource serving `indexID` of `type` in `locale`, or nullopt when the
  // index has no entry for it.
  std::optional<int32> Resolve(uint32 type, int32 indexID, uint32 locale) const;

  std::vector<uchar> Encode() const;
  static std::optional<LocaleIndexRecord> Decode(const std::vector<uchar>& bytes);
};
