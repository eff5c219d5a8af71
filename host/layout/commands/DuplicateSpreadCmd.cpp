// kDuplicateSpreadCmdBoss (0x509): copies a spread, or a master spread, with
// copies of all its page items, and puts the copy right after it in its list.
// A master copy is named after the original with " copy" appended (" copy 2",
// " copy 3", ... when that name is taken). Plug-in data of the spread is not
// copied; plug-ins that keep data about page items copy theirs when told
// kAfterDoMessage, from IID_ICOPIEDORIGINALSDATA and IID_ICOPIESDATA (every
// page item copied, at every depth, and its copy). Item list: the one spread;
// afterwards the copy. Observers hear the class notification once the copy is
// done and notified (state kDoneAndNotified), not before.
#include <string>

#include "host/command/ErrorUtils.h"
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/IMasterSpreadName.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayoutBuilder.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/PageItemTree.h"
#include "host/layout/commands/CopiedItemsData.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

std::string MasterName(IDataBase* db, UID master) {
  PMString name;
  if (InterfacePtr<IMasterSpreadName> masterName(db, master, UseDefaultIID()); masterName) masterName->GetName(&name);
  return name.GetUTF8();
}

// "<name> copy", or "<name> copy 2", "<name> copy 3", ... when that is taken.
std::string CopyName(IDataBase* db, const ISpreadList* masters, const std::string& original) {
  for (int32 n = 1;; ++n) {
    std::string candidate = original + " copy" + (n > 1 ? " " + std::to_string(n) : std::string());
    bool taken = false;
    for (int32 i = 0; i < masters->GetSpreadCount() && !taken; ++i)
      taken = MasterName(db, masters->GetNthSpreadUID(i)) == candidate;
    if (!taken) return candidate;
  }
}

class DuplicateSpreadCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    return GetItemList()->Length() == 1 &&
           LayoutEditing::ListOf(DataBase(), GetItemList()->At(0)) != kInvalidInterfaceID;
  }

  void Execute() override {
    IDataBase* db = DataBase();
    UID original = GetItemList()->At(0);
    PMIID list = LayoutEditing::ListOf(db, original);
    InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, list);
    const int32 after = spreads->GetSpreadIndex(original) + 1;
    UID copy;
    if (list == IID_IMASTERSPREADLIST) {
      copy = LayoutBuilder::AddMasterSpread(db, CopyName(db, spreads, MasterName(db, original)));
      spreads->RemoveSpread(copy);
      spreads->InsertSpread(copy, after);
    } else {
      copy = LayoutBuilder::AddSpread(db, after);
    }
    InterfacePtr<ISpread> from(db, original, UseDefaultIID());
    InterfacePtr<ISpread> to(db, copy, UseDefaultIID());
    InterfacePtr<IHierarchy> items(db, original, UseDefaultIID());
    if (!from || !to || !items) {
      ErrorUtils::PMSetGlobalErrorCode(kFailure);
      return;
    }
    to->SetLayout(to->GetOrigin(), from->GetNumPages());
    LayoutEditing::ArrangeSpreads(db, list);
    PMPoint offset{to->GetOrigin().x - from->GetOrigin().x, to->GetOrigin().y - from->GetOrigin().y};
    CopiedItems copied;
    const auto sameLayer = [](UID layer) { return layer; };
    for (int32 i = 0; i < items->GetChildCount(); ++i) {
      std::optional<PageItemTree> tree = PageItemTrees::Capture(db, items->GetChildUID(i));
      if (!tree || PageItemTrees::Place(db, *tree, copy, offset, sameLayer, &copied) == kInvalidUID) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return;
      }
    }
    layout_commands::PublishCopies(this, db, db, copied);
    SetItemList(UIDList(UIDRef(db, copy)));
  }

  bool NotifiesClassWhenDone() const override { return true; }
  PMString* CreateName() override { return new PMString("Duplicate Spread"); }
};

}  // namespace

ImplementationFactory layout_commands::DuplicateSpreadCmdFactory() {
  return MakeFactory<DuplicateSpreadCmd>(kDuplicateSpreadCmdImpl);
}
