// Layers of a document.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UID.h"

class IDocument;

class ILayerUtils : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ILAYERUTILS;
  // The document's active layer, the one the user draws new page items on
  // (its first layer until another is made active in its layout view), with
  // a reference for the caller; ask it (GetUID) for its UID. nullptr without
  // a document or layers.
  virtual IPMUnknown* QueryActiveLayer(const IDocument* document) const = 0;
  // Makes `layer` the active layer of an open document; kFalse (nothing
  // changes) when it is not one of its layers or the document is not open.
  virtual bool16 SetActiveLayer(const IDocument* document, UID layer) const = 0;
};
