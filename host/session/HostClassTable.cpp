/*
 * Fills an object model with what the host itself provides: first the factories that build
 * implementations, keyed by implementation ID, then the classes that name those IDs for their
 * interfaces. The two halves meet only through the IDs, so a new interface on a class needs both a
 * factory among those registered here and a pair in a class row. The core classes stand in the
 * table below, while widget, interaction and drag-and-drop classes come from their own modules and
 * are added after it.
 */
#include "host/session/HostClassTable.h"

#include <cassert>

#include "host/actions/ActionImplementations.h"
#include "host/core/HostIDs.h"
#include "host/core/ObjectModel.h"
#include "host/data/DataImplementations.h"
#include "host/dragdrop/DragDropImplementations.h"
#include "host/drawing/DrawingImplementations.h"
#include "host/layout/LayoutCommands.h"
#include "host/layout/LayoutImplementations.h"
#include "host/notify/Subject.h"
#include "host/selection/SelectionImplementations.h"
#include "host/service/SignalImplementations.h"
#include "host/session/SessionObject.h"
#include "host/utils/UtilityImplementations.h"
#include "host/widgets/InteractionImplementations.h"
#include "host/widgets/WidgetImplementations.h"

namespace {

using Kind = ClassTableEntry::Kind;
// Shared by the rows of the document, the hierarchy base and the document layer. Spreads, master
// spreads and page items don't repeat it, because they derive from the hierarchy base, directly or
// through another class.
const InterfaceEntry kPersistent{IID_IPERSISTENCE, kPersistenceImpl};

// Each row gives the kind, the class ID, the base class (kInvalidClass for none) and the pairs of
// interface and implementation. A derived row lists only what it adds or replaces: kGroupItemBoss
// names kGroupGeometryImpl for IID_IGEOMETRY, where its base has kGeometryImpl, and takes
// hierarchy, layer and shape from above. Bases stand before the classes derived from them. The
// base also decides IsA tests: kMasterPagesBoss derives from kSpreadBoss, so the layout view
// accepts a master spread wherever it asks for a spread.
const ClassTableEntry kHostClasses[] = {
    {Kind::kNew,
     kDocBoss,
     kInvalidClass,
     {kPersistent,
      {IID_IDOCUMENT, kDocumentImpl},
      {IID_ISUBJECT, kSubjectImpl},
      {IID_ISPREADLIST, kSpreadListImpl},
      {IID_IMASTERSPREADLIST, kMasterSpreadListImpl},
      {IID_ILAYERLIST, kLayerListImpl},
      {IID_IPAGESIZE, kPageSizeImpl}}},
    {Kind::kNew, kHierarchyBaseBoss, kInvalidClass, {kPersistent, {IID_IHIERARCHY, kHierarchyImpl}}},
    {Kind::kNew, kSpreadBoss, kHierarchyBaseBoss, {{IID_ISPREAD, kSpreadImpl}}},
    {Kind::kNew, kMasterPagesBoss, kSpreadBoss, {{IID_IMASTERSPREADNAME, kMasterSpreadNameImpl}}},
    {Kind::kNew,
     kDocumentLayerBoss,
     kInvalidClass,
     {kPersistent, {IID_ISTRINGDATA, kPersistStringDataImpl}, {IID_ILAYERCOLOR, kLayerColorImpl}}},
    {Kind::kNew,
     kPageItemBaseBoss,
     kHierarchyBaseBoss,
     {{IID_IGEOMETRY, kGeometryImpl}, {IID_IPAGEITEMLAYER, kPageItemLayerImpl}, {IID_ISHAPE, kPageItemShapeImpl}}},
    {Kind::kNew,
     kSplineItemBoss,
     kPageItemBaseBoss,
     {{IID_IPATHGEOMETRY, kPathGeometryImpl},
      {IID_IFRAMETYPE, kFrameTypeImpl},
      {IID_ITEXTFRAME, kTextFrameImpl},
      {IID_IITEMPAINT, kItemPaintImpl}}},
    {Kind::kNew, kGroupItemBoss, kPageItemBaseBoss, {{IID_IGEOMETRY, kGroupGeometryImpl}}},
    {Kind::kNew, kPushButtonItemBoss, kPageItemBaseBoss, {{IID_IPATHGEOMETRY, kPathGeometryImpl}}},
    {Kind::kNew,
     kUtilsBoss,
     kInvalidClass,
     {{IID_IBOUNDSUTILS, kBoundsUtilsImpl},
      {IID_IMODELBROADCASTUTILS, kModelBroadcastUtilsImpl},
      {IID_ITEXTUTILS, kTextUtilsImpl},
      {IID_IPATHUTILS, kPathUtilsImpl},
      {IID_ILAYOUTUTILS, kLayoutUtilsImpl},
      {IID_ISELECTIONUTILS, kSelectionUtilsImpl},
      {IID_IREFRESHUTILS, kRefreshUtilsImpl},
      {IID_ILAYERUTILS, kLayerUtilsImpl},
      {IID_ICOLORUTILS, kColorUtilsImpl},
      {IID_IPANELUTILS, kPanelUtilsImpl}}},
    {Kind::kNew, kNewSpreadCmdBoss, kInvalidClass, {{IID_ICOMMAND, kNewSpreadCmdImpl}}},
    {Kind::kNew,
     kNewMasterSpreadCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kNewMasterSpreadCmdImpl}, {IID_ISTRINGDATA, kStringDataImpl}}},
    {Kind::kNew,
     kNewLayerCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kNewLayerCmdImpl}, {IID_ISTRINGDATA, kStringDataImpl}}},
    {Kind::kNew,
     kNewPageItemCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kNewPageItemCmdImpl}, {IID_INEWPAGEITEMDATA, kNewPageItemDataImpl}}},
    {Kind::kNew, kDeleteCmdBoss, kInvalidClass, {{IID_ICOMMAND, kDeleteCmdImpl}}},
    {Kind::kNew, kSessionBoss, kInvalidClass, {{IID_ISESSION, kSessionImpl}, {IID_IAPPLICATION, kApplicationImpl}}},
    // Plug-ins derive their action components from it.
    {Kind::kNew, kBaseActionComponentBoss, kInvalidClass, {}},
    {Kind::kNew, kMenuManagerBoss, kInvalidClass, {{IID_ICONTEXTMENUSERVICE, kContextMenuServiceImpl}}},
    {Kind::kNew,
     kActiveContextBoss,
     kInvalidClass,
     {{IID_IACTIVECONTEXT, kActiveContextImpl}, {IID_ISUBJECT, kSubjectImpl}}},
    // A selection; plug-ins add the abstract sides of their suites.
    {Kind::kNew,
     kIntegratorSuiteBoss,
     kInvalidClass,
     {{IID_ISELECTIONMANAGER, kSelectionManagerImpl},
      {IID_ICONCRETESUITELOOKUP, kConcreteSuiteLookupImpl},
      {IID_ISUBJECT, kSubjectImpl}}},
    // The concrete side of a selection's layout part; plug-ins add theirs.
    {Kind::kNew, kLayoutSuiteBoss, kInvalidClass, {{IID_ILAYOUTTARGET, kLayoutTargetImpl}}},
    {Kind::kNew, kLayoutViewBoss, kInvalidClass, {{IID_ILAYOUTVIEW, kLayoutViewImpl}}},
    {Kind::kNew, kDeletePageItemCmdBoss, kInvalidClass, {{IID_ICOMMAND, kDeletePageItemCmdImpl}}},
    {Kind::kNew, kGroupCmdBoss, kInvalidClass, {{IID_ICOMMAND, kGroupCmdImpl}, {IID_IGROUPCMDDATA, kUIDListDataImpl}}},
    {Kind::kNew, kUngroupCmdBoss, kInvalidClass, {{IID_ICOMMAND, kUngroupCmdImpl}}},
    {Kind::kNew,
     kMoveToSpreadCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kMoveToSpreadCmdImpl}, {IID_ITARGETSPREADDATA, kUIDRefDataImpl}}},
    {Kind::kNew, kDeleteSpreadCmdBoss, kInvalidClass, {{IID_ICOMMAND, kDeleteSpreadCmdImpl}}},
    {Kind::kNew, kDeleteMasterSpreadCmdBoss, kInvalidClass, {{IID_ICOMMAND, kDeleteMasterSpreadCmdImpl}}},
    {Kind::kNew,
     kMovePageItemsCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kMovePageItemsCmdImpl}, {IID_IPOINTDATA, kPointDataImpl}}},
    {Kind::kNew, kMoveSpreadCmdBoss, kInvalidClass, {{IID_ICOMMAND, kMoveSpreadCmdImpl}, {IID_IINTDATA, kIntDataImpl}}},
    {Kind::kNew,
     kDocumentSignalMgrBoss,
     kInvalidClass,
     {{IID_ISIGNALMGR, kSignalMgrImpl}, {IID_IDOCUMENTSIGNALDATA, kDocumentSignalDataImpl}}},
    {Kind::kNew,
     kDuplicateSpreadCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kDuplicateSpreadCmdImpl},
      {IID_ICOPIEDORIGINALSDATA, kUIDListDataImpl},
      {IID_ICOPIESDATA, kUIDListDataImpl}}},
    {Kind::kNew,
     kResizePageItemsCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kResizePageItemsCmdImpl}, {IID_IRECTDATA, kRectDataImpl}}},
    {Kind::kNew,
     kEditTextCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kEditTextCmdImpl}, {IID_ISTRINGDATA, kStringDataImpl}}},
    {Kind::kNew,
     kDuplicatePageItemsCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kDuplicatePageItemsCmdImpl},
      {IID_IPOINTDATA, kPointDataImpl},
      {IID_ICOPIEDORIGINALSDATA, kUIDListDataImpl},
      {IID_ICOPIESDATA, kUIDListDataImpl}}},
    {Kind::kNew,
     kPastePageItemsCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kPastePageItemsCmdImpl},
      {IID_IPOINTDATA, kPointDataImpl},
      {IID_ICOPIEDORIGINALSDATA, kUIDListDataImpl},
      {IID_ICOPIESDATA, kUIDListDataImpl}}},
    {Kind::kNew,
     kArrangePageItemsCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kArrangePageItemsCmdImpl}, {IID_IINTDATA, kIntDataImpl}}},
    {Kind::kNew,
     kMoveToLayerCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kMoveToLayerCmdImpl}, {IID_IUIDDATA, kUIDDataImpl}}},
    {Kind::kNew,
     kRenameLayerCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kRenameLayerCmdImpl}, {IID_ISTRINGDATA, kStringDataImpl}}},
    {Kind::kNew, kDeleteLayerCmdBoss, kInvalidClass, {{IID_ICOMMAND, kDeleteLayerCmdImpl}}},
    {Kind::kNew, kMoveLayerCmdBoss, kInvalidClass, {{IID_ICOMMAND, kMoveLayerCmdImpl}, {IID_IINTDATA, kIntDataImpl}}},
    {Kind::kNew,
     kSetPageCountCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kSetPageCountCmdImpl}, {IID_IINTDATA, kIntDataImpl}}},
    {Kind::kNew, kInsertPageCmdBoss, kInvalidClass, {{IID_ICOMMAND, kInsertPageCmdImpl}, {IID_IINTDATA, kIntDataImpl}}},
    {Kind::kNew, kRemovePageCmdBoss, kInvalidClass, {{IID_ICOMMAND, kRemovePageCmdImpl}, {IID_IINTDATA, kIntDataImpl}}},
    {Kind::kNew,
     kSetItemPaintCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kSetItemPaintCmdImpl}, {IID_IITEMPAINT, kItemPaintDataImpl}, {IID_IINTDATA, kIntDataImpl}}},
    {Kind::kNew,
     kSetPageSizeCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kSetPageSizeCmdImpl}, {IID_IPOINTDATA, kPointDataImpl}}},
    {Kind::kNew,
     kSetTextSizeCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kSetTextSizeCmdImpl}, {IID_IINTDATA, kIntDataImpl}}},
    {Kind::kNew,
     kSetTextStyleCmdBoss,
     kInvalidClass,
     {{IID_ICOMMAND, kSetTextStyleCmdImpl}, {IID_ITEXTSTYLE, kTextStyleDataImpl}, {IID_IINTDATA, kIntDataImpl}}},
};

}  // namespace

