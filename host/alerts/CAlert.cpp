/*
 * Translates the callers' string keys, packs each form of alert into an AlertRequest and passes it
 * to the session's AlertService. The position that comes back is returned as it is or reduced to
 * going on or cancel.
 */
#include "host/alerts/CAlert.h"

#include "host/alerts/AlertService.h"
#include "host/session/Session.h"

namespace {
std::string Text(const PMString& key) { return key.Translated().GetUTF8(); }
}  // namespace

int16 CAlert::WarningAlert(const PMString& message) {
  return static_cast<int16>(Session::Get().Alerts().Show({"warning", Text(message), {"OK"}, 1, false, 0}));
}

int16 CAlert::ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                         const PMString& button3, int16 defaultButton, int16) {
  AlertRequest request{"modal", Text(message), {}, defaultButton, false, 0};
  // Empty texts are left out of the request, and the position counts only the buttons in it.
  for (const PMString* button : {&button1, &button2, &button3})
    if (!button->IsEmpty()) request.buttons.push_back(Text(*button));
  return static_cast<int16>(Session::Get().Alerts().Show(request));
}

int16 CAlert::WarningAlertWithDontShowAgain(int32 alertID, const PMString& message, int16 cancellable, int16,
                                            const PMString& button1, const PMString& button2, const PMString& button3,
                                            int16 offerDontShowAgain) {
  AlertRequest request{"warningWithDontShowAgain", Text(message), {}, 1, offerDontShowAgain != 0, alertID};
  for (const PMString* button : {&button1, &button2, &button3})
    if (!button->IsEmpty()) request.buttons.push_back(Text(*button));
  bool named = !request.buttons.empty();
  // The stock buttons appear only when all three texts are empty; `cancellable` adds no button to
  // named ones.
  if (!named) {
    request.buttons.push_back("OK");
    if (cancellable) request.buttons.push_back("Cancel");
  }
  int32 position = Session::Get().Alerts().Show(request);
  // Going on is 1; the last button of a cancellable warning cancels (3).
  if (cancellable && position == static_cast<int32>(request.buttons.size()) && position > 1) return 3;
  // With "OK" and "Cancel", position 2 has answered 3 above and position 1 ends here. A lone
  // button goes on even when `cancellable` is set.
  return 1;
}
