// UTF-8 to UTF-32 and back; invalid bytes decode to U+FFFD.
#pragma once

#include <string>

namespace utf8 {
std::u32string Decode(const std::string& text);
std::string Encode(const std::u32string& chars);
}  // namespace utf8
