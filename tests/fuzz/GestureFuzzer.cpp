// libFuzzer target: the input's bytes choose user gestures (GestureRun) on a
// small generated document, so that the fuzzer searches the space of gesture
// sequences: every choice of the run (the document's items and linksets, each
// gesture and its objects) takes the next bytes, and the run ends when they
// run out. After every gesture the linkset invariants must hold; at the end
// undoing everything must give back the opened document and redoing
// everything the end. A fault aborts, so that libFuzzer keeps the input; the
// run's linksets-host script is left in the fuzzer's folder (gestures.js).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/session/Session.h"
#include "tests/fuzz/FuzzSession.h"
#include "tests/support/GestureRun.h"

namespace {

// Enough for long sequences; beyond this the bytes left are not read.
constexpr int kMostSteps = 200;

using fuzz_session::gFolder;
using fuzz_session::gSession;

// The input as a source of choices: one byte for a choice of up to 256, two
// for larger ones; zero once the bytes have run out.
class Choices {
 public:
  Choices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  int Pick(int count) {
    uint32 value = Next();
    if (count > 256) value = (value << 8) | Next();
    return static_cast<int>(value % static_cast<uint32>(count));
  }
  bool Exhausted() const { return at_ >= size_; }

 private:
  uint32 Next() { return at_ < size_ ? data_[at_++] : 0; }
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_session::Start("linksets-gesture-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Choices choices(data, size);
  GestureRun run(
      *gSession, [&](int count) { return choices.Pick(count); }, (gFolder / "gestures.js").string(),
      gFolder.string());
  auto failed = [&] { return !run.Problems().empty(); };
  run.Generate(nullptr);
  if (!failed()) run.SaveAndOpenAgain();
  if (!failed()) run.CheckInvariants("opening the generated document");
  for (int step = 1; step <= kMostSteps && !choices.Exhausted() && !failed(); ++step) {
    run.Step();
    run.CheckInvariants("step " + std::to_string(step) + " (" + run.LastGesture() + ")");
  }
  if (!failed()) run.UndoAndRedoEverything();
  run.EndScript();
  for (const std::string& problem : run.Problems()) std::fprintf(stderr, "fault: %s\n", problem.c_str());
  if (failed()) {
    std::fprintf(stderr, "to repeat: linksets-host run %s\n", (gFolder / "gestures.js").c_str());
    std::abort();
  }
  if (run.Document()) gSession->CloseDocument(run.Document());
  gSession->Alerts().Clear();
  return 0;
}
