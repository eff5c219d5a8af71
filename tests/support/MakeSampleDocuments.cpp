// make_sample_documents FOLDER: writes every sample document into FOLDER as
// NAME.linksets (the fuzzer's first corpus). Fails when a sample can't be saved.
#include <filesystem>
#include <iostream>

#include "host/session/Session.h"
#include "tests/support/HandMadeDocument.h"
#include "tests/support/SampleDocuments.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sample_documents FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  Session session;
  std::vector<std::string> errors;
  session.LoadPlugIns(LINKSETS_PLUGIN_DIR, &errors);
  for (const std::string& error : errors) std::cerr << error << "\n";
  if (!errors.empty()) return 1;
  for (const SampleDocument& sample : SampleDocuments()) {
    HandMadeDocument doc(session, 2);
    sample.build(doc);
    if (std::string error = doc.Save((folder / (sample.name + ".linksets")).string()); !error.empty()) {
      std::cerr << sample.name << ": " << error << "\n";
      return 1;
    }
  }
  return 0;
}
