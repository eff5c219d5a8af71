/*
 * Finds an engine's state through its heap's user data.
 */
#include "app/script/ScriptState.h"

ScriptState& ScriptState::Of(duk_context* ctx) {
  duk_memory_functions functions;
  duk_get_memory_functions(ctx, &functions);
  return *static_cast<ScriptState*>(functions.udata);
}
