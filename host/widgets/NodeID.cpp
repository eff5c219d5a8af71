/*
 * Builds UID nodes and casts back to them only when the type tag matches.
 */
#include "host/widgets/NodeID.h"

const NodeID kInvalidNodeID;

NodeIDClass::~NodeIDClass() = default;

NodeID UIDNodeID::Create(UID uid) { return NodeID(uid); }

const UIDNodeID* UIDNodeID::From(const NodeID& node) {
  return node.GetNodeType() == kUIDNodeIDType ? static_cast<const UIDNodeID*>(node.Get()) : nullptr;
}
