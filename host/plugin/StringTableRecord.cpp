/*
 * Converts key and text pairs to and from a string-table record. Pairs stay in order and duplicate
 * keys are kept, since neither direction looks keys up.
 */
#include "host/plugin/StringTableRecord.h"

#include "host/plugin/ResourceBytes.h"

namespace {
constexpr uint32 kTableMarker = 1;
constexpr uint32 kSingleByteEncoding = 1;

std::optional<std::string> ReadString(ResourceReader& reader) {
  auto encoding = reader.U32();
  auto length = reader.U16();
  // Another encoding flag fails the string, and with it the whole table, before its bytes are
  // read.
  if (!encoding || *encoding != kSingleByteEncoding || !length) return std::nullopt;
  return reader.Chars(*length);
}
}  // namespace

std::vector<uchar> StringTableRecord::Encode() const {
  ResourceWriter writer;
  writer.U32(kTableMarker).U32(locale).U32(static_cast<uint32>(entries.size()));
  for (const auto& [key, text] : entries) {
    // The pair "a" and "Yes" takes 16 bytes: 6 of flag and length plus 1 for the key, then 6 plus
    // 3 for the text.
    writer.U32(kSingleByteEncoding).U16(static_cast<uint16>(key.size())).Chars(key);
    writer.U32(kSingleByteEncoding).U16(static_cast<uint16>(text.size())).Chars(text);
  }
  return writer.Take();
}

std::optional<StringTableRecord> StringTableRecord::Decode(const std::vector<uchar>& bytes) {
  ResourceReader reader(bytes);
  auto marker = reader.U32();
  auto locale = reader.U32();
  auto count = reader.U32();
  // Even an empty table needs these 12 bytes.
  if (!marker || *marker != kTableMarker || !locale || !count) return std::nullopt;
  StringTableRecord table;
  table.locale = *locale;
  for (uint32 i = 0; i < *count; ++i) {
    auto key = ReadString(reader);
    if (!key) return std::nullopt;
    auto text = ReadString(reader);
    if (!text) return std::nullopt;
    table.entries.emplace_back(std::move(*key), std::move(*text));
  }
  if (!reader.AtEnd()) return std::nullopt;
  return table;
}
