// Loading widgets into the processor's caches ahead of reading them, for
// walks over many rows: each row's widgets lie apart in memory, and loading
// those of several rows at once, one level of nesting at a time, makes their
// waits for memory overlap instead of coming one after another.
#pragma once

#include <span>

#include "host/core/HostTypes.h"

class IControlView;

namespace WidgetLoading {
// Most widgets loaded at one level (those beyond wait their turn).
inline constexpr int32 kMaxWidgetsPerLevel = 64;
// Starts loading `widgets` and the widgets inside them, `levels` levels
// deep (1: the widgets alone). Changes nothing.
void LoadAhead(std::span<IControlView* const> widgets, int32 levels);
}  // namespace WidgetLoading
