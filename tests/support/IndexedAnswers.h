// The model manager's answers compared with a plain search of the document's
// lists done here, apart from the model: the parent, root and ancestry of
// objects and members, the default name and every copy name. The manager
// answers from derived indexes; any difference is a fault of those indexes
// (stale, or wrong on lists a damaged file holds). Shared by the tests, the
// document exercise and the fuzzer, so free of GoogleTest.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

class IDataBase;

// Every difference found, as a sentence; empty when all answers agree. Asks
// about at most `mostAsked` objects (the plain search costs a walk of every
// list per question).
std::vector<std::string> IndexedAnswerFaults(IDataBase* db,
                                             std::size_t mostAsked = std::numeric_limits<std::size_t>::max());
