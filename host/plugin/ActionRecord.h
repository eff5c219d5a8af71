// The action record: the actions a plug-in declares, for the host's action
// manager.
//
// A 32-bit action count, then per action the 32-bit owning component class
// and action ID; the name key and the shortcut area (each a 16-bit length and
// its bytes); the 32-bit action kind (0: a plain action), enabling flags,
// selection interface ID (0: none) and shortcut-editor visibility.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/IDs.h"

constexpr uint32 kActionResourceType = 0x4143544E;  // "ACTN"

struct ActionRecordEntry {
  ClassID component;
  ActionID action;
  std::string nameKey;
  std::string shortcutArea;
  uint32 kind = 0;
  uint32 enablingFlags = 0;
  PMIID selectionInterface;
  uint32 shortcutEditorVisible = 1;
  friend bool operator==(const ActionRecordEntry&, const ActionRecordEntry&) = default;
};

struct ActionRecord {
  std::vector<ActionRecordEntry> actions;

  std::vector<uchar> Encode() const;
  static std::optional<ActionRecord> Decode(const std::vector<uchar>& bytes);
};
