// On the utilities object: the panels that are shown now.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IControlView;

class IPanelUtils : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IPANELUTILS;
  // The shown panel whose top widget has `widgetID`, with a reference for the
  // caller; nullptr when no such panel is shown (a hidden panel is out of reach).
  virtual IControlView* QueryPanelByWidgetID(WidgetID widgetID) const = 0;
};
