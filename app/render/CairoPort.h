// A graphics port that draws with cairo onto any cairo surface (an image for
// PNG files, an SVG document).
#pragma once

#include <cairo.h>

#include <vector>

#include "host/drawing/IGraphicsPort.h"

class CairoPort final : public IGraphicsPort {
 public:
  // Draws through `cr`, which the caller keeps.
  explicit CairoPort(cairo_t* cr);

  void Save() override;
  void Restore() override;
  void Translate(PMReal dx, PMReal dy) override { cairo_translate(cr_, dx, dy); }
  void Scale(PMReal sx, PMReal sy) override { cairo_scale(cr_, sx, sy); }
  void ClipRect(const PMRect& rect) override;
  void NewPath() override { cairo_new_path(cr_); }
  void SetRGBColor(PMReal red, PMReal green, PMReal blue) override { cairo_set_source_rgb(cr_, red, green, blue); }
  void SetLineWidth(PMReal width) override { lineWidth_ = width; }
  void StrokeRect(const PMRect& rect) override;
  void FillRect(const PMRect& rect) override;
  void MoveTo(PMPoint point) override { cairo_move_to(cr_, point.x, point.y); }
  void LineTo(PMPoint point) override { cairo_line_to(cr_, point.x, point.y); }
  void CurveTo(PMPoint control1, PMPoint control2, PMPoint end) override;
  void ClosePath() override { cairo_close_path(cr_); }
  void FillPath() override { cairo_fill(cr_); }
  void StrokePath() override;
  void SetFontSize(PMReal size) override { cairo_set_font_size(cr_, size); }
  void SetFontFace(const FontFace& face) override;
  PMReal TextWidth(const std::string& utf8) override;
  void ShowText(PMPoint origin, const std::string& utf8) override;

 private:
  // Applies the line width; 0 becomes one device pixel, the thinnest line.
  void ApplyLineWidth();

  cairo_t* cr_;
  PMReal lineWidth_ = 1;
  std::vector<PMReal> savedWidths_;
  int depth_ = 0;
};
