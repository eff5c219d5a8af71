// Replays the inputs kept in tests/regression/ (each once made something go
// wrong) exactly as the fuzzer reads them: checksum repaired, opened, used.
#include <filesystem>
#include <fstream>

#include "host/db/DocumentFile.h"
#include "tests/support/DocumentExercise.h"
#include "tests/support/HostFixture.h"

namespace {

class RegressionReplayTest : public HostFixture {};

TEST_F(RegressionReplayTest, KeptInputsOpenOrAreRefusedWithoutFaults) {
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(LINKSETS_REGRESSION_DIR)) {
    // Inputs kept before documents took their own extension end in ".lnk".
    if (entry.path().extension() != ".linksets" && entry.path().extension() != ".lnk") continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<uchar> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DocumentFile::RepairChecksum(bytes);
    const std::string path = TempPath("input.linksets");
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ExerciseReport report = ExerciseDocumentFile(*session_, path, TempPath("saved.linksets"));
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
    ++replayed;
  }
  EXPECT_GT(replayed, 0) << "no inputs found in " << LINKSETS_REGRESSION_DIR;
}

}  // namespace
