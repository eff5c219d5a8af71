// On a tree node's widget: the node it shows.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/widgets/NodeID.h"

class ITreeNodeIDData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITREENODEIDDATA;
  virtual void Set(const NodeID& node) = 0;
  virtual const NodeID& Get() const = 0;
};
