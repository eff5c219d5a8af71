/*
 * Classifies code points through ICU, with a range check ahead of each ICU call.
 */
#include "host/text/UnicodeClass.h"

#include <unicode/uchar.h>

namespace {
// Code points outside Unicode belong to no class.
bool InRange(char32_t c) { return c <= 0x10FFFF; }
// UChar32 is signed, so values from 0x80000000 up would turn negative; callers test InRange first.
UChar32 Code(char32_t c) { return static_cast<UChar32>(c); }
}  // namespace

bool UnicodeClass::IsLetter(char32_t c) { return InRange(c) && u_isalpha(Code(c)); }

bool UnicodeClass::IsAnyNumber(char32_t c) {
  if (!InRange(c)) return false;
  const int8_t type = u_charType(Code(c));
  // Covers more than 0 to 9: a Roman numeral character such as U+2167 is a letter number.
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

bool UnicodeClass::IsPunctuation(char32_t c) { return InRange(c) && u_ispunct(Code(c)); }

bool UnicodeClass::IsWhiteSpace(char32_t c) { return InRange(c) && u_isUWhiteSpace(Code(c)); }
