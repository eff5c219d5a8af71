/*
 * Turns a list of actions into a byte record and back. Both directions walk the fields in one
 * fixed order with no tags between them, so a field added or moved in Encode must change in Decode
 * too.
 */
#include "host/plugin/ActionRecord.h"

#include "host/plugin/ResourceBytes.h"

std::vector<uchar> ActionRecord::Encode() const {
  ResourceWriter writer;
  writer.U32(static_cast<uint32>(actions.size()));
  for (const ActionRecordEntry& a : actions) {
    writer.U32(a.component.Get()).U32(a.action.Get()).Text(a.nameKey).Text(a.shortcutArea);
    writer.U32(a.kind).U32(a.enablingFlags).U32(a.selectionInterface.Get()).U32(a.shortcutEditorVisible);
  }
  return writer.Take();
}

std::optional<ActionRecord> ActionRecord::Decode(const std::vector<uchar>& bytes) {
  ResourceReader reader(bytes);
  auto count = reader.U32();
  if (!count) return std::nullopt;
  ActionRecord record;
  for (uint32 i = 0; i < *count; ++i) {
    auto component = reader.U32();
    auto action = reader.U32();
    auto key = reader.Text();
    auto area = reader.Text();
    auto kind = reader.U32();
    auto enabling = reader.U32();
    auto selection = reader.U32();
    auto visible = reader.U32();
    // The reads above are tested together before a value is used. An entry with two empty texts
    // takes 28 bytes; with fewer left, a read fails and the whole record is refused.
    if (!component || !action || !key || !area || !kind || !enabling || !selection || !visible) return std::nullopt;
    record.actions.push_back(
        {ClassID(*component), ActionID(*action), *key, *area, *kind, *enabling, PMIID(*selection), *visible});
  }
  if (!reader.AtEnd()) return std::nullopt;
  return record;
}
