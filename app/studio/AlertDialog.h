// Alerts as message boxes: the alert's text, its buttons in order, the
// default button preset and, where the alert offers it, a "Don't show again"
// box. The user's choice answers the alert.
#pragma once

#include "host/alerts/AlertService.h"

class QWidget;

namespace AlertDialog {
// Shows `request` modally over `parent` and waits for the user. Escape
// answers "Cancel" or "No" when the alert has such a button, else the default.
AlertAnswer Ask(QWidget* parent, const AlertRequest& request);
// Object name of the dialog and of its "Don't show again" box, for tests.
inline constexpr const char* kObjectName = "alertDialog";
inline constexpr const char* kDontShowAgainName = "alertDontShowAgain";
}  // namespace AlertDialog
