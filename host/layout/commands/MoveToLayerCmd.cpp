// kMoveToLayerCmdBoss (0x2DC8): puts page items on another layer. Item list:
// top-level page items (distinct, each a child of a spread or master spread);
// each goes to the layer with everything below it, keeping its place among
// its spread's children. IID_IUIDDATA: the layer, one of the document's
// layer list.
//
// Refused before anyone is told: a layer the document doesn't list, items
// that are not top-level page items. Afterwards the item list is unchanged.
#include <vector>

#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class MoveToLayerCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    IDataBase* db = DataBase();
    InterfacePtr<IUIDData> layer(this, UseDefaultIID());
    InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
    if (!layer || !layers || layers->GetLayerIndex(layer->GetUID()) < 0) return false;
    if (!layout_commands::AreDistinctPageItems(*GetItemList())) return false;
    for (UID item : GetItemList()->UIDs())
      if (LayoutEditing::ListOf(db, LayoutEditing::ParentOf(db, item)) == kInvalidInterfaceID) return false;
    return true;
  }

  void Execute() override {
    IDataBase* db = DataBase();
    InterfacePtr<IUIDData> layer(this, UseDefaultIID());
    for (UID item : GetItemList()->UIDs()) PutOnLayer(db, item, layer->GetUID());
  }

  PMString* CreateName() override { return new PMString("Move to Layer"); }

 private:
  static void PutOnLayer(IDataBase* db, UID item, UID layer) {
    std::vector<UID> pending{item};
    while (!pending.empty()) {
      UID uid = pending.back();
      pending.pop_back();
      InterfacePtr<IPageItemLayer> itemLayer(db, uid, UseDefaultIID());
      if (itemLayer && itemLayer->GetLayerUID() != layer) itemLayer->SetLayerUID(layer);
      InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID());
      for (int32 i = 0; node && i < node->GetChildCount(); ++i) pending.push_back(node->GetChildUID(i));
    }
  }
};

}  // namespace

ImplementationFactory layout_commands::MoveToLayerCmdFactory() {
  return MakeFactory<MoveToLayerCmd>(kMoveToLayerCmdImpl);
}
