// A tree node that stands for one object of a document database: it holds
// the object's UID and nothing else. A NodeID holds a UID node within
// itself (no block of its own, nothing shared), so the node From answers
// lives as long as that NodeID, and no longer.
#pragma once

#include "host/db/UID.h"
#include "host/widgets/NodeIDClass.h"

class NodeID;

constexpr NodeType kUIDNodeIDType = 0x601;

class UIDNodeID final : public NodeIDClass {
 public:
  explicit UIDNodeID(UID uid) : uid_(uid) {}

  static NodeID Create(UID uid);
  // The UID node held by `node`, or nullptr when it holds none or a node of
  // another type.
  static const UIDNodeID* From(const NodeID& node);
  // The node answered lives in the NodeID: not from one about to go.
  static const UIDNodeID* From(const NodeID&& node) = delete;

  UID GetUID() const { return uid_; }
  NodeType GetNodeType() const override { return kUIDNodeIDType; }
  bool Equals(const NodeIDClass& other) const override { return static_cast<const UIDNodeID&>(other).uid_ == uid_; }
  std::string Describe() const override { return "uid " + std::to_string(uid_.Get()); }
  std::size_t Hash() const override { return uid_.Get(); }

 private:
  UID uid_;
};

#include "host/widgets/NodeID.h"
