// The name of a master spread ("A-Master").
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/text/PMString.h"

class IMasterSpreadName : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IMASTERSPREADNAME;
  // Writes the name into `name`.
  virtual void GetName(PMString* name) const = 0;
  virtual void SetName(const PMString& name) = 0;
};
