#include "app/script/ScriptState.h"

#include <climits>
#include <cstdlib>

namespace {

// The path with links and "." and ".." resolved, so that two names of one
// file compare equal; the path itself when it can't be resolved.
std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace

ScriptState& ScriptState::Of(duk_context* ctx) {
  duk_memory_functions functions;
  duk_get_memory_functions(ctx, &functions);
  return *static_cast<ScriptState*>(functions.udata);
}

void ScriptState::BeginFile(const std::string& name) {
  scriptFiles_.insert(name);
  running_.push_back(RealPath(name));
}

void ScriptState::EndFile() { running_.pop_back(); }

bool ScriptState::IsRunning(const std::string& path) const {
  const std::string real = RealPath(path);
  for (const std::string& running : running_)
    if (running == real) return true;
  return false;
}
