// The text a text frame shows.
#pragma once

#include <string>

#include "host/core/HostIDs.h"
#include "host/core/HostTypes.h"
#include "host/core/IPMUnknown.h"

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
};
