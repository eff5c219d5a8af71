/*
 * Encodes and decodes two records that the plug-in manager reads when it opens a library: the
 * version record, with a fixed run of values and a text, and the dependency list, with a leading
 * count. A decoder returns nullopt unless the bytes match its layout exactly.
 */
#include "host/plugin/VersionRecord.h"

#include "host/plugin/ResourceBytes.h"

namespace {
constexpr uint16 kTextMarker = 0xFFFE;
}

std::vector<uchar> VersionRecord::Encode() const {
  ResourceWriter writer;
  for (uint32 value : values) writer.U32(value);
  writer.U16(kTextMarker).U16(static_cast<uint16>(text.size())).Chars(text);
  return writer.Take();
}

std::optional<VersionRecord> VersionRecord::Decode(const std::vector<uchar>& bytes) {
  ResourceReader reader(bytes);
  VersionRecord record;
  // The number of values comes from the array, not from the record, so changing kValueCount
  // changes the format.
  for (uint32& value : record.values) {
    auto read = reader.U32();
    if (!read) return std::nullopt;
    value = *read;
  }
  auto marker = reader.U16();
  auto length = reader.U16();
  // The eleven values fill 44 bytes, so the marker must sit at offset 44, stored as FE FF. An
  // empty text gives the smallest record, 48 bytes.
  if (!marker || *marker != kTextMarker || !length) return std::nullopt;
  auto text = reader.Chars(*length);
  if (!text || !reader.AtEnd()) return std::nullopt;
  record.text = *text;
  return record;
}

std::vector<uchar> EncodeDependencies(const std::vector<PlugInDependency>& dependencies) {
  ResourceWriter writer;
  writer.U32(static_cast<uint32>(dependencies.size()));
  for (const PlugInDependency& d : dependencies)
    writer.U32(d.plugin.Get()).U32(d.major).U32(d.minor).U16(static_cast<uint16>(d.name.size())).Chars(d.name);
  return writer.Take();
}

std::optional<std::vector<PlugInDependency>> DecodeDependencies(const std::vector<uchar>& bytes) {
  ResourceReader reader(bytes);
  auto count = reader.U32();
  // A count of zero is valid and yields an empty list, which is distinct from nullopt.
  if (!count) return std::nullopt;
  std::vector<PlugInDependency> dependencies;
  for (uint32 i = 0; i < *count; ++i) {
    auto plugin = reader.U32();
    auto major = reader.U32();
    auto minor = reader.U32();
    auto length = reader.U16();
    if (!plugin || !major || !minor || !length) return std::nullopt;
    auto name = reader.Chars(*length);
    if (!name) return std::nullopt;
    dependencies.push_back({PluginID(*plugin), *major, *minor, *name});
  }
  if (!reader.AtEnd()) return std::nullopt;
  return dependencies;
}
