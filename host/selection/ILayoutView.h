// A document's layout view: it shows one spread at a time, the first spread
// of a new or opened document until another is shown, and it has an active
// layer, the one the user draws new page items on.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UIDRef.h"

class ILayoutView : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ILAYOUTVIEW;
  // The spread shown. When the shown spread no longer exists (deleted, or
  // undone), the view falls back to the document's first spread; gNull when
  // the document has no spread or is closed.
  virtual UIDRef GetCurrentSpreadRef() const = 0;
  // Shows `spread`, a spread or master spread of the view's document; kFalse
  // (nothing changes) for anything else.
  virtual bool16 ShowSpread(UID spread) = 0;
  // The active layer: the one made active last while it is still a layer of
  // the document, else the document's first layer; kInvalidUID without
  // layers. Not kept in the document: a new or opened one starts on its
  // first layer.
  virtual UID GetActiveLayer() const = 0;
  // Makes `layer`, a layer of the view's document, the active one; kFalse
  // (nothing changes) for anything else.
  virtual bool16 SetActiveLayer(UID layer) = 0;
  // Asks the view to draw its spread afresh from the document. A headless
  // view draws only when a picture is made, so it counts the requests.
  virtual void Invalidate() = 0;
  virtual int32 GetInvalidateCount() const = 0;
};
