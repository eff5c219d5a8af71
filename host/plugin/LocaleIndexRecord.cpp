/*
 * Stores which resource serves an ID in a locale, as a byte record, and looks entries up by linear
 * search.
 */
#include "host/plugin/LocaleIndexRecord.h"

#include "host/plugin/ResourceBytes.h"

std::optional<int32> LocaleIndexRecord::Resolve(uint32 type, int32 indexID, uint32 locale) const {
  // The first match in entry order wins, so an entry for one locale must stand before a
  // kAllLocales entry with the same type and ID. With just {type, kAllLocales, 3100, 3101} listed,
  // 3100 resolves to 3101 in whichever locale is asked for.
  for (const LocaleIndexEntry& e : entries)
    if (e.type == type && e.indexID == indexID && (e.locale == locale || e.locale == kAllLocales)) return e.resourceID;
  return std::nullopt;
}

std::vector<uchar> LocaleIndexRecord::Encode() const {
  ResourceWriter writer;
  writer.U32(static_cast<uint32>(entries.size()));
  for (const LocaleIndexEntry& e : entries) writer.U32(e.type).U32(e.locale).I32(e.indexID).I32(e.resourceID);
  return writer.Take();
}

std::optional<LocaleIndexRecord> LocaleIndexRecord::Decode(const std::vector<uchar>& bytes) {
  ResourceReader reader(bytes);
  auto count = reader.U32();
  if (!count) return std::nullopt;
  LocaleIndexRecord record;
  for (uint32 i = 0; i < *count; ++i) {
    auto type = reader.U32();
    auto locale = reader.U32();
    auto indexID = reader.I32();
    auto resourceID = reader.I32();
    if (!type || !locale || !indexID || !resourceID) return std::nullopt;
    record.entries.push_back({*type, *locale, *indexID, *resourceID});
  }
  if (!reader.AtEnd()) return std::nullopt;
  return record;
}
