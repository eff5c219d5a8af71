/*
 * Builds a QFont from a host font face; the style hint steers Qt's substitute when the named
 * family is not installed.
 */
#include "app/studio/QtFontFace.h"

QFont QtFontFace::Of(const FontFace& face) {
  QFont font(FontFace::FontName(face.family));
  switch (face.family) {
    case FontFace::Family::kSerif:
      font.setStyleHint(QFont::Serif);
      break;
    case FontFace::Family::kMono:
      font.setStyleHint(QFont::Monospace);
      break;
    default:
      font.setStyleHint(QFont::SansSerif);
  }
  font.setBold(face.bold);
  font.setItalic(face.italic);
  return font;
}
