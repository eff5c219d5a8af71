#include "host/widgets/NodeID.h"

#include "host/widgets/UIDNodeID.h"

const NodeID kInvalidNodeID;

NodeIDClass::~NodeIDClass() = default;

// The node of no object stands for the root of a tree and is asked for on
// every step of a walk: it is made once and shared (nodes never change).
NodeID UIDNodeID::Create(UID uid) {
  if (uid == kInvalidUID) {
    static const NodeID none(std::make_shared<UIDNodeID>(kInvalidUID));
    return none;
  }
  return NodeID(std::make_shared<UIDNodeID>(uid));
}

const UIDNodeID* UIDNodeID::From(const NodeID& node) {
  return node.GetNodeType() == kUIDNodeIDType ? static_cast<const UIDNodeID*>(node.Get()) : nullptr;
}
