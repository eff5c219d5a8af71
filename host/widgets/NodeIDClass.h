// What every kind of tree-view node implements: its type, equality with a
// node of the same type, a text for logs, and a hash.
#pragma once

#include <cstddef>
#include <string>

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
