// The question asked before deleting something that page items lie on (a
// layer, a spread): "Delete X and the 3 page items on it?", with what follows
// below, Delete and Cancel (Cancel the default, and Escape's).
#pragma once

#include <QString>

class QWidget;

namespace DeleteQuestion {
// True for Delete. `what` names the thing ("Spread 2", "“Layer 2”"),
// `items` is how many page items lie on it (at least one), `objectName`
// names the box for tests.
bool Ask(QWidget* parent, const QString& title, const QString& what, int items, const QString& followingText,
         const char* objectName);
}  // namespace DeleteQuestion
