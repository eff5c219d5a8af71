// Builds documents, spreads, layers and page items. The host's commands call
// these inside their change step; a new document is built with them directly.
#pragma once

#include <string>

#include "host/db/UIDRef.h"
#include "host/layout/PMRect.h"
#include "host/layout/PageItemKind.h"

class IDataBase;

struct PageItemSpec {
  PageItemKind kind = PageItemKind::kRectangle;
  PMRect bounds{0, 0, 100, 100};
  UID layer;  // kInvalidUID: the document's first layer
  std::string text;
  int32 sides = 6;
  // A line runs from the top left to the bottom right of its bounds, or, when
  // it rises, from the bottom left to the top right.
  bool risingLine = false;
};

namespace LayoutBuilder {
// The document object, UID 1 of an empty database.
UID AddDocument(IDataBase* db, const std::string& name);
UID AddLayer(IDataBase* db, const std::string& name);
// A spread of two pages inserted at `index` (-1: at the end), to the right of
// every spread there is.
UID AddSpread(IDataBase* db, int32 index = -1);
UID AddMasterSpread(IDataBase* db, const std::string& name);
// Where the row of master spreads lies, above the spreads: its top, for
// pages `pageHeight` high.
PMReal MasterRowTop(PMReal pageHeight);
// A page item at the end of `parent`'s children (a spread or a group).
UID AddPageItem(IDataBase* db, UID parent, const PageItemSpec& item);
}  // namespace LayoutBuilder
