// Sample documents, sound and hostile, saved through the real file format and
// opened again: every one opens, every walk over it ends, and it saves and
// reopens with the same content.
#include "host/db/DocumentFile.h"
#include "tests/support/DocumentExercise.h"
#include "tests/support/HandMadeDocument.h"
#include "tests/support/HostFixture.h"
#include "tests/support/SampleDocuments.h"

namespace {

class HostileDocumentTest : public HostFixture {};

TEST_F(HostileDocumentTest, EverySampleOpensAndEveryWalkEnds) {
  for (const SampleDocument& sample : SampleDocuments()) {
    SCOPED_TRACE(sample.name);
    std::string path = TempPath(sample.name + ".lnk");
    {
      HandMadeDocument doc(*session_, 2);
      sample.build(doc);
      ASSERT_EQ(doc.Save(path), "");
    }
    ExerciseReport report = ExerciseDocumentFile(*session_, path, TempPath("scratch.lnk"));
    EXPECT_EQ(report.openError, "") << "stale or hostile lists are no reason to refuse a file";
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
    EXPECT_TRUE(session_->Documents().empty());
  }
}

}  // namespace
