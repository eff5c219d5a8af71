/*
 * Converts strings between the engine's surrogate form and UTF-8, one direction per function. Both
 * scan from left to right, rewrite only the sequences that differ and copy other bytes singly, so
 * malformed input passes through instead of failing.
 */
#include "app/script/ScriptText.h"

#include <cstdint>

namespace script {

namespace {

// Three bytes, as long as the surrogate it replaces, so the output never outgrows the space
// reserved from the input's size.
constexpr char kReplacement[] = "\xEF\xBF\xBD";

// The surrogate encoded at `at` (ED A0..BF xx), or 0.
uint32_t SurrogateAt(std::string_view text, std::size_t at) {
  if (at + 3 > text.size()) return 0;
  const auto b0 = static_cast<unsigned char>(text[at]), b1 = static_cast<unsigned char>(text[at + 1]),
             b2 = static_cast<unsigned char>(text[at + 2]);
  if (b0 != 0xED || b1 < 0xA0 || b1 > 0xBF || (b2 & 0xC0) != 0x80) return 0;
  // For ED A0 BD: 0xD000 | 0x20 << 6 | 0x3D = 0xD83D.
  return 0xD000u | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
}

// Writes the four-byte form only, so `code` must lie in 0x10000..0x10FFFF.
void AppendUtf8(std::string* out, uint32_t code) {
  out->push_back(static_cast<char>(0xF0 | (code >> 18)));
  out->push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
  out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
  out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
}

void AppendSurrogate(std::string* out, uint32_t unit) {
  out->push_back(static_cast<char>(0xE0 | (unit >> 12)));
  out->push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
  out->push_back(static_cast<char>(0x80 | (unit & 0x3F)));
}

}  // namespace

std::string Utf8FromScript(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const uint32_t high = SurrogateAt(text, i);
    if (!high) {
      out.push_back(text[i++]);
      continue;
    }
    // At the end of the text this is 0, which fails the test for a low surrogate.
    const uint32_t low = SurrogateAt(text, i + 3);
    if (high <= 0xDBFF && low >= 0xDC00) {
      // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      AppendUtf8(&out, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
      i += 6;
    } else {
      out += kReplacement;
      // Skips just the lone unit, so a valid pair right after it is still joined.
      i += 3;
    }
  }
  return out;
}

std::string ScriptFromUtf8(std::string_view text) {
  std::string out;
  // The worst case is text of four-byte sequences only, where each grows to six bytes.
  out.reserve(text.size() + text.size() / 2);
  for (std::size_t i = 0; i < text.size();) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    const bool fourBytes = b0 >= 0xF0 && b0 <= 0xF4 && i + 4 <= text.size() &&
                           (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80 &&
                           (static_cast<unsigned char>(text[i + 2]) & 0xC0) == 0x80 &&
                           (static_cast<unsigned char>(text[i + 3]) & 0xC0) == 0x80;
    if (!fourBytes) {
      out.push_back(text[i++]);
      continue;
    }
    const uint32_t code = ((b0 & 0x07u) << 18) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 12) |
                          ((static_cast<unsigned char>(text[i + 2]) & 0x3Fu) << 6) |
                          (static_cast<unsigned char>(text[i + 3]) & 0x3Fu);
    // Overlong forms and values past the last code point have no surrogate pair. Their lead byte
    // is copied here and the rest follow in later rounds.
    if (code < 0x10000 || code > 0x10FFFF) {
      out.push_back(text[i++]);
      continue;
    }
    // 0x1F600 - 0x10000 = 0xF600: the upper ten bits give 0xD83D, the lower ten 0xDE00.
    AppendSurrogate(&out, 0xD800 + ((code - 0x10000) >> 10));
    AppendSurrogate(&out, 0xDC00 + ((code - 0x10000) & 0x3FF));
    i += 4;
  }
  return out;
}

}  // namespace script
