// The host's user-interface fonts by font ID (IUIFontSpec), as Qt fonts of
// the application's style: 0 is the default font; 257 is the plain dialog
// font and 258 its highlighted (bold) form; 268 is the bold panel font.
// Unknown IDs get the default font.
#pragma once

#include <QFont>

#include "host/core/HostTypes.h"

namespace HostFonts {
QFont Font(int32 fontID);
}  // namespace HostFonts
