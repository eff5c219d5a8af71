// UTF-8 decoding: invalid bytes become U+FFFD one byte at a time, and the
// length a port measures text by is the number of characters decoding gives.
#include <gtest/gtest.h>

#include <string>

#include "host/text/Utf8.h"

namespace {

TEST(Utf8Test, LengthCountsWhatDecodingGives) {
  struct Case {
    std::string text;
    std::u32string chars;
  };
  const Case cases[] = {
      {"", U""},
      {"Item 12", U"Item 12"},
      {"gr\xC3\xBC\xC3\x9F" "e", U"gr\u00FC\u00DFe"},
      {"\xE2\x82\xAC \xF0\x9F\x99\x82", U"\u20AC \U0001F642"},
      {"\xC3", U"\uFFFD"},                        // a sequence cut at the end
      {"a\xE2\x82", U"a\uFFFD\uFFFD"},            // each byte of a cut sequence
      {"\xC3(x", U"\uFFFD(x"},                     // a sequence broken by the next byte
      {"\xFF\x80z", U"\uFFFD\uFFFDz"},             // bytes that start nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8::Decode(c.text), c.chars) << c.text;
    EXPECT_EQ(utf8::Length(c.text), c.chars.size()) << c.text;
    if (c.chars.find(U'\uFFFD') == std::u32string::npos) {
      EXPECT_EQ(utf8::Encode(c.chars), c.text);
    }
  }
}

}  // namespace
