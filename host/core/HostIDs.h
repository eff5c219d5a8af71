// The host's own class, interface and implementation IDs. Numbers the
// plug-ins depend on are fixed; the 0x2D00 range is private to this host.
#pragma once

#include "host/core/IDs.h"

// ---- Classes ----
constexpr ClassID kDocBoss{0xE01};
constexpr ClassID kSpreadBoss{0x501};
constexpr ClassID kMasterPagesBoss{0x1401};
constexpr ClassID kHierarchyBaseBoss{0x2C0F};  // base of spreads: a node of the page-item hierarchy
constexpr ClassID kGroupItemBoss{0x401};
constexpr ClassID kSplineItemBoss{0x6201};
constexpr ClassID kPushButtonItemBoss{0x1450C};
constexpr ClassID kUtilsBoss{0x1C9};
constexpr ClassID kIntegratorSuiteBoss{0x1A4};
constexpr ClassID kLayoutSuiteBoss{0x2C61};
constexpr ClassID kDocumentLayerBoss{0x2D02};
constexpr ClassID kSessionBoss{0x2D03};
constexpr ClassID kPageItemBaseBoss{0x2D04};  // base of every page item

// Widgets. A widget's class gives its behaviour; its widget ID names it in a panel.
constexpr ClassID kPalettePanelWidgetBoss{0x617};      // a panel the host shows and hides
constexpr ClassID kInLineEditTextWidgetBoss{0x623};    // a text that can be edited in place
constexpr ClassID kRollOverIconButtonWidgetBoss{0x6A0};
constexpr ClassID kTreeNodeWidgetBoss{0x6AC};
constexpr ClassID kTreeViewWidgetBoss{0x6AD};
constexpr ClassID kGenericPanelWidgetBoss{0x2D80};     // a plain container of widgets
constexpr ClassID kStaticTextWidgetBoss{0x2D81};
constexpr ClassID kTreeExpanderWidgetBoss{0x2D82};     // the open/close triangle of a tree node

// Host commands.
constexpr ClassID kDeleteCmdBoss{0x13F};  // deletes the objects of its item list
constexpr ClassID kNewSpreadCmdBoss{0x505};
constexpr ClassID kNewMasterSpreadCmdBoss{0x1404};
constexpr ClassID kNewPageItemCmdBoss{0x2D10};
constexpr ClassID kNewLayerCmdBoss{0x2D11};

// Session, active context and selection.
constexpr ClassID kActiveContextBoss{0x2D60};  // the session's active context
constexpr ClassID kLayoutViewBoss{0x2D61};     // a document's layout view

// ---- Interfaces ----
constexpr PMIID IID_IUNKNOWN{0x0};
constexpr PMIID IID_ISERVICEPROVIDER{0x124};
constexpr PMIID IID_ICOMMAND{0x1001};
constexpr PMIID IID_IUIDREFDATA{0x1004};
constexpr PMIID IID_IUIDLISTDATA{0x1006};
constexpr PMIID IID_ISTRINGDATA{0x1007};
constexpr PMIID IID_ISUBJECT{0x119};
constexpr PMIID IID_IOBSERVER{0x11A};
constexpr PMIID IID_IPERSISTENCE{0x130};  // marks a class whose objects live in a document database
constexpr PMIID IID_IUIDDATA{0x133};
constexpr PMIID IID_IBOOLDATA{0x1E8};
constexpr PMIID IID_IDOCUMENT{0xE02};
constexpr PMIID IID_ISPREADLIST{0x501};
constexpr PMIID IID_ISPREAD{0x502};
constexpr PMIID IID_IMASTERSPREADLIST{0x1401};
constexpr PMIID IID_IMASTERSPREADNAME{0x1402};
constexpr PMIID IID_IHIERARCHY{0x2C04};
constexpr PMIID IID_IFRAMETYPE{0x16201};
constexpr PMIID IID_IPATHGEOMETRY{0x16CF};
constexpr PMIID IID_ITEXTFRAME{0xCA12};
constexpr PMIID IID_IBOUNDSUTILS{0x2C5A};
constexpr PMIID IID_IMODELBROADCASTUTILS{0x2C2F};
constexpr PMIID IID_ITEXTUTILS{0x28B};
constexpr PMIID IID_IPATHUTILS{0x2C39};
constexpr PMIID IID_IGEOMETRY{0x2D04};      // bounds of a page item
constexpr PMIID IID_ILAYERLIST{0x2D05};     // the document's layers
constexpr PMIID IID_IPAGEITEMLAYER{0x2D06}; // the layer a page item lies on
constexpr PMIID IID_INEWPAGEITEMDATA{0x2D07};
// Widgets.
constexpr PMIID IID_ICONTROLVIEW{0x601};
constexpr PMIID IID_ITEXTCONTROLDATA{0x603};
constexpr PMIID IID_IPANELCONTROLDATA{0x607};
constexpr PMIID IID_IWIDGETPARENT{0x60B};
constexpr PMIID IID_IPANELINFO{0x617};
constexpr PMIID IID_IBUTTONSTATEDATA{0x62B};  // also the protocol of a button's broadcasts
constexpr PMIID IID_IUIFONTSPEC{0x656};
constexpr PMIID IID_IPANELMENUDATA{0x667};
constexpr PMIID IID_ITREEVIEWCONTROLLER{0x66A};  // the tree selection; also its protocol
constexpr PMIID IID_ITREEVIEWMGR{0x66B};
constexpr PMIID IID_ITREENODEIDDATA{0x671};
constexpr PMIID IID_ITREEVIEWWIDGETMGR{0x672};
constexpr PMIID IID_ITREEVIEWHIERARCHYADAPTER{0x673};
constexpr PMIID IID_IPANELUTILS{0x682};
constexpr PMIID IID_ITIPTEXTDATA{0x2D80};
// Session, active context and selection. IID_IACTIVECONTEXT is also the
// protocol of the context's broadcasts, IID_ISELECTIONMANAGER that of a
// selection's.
constexpr PMIID IID_IACTIVECONTEXT{0x122};
constexpr PMIID IID_ILAYOUTTARGET{0x17F};
constexpr PMIID IID_ISELECTIONMANAGER{0x180};
constexpr PMIID IID_ICONCRETESUITELOOKUP{0x19E};
constexpr PMIID IID_ISELECTIONUTILS{0x16103};
constexpr PMIID IID_ILAYOUTUTILS{0x1D03E};
constexpr PMIID IID_ISESSION{0x2D60};
constexpr PMIID IID_ILAYOUTVIEW{0x2D61};

