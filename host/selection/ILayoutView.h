// A document's layout view: it shows one spread at a time, the first spread
// of a new or opened document until another is shown, and it has an active
// layer, the one the user draws new page items on. It may hide and lock
// layers: a hidden layer's page items are not drawn, and the page items of a
// hidden or locked layer can't be selected or edited.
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
  // Which layers the view hides and which it locks. Like the active layer
  // this is the view's, not the document's (no undo, not saved): a new or
  // opened document shows every layer unlocked. A top-level page item of a
  // layer that is hidden or locked, with everything below it, can't be
  // selected: the document's selection leaves it out, and lets it go when
  // its layer is hidden or locked, or when it is moved onto such a layer.
  // The setters take any UID (a layer deleted since keeps its state, which
  // an undo brings back with it).
  virtual bool16 IsLayerShown(UID layer) const = 0;
  virtual void SetLayerShown(UID layer, bool16 shown) = 0;
  virtual bool16 IsLayerLocked(UID layer) const = 0;
  virtual void SetLayerLocked(UID layer, bool16 locked) = 0;
  // Whether the page items of `layer` can be selected and edited: it is
  // shown and not locked.
  virtual bool16 IsLayerEditable(UID layer) const = 0;
  // Asks the view to draw its spread afresh from the document. A headless
  // view draws only when a picture is made, so it counts the requests.
  virtual void Invalidate() = 0;
  virtual int32 GetInvalidateCount() const = 0;
};
