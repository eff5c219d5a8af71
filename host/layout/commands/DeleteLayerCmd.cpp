// kDeleteLayerCmdBoss (0x2DCA): deletes a layer. Item list: one layer of the
// document's layer list, on which no page item of a spread or master spread
// lies (a caller deletes those first, with the delete page items command,
// which observers follow), and not the document's only layer. The layer goes
// out of the list and out of the document.
//
// Refused before anyone is told: anything else in the item list, a layer with
// page items, the only layer. Afterwards the item list names the deleted
// layer.
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/ILayerList.h"
#include "host/layout/LayerContents.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class DeleteLayerCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<ILayerList> layers(DataBase(), kDocumentRootUID, UseDefaultIID());
    if (!layers || layers->GetLayerCount() < 2 || GetItemList()->Length() != 1) return false;
    const UID layer = GetItemList()->At(0);
    return layers->GetLayerIndex(layer) >= 0 && LayerContents::IsEmpty(DataBase(), layer);
  }

  void Execute() override {
    IDataBase* db = DataBase();
    InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
    const UID layer = GetItemList()->At(0);
    layers->RemoveLayer(layers->GetLayerIndex(layer));
    db->DeleteObject(layer);
  }

  PMString* CreateName() override { return new PMString("Delete Layer"); }
};

}  // namespace

ImplementationFactory layout_commands::DeleteLayerCmdFactory() {
  return MakeFactory<DeleteLayerCmd>(kDeleteLayerCmdImpl);
}
