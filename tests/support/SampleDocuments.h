// Named sample documents built by hand: sound ones, and hostile ones whose
// linkset lists pass the file's structural checks but form cycles, repeat
// linksets, name objects of the wrong kind or UIDs that don't exist, or run
// very long or very deep. The tests open and walk each of them; the fuzzer's
// corpus starts from them.
#pragma once

#include <functional>
#include <string>
#include <vector>

class HandMadeDocument;

struct SampleDocument {
  std::string name;  // also the file name of its corpus entry
  bool hostile;
  std::function<void(HandMadeDocument&)> build;
};

const std::vector<SampleDocument>& SampleDocuments();
