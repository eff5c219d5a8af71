// The fills and strokes of the layout selection as the studio shows and
// changes them: the paint its shapes and frames share (a group's through
// the items inside it), and giving them another one through the host's
// set-paint command ("Set Fill", "Set Stroke"), one undo step.
#pragma once

#include <optional>

#include "host/core/HostTypes.h"
#include "host/db/UIDList.h"
#include "host/layout/IItemPaint.h"

namespace ItemPaints {
using Paint = IItemPaint::Paint;
enum class Part { kFill, kStroke };

// Whether any of `items`, or an item inside them, has a fill and stroke.
bool CanPaint(const UIDList& items);
// The fill (or stroke) of the shapes and frames among and inside `items`
// when they all have the same, else nothing (none of them, or mixed).
std::optional<Paint> Shared(const UIDList& items, Part part);
// Gives them `paint` as their fill (or stroke); 1 when none can take it.
ErrorCode Set(const UIDList& items, Part part, Paint paint);
}  // namespace ItemPaints
