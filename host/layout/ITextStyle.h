// A text style: a text colour, the drawing's dark grey (what every text
// frame starts with) or a colour of its own, and a font face (FontFace:
// sans-serif, regular, upright unless given another). A text frame has its
// own (ITextFrame); the set-text-style command carries the one it gives,
// and which parts of it.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/HostTypes.h"
#include "host/core/IPMUnknown.h"
#include "host/drawing/FontFace.h"

class ITextStyle : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITEXTSTYLE;

  struct Colour {
    bool own = false;  // false: the drawing's dark grey
    uchar red = 0, green = 0, blue = 0;  // of a colour of its own

    static Colour Of(uchar red, uchar green, uchar blue) { return {true, red, green, blue}; }
    friend bool operator==(const Colour&, const Colour&) = default;
  };

  // Which of it the set-text-style command gives (IID_IINTDATA, any of them).
  static constexpr int32 kColourPart = 1;
  static constexpr int32 kFamilyPart = 2;
  static constexpr int32 kBoldPart = 4;
  static constexpr int32 kItalicPart = 8;
  static constexpr int32 kFontParts = kFamilyPart | kBoldPart | kItalicPart;

  virtual Colour GetColour() const = 0;
  virtual void SetColour(Colour colour) = 0;
  virtual FontFace GetFont() const = 0;
  virtual void SetFont(FontFace font) = 0;
};
