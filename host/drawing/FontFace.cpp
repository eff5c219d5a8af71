/*
 * Turns a face's family into its font name; unlisted values get sans-serif.
 */
#include "host/drawing/FontFace.h"

const char* FontFace::FontName(Family family) {
  switch (family) {
    case Family::kSerif:
      return "DejaVu Serif";
    case Family::kMono:
      return "DejaVu Sans Mono";
    default:
      return "DejaVu Sans";
  }
}
