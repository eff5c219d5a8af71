// Makes and fills the widget that shows one node of a tree view; implemented
// by the plug-in that owns the tree, usually on the CTreeViewWidgetMgr base.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/widgets/NodeID.h"

class IControlView;

class ITreeViewWidgetMgr : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITREEVIEWWIDGETMGR;

  // A new widget for `node`, with a reference for the caller; nullptr when
  // none can be built.
  virtual IControlView* CreateNodeWidget(const NodeID& node) const = 0;
  // The widget ID of the node's widget (its kind), or kInvalidWidgetID.
  virtual WidgetID GetNodeWidgetType(const NodeID& node) const = 0;
  // The indent of one level of the tree below the node's parent, in points.
  virtual PMReal GetLevelIndent(const NodeID& node) const = 0;
  // Fills the node's widget (its name, fonts, expander). `message` is the
  // reason the host asks (0: the node is being shown).
  virtual bool16 FillNodeWidget(const NodeID& node, IControlView* widget, int32 message) const = 0;

  // Ties `widget` to `node` (node data 0x671), indents it by its level and
  // fills it. The base does this for every tree.
  virtual bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) const = 0;
  // The node's indent: its depth below the top level times GetLevelIndent.
  virtual PMReal GetIndentForNode(const NodeID& node) const = 0;
  // The style the manager was made with (1: a plain list of rows).
  virtual int32 GetStyle() const = 0;
};
