// The host's context-menu service (interface 0xD204 on the application's
// menu object, IApplication::QueryMenuManager): opens a menu of the menu
// tables at a point, for a widget. The headless host keeps the menu open
// until an entry is chosen (MenuManager::OpenContextMenu).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/layout/PMRect.h"
#include "host/text/PMString.h"

class IContextMenuService : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ICONTEXTMENUSERVICE;
  // Shows the menu whose path is `menuName` (a key, as the menu tables name
  // it) at `globalWhere`; its entries are enabled with `widget` as the widget
  // the request comes from (borrowed; the open menu keeps a reference).
  virtual void ShowContextMenu(const PMString& menuName, PMPoint globalWhere, IPMUnknown* widget) = 0;
};
