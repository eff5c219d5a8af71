/*
 * Converts between "#rrggbb" text and three colour bytes, two hex digits to a component; parsing
 * refuses text of another length or with other characters.
 */
#include "app/script/ColourText.h"

#include <cctype>

namespace script {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}
}  // namespace

std::optional<RGBBytes> ParseColour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uchar rgb[3];
  for (int i = 0; i < 3; ++i) {
    // For i = 1 the digits are characters 3 and 4, so "#1aff00" gives 15 * 16 + 15 = 255 for
    // green.
    const int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    rgb[i] = static_cast<uchar>(high * 16 + low);
  }
  return RGBBytes{rgb[0], rgb[1], rgb[2]};
}

std::string ColourText(RGBBytes colour) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (uchar c : {colour.red, colour.green, colour.blue}) {
    text += kDigits[c >> 4];
    text += kDigits[c & 0xF];
  }
  return text;
}

}  // namespace script
