// The model's walks below a linkset end without running out of call stack on
// a hand-made file that nests linksets far deeper than any user would.
#include "model/manager/ILinksetsManager.h"
#include "tests/support/HandMadeDocument.h"
#include "tests/support/HostFixture.h"

namespace {

// Deeper than the call stack of a recursive walk reaches (it overflowed
// between 50,000 and 200,000 levels in an optimised build).
constexpr int kDepth = 200000;

class DeepNestingTest : public HostFixture {};

TEST_F(DeepNestingTest, WalksBelowALinksetEnd) {
  HandMadeDocument doc(*session_, 1);
  std::vector<UID> chain;
  for (int i = 0; i < kDepth; ++i) chain.push_back(doc.AddLinkset("Level " + std::to_string(i), doc.Spread(0)));
  for (int i = 0; i + 1 < kDepth; ++i) doc.SetMembers(chain[i], {chain[i + 1]});
  UID item = doc.AddItem(doc.Spread(0));
  doc.SetMembers(chain.back(), {item, chain.front()});  // and a cycle back to the top
  doc.SetLinksets(chain);
  InterfacePtr<ILinksetsManager> manager(doc.Database(), kDocumentRootUID, UseDefaultIID());
  ASSERT_TRUE(manager);

  UIDList items(doc.Database()), nested(doc.Database());
  manager->CollectLinksetItems(chain.front(), &items);
  manager->CollectNestedLinksets(chain.front(), &nested);
  EXPECT_EQ(items.UIDs(), std::vector<UID>{item});
  EXPECT_EQ(nested.Length(), kDepth);  // every level, the top one reached again through the cycle
  EXPECT_FALSE(manager->GetLinksetBounds(chain.front()).IsEmpty());
}

}  // namespace
