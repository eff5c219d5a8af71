/*
 * Keeps one script object per Target in Duktape's global stash, made on first request, and hangs
 * native functions and accessors on it. The rest carries values between the value stack and C++:
 * readers check an argument's type without coercing it and throw ScriptError, so they belong
 * inside a Guarded binding, while each pusher leaves one new value on top. The definers leave the
 * stack as high as they found it. Text passes through the script/UTF-8 conversion in both
 * directions.
 */
#include "app/script/Binding.h"

#include <cmath>

#include "host/text/StringUtils.h"

namespace script {

namespace {
const char* StashKey(Target target) {
  switch (target) {
    case Target::kApp:
      return "app";
    case Target::kAlerts:
      return "alerts";
    case Target::kDocument:
      return "Document";
    case Target::kSpread:
      return "Spread";
    case Target::kPageItem:
      return "PageItem";
    case Target::kLinkset:
      return "Linkset";
    case Target::kPanel:
      return "panel";
  }
  return "";
}
}  // namespace

// Both paths end with the stash below the object, so the final remove leaves just the object. On a
// miss, the undefined that the lookup pushed is popped first, and a duplicate of the new object is
// stored because storing consumes the top value. Later calls then get the same object.
void PushTarget(duk_context* ctx, Target target) {
  duk_push_global_stash(ctx);
  if (!duk_get_prop_string(ctx, -1, StashKey(target))) {
    duk_pop(ctx);
    duk_push_object(ctx);
    duk_dup_top(ctx);
    duk_put_prop_string(ctx, -3, StashKey(target));
  }
  duk_remove(ctx, -2);
}

void DefineMethods(duk_context* ctx, Target target, std::initializer_list<Method> methods) {
  PushTarget(ctx, target);
  for (const Method& method : methods) {
    duk_push_c_function(ctx, method.function, method.argCount);
    duk_put_prop_string(ctx, -2, method.name);
  }
  duk_pop(ctx);
}

void DefineProperties(duk_context* ctx, Target target, std::initializer_list<Property> properties) {
  PushTarget(ctx, target);
  for (const Property& property : properties) {
    duk_push_string(ctx, property.name);
    // Not configurable, so a script can neither delete the property nor redefine its accessors.
    duk_uint_t flags = DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_SET_ENUMERABLE | DUK_DEFPROP_CLEAR_CONFIGURABLE;
    duk_push_c_function(ctx, property.getter, 0);
    if (property.setter) {
      duk_push_c_function(ctx, property.setter, 1);
      flags |= DUK_DEFPROP_HAVE_SETTER;
    }
    // The target lies under the key and the functions: at -3 with a getter alone, at -4 when a
    // setter was pushed too. The call consumes all of them except the target.
    duk_def_prop(ctx, property.setter ? -4 : -3, flags);
  }
  duk_pop(ctx);
}

// Only undefined or an absent argument counts; null is a given value. A negative index is never at
// or above the top, so it goes straight to the undefined test.
bool IsMissing(duk_context* ctx, duk_idx_t index) { return index >= duk_get_top(ctx) || duk_is_undefined(ctx, index); }

std::string ArgString(duk_context* ctx, duk_idx_t index, const char* what) {
  if (index >= duk_get_top(ctx) || !duk_is_string(ctx, index))
    throw ScriptError(std::string(what) + " must be a string");
  std::string value = StringAt(ctx, index);
  // The host's paths and names end at a NUL: one inside would cut them short.
  if (value.find('\0') != std::string::npos)
    throw ScriptError(std::string(what) + " must not contain a NUL character: \"" + StringUtils::ShownPath(value) +
                      "\"");
  return value;
}

// The explicit length keeps text after an inner NUL, which ArgString needs in order to find and
// refuse it.
std::string StringAt(duk_context* ctx, duk_idx_t index) {
  duk_size_t length = 0;
  const char* text = duk_get_lstring(ctx, index, &length);
  return text ? Utf8FromScript(std::string_view(text, length)) : std::string();
}

void PushText(duk_context* ctx, const std::string& utf8) {
  const std::string text = ScriptFromUtf8(utf8);
  duk_push_lstring(ctx, text.data(), text.size());
}

double ArgNumber(duk_context* ctx, duk_idx_t index, const char* what) {
  if (index >= duk_get_top(ctx) || !duk_is_number(ctx, index))
    throw ScriptError(std::string(what) + " must be a number");
  double value = duk_get_number(ctx, index);
  // NaN and the infinities are numbers to Duktape and pass the type test, so they are refused
  // here.
  if (!std::isfinite(value)) throw ScriptError(std::string(what) + " must be a finite number");
  return value;
}

bool ArgBool(duk_context* ctx, duk_idx_t index, const char* what) {
  if (index >= duk_get_top(ctx) || !duk_is_boolean(ctx, index))
    throw ScriptError(std::string(what) + " must be true or false");
  return duk_get_boolean(ctx, index) != 0;
}

int ArgInt(duk_context* ctx, duk_idx_t index, const char* what, int low, int high) {
  double value = ArgNumber(ctx, index, what);
  // The range is tested on the double, before the cast, so the cast cannot overflow. With 0 to 26,
  // 26 passes while 2.5 and 27 are refused.
  if (value != std::floor(value) || value < low || value > high)
    throw ScriptError(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                      std::to_string(high));
  return static_cast<int>(value);
}

// A property set to undefined counts as absent, one set to null as present. Reading a property of
// null would raise a Duktape error, so call RequireObjectOrMissing first.
bool HasOption(duk_context* ctx, duk_idx_t index, const char* name) {
  if (IsMissing(ctx, index)) return false;
  duk_get_prop_string(ctx, index, name);
  bool present = !duk_is_undefined(ctx, -1);
  duk_pop(ctx);
  return present;
}

void RequireObjectOrMissing(duk_context* ctx, duk_idx_t index, const char* what) {
  if (IsMissing(ctx, index)) return;
  // Arrays and functions are objects to Duktape too and must be excluded by name; null is not an
  // object and is refused.
  if (!duk_is_object(ctx, index) || duk_is_array(ctx, index) || duk_is_function(ctx, index))
    throw ScriptError(std::string(what) + " must be an object");
}

void PushStringArray(duk_context* ctx, const std::vector<std::string>& values) {
  duk_push_array(ctx);
  for (std::size_t i = 0; i < values.size(); ++i) {
    PushText(ctx, values[i]);
    duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
  }
}

void PushNumberArray(duk_context* ctx, std::initializer_list<double> values) {
  duk_push_array(ctx);
  duk_uarridx_t i = 0;
  for (double value : values) {
    duk_push_number(ctx, value);
    duk_put_prop_index(ctx, -2, i++);
  }
}

void PushRect(duk_context* ctx, double left, double top, double right, double bottom) {
  PushNumberArray(ctx, {left, top, right, bottom});
}

}  // namespace script
