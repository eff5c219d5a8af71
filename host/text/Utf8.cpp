/*
 * Converts between UTF-8 and UTF-32. Decode and Length both step through the text with Next, so
 * their counts agree; Next needs a position inside the text and moves it by at least one byte,
 * which ends their loops.
 */
#include "host/text/Utf8.h"

namespace utf8 {

namespace {

// The character that starts at `text[*at]` (U+FFFD for an invalid byte), and
// moves `*at` past it.
char32_t Next(std::string_view text, std::size_t* at) {
  const std::size_t i = *at;
  auto byte = static_cast<unsigned char>(text[i]);
  // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that cannot
  // start a character.
  int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
    *at = i + 1;
    return U'\uFFFD';
  }
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three continuation
  // bytes.
  char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
  bool valid = true;
  for (int k = 1; k <= extra; ++k) {
    auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) valid = false;
    c = (c << 6) | (next & 0x3F);
  }
  // Only the lead byte is skipped, so the bytes E2 41 42 give U+FFFD, "A" and "B" rather than
  // losing the letters.
  if (!valid) {
    *at = i + 1;
    return U'\uFFFD';
  }
  *at = i + static_cast<std::size_t>(extra) + 1;
  return c;
}

}  // namespace

std::u32string Decode(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) out.push_back(Next(text, &i));
  return out;
}

std::size_t Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) Next(text, &i);
  return count;
}

std::string Encode(std::u32string_view chars) {
  std::string out;
  for (char32_t c : chars) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // U+00E9 becomes 0xC3 0xA9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace utf8
