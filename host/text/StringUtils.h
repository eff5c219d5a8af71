// String helpers of the host.
#pragma once

#include <string>

#include "host/text/PMString.h"

namespace StringUtils {
// Replaces "^1" ... "^4" in `text` by the given parameters (a nullptr
// parameter leaves its marker).
void ReplaceStringParameters(PMString* text, const PMString* p1, const PMString* p2 = nullptr,
                             const PMString* p3 = nullptr, const PMString* p4 = nullptr);
// An ID for messages: "0x181A00".
std::string HexID(uint32 value);
// A path or name as messages show it: a NUL character shows as "\0".
std::string ShownPath(const std::string& path);
}  // namespace StringUtils
