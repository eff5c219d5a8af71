// The text a text frame shows, and how: its size, colour and font.
#pragma once

#include <string>

#include "host/core/HostIDs.h"
#include "host/core/HostTypes.h"
#include "host/core/IPMUnknown.h"
#include "host/drawing/FontFace.h"
#include "host/layout/ITextStyle.h"

class TextModel;

class ITextFrame : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITEXTFRAME;
  // nullptr when the frame has no story.
  virtual const TextModel* GetTextModel() const = 0;
  // Index of the first character the frame shows, and how many it shows.
  virtual int32 TextStart() const = 0;
  virtual int32 TextSpan() const = 0;
  virtual void SetText(const std::string& utf8) = 0;
  // The size of the frame's text in points: FrameText::kSize (the drawing's)
  // unless it was given another, from kSmallestTextSize to kLargestTextSize.
  static constexpr PMReal kSmallestTextSize = 4;
  static constexpr PMReal kLargestTextSize = 288;
  virtual PMReal GetTextSize() const = 0;
  virtual void SetTextSize(PMReal size) = 0;
  // The colour of the frame's text: the drawing's dark grey
  // (FrameText::kColour) unless it was given one.
  virtual ITextStyle::Colour GetTextColour() const = 0;
  virtual void SetTextColour(ITextStyle::Colour colour) = 0;
  // The face of the frame's text: sans-serif, regular, upright (FontFace{})
  // unless it was given another.
  virtual FontFace GetFont() const = 0;
  virtual void SetFont(FontFace font) = 0;
};
