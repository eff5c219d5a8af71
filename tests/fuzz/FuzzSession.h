// What both fuzz targets set up once: a session with the built plug-ins
// loaded (a plug-in that can't load ends the run) and a scratch folder of the
// process's own, removed when it exits.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/session/Session.h"

namespace fuzz_session {

inline Session* gSession = nullptr;
inline std::filesystem::path gFolder;

inline void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(gFolder, ignored);
}

// Loads the plug-ins into a new session and makes the folder "NAME-PID" in
// the temporary folder.
inline void Start(const std::string& name) {
  gSession = new Session();
  std::vector<std::string> errors;
  gSession->LoadPlugIns(LINKSETS_PLUGIN_DIR, &errors);
  for (const std::string& error : errors) std::fprintf(stderr, "plug-in: %s\n", error.c_str());
  if (!errors.empty()) std::abort();
  gFolder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(gFolder);
  std::atexit(RemoveFolder);
}

}  // namespace fuzz_session
