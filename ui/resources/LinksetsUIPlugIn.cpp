// The plug-in object of "Linksets UI" and its exported GetPlugIn.
#include "ui/resources/LinksetsUIPlugIn.h"

#include "host/core/ImplementationRegistry.h"
#include "host/plugin/PlugIn.h"
#include "ui/actions/LinksetsUIActionComponent.h"
#include "ui/dragdrop/LinksetsUIFlavorHelper.h"
#include "ui/dragdrop/LinksetsUIRolloverIconDragDropTarget.h"
#include "ui/dragdrop/LinksetsUISplineDataExchangeHandler.h"
#include "ui/dragdrop/LinksetsUISplineDragDropSource.h"
#include "ui/dragdrop/LinksetsUITreeNodeDataExchangeHandler.h"
#include "ui/dragdrop/LinksetsUITreeNodeDragDropSource.h"
#include "ui/dragdrop/LinksetsUITreeNodeDragDropTarget.h"
#include "ui/panel/LinksetsUIGroupsPanelControlView.h"
#include "ui/panel/LinksetsUIGroupsTreeNodeEventHandler.h"
#include "ui/panel/LinksetsUIGroupsTreeViewAdapter.h"
#include "ui/panel/LinksetsUIGroupsTreeViewEventHandler.h"
#include "ui/panel/LinksetsUIGroupsTreeViewObserver.h"
#include "ui/panel/LinksetsUIGroupsTreeViewWidgetMgr.h"
#include "ui/panel/LinksetsUIPanelSelectionObserver.h"
#include "ui/panel/LinksetsUIPanelWidgetObserver.h"
#include "ui/panel/LinksetsUITextInLineEditEditingAttributes.h"
#include "ui/panel/LinksetsUITextInLineEditObserver.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/resources/LinksetsUIResources.h"
#include "ui/tracking/LinksetsUIDocumentObserver.h"
#include "ui/tracking/LinksetsUIDocumentSelectionObserver.h"
#include "ui/tracking/LinksetsUIDrwEvtHandler.h"
#include "ui/tracking/LinksetsUIDrwEvtServiceProvider.h"
#include "ui/tracking/LinksetsUIResponder.h"
#include "ui/tracking/LinksetsUIResponderServiceProvider.h"

