// The tool bar of the selection's fill and stroke: two buttons, Fill and
// Stroke, each showing the paint the selected shapes and frames share (a
// swatch of the colour; a red slash for none; a grey hatch for the layer's
// look; a question mark when they differ). A click opens the swatches:
// Layer Colour, None, the palette's colours and Other Colour... (a colour
// dialog); the one chosen goes to the host's set-paint command ("Set Fill",
// "Set Stroke"), one undo step. Without a selection that has a fill and
// stroke the buttons are disabled. Object names: "paintFill", "paintStroke".
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QToolBar>

#include <optional>

#include "app/studio/ItemPaints.h"

class LayoutCanvas;
class QToolButton;

class PaintBar : public QToolBar {
  Q_OBJECT

 public:
  explicit PaintBar(LayoutCanvas& canvas, QWidget* parent = nullptr);

  QToolButton* ButtonOf(ItemPaints::Part part) const {
    return part == ItemPaints::Part::kFill ? fill_ : stroke_;
  }
  // The palette's colours, by the names the swatches show.
  struct Swatch {
    const char* name;
    QColor colour;
  };
  static const std::vector<Swatch>& Palette();
  // The swatch a paint shows as (nothing: mixed).
  static QIcon IconOf(std::optional<ItemPaints::Paint> paint);

 public slots:
  // Shows the selection's paints again.
  void Refresh();

 signals:
  // After a chosen paint went to the host.
  void HostChanged();

 private:
  void Choose(ItemPaints::Part part);
  void Give(ItemPaints::Part part, ItemPaints::Paint paint);

  LayoutCanvas& canvas_;
  QToolButton* fill_;
  QToolButton* stroke_;
};
