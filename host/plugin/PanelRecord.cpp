/*
 * Converts panel descriptions to and from a byte record. The fields carry no tags, so Encode and
 * Decode have to agree on order and width, and Decode returns either the complete list or nullopt.
 */
#include "host/plugin/PanelRecord.h"

#include "host/plugin/ResourceBytes.h"

std::vector<uchar> PanelRecord::Encode() const {
  ResourceWriter writer;
  writer.U32(static_cast<uint32>(panels.size()));
  for (const PanelRecordEntry& p : panels) {
    writer.U32(p.plugin.Get()).I32(p.layoutResourceID).U32(p.flags).U32(p.showAction.Get());
    writer.Text(p.menuPath).F64(p.menuPosition).I32(p.iconResourceID).U32(p.kind);
  }
  return writer.Take();
}

std::optional<PanelRecord> PanelRecord::Decode(const std::vector<uchar>& bytes) {
  ResourceReader reader(bytes);
  auto count = reader.U32();
  if (!count) return std::nullopt;
  PanelRecord record;
  for (uint32 i = 0; i < *count; ++i) {
    auto plugin = reader.U32();
    auto layout = reader.I32();
    auto flags = reader.U32();
    auto action = reader.U32();
    auto path = reader.Text();
    auto position = reader.F64();
    auto icon = reader.I32();
    auto kind = reader.U32();
    // An entry with an empty path takes 34 bytes: 16 for the first four fields, 2 for the path
    // length, 8 for the position and 8 for the icon and kind. A shorter remainder makes one of
    // these reads fail.
    if (!plugin || !layout || !flags || !action || !path || !position || !icon || !kind) return std::nullopt;
    record.panels.push_back({PluginID(*plugin), *layout, *flags, ActionID(*action), *path, *position, *icon, *kind});
  }
  if (!reader.AtEnd()) return std::nullopt;
  return record;
}
