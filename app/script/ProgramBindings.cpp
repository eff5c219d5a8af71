// The program section: print, args, scriptPath, and the global objects app and app.alerts.
#include <cstdio>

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

duk_ret_t JsonEncode(duk_context* ctx, void*) {
  duk_json_encode(ctx, -1);
  return 1;
}

}  // namespace

void InstallProgramBindings(duk_context* ctx) {
  duk_push_c_function(ctx, Print, DUK_VARARGS);
  duk_put_global_string(ctx, "print");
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
