// The Qt font of a host font face (FontFace), at Qt's default size: the
// same DejaVu family the host's pictures draw, bold and italic as asked.
#pragma once

#include <QFont>

#include "host/drawing/FontFace.h"

namespace QtFontFace {
QFont Of(const FontFace& face);
}  // namespace QtFontFace
