// Redrawing on the utilities object (interface 0x832).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IDocument;

class IRefreshUtils : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IREFRESHUTILS;
  // Asks the layout views of the document to draw afresh (ILayoutView's
  // Invalidate); nothing for a document that is not open, or nullptr.
  virtual void InvalidateViews(const IDocument* document) const = 0;
};
