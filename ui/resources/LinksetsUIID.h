// Identifiers of the user-interface plug-in "Linksets UI": every class,
// interface, implementation, action and widget ID is the prefix 0x181B00 plus
// an offset; the name spaces are separate, so one number can serve in several.
#pragma once

#include "host/core/IDs.h"

constexpr uint32 kLinksetsUIPrefix = 0x181B00;
constexpr PluginID kLinksetsUIPluginID{kLinksetsUIPrefix};
constexpr const char* kLinksetsUIPluginName = "Linksets UI";

// Classes.
constexpr ClassID kLinksetsUIActionComponentBoss{0x181B00};
constexpr ClassID kLinksetsUIResponderServiceBoss{0x181B01};
constexpr ClassID kLinksetsUITreeNodeDataExchangeBoss{0x181B02};
constexpr ClassID kLinksetsUIPageItemDataExchangeBoss{0x181B03};
constexpr ClassID kLinksetsUIFlavorHelperBoss{0x181B04};
constexpr ClassID kLinksetsUIDrwEvtHandlerBoss{0x181B05};
constexpr ClassID kLinksetsUITreeViewWidgetBoss{0x181B14};
constexpr ClassID kLinksetsUITreeNodeWidgetBoss{0x181B15};
constexpr ClassID kLinksetsUIInLineEditTextWidgetBoss{0x181B16};
constexpr ClassID kLinksetsUIPanelWidgetBoss{0x181B1E};

// Interfaces.
constexpr PMIID IID_ILINKSETSUIDOCUMENTOBSERVER{0x181B02};
constexpr PMIID IID_ILINKSETSUIDOCUMENTSELECTIONOBSERVER{0x181B03};
constexpr PMIID IID_ILINKSETSUIPANELWIDGETOBSERVER{0x181B0A};
constexpr PMIID IID_ILINKSETSUIPANELSELECTIONOBSERVER{0x181B0B};
// Boolean data on the document: the layout selection was made by the panel.
constexpr PMIID IID_ILINKSETSUIPANELMADESELECTION{0x181B96};
// UID-list data on the document, never saved: the panel's selected and open
// tree nodes for that document while another one is in front.
constexpr PMIID IID_ILINKSETSUIPANELSELECTEDNODES{0x181B97};
constexpr PMIID IID_ILINKSETSUIPANELOPENNODES{0x181B98};

// Implementations.
constexpr ImplementationID kLinksetsUIResponderServiceProviderImpl{0x181B00};
constexpr ImplementationID kLinksetsUIDrwEvtServiceProviderImpl{0x181B01};
constexpr ImplementationID kLinksetsUIActionComponentImpl{0x181B0B};
constexpr ImplementationID kLinksetsUIDocumentObserverImpl{0x181B0C};
constexpr ImplementationID kLinksetsUIResponderImpl{0x181B0D};
constexpr ImplementationID kLinksetsUITreeNodeDataExchangeHandlerImpl{0x181B0E};
constexpr ImplementationID kLinksetsUISplineDataExchangeHandlerImpl{0x181B0F};
constexpr ImplementationID kLinksetsUIFlavorHelperImpl{0x181B10};
constexpr ImplementationID kLinksetsUIDocumentSelectionObserverImpl{0x181B11};
constexpr ImplementationID kLinksetsUIDrwEvtHandlerImpl{0x181B12};
constexpr ImplementationID kLinksetsUISplineDragDropSourceImpl{0x181B13};
constexpr ImplementationID kLinksetsUIGroupsPanelControlViewImpl{0x181B1E};
constexpr ImplementationID kLinksetsUIPanelWidgetObserverImpl{0x181B1F};
constexpr ImplementationID kLinksetsUIPanelSelectionObserverImpl{0x181B22};
constexpr ImplementationID kLinksetsUIGroupsTreeViewAdapterImpl{0x181B28};
constexpr ImplementationID kLinksetsUIGroupsTreeViewWidgetMgrImpl{0x181B29};
constexpr ImplementationID kLinksetsUIGroupsTreeViewEventHandlerImpl{0x181B2A};
constexpr ImplementationID kLinksetsUIGroupsTreeViewObserverImpl{0x181B2B};
constexpr ImplementationID kLinksetsUIGroupsTreeNodeEventHandlerImpl{0x181B2C};
constexpr ImplementationID kLinksetsUITreeNodeDragDropSourceImpl{0x181B2D};
constexpr ImplementationID kLinksetsUITreeNodeDragDropTargetImpl{0x181B2E};
constexpr ImplementationID kLinksetsUIRolloverIconDragDropTargetImpl{0x181B2F};
constexpr ImplementationID kLinksetsUITextInLineEditObserverImpl{0x181B30};
constexpr ImplementationID kLinksetsUITextInLineEditEditingAttributesImpl{0x181B31};
// An alias of the host's boolean data (0x1E8), for the panel-made selection flag.
constexpr ImplementationID kLinksetsUIPanelMadeSelectionImpl{0x181B96};
// Aliases of the host's UID-list data (0x1019), for the panel's state kept on
// each document.
constexpr ImplementationID kLinksetsUIPanelSelectedNodesImpl{0x181B97};
constexpr ImplementationID kLinksetsUIPanelOpenNodesImpl{0x181B98};

