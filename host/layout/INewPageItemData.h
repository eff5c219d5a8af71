// What the host's new-page-item command makes.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/layout/LayoutBuilder.h"

// Hands a page-item description to the command through Set, which the command reads back through
// Get when it runs.
class INewPageItemData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_INEWPAGEITEMDATA;
  virtual void Set(const PageItemSpec& item) = 0;
  virtual const PageItemSpec& Get() const = 0;
};
