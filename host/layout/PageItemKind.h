// The kinds of page item the host can make.
#pragma once

#include <optional>
#include <string>

#include "host/core/HostTypes.h"

enum class PageItemKind : int32 {
  kRectangle,
  kSquare,
  kOval,
  kCircle,
  kLine,
  kPolygon,  // regular, with a number of sides
  kPath,     // an irregular closed path
  kPoint,
  kGraphicFrame,
  kEmptyGraphicFrame,
  kPlaceholderFrame,
  kTextFrame,
  kButton,
};

// "rectangle", "graphicFrame", ... as scripts name them.
std::optional<PageItemKind> PageItemKindFromName(const std::string& name);
std::string PageItemKindName(PageItemKind kind);
