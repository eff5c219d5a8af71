// A host group's bounds are those of the page items below it, and moving the
// group moves each of them once, also when a damaged file makes groups hold
// themselves or each other.
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "tests/support/HandMadeDocument.h"
#include "tests/support/HostFixture.h"

namespace {

class GroupGeometryTest : public HostFixture {
 protected:
  PMRect Bounds(UID uid) {
    InterfacePtr<IGeometry> geometry(doc_->Database(), uid, UseDefaultIID());
    return geometry->GetBounds();
  }
  void SetBounds(UID uid, const PMRect& bounds) {
    InterfacePtr<IGeometry> geometry(doc_->Database(), uid, UseDefaultIID());
    geometry->SetBounds(bounds);
  }
  UID Item(const PMRect& bounds) {
    UID item = doc_->AddItem(doc_->Spread(0));
    SetBounds(item, bounds);
    return item;
  }
  void AddChild(UID group, UID child) {
    InterfacePtr<IHierarchy> node(doc_->Database(), group, UseDefaultIID());
    node->AddChild(child);
  }
  void SetUp() override {
    HostFixture::SetUp();
    doc_ = std::make_unique<HandMadeDocument>(*session_, 1);
  }
  void TearDown() override {
    doc_.reset();
    HostFixture::TearDown();
  }

  std::unique_ptr<HandMadeDocument> doc_;
};

TEST_F(GroupGeometryTest, NestedGroupsMoveAndScaleTheirItems) {
  UID a = Item({0, 0, 10, 10}), b = Item({20, 20, 30, 40}), c = Item({50, 0, 60, 10});
  UID inner = doc_->AddGroup(doc_->Spread(0), {a, b});
  UID outer = doc_->AddGroup(doc_->Spread(0), {inner, c});
  EXPECT_EQ(Bounds(inner), (PMRect{0, 0, 30, 40}));
  EXPECT_EQ(Bounds(outer), (PMRect{0, 0, 60, 40}));
  SetBounds(outer, {100, 100, 220, 140});  // twice as wide, moved
  EXPECT_EQ(Bounds(a), (PMRect{100, 100, 120, 110}));
  EXPECT_EQ(Bounds(b), (PMRect{140, 120, 160, 140}));
  EXPECT_EQ(Bounds(c), (PMRect{200, 100, 220, 110}));
}

TEST_F(GroupGeometryTest, GroupsHoldingThemselvesOrEachOtherEnd) {
  UID a = Item({0, 0, 10, 10}), b = Item({20, 0, 30, 10});
  UID inner = doc_->AddGroup(doc_->Spread(0), {a});
  UID outer = doc_->AddGroup(doc_->Spread(0), {inner, b});
  AddChild(inner, outer);  // each holds the other
  AddChild(outer, outer);  // and itself
  AddChild(outer, b);      // and a member twice
  EXPECT_EQ(Bounds(outer), (PMRect{0, 0, 30, 10}));
  EXPECT_EQ(Bounds(inner), (PMRect{0, 0, 30, 10}));
  SetBounds(outer, {5, 0, 35, 10});
  EXPECT_EQ(Bounds(a), (PMRect{5, 0, 15, 10}));
  EXPECT_EQ(Bounds(b), (PMRect{25, 0, 35, 10})) << "a member named twice moves once";
}

}  // namespace
