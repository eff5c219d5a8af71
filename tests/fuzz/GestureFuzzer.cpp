// libFuzzer target: the input's bytes choose user gestures (GestureRun) on a
// small generated document (GestureInput.h), so that the fuzzer searches the
// space of gesture sequences; the invariants are checked after every gesture,
// and undoing and redoing everything must be exact. A fault aborts, so that
// libFuzzer keeps the input; the run's linksets-host script is left in the
// fuzzer's folder (gestures.js).
#include <cstdio>
#include <cstdlib>

#include "host/session/Session.h"
#include "tests/fuzz/FuzzSession.h"
#include "tests/fuzz/GestureInput.h"

using fuzz_session::gFolder;
using fuzz_session::gSession;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_session::Start("linksets-gesture-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gesture_input::InputRun input(*gSession, data, size, (gFolder / "gestures.js").string(), gFolder.string());
  input.Run();
  const GestureRun& run = input.Gestures();
  for (const std::string& problem : run.Problems()) std::fprintf(stderr, "fault: %s\n", problem.c_str());
  if (!run.Problems().empty()) {
    std::fprintf(stderr, "to repeat: linksets-host run %s\n", (gFolder / "gestures.js").c_str());
    std::abort();
  }
  gesture_input::CloseEveryDocument(*gSession);
  return 0;
}
