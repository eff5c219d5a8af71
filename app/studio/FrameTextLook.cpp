/*
 * Gathers a text frame's look for the in-place editor, starting from the struct's defaults and
 * replacing only what the frame's text and paint interfaces supply.
 */
#include "app/studio/FrameTextLook.h"

#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IItemPaint.h"
#include "host/layout/ITextFrame.h"

FrameTextLook FrameTextLook::Of(IDataBase* db, UID frame) {
  FrameTextLook look;
  if (InterfacePtr<ITextFrame> text(db, frame, UseDefaultIID()); text) {
    look.size = text->GetTextSize();
    look.font = text->GetFont();
    look.colour = QColourOf(text->GetTextColour());
  }
  // A fill of any other kind than a plain colour leaves the default background.
  if (InterfacePtr<IItemPaint> paint(db, frame, UseDefaultIID());
      paint && paint->GetFill().kind == IItemPaint::Paint::Kind::kColour) {
    const IItemPaint::Paint fill = paint->GetFill();
    look.background = QColor(fill.red, fill.green, fill.blue);
  }
  return look;
}

// An own colour is passed as 0 to 255 components, the shared default as fractions from 0 to 1.
QColor FrameTextLook::QColourOf(ITextStyle::Colour colour) {
  if (colour.own) return QColor(colour.red, colour.green, colour.blue);
  return QColor::fromRgbF(static_cast<float>(FrameText::kColour.red), static_cast<float>(FrameText::kColour.green),
                          static_cast<float>(FrameText::kColour.blue));
}
