// The panel record: the panels a plug-in offers and how the host shows them.
//
// A 32-bit panel count, then per panel the 32-bit plug-in ID, layout
// resource ID, flags (1: resizable) and show/hide action ID; the Window-menu
// path (a 16-bit length and its bytes); the menu position as a 64-bit real;
// the 32-bit icon resource ID (0: none) and the 32-bit kind tag.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/IDs.h"

constexpr uint32 kPanelResourceType = 0x504E4C52;  // "PNLR"
constexpr uint32 kPanelKindTag = 0x534E5043;       // "SNPC": an ordinary panel

struct PanelRecordEntry {
  static constexpr uint32 kResizable = 1;

  PluginID plugin;
  int32 layoutResourceID = 0;
  uint32 flags = 0;
  ActionID showAction;
  std::string menuPath;
  double menuPosition = 0;
  int32 iconResourceID = 0;
  uint32 kind = kPanelKindTag;
  friend bool operator==(const PanelRecordEntry&, const PanelRecordEntry&) = default;
};

struct PanelRecord {
  std::vector<PanelRecordEntry> panels;

  std::vector<uchar> Encode() const;
  static std::optional<PanelRecord> Decode(const std::vector<uchar>& bytes);
};
