// The document object (UID 1 of its database).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/text/PMString.h"

class IDocument : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IDOCUMENT;
  virtual PMString GetName() const = 0;
  virtual void SetName(const PMString& name) = 0;
};
