// The host's own class, interface and implementation IDs. Numbers the
// plug-ins depend on are fixed; the 0x2D00 range is private to this host
// (0x2DC0 to 0x2DDF: host commands and their data, document signals, layer
// colours; 0x2DF0 to 0x2DFF: fills and strokes of page items, the page
// size, the text's size, colour and font, and the commands that change them).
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
constexpr ClassID kPalettePanelWidgetBoss{0x617};    // a panel the host shows and hides
constexpr ClassID kInLineEditTextWidgetBoss{0x623};  // a text that can be edited in place
constexpr ClassID kRollOverIconButtonWidgetBoss{0x6A0};
constexpr ClassID kTreeNodeWidgetBoss{0x6AC};
constexpr ClassID kTreeViewWidgetBoss{0x6AD};
constexpr ClassID kGenericPanelWidgetBoss{0x2D80};  // a plain container of widgets
constexpr ClassID kStaticTextWidgetBoss{0x2D81};
constexpr ClassID kTreeExpanderWidgetBoss{0x2D82};  // the open/close triangle of a tree node

// Host commands.
constexpr ClassID kDeleteCmdBoss{0x13F};  // deletes the objects of its item list
constexpr ClassID kNewSpreadCmdBoss{0x505};
constexpr ClassID kNewMasterSpreadCmdBoss{0x1404};
constexpr ClassID kNewPageItemCmdBoss{0x2D10};
constexpr ClassID kNewLayerCmdBoss{0x2D11};
// Host commands that notify observers before and after they work (HostCommand).
constexpr ClassID kDeletePageItemCmdBoss{0xF03};       // deletes page items
constexpr ClassID kGroupCmdBoss{0x405};                // groups page items into a new group
constexpr ClassID kUngroupCmdBoss{0x404};              // dissolves groups
constexpr ClassID kMoveToSpreadCmdBoss{0x50A};         // moves page items to another spread
constexpr ClassID kDeleteSpreadCmdBoss{0x506};         // deletes spreads with their page items
constexpr ClassID kDeleteMasterSpreadCmdBoss{0x1405};  // deletes master spreads with their page items
constexpr ClassID kMovePageItemsCmdBoss{0x2C03};       // moves page items by an offset
constexpr ClassID kMoveSpreadCmdBoss{0x507};           // moves a spread in its list
constexpr ClassID kDuplicateSpreadCmdBoss{0x509};      // copies a spread with its page items
constexpr ClassID kDocumentSignalMgrBoss{0x2DC0};      // the signal of a document's life sent to responders
constexpr ClassID kResizePageItemsCmdBoss{0x2DC1};     // moves and scales page items into new bounds
constexpr ClassID kEditTextCmdBoss{0x2DC2};            // gives a text frame a new text
constexpr ClassID kDuplicatePageItemsCmdBoss{0x2DC3};  // copies page items at an offset
constexpr ClassID kPastePageItemsCmdBoss{0x2DC4};      // copies the clipboard's page items onto a spread
constexpr ClassID kArrangePageItemsCmdBoss{0x2DC7};    // moves page items up or down the stacking order
constexpr ClassID kMoveToLayerCmdBoss{0x2DC8};         // puts top-level page items on another layer
constexpr ClassID kRenameLayerCmdBoss{0x2DC9};         // gives a layer a new name
constexpr ClassID kDeleteLayerCmdBoss{0x2DCA};         // deletes a layer no page item lies on
constexpr ClassID kMoveLayerCmdBoss{0x2DCB};           // moves a layer to another place in the layer list
constexpr ClassID kSetPageCountCmdBoss{0x2DCC};        // gives a spread another number of pages
constexpr ClassID kInsertPageCmdBoss{0x2DCD};          // puts a new page into a spread at a page index
constexpr ClassID kRemovePageCmdBoss{0x2DCE};          // takes an empty page out of a spread at a page index
constexpr ClassID kSetItemPaintCmdBoss{0x2DF0};        // gives page items a fill or a stroke
constexpr ClassID kSetPageSizeCmdBoss{0x2DF1};         // gives a document's pages another size
constexpr ClassID kSetTextSizeCmdBoss{0x2DF2};         // gives text frames another text size
constexpr ClassID kSetTextStyleCmdBoss{0x2DF3};        // gives text frames another text colour or font

