/*
 * Starts from the application's font and changes nothing but its weight.
 */
#include "app/studio/HostFonts.h"

#include <QApplication>

QFont HostFonts::Font(int32 fontID) {
  QFont font = QApplication::font();
  if (fontID == 258 || fontID == 268) font.setBold(true);
  return font;
}
