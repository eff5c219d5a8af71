// In Debug and sanitizer builds (LINKSETS_SHADOW_CHECKS) every answer the
// manager gives from a derived index is compared with the plain search of the
// lists. A difference is a fault of the index: it is reported and the program
// ends at once, so that no test or fuzzer run passes over it.
#pragma once

#include <string>

#ifndef LINKSETS_SHADOW_CHECKS
#define LINKSETS_SHADOW_CHECKS 0
#endif

namespace LinksetsShadowCheck {

inline constexpr bool kEnabled = LINKSETS_SHADOW_CHECKS != 0;

// Ends the program unless the two answers to `question` are the same.
void ExpectSame(const char* question, const std::string& about, const std::string& indexed, const std::string& plain);

}  // namespace LinksetsShadowCheck
