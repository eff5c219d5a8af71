// How the in-place editor shows a text frame's text as the layout draws it:
// in the frame's text size, font and text colour, over the frame's own fill
// (white where it has none: the layer's look of a text frame, or none).
#pragma once

#include <QColor>

#include "host/db/UID.h"
#include "host/drawing/FrameText.h"
#include "host/layout/ITextStyle.h"

class IDataBase;

struct FrameTextLook {
  double size = FrameText::kSize;
  FontFace font;
  QColor colour = QColourOf(ITextStyle::Colour{});
  QColor background = Qt::white;

  // The look of `frame` (a text frame of `db`).
  static FrameTextLook Of(IDataBase* db, UID frame);
  // The colour a text colour draws (the default's dark grey too).
  static QColor QColourOf(ITextStyle::Colour colour);
};