// Actions and menus.
constexpr ClassID kBaseActionComponentBoss{0xD211};  // base of the plug-ins' action-component classes
constexpr ClassID kMenuManagerBoss{0x2DA0};          // the application's menu object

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
constexpr PMIID IID_IGEOMETRY{0x2D04};       // bounds of a page item
constexpr PMIID IID_ILAYERLIST{0x2D05};      // the document's layers
constexpr PMIID IID_IPAGEITEMLAYER{0x2D06};  // the layer a page item lies on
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
// Actions and menus.
constexpr PMIID IID_IACTIONCOMPONENT{0xD201};
constexpr PMIID IID_ICONTEXTMENUSERVICE{0xD204};
constexpr PMIID IID_IAPPLICATION{0x2DA0};
// Pointer events and inline editing on widgets.
constexpr PMIID IID_IEVENTHANDLER{0x108};  // also the protocol of a tree view's double-click news
constexpr PMIID IID_IINLINEEDITEDITINGATTRIBUTES{0x68F};
// Session, active context and selection. IID_IACTIVECONTEXT is also the
// protocol of the context's broadcasts, IID_ISELECTIONMANAGER that of a
// selection's.
constexpr PMIID IID_IACTIVECONTEXT{0x122};
constexpr PMIID IID_ILAYOUTTARGET{0x17F};
constexpr PMIID IID_ISELECTIONMANAGER{0x180};
constexpr PMIID IID_ICONCRETESUITELOOKUP{0x19E};
constexpr PMIID IID_ISELECTIONUTILS{0x16103};
constexpr PMIID IID_ILAYOUTUTILS{0x1D03E};
constexpr PMIID IID_IREFRESHUTILS{0x832};
constexpr PMIID IID_ISESSION{0x2D60};
constexpr PMIID IID_ILAYOUTVIEW{0x2D61};
constexpr PMIID IID_IGROUPCMDDATA{0x401};      // IUIDListData on the group command: the items grouped
constexpr PMIID IID_ITARGETSPREADDATA{0x505};  // IUIDRefData on the move-to-spread command
constexpr PMIID IID_IRESPONDER{0x169};
constexpr PMIID IID_IDOCUMENTSIGNALDATA{0xE1E};
constexpr PMIID IID_ILAYERUTILS{0x30C};
constexpr PMIID IID_ICOLORUTILS{0x16106};
constexpr PMIID IID_ISIGNALMGR{0x2DC0};
constexpr PMIID IID_ILAYERCOLOR{0x2DC1};
constexpr PMIID IID_IINTDATA{0x2DC2};
constexpr PMIID IID_IPOINTDATA{0x2DC3};
constexpr PMIID IID_IRECTDATA{0x2DC4};  // a rectangle held by an object (the resize command's new bounds)
// IUIDListData on the copy commands (duplicate page items, paste, duplicate
// spread): every page item copied, at every depth, and its copy at the same
// index. The originals' list is of the database they were copied from; it is
// empty (no database) when that document has been closed since.
constexpr PMIID IID_ICOPIEDORIGINALSDATA{0x2DC5};
constexpr PMIID IID_ICOPIESDATA{0x2DC6};
constexpr PMIID IID_IITEMPAINT{0x2DF0};  // a page item's fill and stroke; on kSetItemPaintCmdBoss, the paint to give
constexpr PMIID IID_IPAGESIZE{0x2DF1};   // the size of a document's pages
// On kSetTextStyleCmdBoss: the text colour and font to give (ITextStyle).
constexpr PMIID IID_ITEXTSTYLE{0x2DF2};

