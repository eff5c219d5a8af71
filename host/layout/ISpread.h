// A spread's pages, laid side by side from the spread's origin.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UIDList.h"
#include "host/layout/PMRect.h"

class ISpread : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISPREAD;
  static constexpr PMReal kPageWidth = 612;
  static constexpr PMReal kPageHeight = 792;
  // The pasteboard space between two spreads side by side.
  static constexpr PMReal kSpreadGap = 72;
  // The most pages the set-page-count command gives a spread.
  static constexpr int32 kMaxPagesPerSpread = 100;

  virtual int32 GetNumPages() const = 0;
  // Pasteboard bounds of page `index` (empty outside the spread's pages).
  virtual PMRect GetPageBounds(int32 index) const = 0;
  // All pages together.
  virtual PMRect GetSpreadBounds() const = 0;
  // The top-level page items whose centre lies on page `index`, or which lie
  // nearest to it, in hierarchy order.
  virtual UIDList GetItemsOnPage(int32 index) const = 0;
  // The page an area's centre lies on, else the nearest.
  virtual int32 GetPageIndexFor(const PMRect& bounds) const = 0;

  virtual void SetLayout(PMPoint origin, int32 pageCount) = 0;
  virtual PMPoint GetOrigin() const = 0;
};
