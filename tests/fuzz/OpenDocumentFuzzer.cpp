// libFuzzer target: each input is file bytes whose checksum is repaired first,
// so that changes reach the decoding of objects and lists; they are opened
// as a document through the session with the plug-ins loaded, then used the
// way DocumentExercise does. A fault the exercise finds aborts, so that
// libFuzzer keeps the input.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/db/DocumentFile.h"
#include "host/session/Session.h"
#include "tests/fuzz/FuzzSession.h"
#include "tests/support/DocumentExercise.h"

using fuzz_session::gFolder;
using fuzz_session::gSession;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_session::Start("linksets-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uchar> bytes(data, data + size);
  DocumentFile::RepairChecksum(bytes);
  const std::string path = (gFolder / "input.linksets").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ExerciseReport report = ExerciseDocumentFile(*gSession, path, (gFolder / "saved.linksets").string());
  for (const std::string& problem : report.problems) std::fprintf(stderr, "fault: %s\n", problem.c_str());
  if (!report.problems.empty()) std::abort();
  return 0;
}