// ---- Implementations ----
constexpr ImplementationID kStringDataImpl{0x100B};            // not persistent (commands)
constexpr ImplementationID kPersistStringDataImpl{0x13C};
constexpr ImplementationID kUIDRefDataImpl{0x100D};
constexpr ImplementationID kPersistUIDDataImpl{0x117};
constexpr ImplementationID kUIDDataImpl{0x2D20};               // not persistent
constexpr ImplementationID kBoolDataImpl{0x1E8};
constexpr ImplementationID kUIDListDataImpl{0x1019};
constexpr ImplementationID kPersistUIDListDataImpl{0x2D21};
constexpr ImplementationID kPersistenceImpl{0x14F};
constexpr ImplementationID kSubjectImpl{0x2D22};
constexpr ImplementationID kDocumentImpl{0x2D23};
constexpr ImplementationID kSpreadListImpl{0x2D24};
constexpr ImplementationID kMasterSpreadListImpl{0x2D25};
constexpr ImplementationID kSpreadImpl{0x2D26};
constexpr ImplementationID kMasterSpreadNameImpl{0x2D27};
constexpr ImplementationID kHierarchyImpl{0x2D28};
constexpr ImplementationID kGeometryImpl{0x2D29};
constexpr ImplementationID kGroupGeometryImpl{0x2D2F};
constexpr ImplementationID kFrameTypeImpl{0x2D2A};
constexpr ImplementationID kPathGeometryImpl{0x2D2B};
constexpr ImplementationID kTextFrameImpl{0x2D2C};
constexpr ImplementationID kLayerListImpl{0x2D2D};
constexpr ImplementationID kPageItemLayerImpl{0x2D2E};
constexpr ImplementationID kBoundsUtilsImpl{0x2D30};
constexpr ImplementationID kModelBroadcastUtilsImpl{0x2D31};
constexpr ImplementationID kTextUtilsImpl{0x2D32};
constexpr ImplementationID kPathUtilsImpl{0x2D33};
constexpr ImplementationID kDeleteCmdImpl{0x2D40};
constexpr ImplementationID kNewSpreadCmdImpl{0x2D41};
constexpr ImplementationID kNewMasterSpreadCmdImpl{0x2D42};
constexpr ImplementationID kNewPageItemCmdImpl{0x2D43};
constexpr ImplementationID kNewPageItemDataImpl{0x2D44};
constexpr ImplementationID kNewLayerCmdImpl{0x2D45};
// Session, active context and selection.
constexpr ImplementationID kSessionImpl{0x2D60};
constexpr ImplementationID kActiveContextImpl{0x2D61};
constexpr ImplementationID kSelectionManagerImpl{0x2D62};
constexpr ImplementationID kConcreteSuiteLookupImpl{0x2D63};
constexpr ImplementationID kLayoutTargetImpl{0x2D64};
constexpr ImplementationID kLayoutViewImpl{0x2D65};
constexpr ImplementationID kLayoutUtilsImpl{0x2D66};
constexpr ImplementationID kSelectionUtilsImpl{0x2D67};
// Widgets.
constexpr ImplementationID kPanelInfoImpl{0x609};
constexpr ImplementationID kPanelMenuDataImpl{0x745};
constexpr ImplementationID kControlViewImpl{0x2D80};
constexpr ImplementationID kPalettePanelViewImpl{0x2D81};
constexpr ImplementationID kTextControlDataImpl{0x2D82};
constexpr ImplementationID kPanelControlDataImpl{0x2D83};
constexpr ImplementationID kWidgetParentImpl{0x2D84};
constexpr ImplementationID kUIFontSpecImpl{0x2D85};
constexpr ImplementationID kButtonStateDataImpl{0x2D86};
constexpr ImplementationID kTipTextDataImpl{0x2D87};
constexpr ImplementationID kTreeViewControllerImpl{0x2D88};
constexpr ImplementationID kTreeViewMgrImpl{0x2D89};
constexpr ImplementationID kTreeNodeIDDataImpl{0x2D8A};
constexpr ImplementationID kPanelUtilsImpl{0x2D8B};

// ---- Messages (changes broadcast by widgets) ----
constexpr ClassID kTrueStateMessage{0x767};                   // a button was pressed
constexpr ClassID kListSelectionChangedMessage{0x76B};        // the tree selection changed
constexpr ClassID kListSelectionChangedByUserMessage{0x76C};  // ... by the user's gesture

// ---- Widget IDs the host gives its own widgets ----
constexpr WidgetID kTreeNodeExpanderWidgetID{0x61E};
