/*
 * Implements the basic commands that make a layer, make a page item and delete objects, and
 * gathers the factories of all layout commands into one list. A command reads its input from its
 * item list and data interfaces, hands the work to LayoutBuilder or LayoutEditing, and reports
 * through the global error code. The two making commands share one helper, which also puts the new
 * object in the item list for the caller to pick up.
 */
#include "host/layout/LayoutCommands.h"

#include "host/command/Command.h"
#include "host/command/ErrorUtils.h"
#include "host/core/CPMUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/INewPageItemData.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

// Runs `make` and leaves the new object as the item list, or fails.
template <class Make>
void MakeInto(ICommand* command, Make make) {
  // The database is known only through the item list, so even a command that ignores the listed
  // objects needs a list that belongs to one.
  const UIDList* items = command->GetItemList();
  IDataBase* db = items ? items->GetDataBase() : nullptr;
  UID made = db ? make(db, *items) : kInvalidUID;
  // On failure the item list stays as the caller set it.
  if (made == kInvalidUID) {
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    return;
  }
  command->SetItemList(UIDList(UIDRef(db, made)));
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

// A command without string data gives an empty name, not a failure.
std::string NameOf(const IPMUnknown* command) {
  InterfacePtr<IStringData> name(command, UseDefaultIID());
  return name ? name->GetString().GetUTF8() : std::string();
}

class NewLayerCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override {
    std::string name = NameOf(this);
    MakeInto(this, [&](IDataBase* db, const UIDList&) { return LayoutBuilder::AddLayer(db, name); });
  }
  PMString* CreateName() override { return new PMString("New Layer"); }
};

// Needs exactly one parent in the item list as well as the item data; otherwise kInvalidUID goes
// back to MakeInto, which turns it into a failure.
class NewPageItemCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override {
    InterfacePtr<INewPageItemData> item(this, UseDefaultIID());
    MakeInto(this, [&](IDataBase* db, const UIDList& items) {
      return item && items.Length() == 1 ? LayoutBuilder::AddPageItem(db, items[0], item->Get()) : kInvalidUID;
    });
  }
  PMString* CreateName() override { return new PMString("New Page Item"); }
};

// Holds its own copy of the description, so the caller's need not live until the command runs.
class NewPageItemData final : public CPMUnknown<INewPageItemData> {
 public:
  using CPMUnknown<INewPageItemData>::CPMUnknown;
  void Set(const PageItemSpec& item) override { spec_ = item; }
  const PageItemSpec& Get() const override { return spec_; }

 private:
  PageItemSpec spec_;
};

class DeleteCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override {
    const UIDList* items = GetItemList();
    IDataBase* db = items ? items->GetDataBase() : nullptr;
    if (!db) {
      ErrorUtils::PMSetGlobalErrorCode(kFailure);
      return;
    }
    // The first object refused ends the command with a failure, when those before it have already
    // been deleted. An empty list that has a database succeeds.
    for (UID uid : items->UIDs()) {
      // The document itself is never deleted, and every object must exist.
      if (uid == kDocumentRootUID || !LayoutEditing::DeleteTree(db, uid)) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return;
      }
    }
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  }
  PMString* CreateName() override { return new PMString("Delete"); }
};

}  // namespace

std::vector<ImplementationFactory> LayoutCommandFactories() {
  using namespace layout_commands;
  // Each entry pairs an implementation ID with what creates it; the classes above are registered
  // directly, the others through their own factory functions.
  std::vector<ImplementationFactory> factories = {
      MakeFactory<NewLayerCmd>(kNewLayerCmdImpl),
      MakeFactory<NewPageItemCmd>(kNewPageItemCmdImpl),
      MakeFactory<NewPageItemData>(kNewPageItemDataImpl),
      MakeFactory<DeleteCmd>(kDeleteCmdImpl),
      NewSpreadCmdFactory(),
      NewMasterSpreadCmdFactory(),
      DeletePageItemCmdFactory(),
      GroupCmdFactory(),
      UngroupCmdFactory(),
      MoveToSpreadCmdFactory(),
      MovePageItemsCmdFactory(),
      MoveSpreadCmdFactory(),
      DuplicateSpreadCmdFactory(),
      ResizePageItemsCmdFactory(),
      EditTextCmdFactory(),
      DuplicatePageItemsCmdFactory(),
      PastePageItemsCmdFactory(),
      ArrangePageItemsCmdFactory(),
      MoveToLayerCmdFactory(),
      RenameLayerCmdFactory(),
      DeleteLayerCmdFactory(),
      MoveLayerCmdFactory(),
      SetPageCountCmdFactory(),
      InsertPageCmdFactory(),
      RemovePageCmdFactory(),
      SetItemPaintCmdFactory(),
      SetPageSizeCmdFactory(),
      SetTextSizeCmdFactory(),
      SetTextStyleCmdFactory(),
  };
  // These come as a list of their own rather than a single factory, so they are appended one by
  // one.
  for (const ImplementationFactory& factory : DeleteSpreadCmdFactories()) factories.push_back(factory);
  return factories;
}
