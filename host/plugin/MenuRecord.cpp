/*
 * Writes menu entries to bytes and reads them back in the same field order. Entries keep their
 * vector order in both directions; nothing here sorts them by position.
 */
#include "host/plugin/MenuRecord.h"

#include "host/plugin/ResourceBytes.h"

std::vector<uchar> MenuRecord::Encode() const {
  ResourceWriter writer;
  writer.U32(static_cast<uint32>(entries.size()));
  for (const MenuRecordEntry& e : entries) writer.U32(e.action.Get()).Text(e.menuPath).F64(e.position);
  return writer.Take();
}

std::optional<MenuRecord> MenuRecord::Decode(const std::vector<uchar>& bytes) {
  ResourceReader reader(bytes);
  auto count = reader.U32();
  if (!count) return std::nullopt;
  MenuRecord record;
  for (uint32 i = 0; i < *count; ++i) {
    auto action = reader.U32();
    auto path = reader.Text();
    auto position = reader.F64();
    if (!action || !path || !position) return std::nullopt;
    record.entries.push_back({ActionID(*action), *path, *position});
  }
  // Bytes left after the counted entries mean the count and the data disagree, so the record is
  // refused.
  if (!reader.AtEnd()) return std::nullopt;
  return record;
}
