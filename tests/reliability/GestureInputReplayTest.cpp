// Replays the gesture inputs kept in tests/regression/gestures/ (each once
// made the gesture fuzzer find a fault) as the fuzzer runs them
// (tests/fuzz/GestureInput.h): the linkset invariants and the indexed answers
// after every gesture, undoing and redoing everything exact. A failing input
// leaves its linksets-host script in $TMPDIR/linksets-gesture-inputs/.
// (Each run writes its scripts in its own temporary folder first: runs of
// the tests side by side on one machine must not read each other's.)
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/fuzz/GestureInput.h"
#include "tests/support/HostFixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Replay {
  std::string name;
  int gestures = 0;
  std::vector<std::string> problems;
  std::string script;
};

// Where a failing input's script is left for a person to repeat it.
fs::path FailedScriptsFolder() { return fs::temp_directory_path() / "linksets-gesture-inputs"; }

void KeepFailedScript(const fs::path& script) {
  fs::create_directories(FailedScriptsFolder());
  fs::copy_file(script, FailedScriptsFolder() / script.filename(), fs::copy_options::overwrite_existing);
}

class GestureInputReplayTest : public HostFixture {
 protected:
  // Runs every file of `folder` but its README, in name order, each in a
  // session whose documents the one before closed, as the fuzzer does.
  std::vector<Replay> ReplayFolder(const fs::path& folder) {
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().filename() != "README.md") inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    const fs::path scripts = TempPath("gesture-scripts");
    fs::create_directories(scripts);
    std::vector<Replay> replays;
    for (const fs::path& input : inputs) {
      const std::vector<uint8_t> bytes = ReadBytes(input);
      const fs::path script = scripts / (input.filename().string() + ".js");
      Replay replay;
      replay.name = input.filename().string();
      {
        gesture_input::InputRun run(*session_, bytes.data(), bytes.size(), script.string(), tempDir_);
        run.Run();
        replay.gestures = run.Gestures().Gestures();
        replay.problems = run.Gestures().Problems();
      }
      gesture_input::CloseEveryDocument(*session_);
      replay.script = ReadText(script);
      if (!replay.problems.empty()) KeepFailedScript(script);
      replays.push_back(std::move(replay));
    }
    return replays;
  }
};

TEST_F(GestureInputReplayTest, KeptInputsRunWithoutFaults) {
  const fs::path folder = fs::path(LINKSETS_REGRESSION_DIR) / "gestures";
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  for (const Replay& replay : ReplayFolder(folder)) {
    for (const std::string& problem : replay.problems) ADD_FAILURE() << replay.name << ": " << problem;
    if (!replay.problems.empty())
      ADD_FAILURE() << replay.name << " failed; to repeat: linksets-host run "
                    << (FailedScriptsFolder() / (replay.name + ".js")).string();
  }
}

// A folder made here: an empty input (the generated document alone), a short
// and a long one, and a README that is not an input. Each runs without fault,
// the longer ones make gestures, and a second replay repeats every run.
TEST_F(GestureInputReplayTest, ReplaysEveryInputOfAFolderAsTheFuzzerDoes) {
  const fs::path folder = TempPath("gestures");
  fs::create_directories(folder);
  std::ofstream(folder / "README.md") << "not an input\n";
  std::ofstream(folder / "a-empty", std::ios::binary);
  std::mt19937 random(20270103);
  for (const auto& [name, size] : {std::pair{"b-short", 160}, std::pair{"c-long", 4000}}) {
    std::ofstream out(folder / name, std::ios::binary);
    for (int i = 0; i < size; ++i) out.put(static_cast<char>(random() & 0xFF));
  }

  const std::vector<Replay> first = ReplayFolder(folder);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].name, "a-empty");
  EXPECT_EQ(first[0].gestures, 0);
  EXPECT_EQ(first[1].name, "b-short");
  EXPECT_GT(first[1].gestures, 0);
  EXPECT_EQ(first[2].name, "c-long");
  EXPECT_EQ(first[2].gestures, gesture_input::kMostSteps);
  for (const Replay& replay : first)
    for (const std::string& problem : replay.problems) ADD_FAILURE() << replay.name << ": " << problem;

  const std::vector<Replay> second = ReplayFolder(folder);
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(second[i].gestures, first[i].gestures) << first[i].name;
    EXPECT_EQ(second[i].script, first[i].script) << first[i].name;
  }
}

}  // namespace
