// How the drawing walk sets a text frame's text: its size in points, the
// inset from the frame's edges, and the colour of a frame without one of its
// own (ITextFrame::GetTextColour). The studio's in-place editor matches it.
#pragma once

#include "host/core/HostTypes.h"

namespace FrameText {
constexpr PMReal kSize = 11;
constexpr PMReal kInset = 5;
struct Ink {
  PMReal red, green, blue;
};
constexpr Ink kColour{0.08, 0.08, 0.10};  // a dark grey
}  // namespace FrameText
