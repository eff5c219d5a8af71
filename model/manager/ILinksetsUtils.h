// On the host's utilities object: linkset questions for code that holds only
// a UIDRef.
#pragma once

#include "host/core/IPMUnknown.h"
#include "host/db/UIDRef.h"
#include "model/resources/LinksetsID.h"

class ILinksetsUtils : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ILINKSETSUTILS;
  // The item's parent linkset, or kInvalidUID.
  virtual UID GetParentLinkset(const UIDRef& item) const = 0;
  // The spread of the linkset's first member when that is a page item, else kInvalidUID.
  virtual UID GetFirstItemSpread(const UIDRef& linkset) const = 0;

  ~ILinksetsUtils() override = default;
};
