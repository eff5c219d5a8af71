// Makes and fills the widget of one node of the Linksets panel's tree: a
// linkset node gets the layout with the editable name, every other node the
// one with a static name. Names: "Spread " and the spread's number, a master
// spread's own name, a linkset's name, a page item's description in angle
// brackets (for a text frame, the beginning of its text).
#pragma once

#include "host/db/UID.h"
#include "host/text/PMString.h"
#include "host/widgets/CTreeViewWidgetMgr.h"

class IDataBase;

class LinksetsUIGroupsTreeViewWidgetMgr final : public CTreeViewWidgetMgr {
 public:
  explicit LinksetsUIGroupsTreeViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 1) {}

  // Built from resource 5100 for a linkset node, else from 5000.
  IControlView* CreateNodeWidget(const NodeID& node) const override;
  // kLinksetsUIGroupNodeWidgetID for a linkset node, kLinksetsUINodeWidgetID
  // for any other UID node, kInvalidWidgetID for other nodes or without a
  // front document.
  WidgetID GetNodeWidgetType(const NodeID& node) const override;
  PMReal GetLevelIndent(const NodeID&) const override { return 10.0; }
  // Fills the expander, the name and its fonts; always answers true.
  bool16 FillNodeWidget(const NodeID& node, IControlView* widget, int32 message) const override;

 private:
  // A string-table key (untranslated) or, for a text frame, its excerpt
  // (not translatable); empty when nothing describes the item.
  PMString DescribePageItem(IDataBase* db, UID item) const;
  // Up to 32 letters, numbers, punctuation and white space of the text `uid`
  // holds, other characters dropped uncounted; the "text frame" key when
  // fewer than 3 qualify.
  PMString GetTextFrameExcerpt(IDataBase* db, UID uid) const;
};