// ---- Notification protocols and changes of host commands ----
// Protocol whose change is the host command's class; changed-by is the
// command (ICommand*). Sent before the command works (state kNotDone), for
// kDuplicateSpreadCmdBoss once it is done and notified (state kDoneAndNotified).
constexpr PMIID IID_ICOMMANDCLASSNOTIFY{0x2C2A};
// Protocol of the before and after notifications of host commands; changed-by
// is the command (ICommand*, an IPMUnknown whose class is the command's).
constexpr PMIID IID_ICOMMANDPHASENOTIFY{0x1012};
constexpr ClassID kBeforeDoMessage{0x1005};
constexpr ClassID kAfterDoMessage{0x1006};

// ---- Services ----
// Document signals, sent to the responders registered for them (ISignalMgr).
constexpr ServiceID kAfterNewDocSignalResponderService{0xE0C};     // a document has been made
constexpr ServiceID kAfterOpenDocSignalResponderService{0xE0F};    // a document has been read from a file
constexpr ServiceID kBeforeCloseDocSignalResponderService{0xE19};  // a document is about to close
constexpr ServiceID kBeforeSaveDocSignalResponderService{0xE10};   // a document is about to be saved
constexpr ServiceID kAfterSaveDocSignalResponderService{0xE12};    // a document has been saved
constexpr ServiceID kFailedSaveDocSignalResponderService{0xE14};   // saving a document failed; it is unchanged
constexpr ServiceID kDrawEventHandlerService{0x1602};              // draw-event handlers (IDrawEventHandler)
constexpr PMIID IID_IDRAWEVENTHANDLER{0x161E};
constexpr PMIID IID_ISHAPE{0x16CA};  // how a page item draws itself

// ---- Implementations ----
constexpr ImplementationID kStringDataImpl{0x100B};  // not persistent (commands)
constexpr ImplementationID kPersistStringDataImpl{0x13C};
constexpr ImplementationID kUIDRefDataImpl{0x100D};
constexpr ImplementationID kPersistUIDDataImpl{0x117};
constexpr ImplementationID kUIDDataImpl{0x2D20};  // not persistent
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
constexpr ImplementationID kRefreshUtilsImpl{0x2D68};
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
// Actions and menus.
constexpr ImplementationID kApplicationImpl{0x2DA0};
constexpr ImplementationID kContextMenuServiceImpl{0x2DA1};
// Pointer events and inline editing on widgets.
constexpr ImplementationID kTreeViewEventHandlerImpl{0x2DB0};
constexpr ImplementationID kTreeNodeEventHandlerImpl{0x2DB1};
constexpr ImplementationID kInLineEditEditingAttributesImpl{0x2DB2};
constexpr ImplementationID kInLineEditObserverImpl{0x2DB3};

// ---- Messages (changes broadcast by widgets) ----
constexpr ClassID kTrueStateMessage{0x767};                   // a button was pressed
constexpr ClassID kListSelectionChangedMessage{0x76B};        // the tree selection changed
constexpr ClassID kListSelectionChangedByUserMessage{0x76C};  // ... by the user's gesture
constexpr ClassID kInLineEditCommittedMessage{0x774};         // an inline edit was committed
constexpr ClassID kTextChangedMessage{0x2D90};                // a text widget was given a new text

