/*
 * Runs script files and console input in one Duktape heap that lives as long as the engine, so
 * globals set by one run are there for the next. Both paths compile and then call in protected
 * mode, which leaves one value on the stack, the result or the error; DescribeError reads an error
 * there before it is popped. The bindings reach state_ through the heap's user data.
 */
#include "app/script/ScriptEngine.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/script/Bindings.h"
#include "app/script/ScriptText.h"

namespace {

void Fatal(void*, const char* message) {
  std::fprintf(stderr, "linksets-host: script engine failure: %s\n", message ? message : "unknown");
  std::fflush(stderr);
  // Duktape requires that its fatal handler does not return.
  std::abort();
}

// Duktape's callbacks for the heap; they carry the ScriptState as user data.
void* Alloc(void*, duk_size_t size) { return std::malloc(size); }
void* Realloc(void*, void* ptr, duk_size_t size) { return std::realloc(ptr, size); }
void Free(void*, void* ptr) { std::free(ptr); }

duk_ret_t SafeToString(duk_context* ctx, void*) {
  duk_safe_to_string(ctx, -1);
  return 1;
}

// Converts a copy, because the conversion replaces the value in place and DescribeError still
// needs the error object for its stack.
std::string TopToString(duk_context* ctx) {
  duk_dup_top(ctx);
  duk_safe_call(ctx, SafeToString, nullptr, 1, 1);
  std::string text = duk_get_string(ctx, -1) ? script::Utf8FromScript(duk_get_string(ctx, -1)) : "";
  duk_pop(ctx);
  return text;
}

}  // namespace

ScriptEngine::ScriptEngine(Session& session) : state_(session) {
  ctx_ = duk_create_heap(Alloc, Realloc, Free, &state_, Fatal);
  script::InstallBindings(ctx_);
}

ScriptEngine::~ScriptEngine() {
  // The heap goes first: state_, which it points to, is destroyed only after this body.
  if (ctx_) duk_destroy_heap(ctx_);
}

bool ScriptEngine::CompileAndRun(const std::string& source, const std::string& name) {
  duk_push_lstring(ctx_, source.data(), source.size());
  duk_push_lstring(ctx_, name.data(), name.size());
  // On failure the error takes the place of the source and name, so the caller pops one value
  // either way.
  if (duk_pcompile(ctx_, 0) != DUK_EXEC_SUCCESS) return false;
  return duk_pcall(ctx_, 0) == DUK_EXEC_SUCCESS;
}

std::string ScriptEngine::DescribeError(const std::string& name) {
  std::string message = TopToString(ctx_);
  // The place: the innermost frame of the traceback that lies in the script
  // or in a file it loaded (errors raised by the API's own functions start
  // inside the host program).
  auto inScript = [&](const std::string& file) { return file == name || state_.IsScriptFile(file); };
  std::string file = name, line;
  if (duk_is_error(ctx_, -1)) {
    duk_get_prop_string(ctx_, -1, "stack");
    std::string stack = duk_is_string(ctx_, -1) ? duk_get_string(ctx_, -1) : "";
    duk_pop(ctx_);
    std::regex frame("\\(([^()]*):([0-9]+)\\)");
    for (std::sregex_iterator it(stack.begin(), stack.end(), frame), end; it != end; ++it)
      if (inScript((*it)[1])) {
        file = (*it)[1];
        line = (*it)[2];
        break;
      }
    if (line.empty()) {  // syntax errors carry the line without a traceback frame
      duk_get_prop_string(ctx_, -1, "fileName");
      const std::string fileName = duk_is_string(ctx_, -1) ? duk_get_string(ctx_, -1) : "";
      duk_pop(ctx_);
      duk_get_prop_string(ctx_, -1, "lineNumber");
      if (inScript(fileName) && duk_is_number(ctx_, -1)) {
        file = fileName;
        line = std::to_string(duk_get_int(ctx_, -1));
      }
      duk_pop(ctx_);
    }
  }
  // With a line the text reads "a.js:12: message", without one "a.js: message".
  return file + (line.empty() ? "" : ":" + line) + ": " + message;
}

bool ScriptEngine::RunFile(const std::string& path, const std::vector<std::string>& args, std::string* error) {
  // Any file that can be read will do (a pipe too), but not a folder, which
  // would read as an empty script.
  struct stat status;
  if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    *error = path + ": is a folder, not a script";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream source;
  if (in) source << in.rdbuf();
  // An empty file passes: copying nothing sets the fail bit of source, not of in.
  if (!in || in.bad()) {
    *error = path + ": can't be read";
    return false;
  }
  state_.Args() = args;
  state_.ScriptPath() = path;
  // Copies the arguments and path into the globals, so both must be set before.
  script::InstallArgs(ctx_);
  // While the file counts as running, load() refuses its path.
  state_.BeginFile(path);
  bool ok = CompileAndRun(source.str(), path);
  state_.EndFile();
  if (!ok) *error = DescribeError(path);
  duk_pop(ctx_);
  return ok;
}

ScriptEngine::EvalResult ScriptEngine::Evaluate(const std::string& source, const std::string& name,
                                                std::string* output) {
  duk_push_lstring(ctx_, source.data(), source.size());
  duk_push_lstring(ctx_, name.data(), name.size());
  // Eval mode makes the last statement's value the result; otherwise the call would give
  // undefined.
  if (duk_pcompile(ctx_, DUK_COMPILE_EVAL) != DUK_EXEC_SUCCESS) {
    std::string message = TopToString(ctx_);
    // Input such as "if (x) {" fails to compile at its end; output is then left untouched.
    bool incomplete = message.find("end of input") != std::string::npos;
    if (!incomplete) *output = DescribeError(name);
    duk_pop(ctx_);
    return incomplete ? EvalResult::kIncomplete : EvalResult::kError;
  }
  if (duk_pcall(ctx_, 0) != DUK_EXEC_SUCCESS) {
    *output = DescribeError(name);
    duk_pop(ctx_);
    return EvalResult::kError;
  }
  *output = script::DescribeValue(ctx_, -1);
  duk_pop(ctx_);
  return EvalResult::kValue;
}
