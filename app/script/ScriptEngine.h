// The JavaScript engine of the host program: one Duktape heap with the
// script API installed, running script files and console lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/script/ScriptState.h"

class Session;

class ScriptEngine {
 public:
  explicit ScriptEngine(Session& session);
  ~ScriptEngine();
  ScriptEngine(const ScriptEngine&) = delete;
  ScriptEngine& operator=(const ScriptEngine&) = delete;

  // Runs the script file at `path` with `args` as the global `args`. On a
  // failure (unreadable file, syntax error, uncaught error) answers false with
  // "FILE:LINE: message" in `error` (no line when none is known).
  bool RunFile(const std::string& path, const std::vector<std::string>& args, std::string* error);

  enum class EvalResult { kValue, kIncomplete, kError };
  // Evaluates console input named `name`. kValue: `output` holds the value's
  // text ("" for undefined); kIncomplete: the input ends inside a statement;
  // kError: `output` holds the error as RunFile reports it.
  EvalResult Evaluate(const std::string& source, const std::string& name, std::string* output);

 private:
  // Compiles and runs the source on the stack top; leaves the result or the error.
  bool CompileAndRun(const std::string& source, const std::string& name);
  std::string DescribeError(const std::string& name);

  ScriptState state_;
  duk_context* ctx_ = nullptr;
};
