// Alerts shown to the user. Messages are string keys, translated when shown.
#pragma once

#include "host/core/HostTypes.h"
#include "host/text/PMString.h"

class CAlert {
 public:
  // A warning with one "OK" button; answers 1.
  static int16 WarningAlert(const PMString& message);
  // A question with up to three buttons (an empty text leaves a button out);
  // answers the 1-based number of the button pressed. `defaultButton` answers
  // when the user just confirms; `cancelButton` when the user dismisses.
  static int16 ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                          const PMString& button3, int16 defaultButton, int16 cancelButton);
  // A warning the user can switch off, remembered per `alertID`. With empty
  // button texts it shows "OK", and "Cancel" too when `cancellable` is 1.
  // Answers 1 for going on and 3 for cancel. `icon` (2: warning) and
  // `offerDontShowAgain` (1: the box is shown) complete the host's form.
  static int16 WarningAlertWithDontShowAgain(int32 alertID, const PMString& message, int16 cancellable, int16 icon,
                                             const PMString& button1, const PMString& button2, const PMString& button3,
                                             int16 offerDontShowAgain);
};
