// The name of a panel's own menu (the menu path its entries are listed under).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/text/PMString.h"

class IPanelMenuData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IPANELMENUDATA;
  virtual void SetMenuName(const PMString& name) = 0;
  virtual const PMString& GetMenuName() const = 0;
};
