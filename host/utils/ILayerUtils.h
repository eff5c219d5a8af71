// Layers of a document.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IDocument;

class ILayerUtils : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ILAYERUTILS;
  // The document's active layer, the one new page items go on when none is
  // named (its first layer), with a reference for the caller; ask it
  // (GetUID) for its UID. nullptr without a document or layers.
  virtual IPMUnknown* QueryActiveLayer(const IDocument* document) const = 0;
};
