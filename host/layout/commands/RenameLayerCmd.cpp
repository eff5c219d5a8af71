// kRenameLayerCmdBoss (0x2DC9): gives a layer a new name. Item list: one
// layer of the document's layer list. IID_ISTRINGDATA: the name (UTF-8, kept
// as given, never translated).
//
// Refused before anyone is told: a name that is empty or only spaces, a name
// another layer of the document has (layers are told apart by their names),
// an item list that is not one of the document's layers. Afterwards the item
// list is unchanged.
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/ILayerList.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class RenameLayerCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IStringData> name(this, UseDefaultIID());
    InterfacePtr<ILayerList> layers(DataBase(), kDocumentRootUID, UseDefaultIID());
    if (!name || !layers || GetItemList()->Length() != 1 || layers->GetLayerIndex(GetItemList()->At(0)) < 0)
      return false;
    const std::string text = name->GetString().GetUTF8();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    for (int32 i = 0; i < layers->GetLayerCount(); ++i) {
      const UID other = layers->GetNthLayerUID(i);
      InterfacePtr<IStringData> otherName(DataBase(), other, UseDefaultIID());
      if (other != GetItemList()->At(0) && otherName && otherName->GetString().GetUTF8() == text) return false;
    }
    return true;
  }

  void Execute() override {
    InterfacePtr<IStringData> name(this, UseDefaultIID());
    InterfacePtr<IStringData> layerName(DataBase(), GetItemList()->At(0), UseDefaultIID());
    if (!layerName) return;
    PMString text(name->GetString().GetUTF8());
    text.SetTranslatable(kFalse);
    layerName->Set(text);
  }

  PMString* CreateName() override { return new PMString("Rename Layer"); }
};

}  // namespace

ImplementationFactory layout_commands::RenameLayerCmdFactory() {
  return MakeFactory<RenameLayerCmd>(kRenameLayerCmdImpl);
}
