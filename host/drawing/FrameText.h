// How the drawing walk sets a text frame's text: its size in points, and the
// inset from the frame's edges. The studio's in-place editor matches it.
#pragma once

#include "host/core/HostTypes.h"

namespace FrameText {
constexpr PMReal kSize = 11;
constexpr PMReal kInset = 5;
}  // namespace FrameText
