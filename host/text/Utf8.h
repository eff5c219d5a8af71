// UTF-8 to UTF-32 and back; invalid bytes decode to U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {
std::u32string Decode(const std::string& text);
// The number of characters Decode answers, without making them.
std::size_t Length(std::string_view text);
std::string Encode(std::u32string_view chars);
}  // namespace utf8
