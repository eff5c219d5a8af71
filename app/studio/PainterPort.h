// A graphics port that draws with a QPainter, so that the host's drawing walk
// and the draw-event handlers paint straight into a window.
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPen>

#include <vector>

#include "host/drawing/IGraphicsPort.h"

class QPainter;

class PainterPort final : public IGraphicsPort {
 public:
  // Draws through `painter`, which the caller keeps and has set up with the
  // transformation from pasteboard points to device pixels.
  explicit PainterPort(QPainter* painter);

  void Save() override;
  void Restore() override;
  void Translate(PMReal dx, PMReal dy) override;
  void Scale(PMReal sx, PMReal sy) override;
  void ClipRect(const PMRect& rect) override;
  void NewPath() override { path_ = QPainterPath(); }
  void SetRGBColor(PMReal red, PMReal green, PMReal blue) override;
  // 0 is a cosmetic pen: one device pixel whatever the scale.
  void SetLineWidth(PMReal width) override { state_.width = width; }
  void StrokeRect(const PMRect& rect) override;
  void FillRect(const PMRect& rect) override;
  void MoveTo(PMPoint point) override { path_.moveTo(point.x, point.y); }
  void LineTo(PMPoint point) override { path_.lineTo(point.x, point.y); }
  void CurveTo(PMPoint control1, PMPoint control2, PMPoint end) override;
  void ClosePath() override { path_.closeSubpath(); }
  void FillPath() override;
  void StrokePath() override;
  void SetFontSize(PMReal size) override { state_.fontSize = size; }
  void SetFontFace(const FontFace& face) override { state_.face = face; }
  PMReal TextWidth(const std::string& utf8) override;
  void ShowText(PMPoint origin, const std::string& utf8) override;

 private:
  struct State {
    QColor color = Qt::black;
    PMReal width = 1;
    PMReal fontSize = 12;
    FontFace face;
  };
  QPen Pen() const;
  QFont Font() const;

  QPainter* painter_;
  State state_;
  std::vector<State> saved_;
  QPainterPath path_;
};
