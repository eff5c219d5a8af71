// The alerts section: answers queued for the host's alerts, and their log.
#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "host/alerts/AlertService.h"
#include "host/session/Session.h"

namespace script {

namespace {

// answer("Yes", {dontShowAgain: true}, "No", ...): each text queues one
// answer; an options object after a text applies to it.
duk_ret_t Answer(duk_context* ctx) {
  struct Queued {
    std::string button;
    bool dontShowAgain;
  };
  // Gathered first and queued only after every argument has passed, so answer("Yes", 5) throws
  // without queuing "Yes".
  std::vector<Queued> answers;
  for (duk_idx_t i = 0, n = duk_get_top(ctx); i < n; ++i) {
    if (duk_is_string(ctx, i)) {
      answers.push_back({ArgString(ctx, i, "a button text"), false});
      continue;
    }
    // Options with no text before them have nothing to apply to and fall through to the error.
    // Arrays count as objects in Duktape, so they are ruled out separately.
    if (!answers.empty() && duk_is_object(ctx, i) && !duk_is_array(ctx, i)) {
      duk_get_prop_string(ctx, i, "dontShowAgain");
      // Converted by JavaScript's rules: a missing property reads as undefined and so gives false.
      answers.back().dontShowAgain = duk_to_boolean(ctx, -1);
      duk_pop(ctx);
      continue;
    }
    throw ScriptError("alerts.answer takes button texts, each optionally followed by {dontShowAgain: true}");
  }
  for (const Queued& answer : answers) Session::Get().Alerts().QueueAnswer(answer.button, answer.dontShowAgain);
  return 0;
}

// Builds a new array on each read, so a script that changes it does not change the host's log.
duk_ret_t Log(duk_context* ctx) {
  duk_push_array(ctx);
  duk_uarridx_t i = 0;
  for (const AlertRecord& record : Session::Get().Alerts().Log()) {
    duk_push_object(ctx);
    PushText(ctx, record.kind);
    duk_put_prop_string(ctx, -2, "kind");
    PushText(ctx, record.text);
    duk_put_prop_string(ctx, -2, "text");
    PushStringArray(ctx, record.buttons);
    duk_put_prop_string(ctx, -2, "buttons");
    PushText(ctx, record.answer);
    duk_put_prop_string(ctx, -2, "answer");
    // Each put pops the value it stores, so by now the record's object is on top with the array
    // just below it, at -2.
    duk_put_prop_index(ctx, -2, i++);
  }
  return 1;
}

duk_ret_t Clear(duk_context*) {
  Session::Get().Alerts().Clear();
  return 0;
}

}  // namespace

void InstallAlertBindings(duk_context* ctx) {
  // DUK_VARARGS keeps the caller's actual argument count, which Answer reads with duk_get_top.
  DefineMethods(ctx, Target::kAlerts, {{"answer", Guarded<Answer>, DUK_VARARGS}, {"clear", Guarded<Clear>, 0}});
  DefineProperties(ctx, Target::kAlerts, {{"log", Guarded<Log>, nullptr}});
}

}  // namespace script
