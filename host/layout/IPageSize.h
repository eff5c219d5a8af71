// The size of a document's pages, the same for every page of its spreads and
// master spreads: ISpread::kPageWidth by kPageHeight (US Letter) unless the
// document was made or set up with another.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/layout/ISpread.h"

class IDataBase;

class IPageSize : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IPAGESIZE;
  // The sizes the set-page-size command takes, in points (half an inch to
  // 100 inches).
  static constexpr PMReal kSmallest = 36;
  static constexpr PMReal kLargest = 7200;

  virtual PMReal GetWidth() const = 0;
  virtual PMReal GetHeight() const = 0;
  virtual void SetSize(PMReal width, PMReal height) = 0;
};

struct PageDimensions {
  PMReal width = ISpread::kPageWidth;
  PMReal height = ISpread::kPageHeight;
};

// The page size of `db`'s document (the default without one).
PageDimensions PageSizeOf(const IDataBase* db);
