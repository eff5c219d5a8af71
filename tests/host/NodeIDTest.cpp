// NodeID values: a UID node held within the NodeID, a node of another type
// shared, none. Copies, moves and assignments between any two of them give
// the value assigned; equality and hashes do not depend on how a node is
// held.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/widgets/NodeID.h"
#include "host/widgets/UIDNodeID.h"

namespace {

class NamedNode final : public NodeIDClass {
 public:
  explicit NamedNode(std::string name) : name_(std::move(name)) {}
  NodeType GetNodeType() const override { return 0x7E0200; }
  bool Equals(const NodeIDClass& other) const override { return static_cast<const NamedNode&>(other).name_ == name_; }
  std::string Describe() const override { return "named " + name_; }
  std::size_t Hash() const override { return std::hash<std::string>()(name_); }

 private:
  std::string name_;
};

NodeID Named(const std::string& name) { return NodeID(std::make_shared<NamedNode>(name)); }

// Each kind of value, with what it describes itself as.
struct Sample {
  NodeID node;
  std::string described;
};

std::vector<Sample> Samples() {
  return {{kInvalidNodeID, "none"},
          {UIDNodeID::Create(UID(7)), "uid 7"},
          {UIDNodeID::Create(kInvalidUID), "uid 0"},
          {Named("a"), "named a"},
          // A UID node shared, as a caller may still make one.
          {NodeID(std::make_shared<UIDNodeID>(UID(9))), "uid 9"}};
}

TEST(NodeIDTest, CopiesMovesAndAssignmentsBetweenEveryKindGiveTheValueAssigned) {
  for (const Sample& from : Samples()) {
    for (const Sample& onto : Samples()) {
      SCOPED_TRACE(from.described + " onto " + onto.described);
      NodeID copied(from.node);
      EXPECT_EQ(copied.Describe(), from.described);
      NodeID source(from.node);
      NodeID moved(std::move(source));
      EXPECT_EQ(moved.Describe(), from.described);
      NodeID assigned(onto.node);
      assigned = from.node;
      EXPECT_EQ(assigned.Describe(), from.described);
      EXPECT_TRUE(assigned == from.node);
      NodeID moveAssigned(onto.node);
      NodeID again(from.node);
      moveAssigned = std::move(again);
      EXPECT_EQ(moveAssigned.Describe(), from.described);
      EXPECT_EQ(moveAssigned.IsValid(), from.node.IsValid());
      EXPECT_EQ(moveAssigned.GetNodeType(), from.node.GetNodeType());
      NodeID self(from.node);
      const NodeID& alias = self;
      self = alias;
      EXPECT_EQ(self.Describe(), from.described);
    }
  }
}

TEST(NodeIDTest, EqualityAndHashesDoNotDependOnHowANodeIsHeld) {
  const NodeID held = UIDNodeID::Create(UID(9));
  const NodeID shared(std::make_shared<UIDNodeID>(UID(9)));
  EXPECT_TRUE(held == shared);
  EXPECT_TRUE(shared == held);
  EXPECT_EQ(NodeIDHash()(held), NodeIDHash()(shared));
  EXPECT_FALSE(held == UIDNodeID::Create(UID(8)));
  EXPECT_FALSE(held == kInvalidNodeID);
  EXPECT_FALSE(kInvalidNodeID == held);
  EXPECT_TRUE(kInvalidNodeID == NodeID());
  EXPECT_FALSE(Named("9") == held);
  EXPECT_TRUE(Named("x") == Named("x"));
  ASSERT_NE(UIDNodeID::From(held), nullptr);
  EXPECT_EQ(UIDNodeID::From(held)->GetUID(), UID(9));
  EXPECT_EQ(UIDNodeID::From(shared)->GetUID(), UID(9));
  EXPECT_EQ(UIDNodeID::From(Samples()[3].node), nullptr);
  EXPECT_EQ(UIDNodeID::From(kInvalidNodeID), nullptr);

  std::unordered_set<NodeID, NodeIDHash> set{held, Named("x"), kInvalidNodeID};
  EXPECT_EQ(set.count(shared), 1u);
  EXPECT_EQ(set.count(Named("x")), 1u);
  EXPECT_EQ(set.count(NodeID()), 1u);
  EXPECT_EQ(set.count(UIDNodeID::Create(UID(8))), 0u);
}

}  // namespace