// Meant to run once for a model: a second run would add the same class IDs again, which the
// asserts below treat as an error. Factories go in before classes, so an implementation ID is
// already registered when a class row refers to it.
void RegisterHostClasses(ObjectModel& model) {
  ImplementationRegistry& implementations = model.Implementations();
  // The braced list needs one common type, so a module added here must also return a vector of
  // ImplementationFactory. A module left out of the list would leave its implementation IDs
  // without a factory, although the class rows still name them.
  for (auto factories :
       {DataImplementationFactories(), LayoutImplementationFactories(), LayoutCommandFactories(),
        UtilityImplementationFactories(), SelectionImplementationFactories(), SignalImplementationFactories(),
        WidgetImplementationFactories(), DrawingImplementationFactories(), ActionImplementationFactories(),
        InteractionImplementationFactories(), DragDropImplementationFactories()})
    for (const ImplementationFactory& factory : factories) implementations.Register(factory);
  // Subject has no factory list of its own here, so it is registered singly. The document, the
  // active context and the selection all use this one implementation for their broadcasts.
  implementations.Register(MakeFactory<Subject>(kSubjectImpl));
  // Provides for the session object, whose class row carries both IID_ISESSION and
  // IID_IAPPLICATION.
  implementations.Register(SessionObjectFactory());
  for (const ClassTableEntry& entry : kHostClasses) {
    // Add is called outside the assert because assert drops its expression when NDEBUG is defined,
    // and the classes would then be missing. The attribute silences the unused-variable warning in
    // such builds.
    [[maybe_unused]] bool added = model.Classes().Add(entry, nullptr);
    assert(added && "host class defined twice");
  }
  // Widget classes share the ID space of the table above, so a widget class that reuses a core
  // class ID trips this assert too.
  for (const ClassTableEntry& entry : WidgetClasses()) {
    [[maybe_unused]] bool added = model.Classes().Add(entry, nullptr);
    assert(added && "host widget class defined twice");
  }
  // The core and widget classes are already in the model at this point, so these entries can refer
  // to either.
  for (const ClassTableEntry& entry : InteractionClassAddIns()) model.Classes().Add(entry, nullptr);
  // Added last, so an ID clash with any class defined above shows up here, under the drag-and-drop
  // message, even if the other table is the one that was changed.
  for (const ClassTableEntry& entry : DragDropClasses()) {
    [[maybe_unused]] bool added = model.Classes().Add(entry, nullptr);
    assert(added && "host drag-and-drop class defined twice");
  }
}
