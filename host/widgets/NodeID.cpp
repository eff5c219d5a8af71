/*
 * Defines the shared "no node" value and the conversions between UIDs and nodes.
 */
#include "host/widgets/NodeID.h"

#include "host/widgets/UIDNodeID.h"

const NodeID kInvalidNodeID;

NodeIDClass::~NodeIDClass() = default;

NodeID UIDNodeID::Create(UID uid) { return NodeID(std::make_shared<UIDNodeID>(uid)); }

const UIDNodeID* UIDNodeID::From(const NodeID& node) {
  // The type test is what makes the static cast valid.
  return node.GetNodeType() == kUIDNodeIDType ? static_cast<const UIDNodeID*>(node.Get()) : nullptr;
}
