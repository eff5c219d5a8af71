// Colours of document objects.
#pragma once

#include <vector>

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UID.h"

class IDataBase;

class IColorUtils : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ICOLORUTILS;
  // The colour components of object `uid` of `db`: a layer answers its red,
  // green and blue (each from 0 to 1). Anything else, or a UID that is not
  // there, answers no components.
  virtual std::vector<PMReal> GetColorComponents(const IDataBase* db, UID uid) const = 0;
};
