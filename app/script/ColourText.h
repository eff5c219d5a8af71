// Colours as scripts write them: "#rrggbb" (either case), the components
// from 0 to 255.
#pragma once

#include <optional>
#include <string>

#include "host/core/HostTypes.h"

namespace script {

struct RGBBytes {
  uchar red, green, blue;
};

// The colour `text` writes, or nothing when it is not "#rrggbb".
std::optional<RGBBytes> ParseColour(const std::string& text);
// "#rrggbb", in lower case.
std::string ColourText(RGBBytes colour);

}  // namespace script
