// kArrangePageItemsCmdBoss (0x2DC7): moves page items up or down the stacking
// order (StackingOrder.h): among their parent's children on their own layer,
// to the front, one place forward, one place backward, to the back, or
// forward or backward past the nearest overlapping child.
// Item list: page items (distinct, at any depth; those of one parent move
// together, keeping their order). IID_IINTDATA: the arrangement (0 bring to
// front, 1 bring forward, 2 send backward, 3 send to back, 4 bring forward
// past the next overlapping child, 5 send backward past it).
//
// Refused before anyone is told: an arrangement outside 0 to 5, items that
// are not page items. Items already where the arrangement puts them stay,
// and a command that moves nothing changes nothing. Afterwards the item list
// is unchanged.
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"
#include "host/layout/commands/StackingOrder.h"

namespace {

class ArrangePageItemsCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IIntData> how(this, UseDefaultIID());
    return how && StackingOrder::IsArrangement(how->GetInt()) && layout_commands::AreDistinctPageItems(*GetItemList());
  }

  void Execute() override {
    IDataBase* db = DataBase();
    for (const auto& [parent, children] : StackingOrder::Arranged(*GetItemList(), Arrangement())) {
      InterfacePtr<IHierarchy> node(db, parent, UseDefaultIID());
      if (node) node->SetChildren(children);
    }
  }

  PMString* CreateName() override {
    switch (Arrangement()) {
      case StackingOrder::Arrangement::kBringToFront:
        return new PMString("Bring to Front");
      case StackingOrder::Arrangement::kBringForward:
      case StackingOrder::Arrangement::kBringForwardPastOverlap:
        return new PMString("Bring Forward");
      case StackingOrder::Arrangement::kSendBackward:
      case StackingOrder::Arrangement::kSendBackwardPastOverlap:
        return new PMString("Send Backward");
      case StackingOrder::Arrangement::kSendToBack:
        return new PMString("Send to Back");
    }
    return new PMString("Arrange");
  }

 private:
  StackingOrder::Arrangement Arrangement() {
    InterfacePtr<IIntData> how(this, UseDefaultIID());
    return static_cast<StackingOrder::Arrangement>(how ? how->GetInt() : 0);
  }
};

}  // namespace

ImplementationFactory layout_commands::ArrangePageItemsCmdFactory() {
  return MakeFactory<ArrangePageItemsCmd>(kArrangePageItemsCmdImpl);
}
