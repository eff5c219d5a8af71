// Linkset questions on the host's utilities object, for code that holds only
// a UIDRef; it reads the document through the reference's database.
#pragma once

#include "host/core/CPMUnknown.h"
#include "model/manager/ILinksetsUtils.h"

class LinksetsUtils final : public CPMUnknown<ILinksetsUtils> {
 public:
  explicit LinksetsUtils(IPMUnknown* boss) : CPMUnknown<ILinksetsUtils>(boss) {}

  UID GetParentLinkset(const UIDRef& item) const override;
  UID GetFirstItemSpread(const UIDRef& linkset) const override;
};
