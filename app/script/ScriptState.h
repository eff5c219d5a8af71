// What the bindings of one script engine share: the host session, the
// script's arguments and path, and the script files run.
#pragma once

#include <set>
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
  // A script file starts running under `name`, the path it was compiled
  // under (as given on the command line, or to load()), or ends.
  void BeginFile(const std::string& name);
  void EndFile();
  // Whether the file at `path` is running now, at any depth.
  bool IsRunning(const std::string& path) const;
  // Whether code compiled under `name` is code of a script file (not the
  // console's): an error names the innermost such file of its traceback, and
  // load() takes a relative path from that file's folder.
  bool IsScriptFile(const std::string& name) const { return scriptFiles_.count(name) != 0; }

  // The state of the engine that runs `ctx`.
  static ScriptState& Of(duk_context* ctx);

 private:
  Session& session_;
  std::vector<std::string> args_;
  std::string scriptPath_;
  std::set<std::string> scriptFiles_;  // every name a file was compiled under
  std::vector<std::string> running_;   // the real paths of the files running, outermost first
};
