// A graphics port that draws nothing and records the rectangles and paths
// stroked on it, each with the item being drawn when it was stroked, its
// rectangle mapped through the port's transformation (so in the coordinates
// the port started in), the line width and the colour.
#pragma once

#include <vector>

#include "host/db/UID.h"
#include "host/drawing/IGraphicsPort.h"

struct RecordedStroke {
  UID item;
  PMRect rect;  // a stroked path records its bounding box
  PMReal width;
  PMReal rgb[3];
};

class RecordingPort final : public IGraphicsPort {
 public:
  // The item that following strokes belong to.
  void SetItem(UID item) { item_ = item; }
  const std::vector<RecordedStroke>& Strokes() const { return strokes_; }

  void Save() override;
  void Restore() override;
  void Translate(PMReal dx, PMReal dy) override;
  void Scale(PMReal sx, PMReal sy) override;
  void ClipRect(const PMRect&) override {}
  void NewPath() override { path_.clear(); }
  void SetRGBColor(PMReal red, PMReal green, PMReal blue) override;
  void SetLineWidth(PMReal width) override { state_.width = width; }
  void StrokeRect(const PMRect& rect) override;
  void FillRect(const PMRect&) override {}
  void MoveTo(PMPoint point) override { path_.push_back(point); }
  void LineTo(PMPoint point) override { path_.push_back(point); }
  void CurveTo(PMPoint control1, PMPoint control2, PMPoint end) override;
  void ClosePath() override {}
  void FillPath() override { path_.clear(); }
  void StrokePath() override;
  void SetFontSize(PMReal size) override { state_.fontSize = size; }
  void SetFontFace(const FontFace&) override {}
  // An estimate: half the font size per character.
  PMReal TextWidth(const std::string& utf8) override;
  void ShowText(PMPoint, const std::string&) override {}

 private:
  struct State {
    PMReal sx = 1, sy = 1, tx = 0, ty = 0;  // device = user * s + t
    PMReal width = 1;
    PMReal rgb[3] = {0, 0, 0};
    PMReal fontSize = 12;
  };
  PMRect Map(const PMRect& rect) const;

  State state_;
  std::vector<State> saved_;
  std::vector<PMPoint> path_;
  UID item_;
  std::vector<RecordedStroke> strokes_;
};
