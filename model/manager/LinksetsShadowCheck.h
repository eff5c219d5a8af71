// In Debug and sanitizer builds (LINKSETS_SHADOW_CHECKS) every answer the
// manager gives from a derived index is compared with the plain search of the
// lists (parents in documents of up to kMostCheckedLinksets linksets). A difference is a fault of the index: it is reported and the program
// ends at once, so that no test or fuzzer run passes over it.
#pragma once

#include <string>

#include "host/core/IPMUnknown.h"

#ifndef LINKSETS_SHADOW_CHECKS
#define LINKSETS_SHADOW_CHECKS 0
#endif

namespace LinksetsShadowCheck {

inline constexpr bool kEnabled = LINKSETS_SHADOW_CHECKS != 0;

// Whether the parent answers in `document` are compared: up to this many
// linksets. A climb through a tree of parents in an unoptimised build,
// searching every list at every step, makes the large documents of the Debug
// suite (hundreds of linksets nested in one another) run for hours; those are
// compared by the tests' own search (tests/support/IndexedAnswers) instead.
inline constexpr int kMostCheckedLinksets = 64;
bool Affordable(const IPMUnknown* document);

// Ends the program unless the two answers to `question` are the same.
void ExpectSame(const char* question, const std::string& about, const std::string& indexed, const std::string& plain);

}  // namespace LinksetsShadowCheck
