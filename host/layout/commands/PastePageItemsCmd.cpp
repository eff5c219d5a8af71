// kPastePageItemsCmdBoss (0x2DC4): copies the page items of the session's
// clipboard (Session::Clipboard) onto a spread. Item list: the spread or
// master spread to paste onto. The copies keep the place their originals had
// relative to the origin of their spread, moved by IID_IPOINTDATA ((0, 0)
// until set), and go on top of the spread. Pasted into the document they
// were copied from, the copies lie on their originals' layers while those
// exist; otherwise on the document's active layer.
//
// Refused before anyone is told when the clipboard is empty or the item list
// is not one spread. Afterwards the item list is the copies of the
// clipboard's items, in the order they were copied (the caller selects them),
// and IID_ICOPIEDORIGINALSDATA / IID_ICOPIESDATA name every page item copied,
// at every depth, with its copy (the originals' list is empty once their
// document has closed); observers read them when told kAfterDoMessage.
#include "host/command/ErrorUtils.h"
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IPointData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/layout/ILayerList.h"
#include "host/layout/ISpread.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/PageItemClipboard.h"
#include "host/layout/PageItemTree.h"
#include "host/layout/commands/CopiedItemsData.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"
#include "host/session/Session.h"
#include "host/utils/ILayerUtils.h"
#include "host/utils/UtilsBoss.h"

namespace {

UID ActiveLayer(IDataBase* db) {
  InterfacePtr<IDocument> document(db, kDocumentRootUID, UseDefaultIID());
  InterfacePtr<ILayerUtils> layers(UtilsBoss::QueryUtils<ILayerUtils>());
  InterfacePtr<IPMUnknown> layer(layers && document ? layers->QueryActiveLayer(document) : nullptr);
  return layer ? ::GetUID(layer) : kInvalidUID;
}

class PastePageItemsCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IPointData> offset(this, UseDefaultIID());
    return offset && Session::Current() && !Session::Get().Clipboard().IsEmpty() && GetItemList()->Length() == 1 &&
           LayoutEditing::IsSpread(DataBase(), GetItemList()->At(0));
  }

  void Execute() override {
    IDataBase* db = DataBase();
    const PageItemClipboard& clipboard = Session::Get().Clipboard();
    const UID spreadUID = GetItemList()->At(0);
    InterfacePtr<ISpread> spread(db, spreadUID, UseDefaultIID());
    InterfacePtr<IPointData> offset(this, UseDefaultIID());
    if (!spread) {
      ErrorUtils::PMSetGlobalErrorCode(kFailure);
      return;
    }
    const PMPoint to = spread->GetOrigin();
    const PMPoint from = clipboard.SourceOrigin();
    const PMPoint move{to.x - from.x + offset->GetPoint().x, to.y - from.y + offset->GetPoint().y};

    InterfacePtr<ILayerList> layerList(db, kDocumentRootUID, UseDefaultIID());
    const bool sameDocument = clipboard.Source() == db;
    const UID active = ActiveLayer(db);
    const auto layerFor = [&](UID original) {
      return sameDocument && layerList && layerList->GetLayerIndex(original) >= 0 ? original : active;
    };

    CopiedItems copied;
    UIDList copies(db);
    for (const PageItemTree& tree : clipboard.Trees()) {
      UID copy = PageItemTrees::Place(db, tree, spreadUID, move, layerFor, &copied);
      if (copy == kInvalidUID) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return;
      }
      copies.Append(copy);
    }
    layout_commands::PublishCopies(this, clipboard.Source(), db, copied);
    SetItemList(copies);
  }

  PMString* CreateName() override { return new PMString("Paste"); }
};

}  // namespace

ImplementationFactory layout_commands::PastePageItemsCmdFactory() {
  return MakeFactory<PastePageItemsCmd>(kPastePageItemsCmdImpl);
}