namespace {

// The session handed over in Loaded, null before that and again after Unloading. It is a plain
// pointer, so it keeps nothing alive, and it lives outside the class so that LinksetsUISession can
// read it without the plug-in object.
ISession* gSession = nullptr;

// Tells the host who the plug-in is, which resources it brings and how its implementations are
// made. It has no data members; what changes at run time is gSession alone.
class LinksetsUIPlugIn final : public PlugIn {
 public:
  PluginID GetPluginID() const override { return kLinksetsUIPluginID; }
  // Returned by reference, so the resources must outlive the call.
  const PlugInResources& GetResources() const override { return LinksetsUIResources(); }
  // Ties each implementation ID to a factory for the class behind it. A new implementation needs
  // both an ID in LinksetsUIID.h and a line here. The three IDs described there as aliases of host
  // data have no class in this plug-in and so are not registered here.
  void RegisterImplementations(ImplementationRegistry& registry) const override {
    // In the order of the plug-in's factory list.
    registry.Register(MakeFactory<LinksetsUIActionComponent>(kLinksetsUIActionComponentImpl));
    registry.Register(MakeFactory<LinksetsUIDocumentObserver>(kLinksetsUIDocumentObserverImpl));
    registry.Register(MakeFactory<LinksetsUIResponder>(kLinksetsUIResponderImpl));
    // The sequence does not follow the ID values: 0x181B00 comes here after 0x181B0D, so sorting
    // the lines by ID would change the order of registration.
    registry.Register(MakeFactory<LinksetsUIResponderServiceProvider>(kLinksetsUIResponderServiceProviderImpl));
    registry.Register(MakeFactory<LinksetsUITreeNodeDataExchangeHandler>(kLinksetsUITreeNodeDataExchangeHandlerImpl));
    registry.Register(MakeFactory<LinksetsUISplineDataExchangeHandler>(kLinksetsUISplineDataExchangeHandlerImpl));
    registry.Register(MakeFactory<LinksetsUIFlavorHelper>(kLinksetsUIFlavorHelperImpl));
    registry.Register(MakeFactory<LinksetsUIDocumentSelectionObserver>(kLinksetsUIDocumentSelectionObserverImpl));
    registry.Register(MakeFactory<LinksetsUIDrwEvtHandler>(kLinksetsUIDrwEvtHandlerImpl));
    registry.Register(MakeFactory<LinksetsUIDrwEvtServiceProvider>(kLinksetsUIDrwEvtServiceProviderImpl));
    registry.Register(MakeFactory<LinksetsUISplineDragDropSource>(kLinksetsUISplineDragDropSourceImpl));
    registry.Register(MakeFactory<LinksetsUIGroupsTreeViewAdapter>(kLinksetsUIGroupsTreeViewAdapterImpl));
    registry.Register(MakeFactory<LinksetsUIGroupsTreeViewWidgetMgr>(kLinksetsUIGroupsTreeViewWidgetMgrImpl));
    registry.Register(MakeFactory<LinksetsUIGroupsTreeViewEventHandler>(kLinksetsUIGroupsTreeViewEventHandlerImpl));
    registry.Register(MakeFactory<LinksetsUIGroupsTreeViewObserver>(kLinksetsUIGroupsTreeViewObserverImpl));
    registry.Register(MakeFactory<LinksetsUIGroupsTreeNodeEventHandler>(kLinksetsUIGroupsTreeNodeEventHandlerImpl));
    registry.Register(MakeFactory<LinksetsUITreeNodeDragDropSource>(kLinksetsUITreeNodeDragDropSourceImpl));
    registry.Register(MakeFactory<LinksetsUITreeNodeDragDropTarget>(kLinksetsUITreeNodeDragDropTargetImpl));
    registry.Register(MakeFactory<LinksetsUIRolloverIconDragDropTarget>(kLinksetsUIRolloverIconDragDropTargetImpl));
    registry.Register(MakeFactory<LinksetsUITextInLineEditObserver>(kLinksetsUITextInLineEditObserverImpl));
    // A persistent factory, unlike the plain ones above, because the host base of this class has
    // settings that are stored. The panel's control view below is registered the same way.
    registry.Register(MakePersistentFactory<LinksetsUITextInLineEditEditingAttributes>(
        kLinksetsUITextInLineEditEditingAttributesImpl));
    registry.Register(MakePersistentFactory<LinksetsUIGroupsPanelControlView>(kLinksetsUIGroupsPanelControlViewImpl));
    // The panel's two observers are separate implementations with separate interface IDs, so both
    // can sit on the same panel object.
    registry.Register(MakeFactory<LinksetsUIPanelWidgetObserver>(kLinksetsUIPanelWidgetObserverImpl));
    registry.Register(MakeFactory<LinksetsUIPanelSelectionObserver>(kLinksetsUIPanelSelectionObserverImpl));
  }
  // LinksetsUISession returns null until this has run, so code that needs the session must not ask
  // for it during registration or static initialisation.
  void Loaded(ISession* session) override { gSession = session; }
  // Clearing the pointer makes later callers see null instead of a session that may be gone.
  void Unloading() override { gSession = nullptr; }
};

}  // namespace

// Callers that can run before loading or during unloading have to test for null.
ISession* LinksetsUISession() { return gSession; }

// The entry point through which the host obtains the plug-in object.
LINKSETS_PLUGIN_EXPORT PlugIn* GetPlugIn() {
  // Built on the first call and shared by all later ones, so every caller gets the same object. It
  // has static lifetime and must not be deleted by the caller.
  static LinksetsUIPlugIn plugIn;
  return &plugIn;
}
