// The tip a widget shows when the pointer rests on it (a string key,
// translated when shown).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/text/PMString.h"

class ITipTextData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITIPTEXTDATA;
  virtual void SetTip(const PMString& tip) = 0;
  virtual const PMString& GetTip() const = 0;
};
