// A face of the text the host draws: one of three families, each of which
// every port can draw on any machine that has the fonts the README's
// packages install (the DejaVu fonts: sans-serif, serif and monospace),
// regular or bold, upright or italic (slanted where a family has no italic
// of its own).
#pragma once

#include "host/core/HostTypes.h"

struct FontFace {
  enum class Family : uchar { kSans = 0, kSerif = 1, kMono = 2 };
  static constexpr int kFamilyCount = 3;

  Family family = Family::kSans;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const FontFace&, const FontFace&) = default;

  // The font's own family name ("DejaVu Sans", ...), which the ports ask for.
  static const char* FontName(Family family);
};
