// The menu table: where a plug-in's actions appear in menus.
//
// A 32-bit entry count, then per entry the 32-bit action ID, the menu path (a
// 16-bit length and its bytes; a path ending in ":-" is a separator) and the
// position as a 64-bit real. The entries of one menu are ordered by position.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/IDs.h"

constexpr uint32 kMenuResourceType = 0x4D454E55;  // "MENU"

struct MenuRecordEntry {
  ActionID action;
  std::string menuPath;
  double position = 0;
  friend bool operator==(const MenuRecordEntry&, const MenuRecordEntry&) = default;
};

struct MenuRecord {
  std::vector<MenuRecordEntry> entries;

  std::vector<uchar> Encode() const;
  static std::optional<MenuRecord> Decode(const std::vector<uchar>& bytes);
};
