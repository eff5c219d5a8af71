// The identity of a tree-view node. A tree view never holds its tree: its
// hierarchy adapter answers nodes as NodeID values, which the view copies
// freely. A NodeID holds one immutable node of some node type (or none:
// kInvalidNodeID); two NodeIDs are equal when both are none, or both hold
// nodes of the same type that compare equal.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/core/HostTypes.h"

using NodeType = int32;
constexpr NodeType kInvalidNodeType = 0;

class NodeIDClass {
 public:
  virtual ~NodeIDClass();
  virtual NodeType GetNodeType() const = 0;
  // Called only with a node of the same type.
  virtual bool Equals(const NodeIDClass& other) const = 0;
  // A short text naming the node, for logs and renderings.
  virtual std::string Describe() const = 0;
  // Equal nodes answer equal hashes. The default puts every node of a type
  // in one bucket: correct, but a type kept in large trees should override.
  virtual std::size_t Hash() const { return 0; }
};

class NodeID {
 public:
  NodeID() = default;
  explicit NodeID(std::shared_ptr<const NodeIDClass> node) : node_(std::move(node)) {}

  NodeType GetNodeType() const { return node_ ? node_->GetNodeType() : kInvalidNodeType; }
  bool IsValid() const { return node_ != nullptr; }
  const NodeIDClass* Get() const { return node_.get(); }
  std::string Describe() const { return node_ ? node_->Describe() : "none"; }

  friend bool operator==(const NodeID& a, const NodeID& b) {
    if (!a.node_ || !b.node_) return !a.node_ && !b.node_;
    return a.GetNodeType() == b.GetNodeType() && a.node_->Equals(*b.node_);
  }

 private:
  std::shared_ptr<const NodeIDClass> node_;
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
