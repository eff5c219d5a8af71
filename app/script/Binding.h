// The frame every script binding is written in. A binding is a plain
// `duk_ret_t F(duk_context*)` registered as `Guarded<F>`: it reports failure
// by throwing ScriptError, reads its arguments with the Arg* helpers (never
// with duk_require_*, whose errors would jump over C++ destructors), and
// pushes its result. Guarded turns a ScriptError into a JavaScript Error after
// the binding's frames are gone.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <duktape.h>

#include "app/script/ScriptError.h"
#include "app/script/ScriptText.h"

namespace script {

template <duk_ret_t (*F)(duk_context*)>
duk_ret_t Guarded(duk_context* ctx) {
  {
    std::string message;
    try {
      return F(ctx);
    } catch (const std::exception& e) {
      message = e.what();
    }
    duk_push_error_object(ctx, DUK_ERR_ERROR, "%s", ScriptFromUtf8(message).c_str());
  }
  return duk_throw(ctx);
}

// The objects that bindings attach to: the global `app`, `app.alerts`,
// `app.panel`, and the
// prototypes of the live views.
enum class Target { kApp, kAlerts, kDocument, kSpread, kPageItem, kLinkset, kPanel };

struct Method {
  const char* name;
  duk_c_function function;
  duk_idx_t argCount;  // DUK_VARARGS for any number
};

struct Property {
  const char* name;
  duk_c_function getter;
  duk_c_function setter;  // nullptr: read only
};

void DefineMethods(duk_context* ctx, Target target, std::initializer_list<Method> methods);
void DefineProperties(duk_context* ctx, Target target, std::initializer_list<Property> properties);
// Pushes the object of `target`.
void PushTarget(duk_context* ctx, Target target);

// Argument readers: `what` names the argument in the error ("path must be a string").
// ArgString refuses a string with a NUL character in it.
bool IsMissing(duk_context* ctx, duk_idx_t index);
std::string ArgString(duk_context* ctx, duk_idx_t index, const char* what);
// The string at `index` (which must be one) in UTF-8.
std::string StringAt(duk_context* ctx, duk_idx_t index);
// Pushes UTF-8 text as a script string.
void PushText(duk_context* ctx, const std::string& utf8);
double ArgNumber(duk_context* ctx, duk_idx_t index, const char* what);
bool ArgBool(duk_context* ctx, duk_idx_t index, const char* what);
// An integer, refused when it has a fraction or lies outside [low, high].
int ArgInt(duk_context* ctx, duk_idx_t index, const char* what, int low, int high);
// An array's elements at `index`: calls `each(i)` with element i on the stack top.
template <class Each>
void ForEachElement(duk_context* ctx, duk_idx_t index, const char* what, Each each);
// Options object at `index`: missing or undefined is an empty object.
bool HasOption(duk_context* ctx, duk_idx_t index, const char* name);
void RequireObjectOrMissing(duk_context* ctx, duk_idx_t index, const char* what);

void PushStringArray(duk_context* ctx, const std::vector<std::string>& values);
void PushNumberArray(duk_context* ctx, std::initializer_list<double> values);
void PushRect(duk_context* ctx, double left, double top, double right, double bottom);

template <class Each>
void ForEachElement(duk_context* ctx, duk_idx_t index, const char* what, Each each) {
  if (!duk_is_array(ctx, index)) throw ScriptError(std::string(what) + " must be an array");
  index = duk_normalize_index(ctx, index);
  auto length = static_cast<duk_uarridx_t>(duk_get_length(ctx, index));
  for (duk_uarridx_t i = 0; i < length; ++i) {
    duk_get_prop_index(ctx, index, i);
    each(static_cast<int>(i));
    duk_pop(ctx);
  }
}

}  // namespace script
