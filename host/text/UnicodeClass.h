// Character classes of Unicode code points, as the host's text engine sees
// them (ICU's general categories and white-space property).
#pragma once

namespace UnicodeClass {
// Letters of any script and case (general category L).
bool IsLetter(char32_t c);
// Decimal digits, letter-like numbers and other numbers (N).
bool IsAnyNumber(char32_t c);
// Punctuation of every kind (P).
bool IsPunctuation(char32_t c);
// White space, breaks and tabs included (the White_Space property).
bool IsWhiteSpace(char32_t c);
}  // namespace UnicodeClass