// ---- Widget IDs the host gives its own widgets ----
constexpr WidgetID kTreeNodeExpanderWidgetID{0x61E};
constexpr ImplementationID kDeletePageItemCmdImpl{0x2DC0};
constexpr ImplementationID kGroupCmdImpl{0x2DC1};
constexpr ImplementationID kUngroupCmdImpl{0x2DC2};
constexpr ImplementationID kMoveToSpreadCmdImpl{0x2DC3};
constexpr ImplementationID kDeleteSpreadCmdImpl{0x2DC4};
constexpr ImplementationID kDeleteMasterSpreadCmdImpl{0x2DC5};
constexpr ImplementationID kMovePageItemsCmdImpl{0x2DC6};
constexpr ImplementationID kMoveSpreadCmdImpl{0x2DC7};
constexpr ImplementationID kDuplicateSpreadCmdImpl{0x2DC8};
constexpr ImplementationID kSignalMgrImpl{0x2DC9};
constexpr ImplementationID kDocumentSignalDataImpl{0x2DCA};
constexpr ImplementationID kLayerColorImpl{0x2DCB};
constexpr ImplementationID kLayerUtilsImpl{0x2DCC};
constexpr ImplementationID kColorUtilsImpl{0x2DCD};
constexpr ImplementationID kIntDataImpl{0x2DCE};
constexpr ImplementationID kPointDataImpl{0x2DCF};
constexpr ImplementationID kResizePageItemsCmdImpl{0x2DD0};
constexpr ImplementationID kEditTextCmdImpl{0x2DD1};
constexpr ImplementationID kDuplicatePageItemsCmdImpl{0x2DD2};
constexpr ImplementationID kPastePageItemsCmdImpl{0x2DD3};
constexpr ImplementationID kRectDataImpl{0x2DD4};
constexpr ImplementationID kArrangePageItemsCmdImpl{0x2DD5};
constexpr ImplementationID kMoveToLayerCmdImpl{0x2DD6};
constexpr ImplementationID kRenameLayerCmdImpl{0x2DD7};
constexpr ImplementationID kDeleteLayerCmdImpl{0x2DD8};
constexpr ImplementationID kMoveLayerCmdImpl{0x2DD9};
constexpr ImplementationID kSetPageCountCmdImpl{0x2DDA};
constexpr ImplementationID kInsertPageCmdImpl{0x2DDB};
constexpr ImplementationID kRemovePageCmdImpl{0x2DDC};
constexpr ImplementationID kItemPaintImpl{0x2DF0};      // persistent, stored only when set (its factory: storedWhenSet)
constexpr ImplementationID kItemPaintDataImpl{0x2DF1};  // not persistent (the command's)
constexpr ImplementationID kSetItemPaintCmdImpl{0x2DF2};
constexpr ImplementationID kPageSizeImpl{0x2DF3};  // persistent, stored only when not the default (storedWhenSet)
constexpr ImplementationID kSetPageSizeCmdImpl{0x2DF4};
constexpr ImplementationID kSetTextSizeCmdImpl{0x2DF5};
constexpr ImplementationID kTextStyleDataImpl{0x2DF6};  // not persistent (the command's)
constexpr ImplementationID kSetTextStyleCmdImpl{0x2DF7};
constexpr ImplementationID kPageItemShapeImpl{0x2D50};

// ---- Events ----
// Sent for each page item drawn, after the spread's content (DrawEventData).
constexpr ClassID kDrawPageItemEvent{0x293A};

// ---- Drag and drop (0x2DE0 to 0x2DEF private) ----
constexpr ClassID kPageItemDataExchangeHandlerBoss{0xF01};  // holds the page items of the host's own drags
constexpr PMIID IID_IDRAGDROPSOURCE{0x7502};
constexpr PMIID IID_IDRAGDROPTARGET{0x7503};
constexpr PMIID IID_IDATAEXCHANGEHANDLER{0x7505};
constexpr PMIID IID_IDRAGDROPTARGETFLAVORHELPER{0x7529};
constexpr PMIID IID_IPAGEITEMLISTDATA{0xF05};     // IUIDListData on kPageItemDataExchangeHandlerBoss
constexpr PMIID IID_IDRAGDROPCONTROLLER{0x2DE0};  // on the session object
constexpr ServiceID kDragDropTargetFlavorHelperService{0x2DE0};
constexpr ImplementationID kDragDropTargetFlavorHelperProviderImpl{0x1D09F};  // provides the service above
constexpr ImplementationID kPageItemDataExchangeHandlerImpl{0x2DE0};
constexpr ImplementationID kPageItemDragDropSourceImpl{0x2DE1};  // on the layout view: the host's own drag
constexpr ImplementationID kDragDropControllerImpl{0x2DE2};
// Page items dragged by the host's own page-item drag source.
constexpr PMFlavor kPageItemFlavor{0x5049};
