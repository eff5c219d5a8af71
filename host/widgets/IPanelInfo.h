// What a shown panel is: its title (a string key) and the panel record it
// was built from (whether it may be resized, the action that shows it).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/text/PMString.h"

class IPanelInfo : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IPANELINFO;
  virtual void SetTitle(const PMString& title) = 0;
  virtual const PMString& GetTitle() const = 0;
  virtual void SetResizable(bool16 resizable) = 0;
  virtual bool16 IsResizable() const = 0;
  virtual void SetShowAction(ActionID action) = 0;
  virtual ActionID GetShowAction() const = 0;
};
