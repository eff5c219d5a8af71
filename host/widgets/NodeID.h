// The identity of a tree-view node. A tree view never holds its tree: its
// hierarchy adapter answers nodes as NodeID values, which the view copies
// freely. A NodeID holds one immutable node of some node type (or none:
// kInvalidNodeID); two NodeIDs are equal when both are none, or both hold
// nodes of the same type that compare equal. A UID node (the kind large
// trees are made of) is held within the NodeID; a node of another type is
// shared between the copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "host/core/HostTypes.h"
#include "host/widgets/NodeIDClass.h"
#include "host/widgets/UIDNodeID.h"

class NodeID {
 public:
  NodeID() noexcept {}
  explicit NodeID(std::shared_ptr<const NodeIDClass> node) {
    if (!node) return;
    new (&shared_) std::shared_ptr<const NodeIDClass>(std::move(node));
    kind_ = Kind::kShared;
  }
  NodeID(const NodeID& other) { CopyFrom(other); }
  NodeID(NodeID&& other) noexcept { MoveFrom(std::move(other)); }
  NodeID& operator=(const NodeID& other) {
    if (this != &other) {
      Reset();
      CopyFrom(other);
    }
    return *this;
  }
  NodeID& operator=(NodeID&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(std::move(other));
    }
    return *this;
  }
  ~NodeID() { Reset(); }

  NodeType GetNodeType() const {
    switch (kind_) {
      case Kind::kUID: return kUIDNodeIDType;
      case Kind::kShared: return shared_->GetNodeType();
      case Kind::kNone: break;
    }
    return kInvalidNodeType;
  }
  bool IsValid() const { return kind_ != Kind::kNone; }
  // The node, valid while this NodeID holds it.
  const NodeIDClass* Get() const {
    switch (kind_) {
      case Kind::kUID: return &uid_;
      case Kind::kShared: return shared_.get();
      case Kind::kNone: break;
    }
    return nullptr;
  }
  std::string Describe() const { return IsValid() ? Get()->Describe() : "none"; }

  friend bool operator==(const NodeID& a, const NodeID& b) {
    if (a.kind_ == Kind::kUID && b.kind_ == Kind::kUID) return a.uid_.GetUID() == b.uid_.GetUID();
    if (!a.IsValid() || !b.IsValid()) return !a.IsValid() && !b.IsValid();
    return a.GetNodeType() == b.GetNodeType() && a.Get()->Equals(*b.Get());
  }

 private:
  friend class UIDNodeID;
  enum class Kind : std::uint8_t { kNone, kUID, kShared };

  explicit NodeID(UID uid) : kind_(Kind::kUID) { new (&uid_) UIDNodeID(uid); }

  void CopyFrom(const NodeID& other) {
    if (other.kind_ == Kind::kUID)
      new (&uid_) UIDNodeID(other.uid_);
    else if (other.kind_ == Kind::kShared)
      new (&shared_) std::shared_ptr<const NodeIDClass>(other.shared_);
    kind_ = other.kind_;
  }
  void MoveFrom(NodeID&& other) noexcept {
    if (other.kind_ == Kind::kUID)
      new (&uid_) UIDNodeID(other.uid_);
    else if (other.kind_ == Kind::kShared)
      new (&shared_) std::shared_ptr<const NodeIDClass>(std::move(other.shared_));
    kind_ = other.kind_;
    other.Reset();
  }
  void Reset() noexcept {
    if (kind_ == Kind::kUID)
      uid_.~UIDNodeID();
    else if (kind_ == Kind::kShared)
      shared_.~shared_ptr();
    kind_ = Kind::kNone;
  }

  Kind kind_ = Kind::kNone;
  union {
    std::shared_ptr<const NodeIDClass> shared_;
    UIDNodeID uid_;
  };
};

// No node.
extern const NodeID kInvalidNodeID;

// For hashed containers of nodes.
struct NodeIDHash {
  std::size_t operator()(const NodeID& node) const {
    return node.IsValid() ? node.Get()->Hash() * 31 + static_cast<std::size_t>(node.GetNodeType()) : 0;
  }
};

using NodeIDList = std::vector<NodeID>;