// Actions.
constexpr ActionID kLinksetsUISeparatorActionID{0x181B03};
constexpr ActionID kLinksetsUIPanelActionID{0x181B0A};
constexpr ActionID kLinksetsUICreateLinksetActionID{0x181B0B};
constexpr ActionID kLinksetsUILinkToLinksetActionID{0x181B0C};
constexpr ActionID kLinksetsUIUnlinkObjectsActionID{0x181B0D};
constexpr ActionID kLinksetsUIUngroupActionID{0x181B0E};
constexpr ActionID kLinksetsUIUngroupAllActionID{0x181B0F};

// Messages: a double-click in the tree, broadcast on the tree view's subject.
constexpr ClassID kLinksetsUIDoubleClickMessage{0x181B0A};

// Widgets.
constexpr WidgetID kLinksetsUITreeViewWidgetID{0x181B00};
constexpr WidgetID kLinksetsUIDeleteButtonWidgetID{0x181B01};
constexpr WidgetID kLinksetsUIPanelWidgetID{0x181B02};
constexpr WidgetID kLinksetsUINodePanelWidgetID{0x181B03};
constexpr WidgetID kLinksetsUINodeNameWidgetID{0x181B04};
constexpr WidgetID kLinksetsUICreateButtonWidgetID{0x181B05};
constexpr WidgetID kLinksetsUINodeWidgetID{0x181B06};
constexpr WidgetID kLinksetsUIGroupNodeWidgetID{0x181B07};

// Alerts the user can switch off, remembered by these IDs.
constexpr int32 kLinksetsUIItemsWillCutFromGroupAlertID = 0x181B00;
constexpr int32 kLinksetsUISeparateGroupAlertID = 0x181B01;

// Drag flavors: tree nodes of the panel, and layout page items dragged by the
// plug-in's own page-item source.
constexpr PMFlavor kLinksetsUITreeNodeFlavor{0x4746};
constexpr PMFlavor kLinksetsUISplineFlavor{0x5346};

// Resources: the IDs code asks for; the locale index names the records.
constexpr int32 kLinksetsUIStringsIndexID = 2000;
constexpr int32 kLinksetsUIUntranslatedStringsIndexID = 2100;
constexpr int32 kLinksetsUIStringsRsrcID = 2001;
constexpr int32 kLinksetsUIUntranslatedStringsRsrcID = 2101;
constexpr int32 kLinksetsUIPanelRsrcID = 3100;
constexpr int32 kLinksetsUIPanelLayoutRsrcID = 3101;
constexpr int32 kLinksetsUINodeWidgetRsrcID = 5000;
constexpr int32 kLinksetsUINodeLayoutRsrcID = 5001;
constexpr int32 kLinksetsUIGroupNodeWidgetRsrcID = 5100;
constexpr int32 kLinksetsUIGroupNodeLayoutRsrcID = 5101;
