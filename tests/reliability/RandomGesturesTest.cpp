// Random sequences of user gestures (GestureRun) from seeds on a generated
// document. After every step, and every undo and redo at the end, the linkset
// invariants hold; undoing everything gives back the document as last opened
// exactly and redoing everything the end.
//
// The seeds and the length of a run come from the environment, so that the
// same test runs for seconds in the ordinary suite and for hours in a soak:
//   LINKSETS_GESTURE_FIRST_SEED    first seed (default 1)
//   LINKSETS_GESTURE_SEEDS         number of seeds (default 8)
//   LINKSETS_GESTURE_STEPS         gestures per seed (default 150)
//   LINKSETS_GESTURE_SCRIPTS       folder for the scripts (default
//                                  $TMPDIR/linksets-gestures/PID: each test
//                                  process its own, so that test runs at the
//                                  same time keep out of each other's way)
//   LINKSETS_GESTURE_SCRIPT_SEEDS  seeds, from the first, whose scripts are
//                                  run by linksets-host (default 4)
// The seeds that once found a fault run as well, whatever the environment.
// Each seed writes a linksets-host script that repeats its gestures,
// seed-N.js (seed-N-repeat.js for ScriptRepeatsTheRun, which runs the same
// seed at the same time), line by line as it goes; it is removed when the
// seed passes, so a failure or a crash leaves it behind. After each gesture the script
// compares the document and the selections with what the run had there and
// says where it first departs. A script is only worth keeping if it repeats
// the run: ScriptRepeatsTheRun runs the scripts of a few seeds and checks
// that none departs and that each ends with the run's document, byte for byte.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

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
                           : std::filesystem::temp_directory_path() / "linksets-gestures" / std::to_string(getpid());
}

// A passing seed's script goes, and with it the folder when nothing else is
// left there (a process's own folder, unless the environment named one).
void RemoveScript(const std::string& script) {
  std::filesystem::remove(script);
  std::error_code notEmpty;
  std::filesystem::remove(ScriptFolder(), notEmpty);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RandomGesturesTest : public PanelFixture, public ::testing::WithParamInterface<uint32> {
 protected:
  std::string ScriptOf(uint32 seed, const std::string& ending = ".js") const {
    std::filesystem::create_directories(ScriptFolder());
    return (ScriptFolder() / ("seed-" + std::to_string(seed) + ending)).string();
  }

  // The seed's run: the generated document, saved and opened again, the
  // gestures, each checked, then undoing and redoing everything. The run's
  // document becomes the fixture's. False, with the problems reported, when
  // anything broke.
  bool RunSeed(uint32 seed, const std::string& script) {
    const int steps = static_cast<int>(FromEnvironment("LINKSETS_GESTURE_STEPS", 150));
    std::mt19937 random(seed);
    GestureRun run(
        *session_, [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }, script,
        tempDir_);
    auto failed = [&] { return !run.Problems().empty(); };
    run.Generate(db_);
    // The round trip compares from the last opening on; the generated
    // document is saved and opened first, so its building steps are not part
    // of it.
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
    if (failed()) ADD_FAILURE() << "seed " << seed << " failed; to repeat: linksets-host run " << script;
    return !failed();
  }
};

class ReproducingScriptTest : public RandomGesturesTest {};

TEST_P(RandomGesturesTest, InvariantsHoldAndUndoRedoRoundTripsAreExact) {
  const std::string script = ScriptOf(GetParam());
  if (RunSeed(GetParam(), script)) RemoveScript(script);
}

TEST_P(ReproducingScriptTest, ScriptRepeatsTheRun) {
  const std::string script = ScriptOf(GetParam(), "-repeat.js");
  if (!RunSeed(GetParam(), script)) return;
  const std::string expected = TempPath("run-end.linksets");
  std::string error;
  ASSERT_TRUE(session_->SaveDocument(db_, expected, &error)) << error;
  const std::string folder = TempPath("script");
  std::filesystem::create_directories(folder);
  const std::string command = std::string("'") + LINKSETS_HOST_PROGRAM + "' run '" + script + "' '" + folder +
                              "' >'" + folder + "/output.txt' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "linksets-host failed on " << script << ":\n"
                                             << ReadFile(folder + "/output.txt");
  const std::string output = ReadFile(folder + "/output.txt");
  EXPECT_EQ(output.find("the script departs from the run"), std::string::npos) << script << ":\n" << output;
  // The same document, with every UID, list and bound as the run left it.
  if (ReadFile(folder + "/end.linksets") != ReadFile(expected)) {
    const std::string kept = (ScriptFolder() / ("seed-" + std::to_string(GetParam()))).string();
    std::filesystem::copy_file(expected, kept + "-run-end.linksets", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(folder + "/end.linksets", kept + "-script-end.linksets",
                               std::filesystem::copy_options::overwrite_existing);
    FAIL() << "the script " << script << " ends with another document than the run (both kept: " << kept
           << "-run-end.linksets, " << kept << "-script-end.linksets);\nits output:\n" << output;
  }
  RemoveScript(script);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGesturesTest,
                         ::testing::Range(FromEnvironment("LINKSETS_GESTURE_FIRST_SEED", 1),
                                          FromEnvironment("LINKSETS_GESTURE_FIRST_SEED", 1) +
                                              FromEnvironment("LINKSETS_GESTURE_SEEDS", 8)));

// The seeds that once found a fault (tests/regression/gesture-seeds.txt: a
// seed, then what it found), run by the ordinary suite too.
std::vector<uint32> KeptSeeds() {
  std::vector<uint32> seeds;
  std::ifstream in(std::string(LINKSETS_REGRESSION_DIR) + "/gesture-seeds.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') seeds.push_back(static_cast<uint32>(std::strtoul(line.c_str(), nullptr, 10)));
  return seeds;
}

INSTANTIATE_TEST_SUITE_P(KeptSeeds, RandomGesturesTest, ::testing::ValuesIn(KeptSeeds()));

INSTANTIATE_TEST_SUITE_P(Seeds, ReproducingScriptTest,
                         ::testing::Range(FromEnvironment("LINKSETS_GESTURE_FIRST_SEED", 1),
                                          FromEnvironment("LINKSETS_GESTURE_FIRST_SEED", 1) +
                                              FromEnvironment("LINKSETS_GESTURE_SCRIPT_SEEDS", 4)));

}  // namespace
