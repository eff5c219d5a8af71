// The document's layers, bottom first.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UIDList.h"

class ILayerList : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ILAYERLIST;
  virtual int32 GetLayerCount() const = 0;
  virtual UID GetNthLayerUID(int32 index) const = 0;
  virtual int32 GetLayerIndex(UID layer) const = 0;
  virtual void AddLayer(UID layer) = 0;
  // Takes the layer at `index` out of the list.
  virtual void RemoveLayer(int32 index) = 0;
  // Moves the layer at `from` to `to` (both 0..count-1), the others closing up.
  virtual void MoveLayer(int32 from, int32 to) = 0;
};

// The layer a page item lies on.
class IPageItemLayer : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IPAGEITEMLAYER;
  virtual UID GetLayerUID() const = 0;
  virtual void SetLayerUID(UID layer) = 0;
};
