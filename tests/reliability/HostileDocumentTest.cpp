// Sample documents, sound and hostile, saved through the real file format and
// opened again: every one opens, every walk of the model over it ends, the
// model's changes on it undo and redo exactly, and it saves and reopens with
// the same content.
#include "host/db/DocumentFile.h"
#include "tests/support/DocumentExercise.h"
#include "tests/support/HandMadeDocument.h"
#include "tests/support/HostFixture.h"
#include "tests/support/SampleDocuments.h"

// Test names and failure messages show the sample by its name.
void PrintTo(const SampleDocument& sample, std::ostream* out) { *out << sample.name; }

namespace {

class HostileDocumentTest : public HostFixture, public ::testing::WithParamInterface<SampleDocument> {};

TEST_P(HostileDocumentTest, OpensAndEveryWalkEnds) {
  const SampleDocument& sample = GetParam();
  const std::string path = TempPath(sample.name + ".linksets");
  {
    HandMadeDocument doc(*session_, 2);
    sample.build(doc);
    ASSERT_EQ(doc.Save(path), "");
  }
  ExerciseReport report = ExerciseDocumentFile(*session_, path, TempPath("scratch.linksets"));
  EXPECT_EQ(report.openError, "") << "stale or hostile lists are no reason to refuse a file";
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
  EXPECT_TRUE(session_->Documents().empty());
}

std::string SampleName(const ::testing::TestParamInfo<SampleDocument>& info) {
  std::string name;
  for (char c : info.param.name) name += c == '-' ? '_' : c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Samples, HostileDocumentTest, ::testing::ValuesIn(SampleDocuments()), SampleName);

}  // namespace
