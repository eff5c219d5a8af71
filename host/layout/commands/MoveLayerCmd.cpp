// kMoveLayerCmdBoss (0x2DCB): moves a layer to another place in the
// document's layer list (bottom first), which changes the drawing order: a
// layer's page items lie above those of the layers below it. Item list: one
// layer of the document's layer list. IID_IINTDATA: its new index, 0 (the
// bottom) to the number of layers less one; the layers between close up.
//
// Refused before anyone is told: anything else in the item list, an index
// out of range or the layer's own (a move that moves nothing). Afterwards the
// item list is unchanged.
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/layout/ILayerList.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class MoveLayerCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IIntData> to(this, UseDefaultIID());
    InterfacePtr<ILayerList> layers(DataBase(), kDocumentRootUID, UseDefaultIID());
    if (!to || !layers || GetItemList()->Length() != 1) return false;
    const int32 from = layers->GetLayerIndex(GetItemList()->At(0));
    return from >= 0 && to->GetInt() >= 0 && to->GetInt() < layers->GetLayerCount() && to->GetInt() != from;
  }

  void Execute() override {
    InterfacePtr<IIntData> to(this, UseDefaultIID());
    InterfacePtr<ILayerList> layers(DataBase(), kDocumentRootUID, UseDefaultIID());
    layers->MoveLayer(layers->GetLayerIndex(GetItemList()->At(0)), to->GetInt());
  }

  PMString* CreateName() override { return new PMString("Move Layer"); }
};

}  // namespace

ImplementationFactory layout_commands::MoveLayerCmdFactory() { return MakeFactory<MoveLayerCmd>(kMoveLayerCmdImpl); }
