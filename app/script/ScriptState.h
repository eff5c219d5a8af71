// What the bindings of one script engine share: the host session and the
// script's arguments.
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

  // The state of the engine that runs `ctx`.
  static ScriptState& Of(duk_context* ctx);

 private:
  Session& session_;
  std::vector<std::string> args_;
};
