// The text colour and font of the selected text frames, beside their text
// size. Colour shows the colour the selected frames (a group's too) share (a
// swatch of it; a question mark when they differ); a click opens the
// swatches: Default (the dark grey every frame starts with), the palette's
// colours and Other Colour... (a colour dialog), one undo step "Text
// Colour". The font list (Sans, Serif, Mono, each shown in its face; empty
// when the frames differ) and the B and I buttons (on while every selected
// frame is bold, italic; a click makes them all so, or all not) change only
// that part of each frame's font, one undo step "Font". Disabled without a
// text frame in the selection. Object names: "textColour", "textFont",
// "textBold", "textItalic".
#pragma once

#include <QIcon>
#include <QToolBar>

#include <optional>

#include "app/studio/TextStyles.h"

class LayoutCanvas;
class QComboBox;
class QToolButton;

class TextStyleBar : public QToolBar {
  Q_OBJECT

 public:
  explicit TextStyleBar(LayoutCanvas& canvas, QWidget* parent = nullptr);

  QToolButton* ColourButton() const { return colour_; }
  QComboBox* FontList() const { return family_; }
  QToolButton* BoldButton() const { return bold_; }
  QToolButton* ItalicButton() const { return italic_; }
  // The swatch a colour shows as (nothing: mixed).
  static QIcon IconOf(std::optional<TextStyles::Colour> colour);

 public slots:
  // Shows the selection's text colour and font again.
  void Refresh();

 signals:
  // After a chosen colour or font went to the host.
  void HostChanged();

 private:
  void ChooseColour();
  void Give(TextStyles::Colour colour);
  void GiveFont(FontFace font, int32 parts);

  LayoutCanvas& canvas_;
  QToolButton* colour_;
  QComboBox* family_;
  QToolButton* bold_;
  QToolButton* italic_;
};
