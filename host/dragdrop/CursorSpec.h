// A cursor to show while dragging: a cursor resource of a plug-in, or one of
// the host's own (plug-in kInvalidPlugin, no file).
#pragma once

#include <string>

#include "host/core/IDs.h"

struct CursorSpec {
  int32 rsrcID = 0;
  PluginID plugin = kInvalidPlugin;
  std::string file;  // the file holding the cursor; empty for the host's own
  friend bool operator==(const CursorSpec&, const CursorSpec&) = default;
};

// The host's own cursors.
constexpr int32 kDragCursorRsrcID = 0x170;          // dragging, no target under the pointer
constexpr int32 kNoDropCursorRsrcID = 0x171;        // over a target that refuses the drag
constexpr int32 kDropIntoCursorRsrcID = 0x172;      // dropping into an entry (a tree node)
constexpr int32 kDropOnButtonCursorRsrcID = 0x173;  // dropping onto a button
