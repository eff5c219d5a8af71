#include "host/layout/LayoutCommands.h"

#include "host/command/Command.h"
#include "host/command/ErrorUtils.h"
#include "host/core/CPMUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/INewPageItemData.h"
#include "host/layout/ISpreadList.h"

namespace {

// Runs `make` and leaves the new object as the item list, or fails.
template <class Make>
void MakeInto(ICommand* command, Make make) {
  const UIDList* items = command->GetItemList();
  IDataBase* db = items ? items->GetDataBase() : nullptr;
  UID made = db ? make(db, *items) : kInvalidUID;
  if (made == kInvalidUID) {
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    return;
  }
  command->SetItemList(UIDList(UIDRef(db, made)));
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

std::string NameOf(const IPMUnknown* command) {
  InterfacePtr<IStringData> name(command, UseDefaultIID());
  return name ? name->GetString().GetUTF8() : std::string();
}

class NewSpreadCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override {
    MakeInto(this, [](IDataBase* db, const UIDList&) { return LayoutBuilder::AddSpread(db); });
  }
  PMString* CreateName() override { return new PMString("New Spread"); }
};

class NewMasterSpreadCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override {
    std::string name = NameOf(this);
    MakeInto(this, [&](IDataBase* db, const UIDList&) { return LayoutBuilder::AddMasterSpread(db, name); });
  }
  PMString* CreateName() override { return new PMString("New Master Spread"); }
};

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

class NewPageItemCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override {
    InterfacePtr<INewPageItemData> spec(this, UseDefaultIID());
    MakeInto(this, [&](IDataBase* db, const UIDList& items) {
      return spec && items.Length() == 1 ? LayoutBuilder::AddPageItem(db, items[0], spec->Get()) : kInvalidUID;
    });
  }
  PMString* CreateName() override { return new PMString("New Page Item"); }
};

class NewPageItemData final : public CPMUnknown<INewPageItemData> {
 public:
  using CPMUnknown<INewPageItemData>::CPMUnknown;
  void Set(const PageItemSpec& spec) override { spec_ = spec; }
  const PageItemSpec& Get() const override { return spec_; }

 private:
  PageItemSpec spec_;
};

// Deeper than any real hierarchy; ends the walk over a damaged one.
constexpr int kMaxDeleteDepth = 1000;

bool DeleteTree(IDataBase* db, UID uid, int depth) {
  if (depth > kMaxDeleteDepth || !db->IsValidUID(uid)) return depth > 0;
  if (InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID()); node) {
    while (node->GetChildCount() > 0) {
      UID child = node->GetChildUID(node->GetChildCount() - 1);
      node->RemoveChild(child);
      DeleteTree(db, child, depth + 1);
    }
    if (depth == 0)
      if (InterfacePtr<IHierarchy> parent(db, node->GetParentUID(), UseDefaultIID()); parent)
        parent->RemoveChild(uid);
  }
  for (PMIID list : {IID_ISPREADLIST, IID_IMASTERSPREADLIST})
    if (InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, list); spreads) spreads->RemoveSpread(uid);
  return db->DeleteObject(uid);
}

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
    for (UID uid : items->UIDs()) {
      // The document itself is never deleted, and every object must exist.
      if (uid == kDocumentRootUID || !DeleteTree(db, uid, 0)) {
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
  return {
      MakeFactory<NewSpreadCmd>(kNewSpreadCmdImpl),
      MakeFactory<NewMasterSpreadCmd>(kNewMasterSpreadCmdImpl),
      MakeFactory<NewLayerCmd>(kNewLayerCmdImpl),
      MakeFactory<NewPageItemCmd>(kNewPageItemCmdImpl),
      MakeFactory<NewPageItemData>(kNewPageItemDataImpl),
      MakeFactory<DeleteCmd>(kDeleteCmdImpl),
  };
}
