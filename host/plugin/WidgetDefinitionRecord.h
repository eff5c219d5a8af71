// A widget-definition resource (type 501): one widget with its nested
// children, as the host's widget builder reads it.
//
// Per widget, little-endian: the 32-bit class ID and widget ID; the frame as
// four signed 32-bit values (left, top, right, bottom, in points); 32-bit
// flags (1 visible, 2 enabled); three texts, each a 16-bit length and its
// bytes (the text or title key, the tip key, the panel-menu name); the 32-bit
// font and highlight font IDs (0: the host's default); a 32-bit count of
// observer interface IDs to attach automatically and the IDs; a 32-bit child
// count and the children in the same form.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/IDs.h"

struct WidgetFrame {
  int32 left = 0;
  int32 top = 0;
  int32 right = 0;
  int32 bottom = 0;
  friend bool operator==(const WidgetFrame&, const WidgetFrame&) = default;
};

struct WidgetDefinition {
  static constexpr uint32 kVisible = 1;
  static constexpr uint32 kEnabled = 2;
  // Deeper definitions are refused as damaged.
  static constexpr int kMaxDepth = 32;

  ClassID widgetClass;
  WidgetID widgetID;
  WidgetFrame frame;
  uint32 flags = kVisible | kEnabled;
  std::string text;
  std::string tip;
  std::string menuName;
  int32 fontID = 0;
  int32 highlightFontID = 0;
  std::vector<PMIID> autoAttachObservers;
  std::vector<WidgetDefinition> children;

  std::vector<uchar> Encode() const;
  // nullopt for a record that is cut short, too deep or has bytes left over.
  static std::optional<WidgetDefinition> Decode(const std::vector<uchar>& bytes);
};
