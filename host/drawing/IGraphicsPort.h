// A surface to draw on: colour, line width, paths, rectangles and text, in
// user coordinates that the port maps onto its device through a current
// transformation (translations and scales, saved and restored as a stack).
#pragma once

#include <string>

#include "host/drawing/FontFace.h"
#include "host/layout/PMRect.h"

class IGraphicsPort {
 public:
  virtual ~IGraphicsPort();

  // Pushes and pops the graphics state: transformation, colour, line width,
  // font size, font face and clip. A Restore without a Save does nothing.
  virtual void Save() = 0;
  virtual void Restore() = 0;
  // Moves (scales) the user coordinates relative to the current ones.
  virtual void Translate(PMReal dx, PMReal dy) = 0;
  virtual void Scale(PMReal sx, PMReal sy) = 0;
  // Narrows drawing to `rect` until the matching Restore.
  virtual void ClipRect(const PMRect& rect) = 0;

  // Starts a fresh path, forgetting any path under construction.
  virtual void NewPath() = 0;
  // Components from 0 to 1.
  virtual void SetRGBColor(PMReal red, PMReal green, PMReal blue) = 0;
  // In user units; 0 is the thinnest line the device can show.
  virtual void SetLineWidth(PMReal width) = 0;

  virtual void StrokeRect(const PMRect& rect) = 0;
  virtual void FillRect(const PMRect& rect) = 0;

  // The path under construction; FillPath and StrokePath consume it.
  virtual void MoveTo(PMPoint point) = 0;
  virtual void LineTo(PMPoint point) = 0;
  virtual void CurveTo(PMPoint control1, PMPoint control2, PMPoint end) = 0;
  virtual void ClosePath() = 0;
  virtual void FillPath() = 0;
  virtual void StrokePath() = 0;

  // Text, in the sans-serif face (FontFace{}) until another is set. `origin`
  // is the start of the baseline.
  virtual void SetFontSize(PMReal size) = 0;
  virtual void SetFontFace(const FontFace& face) = 0;
  // The advance of `utf8` in the current face and size, in user units.
  virtual PMReal TextWidth(const std::string& utf8) = 0;
  virtual void ShowText(PMPoint origin, const std::string& utf8) = 0;
};
