// The colour a layer shows its page items' outlines in: red, green and blue,
// each from 0 to 1.
#pragma once

#include <array>

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class ILayerColor : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ILAYERCOLOR;
  using RGB = std::array<PMReal, 3>;
  virtual RGB GetRGB() const = 0;
  // Components outside 0 to 1 are clamped.
  virtual void SetRGB(const RGB& rgb) = 0;
  // The colour a new layer gets: the host's palette, by the layer's index.
  static RGB PaletteColor(int32 layerIndex);
  // The first index whose palette colour `rgb` is; -1 for a colour not in
  // the palette.
  static int32 PaletteIndex(const RGB& rgb);
};
