// The program section: print, load, args, scriptPath, and the global objects app and app.alerts.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/ScriptState.h"
#include "app/script/Views.h"

namespace script {

namespace {

duk_ret_t SafeToString(duk_context* ctx, void*) {
  duk_safe_to_string(ctx, -1);
  return 1;
}

// Converting a value can run script code (toString); that runs protected.
std::string ValueText(duk_context* ctx, duk_idx_t index) {
  duk_dup(ctx, index);
  duk_safe_call(ctx, SafeToString, nullptr, 1, 1);
  std::string result = duk_is_string(ctx, -1) ? StringAt(ctx, -1) : std::string();
  duk_pop(ctx);
  return result;
}

duk_ret_t Print(duk_context* ctx) {
  std::string line;
  for (duk_idx_t i = 0, n = duk_get_top(ctx); i < n; ++i) {
    if (i) line += ' ';
    line += ValueText(ctx, i);
  }
  line += '\n';
  // Flushed at once, so that what was printed is not lost if the program dies.
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
  return 0;
}

// The name of the file whose code called the running C function ("" when
// it is not code of a file: the console's).
std::string CallerFile(duk_context* ctx) {
  std::string file;
  duk_inspect_callstack_entry(ctx, -2);
  if (duk_is_object(ctx, -1)) {
    duk_get_prop_string(ctx, -1, "function");
    duk_get_prop_string(ctx, -1, "fileName");
    duk_size_t length = 0;
    if (const char* name = duk_get_lstring(ctx, -1, &length)) file.assign(name, length);
    duk_pop_2(ctx);
  }
  duk_pop(ctx);
  return ScriptState::Of(ctx).IsScriptFile(file) ? file : std::string();
}

// The source of the script file at `path`: a regular file only (a FIFO or a
// device could keep the script waiting, a folder reads as nothing).
std::string ReadScriptFile(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0)
    throw ScriptError("load: " + path + ": can't be read: " + std::strerror(errno));
  if (!S_ISREG(status.st_mode)) {
    const char* kind = S_ISDIR(status.st_mode)    ? "a folder"
                       : S_ISFIFO(status.st_mode) ? "a FIFO"
                       : S_ISCHR(status.st_mode)  ? "a character device"
                       : S_ISBLK(status.st_mode)  ? "a block device"
                       : S_ISSOCK(status.st_mode) ? "a socket"
                                                  : "a special file";
    throw ScriptError("load: " + path + ": is " + kind + ", not a script");
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream source;
  if (in) source << in.rdbuf();
  if (!in || in.bad()) throw ScriptError("load: " + path + ": can't be read");
  return source.str();
}

// Reads and compiles the file load() is given; leaves the compiled program
// and answers true, or leaves an error and answers false. A relative path
// is taken from the folder of the file that calls load(), in the console
// from the current folder.
bool CompileLoaded(duk_context* ctx) {
  {
    std::string message;
    try {
      ScriptState& state = ScriptState::Of(ctx);
      std::string path = ArgString(ctx, 0, "the path");
      if (path.empty()) throw ScriptError("load: the path must not be empty");
      const std::string caller = CallerFile(ctx);
      if (path[0] != '/' && caller.find('/') != std::string::npos)
        path = caller.substr(0, caller.rfind('/') + 1) + path;
      const std::string source = ReadScriptFile(path);
      if (state.IsRunning(path))
        throw ScriptError("load: " + path + ": is running already (loading it again would never end)");
      duk_push_lstring(ctx, source.data(), source.size());
      duk_push_lstring(ctx, path.data(), path.size());
      if (duk_pcompile(ctx, 0) != DUK_EXEC_SUCCESS) {
        const std::string error = ValueText(ctx, -1);
        duk_pop(ctx);
        throw ScriptError("load: " + path + ": " + error);
      }
      state.BeginFile(path);
      return true;
    } catch (const std::exception& e) {
      message = e.what();
    }
    duk_push_error_object(ctx, DUK_ERR_ERROR, "%s", ScriptFromUtf8(message).c_str());
  }
  return false;
}

// load(path): runs the script file at `path` in the global scope (its
// functions and variables become globals) and answers undefined. An error
// the file throws goes on to the caller as it was thrown.
duk_ret_t Load(duk_context* ctx) {
  if (!CompileLoaded(ctx)) return duk_throw(ctx);
  const duk_int_t status = duk_pcall(ctx, 0);
  ScriptState::Of(ctx).EndFile();
  if (status != DUK_EXEC_SUCCESS) return duk_throw(ctx);
  return 0;
}

duk_ret_t JsonEncode(duk_context* ctx, void*) {
  duk_json_encode(ctx, -1);
  return 1;
}

}  // namespace

void InstallProgramBindings(duk_context* ctx) {
  duk_push_c_function(ctx, Print, DUK_VARARGS);
  duk_put_global_string(ctx, "print");
  duk_push_c_function(ctx, Load, 1);
  duk_put_global_string(ctx, "load");
  PushTarget(ctx, Target::kApp);
  PushTarget(ctx, Target::kAlerts);
  duk_put_prop_string(ctx, -2, "alerts");
  duk_put_global_string(ctx, "app");
  InstallArgs(ctx);
}

void InstallArgs(duk_context* ctx) {
  ScriptState& state = ScriptState::Of(ctx);
  PushStringArray(ctx, state.Args());
  duk_put_global_string(ctx, "args");
  const std::string& path = state.ScriptPath();
  PushText(ctx, path);
  duk_put_global_string(ctx, "scriptPath");
}

std::string DescribeValue(duk_context* ctx, duk_idx_t index) {
  index = duk_normalize_index(ctx, index);
  if (duk_is_undefined(ctx, index)) return "";
  ViewKind kind;
  if (duk_is_function(ctx, index) || ViewKindAt(ctx, index, &kind) || !duk_is_object(ctx, index))
    return ValueText(ctx, index);
  duk_dup(ctx, index);
  bool encoded = duk_safe_call(ctx, JsonEncode, nullptr, 1, 1) == DUK_EXEC_SUCCESS && duk_is_string(ctx, -1);
  std::string text = encoded ? StringAt(ctx, -1) : "";
  duk_pop(ctx);
  return encoded ? text : ValueText(ctx, index);
}

}  // namespace script
