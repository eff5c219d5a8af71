// What the bindings of one script engine share: the host session and the
// script's arguments and path.
#pragma once

#include <string>
#include <vector>

#include <duktape.h>

class Session;

class ScriptState {
 public:
  explicit ScriptState(Session& session) : session_(session) {}

  Session& GetSession() { return session_; }
  std::vector<std::string>& Args() { return args_; }
  // The path of the script file being run, as given; empty in the console.
  std::string& ScriptPath() { return scriptPath_; }

  // The state of the engine that runs `ctx`.
  static ScriptState& Of(duk_context* ctx);

 private:
  Session& session_;
  std::vector<std::string> args_;
  std::string scriptPath_;
};
