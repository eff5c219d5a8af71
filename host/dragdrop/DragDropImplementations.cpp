/*
 * Supplies the factories of the drag-and-drop implementations and the class table entries that tie
 * interface IDs to implementation IDs. The session object and the layout view get one more
 * interface each as add-ins, while the handler of page-item data is a new class of its own. An
 * implementation ID used in a class entry has to match the one its factory is made with.
 */
#include "host/dragdrop/DragDropImplementations.h"

#include "host/core/HostIDs.h"
#include "host/dragdrop/CDataExchangeHandlerFor.h"
#include "host/dragdrop/DragDropController.h"
#include "host/dragdrop/PageItemDragDropSource.h"
#include "host/service/IServiceProvider.h"

namespace {

class PageItemDataExchangeHandler final : public CDataExchangeHandlerFor {
 public:
  // Names the interface that holds the dragged list. The handler's class entry below must carry
  // that same ID, because the list sits on the handler's own object.
  explicit PageItemDataExchangeHandler(IPMUnknown* boss) : CDataExchangeHandlerFor(boss, IID_IPAGEITEMLISTDATA) {}
  PMFlavor GetFlavor() const override { return kPageItemFlavor; }
};

// Plug-ins put this provider beside their IDragDropTargetFlavorHelper.
class FlavorHelperServiceProvider final : public CServiceProvider {
 public:
  using CServiceProvider::CServiceProvider;
  ServiceID GetServiceID() override { return kDragDropTargetFlavorHelperService; }
};

using Kind = ClassTableEntry::Kind;

}  // namespace

std::vector<ImplementationFactory> DragDropImplementationFactories() {
  return {
      DragDropControllerFactory(),
      MakeFactory<PageItemDragDropSource>(kPageItemDragDropSourceImpl),
      MakeFactory<PageItemDataExchangeHandler>(kPageItemDataExchangeHandlerImpl),
      MakeFactory<FlavorHelperServiceProvider>(kDragDropTargetFlavorHelperProviderImpl),
  };
}

std::vector<ClassTableEntry> DragDropClasses() {
  // The handler and its list belong in one class, so each handler object comes with its own list
  // and their lifetimes end together.
  return {
      {Kind::kAddIn, kSessionBoss, kInvalidClass, {{IID_IDRAGDROPCONTROLLER, kDragDropControllerImpl}}},
      {Kind::kAddIn, kLayoutViewBoss, kInvalidClass, {{IID_IDRAGDROPSOURCE, kPageItemDragDropSourceImpl}}},
      {Kind::kNew,
       kPageItemDataExchangeHandlerBoss,
       kInvalidClass,
       {{IID_IDATAEXCHANGEHANDLER, kPageItemDataExchangeHandlerImpl}, {IID_IPAGEITEMLISTDATA, kUIDListDataImpl}}},
  };
}
