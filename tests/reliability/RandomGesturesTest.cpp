// Random sequences of user gestures (GestureRun) from seeds on a generated
// document. After every step, and every undo and redo at the end, the linkset
// invariants hold; undoing everything gives back the document as last opened
// exactly and redoing everything the end.
//
// The seeds and the length of a run come from the environment, so that the
// same test runs for seconds in the ordinary suite and for hours in a soak:
//   LINKSETS_GESTURE_FIRST_SEED  first seed (default 1)
//   LINKSETS_GESTURE_SEEDS       number of seeds (default 8)
//   LINKSETS_GESTURE_STEPS       gestures per seed (default 150)
//   LINKSETS_GESTURE_SCRIPTS     folder for the scripts (default
//                                $TMPDIR/linksets-gestures)
// Each seed writes a linksets-host script that repeats its gestures,
// seed-N.js, line by line as it goes; it is removed when the seed passes, so
// a failure or a crash leaves it behind.
#include <cstdlib>
#include <filesystem>
#include <random>

#include "tests/support/GestureRun.h"
#include "tests/ui/PanelFixture.h"

namespace {

uint32 FromEnvironment(const char* name, uint32 fallback) {
  const char* value = std::getenv(name);
  if (!value || !*value) return fallback;
  char* end = nullptr;
  const unsigned long number = std::strtoul(value, &end, 10);
  return *end ? fallback : static_cast<uint32>(number);
}

std::filesystem::path ScriptFolder() {
  const char* folder = std::getenv("LINKSETS_GESTURE_SCRIPTS");
  return folder && *folder ? std::filesystem::path(folder)
                           : std::filesystem::temp_directory_path() / "linksets-gestures";
}

class RandomGesturesTest : public PanelFixture, public ::testing::WithParamInterface<uint32> {};

TEST_P(RandomGesturesTest, InvariantsHoldAndUndoRedoRoundTripsAreExact) {
  const uint32 seed = GetParam();
  const int steps = static_cast<int>(FromEnvironment("LINKSETS_GESTURE_STEPS", 150));
  std::filesystem::create_directories(ScriptFolder());
  const std::string script = (ScriptFolder() / ("seed-" + std::to_string(seed) + ".js")).string();
  std::mt19937 random(seed);
  GestureRun run(
      *session_, [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }, script,
      tempDir_);
  auto failed = [&] { return !run.Problems().empty(); };

  run.Generate(db_);
  // The round trip compares from the last opening on; the generated document
  // is saved and opened first, so its building steps are not part of it.
  if (!failed()) run.SaveAndOpenAgain();
  if (!failed()) run.CheckInvariants("opening the generated document");
  for (int step = 1; step <= steps && !failed(); ++step) {
    run.Step();
    run.CheckInvariants("step " + std::to_string(step) + " (" + run.LastGesture() + ")");
  }
  if (!failed()) run.UndoAndRedoEverything();
  run.EndScript();
  db_ = run.Document();
  RecordProperty("gestures", run.Gestures());

  for (const std::string& problem : run.Problems()) ADD_FAILURE() << problem;
  if (failed())
    ADD_FAILURE() << "seed " << seed << " failed; to repeat: linksets-host run " << script;
  else
    std::filesystem::remove(script);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGesturesTest,
                         ::testing::Range(FromEnvironment("LINKSETS_GESTURE_FIRST_SEED", 1),
                                          FromEnvironment("LINKSETS_GESTURE_FIRST_SEED", 1) +
                                              FromEnvironment("LINKSETS_GESTURE_SEEDS", 8)));

}  // namespace
