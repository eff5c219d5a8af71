/*
 * Builds the static description through which the host learns what the UI plug-in adds: its
 * classes, strings, actions, menus, panel and tree rows. Small builder functions each fill one
 * record and encode it, and LinksetsUIResources() gathers the results once and keeps them for the
 * life of the program. The records refer to each other by ID and by string key, not by pointer:
 * the panel record and the rows reach their layouts through the locale index, menus name actions,
 * and actions name the class that handles them. An ID changed in one builder must therefore be
 * changed in each of the others that uses it.
 */
#include "ui/resources/LinksetsUIResources.h"

#include "host/core/HostIDs.h"
#include "host/plugin/ActionRecord.h"
#include "host/plugin/LocaleIndexRecord.h"
#include "host/plugin/MenuRecord.h"
#include "host/plugin/PanelRecord.h"
#include "host/plugin/StringTableRecord.h"
#include "host/plugin/VersionRecord.h"
#include "host/plugin/WidgetDefinitionRecord.h"
#include "model/resources/LinksetsID.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/resources/LinksetsUIStringKeys.h"

namespace {

using Kind = ClassTableEntry::Kind;

// These six IDs can all be 1 because each is paired with a different resource type, and the pair
// identifies a record.
constexpr int32 kVersionResourceID = 1;
constexpr int32 kDependencyResourceID = 1;
constexpr int32 kLocaleIndexResourceID = 1;
constexpr int32 kPanelRecordResourceID = 1;
constexpr int32 kActionResourceID = 1;
constexpr int32 kMenuResourceID = 1;
constexpr uint32 kEnablingFlags = 1;
// Shared by all five actions in ActionResource, so they are filed together.
constexpr const char* kShortcutArea = "KBSCE Other";
// Root path of the layout view's context menu; MenuResource uses it verbatim for the items and as
// the stem of the separator's path.
constexpr const char* kLayoutContextMenu = "RtMouseLayout";
constexpr int32 kNameFontID = 257;
constexpr int32 kNameHighlightFontID = 258;

// kAddIn entries hang interfaces on classes the host already has, so their parent is
// kInvalidClass; kNew entries define a class, which inherits from the parent when one is given and
// otherwise has just the interfaces listed. Adding the observer to kDocBoss is what lets
// LinksetsUIDocumentObserver query IDocument from itself. Splines and groups share one drag
// source, and the drop target is added to the roll-over button class itself, not to a subclass
// made for this panel.
std::vector<ClassTableEntry> ClassTable() {
  return {
      {Kind::kAddIn,
       kDocBoss,
       kInvalidClass,
       {{IID_ILINKSETSUIDOCUMENTOBSERVER, kLinksetsUIDocumentObserverImpl},
        {IID_ILINKSETSUIDOCUMENTSELECTIONOBSERVER, kLinksetsUIDocumentSelectionObserverImpl},
        {IID_ILINKSETSUIPANELMADESELECTION, kLinksetsUIPanelMadeSelectionImpl},
        {IID_ILINKSETSUIPANELSELECTEDNODES, kLinksetsUIPanelSelectedNodesImpl},
        {IID_ILINKSETSUIPANELOPENNODES, kLinksetsUIPanelOpenNodesImpl}}},
      {Kind::kAddIn, kSplineItemBoss, kInvalidClass, {{IID_IDRAGDROPSOURCE, kLinksetsUISplineDragDropSourceImpl}}},
      {Kind::kAddIn, kGroupItemBoss, kInvalidClass, {{IID_IDRAGDROPSOURCE, kLinksetsUISplineDragDropSourceImpl}}},
      {Kind::kAddIn,
       kRollOverIconButtonWidgetBoss,
       kInvalidClass,
       {{IID_IDRAGDROPTARGET, kLinksetsUIRolloverIconDragDropTargetImpl}}},
      {Kind::kNew,
       kLinksetsUIResponderServiceBoss,
       kInvalidClass,
       {{IID_ISERVICEPROVIDER, kLinksetsUIResponderServiceProviderImpl}, {IID_IRESPONDER, kLinksetsUIResponderImpl}}},
      {Kind::kNew,
       kLinksetsUIActionComponentBoss,
       kBaseActionComponentBoss,
       {{IID_IACTIONCOMPONENT, kLinksetsUIActionComponentImpl}, {IID_IPERSISTENCE, kPersistenceImpl}}},
      {Kind::kNew,
       kLinksetsUIDrwEvtHandlerBoss,
       kInvalidClass,
       {{IID_ISERVICEPROVIDER, kLinksetsUIDrwEvtServiceProviderImpl},
        {IID_IDRAWEVENTHANDLER, kLinksetsUIDrwEvtHandlerImpl}}},
      {Kind::kNew,
       kLinksetsUIPanelWidgetBoss,
       kPalettePanelWidgetBoss,
       {{IID_IPANELMENUDATA, kPanelMenuDataImpl},
        {IID_IPANELINFO, kPanelInfoImpl},
        {IID_ICONTROLVIEW, kLinksetsUIGroupsPanelControlViewImpl},
        {IID_ILINKSETSUIPANELWIDGETOBSERVER, kLinksetsUIPanelWidgetObserverImpl},
        {IID_ILINKSETSUIPANELSELECTIONOBSERVER, kLinksetsUIPanelSelectionObserverImpl}}},
      {Kind::kNew,
       kLinksetsUITreeViewWidgetBoss,
       kTreeViewWidgetBoss,
       {{IID_ITREEVIEWHIERARCHYADAPTER, kLinksetsUIGroupsTreeViewAdapterImpl},
        {IID_ITREEVIEWWIDGETMGR, kLinksetsUIGroupsTreeViewWidgetMgrImpl},
        {IID_IEVENTHANDLER, kLinksetsUIGroupsTreeViewEventHandlerImpl},
        {IID_IOBSERVER, kLinksetsUIGroupsTreeViewObserverImpl}}},
      {Kind::kNew,
       kLinksetsUITreeNodeWidgetBoss,
       kTreeNodeWidgetBoss,
       {{IID_IDRAGDROPSOURCE, kLinksetsUITreeNodeDragDropSourceImpl},
        {IID_IDRAGDROPTARGET, kLinksetsUITreeNodeDragDropTargetImpl},
        {IID_IEVENTHANDLER, kLinksetsUIGroupsTreeNodeEventHandlerImpl}}},
      {Kind::kNew,
       kLinksetsUITreeNodeDataExchangeBoss,
       kInvalidClass,
       {{IID_IDATAEXCHANGEHANDLER, kLinksetsUITreeNodeDataExchangeHandlerImpl},
        {IID_IUIDLISTDATA, kUIDListDataImpl},
        {IID_IPERSISTENCE, kPersistenceImpl}}},
      {Kind::kNew,
       kLinksetsUIPageItemDataExchangeBoss,
       kInvalidClass,
       {{IID_IDATAEXCHANGEHANDLER, kLinksetsUISplineDataExchangeHandlerImpl},
        {IID_IUIDLISTDATA, kUIDListDataImpl},
        {IID_IPERSISTENCE, kPersistenceImpl}}},
      {Kind::kNew,
       kLinksetsUIFlavorHelperBoss,
       kInvalidClass,
       {{IID_ISERVICEPROVIDER, kDragDropTargetFlavorHelperProviderImpl},
        {IID_IDRAGDROPTARGETFLAVORHELPER, kLinksetsUIFlavorHelperImpl}}},
      {Kind::kNew,
       kLinksetsUIInLineEditTextWidgetBoss,
       kInLineEditTextWidgetBoss,
       {{IID_IOBSERVER, kLinksetsUITextInLineEditObserverImpl},
        {IID_IINLINEEDITEDITINGATTRIBUTES, kLinksetsUITextInLineEditEditingAttributesImpl}}},
  };
}

// The values are read by position, so inserting or removing one shifts the meaning of those after
// it. The text is a separate literal, not derived from the values, and has to be kept in step by
// hand.
ResourceRecord VersionResource() {
  VersionRecord version;
  version.values = {0, kLinksetsUIPrefix, 1, 0, 6, 0, 1, 0, 1, 0x101, 5};
  version.text = "1.0.0, 06/08/12 19:08:43";
  return {kVersionResourceType, kVersionResourceID, version.Encode()};
}

// Declares that this plug-in needs the model plug-in, by ID and name: the observers here run
// command classes the model defines, such as kLinksetsUnlinkFromGroupCmdBoss.
ResourceRecord DependencyResource() {
  return {kDependencyResourceType, kDependencyResourceID,
          EncodeDependencies({{kLinksetsPluginID, 1, 0, kLinksetsPluginName}})};
}

// Pairs each key of LinksetsUIStringKeys.h with its English text. ^1 and ^2 are filled in by the
// caller, so their meaning depends on argument order: for the separation alert, original "A" and
// split "B" give "A was separate to two linksets. Original A and B."
ResourceRecord StringsResource() {
  StringTableRecord table;
  table.entries = {
      {kLinksetsUILinksetsMenuKey, "&Linksets"},
      {kLinksetsUIPanelPopupMenuNameKey, "Linksets"},
      {kLinksetsUICreateLinksetsNameKey, "Create New Linkset"},
      {kLinksetsUITreeNodeContextMenuKey, "Linksets"},
      {kLinksetsUILinkToLinksetMenuItemKey, "Link to Linkset"},
      {kLinksetsUIUnlinkFromLinksetMenuItemKey, "Unlink Objects"},
      {kLinksetsUIDropLinksetMenuItemKey, "Ungroup"},
      {kLinksetsUIUngroupAllLinksetsMenuItemKey, "Ungroup All Linksets"},
      {kLinksetsUIPanelTitleKey, "Linksets"},
      {kLinksetsUISpreadNodeDescription1Key, "Spread ^1"},
      {kLinksetsUISpreadNodeDescription2Key, "Spread ^1 - ^2"},
      {kLinksetsUIMoveLinksetItemCmdKey, "Move Linkset Item"},
      {kLinksetsUIGraphicFrameKey, "graphic frame"},
      {kLinksetsUIEmptyGraphicFrameKey, "empty graphic frame"},
      {kLinksetsUIGraphicFrameWithPlaceHolderKey, "graphic frame with place holder"},
      {kLinksetsUITextFrameKey, "text frame"},
      {kLinksetsUIEmptyTextFrameKey, "empty text frame"},
      {kLinksetsUIGroupItemKey, "group"},
      {kLinksetsUIPushButtonItemKey, "button"},
      {kLinksetsUIIsPointKey, "point"},
      {kLinksetsUIIsLineKey, "line"},
      {kLinksetsUIIsSquareKey, "square"},
      {kLinksetsUIIsRectangleKey, "rectangle"},
      {kLinksetsUIIsCircleKey, "circle"},
      {kLinksetsUIIsOvalKey, "oval"},
      {kLinksetsUIIsRegularPolyKey, "regular polygon"},
      {kLinksetsUIIsIrregularPolyKey, "irregular polygon"},
      {kLinksetsUIUndefinedPageItemKey, "undefined page item"},
      {kLinksetsUIItemsWillCutFromGroupAlertKey, "Items will cut from group."},
      {kLinksetsUIParentCantMovedAlertKey, "Parent can not moved into child."},
      {kLinksetsUIDifferentSpreadAlertKey, "Selected items and target item have different spreads."},
      {kLinksetsUIGroupNameIsInUseAlertKey, "This linkset name is already in use. Please choose another."},
      {kLinksetsUISeparateGroupAlertKey, "^1 was separate to two linksets. Original ^1 and ^2."},
      {kLinksetsUICreateNewGroupTipKey, "Create New Linkset"},
      {kLinksetsUIDeleteGroupTipKey, "Ungroup Selected Linksets / Unlink Selected Objects"},
  };
  return {kStringTableResourceType, kLinksetsUIStringsRsrcID, table.Encode()};
}

// The table is empty but still has to be emitted, since LocaleIndexResource points to its ID.
ResourceRecord UntranslatedStringsResource() {
  return {kStringTableResourceType, kLinksetsUIUntranslatedStringsRsrcID, StringTableRecord{}.Encode()};
}

// Each entry leads from the ID other code asks for to the ID under which the record is stored,
// here the same one for all locales. For example, PanelResource names kLinksetsUIPanelRsrcID,
// while PanelLayoutResource stores its record as kLinksetsUIPanelLayoutRsrcID; without the entry
// the two would not meet.
ResourceRecord LocaleIndexResource() {
  LocaleIndexRecord index;
  index.entries = {
      {kStringTableResourceType, kAllLocales, kLinksetsUIStringsIndexID, kLinksetsUIStringsRsrcID},
      {kStringTableResourceType, kAllLocales, kLinksetsUIUntranslatedStringsIndexID,
       kLinksetsUIUntranslatedStringsRsrcID},
      {kWidgetResourceType, kAllLocales, kLinksetsUIPanelRsrcID, kLinksetsUIPanelLayoutRsrcID},
      {kWidgetResourceType, kAllLocales, kLinksetsUINodeWidgetRsrcID, kLinksetsUINodeLayoutRsrcID},
      {kWidgetResourceType, kAllLocales, kLinksetsUIGroupNodeWidgetRsrcID, kLinksetsUIGroupNodeLayoutRsrcID},
  };
  return {kLocaleIndexResourceType, kLocaleIndexResourceID, index.Encode()};
}

ResourceRecord PanelResource() {
  PanelRecord record;
  // The menu path ends in a string key, not in display text: it becomes
  // "Main:&Window:kLinksetsUILinksetsMenuKey", and the string table supplies "&Linksets" for the
  // last part.
  record.panels = {{kLinksetsUIPluginID, kLinksetsUIPanelRsrcID, PanelRecordEntry::kResizable, kLinksetsUIPanelActionID,
                    std::string("Main:&Window:") + kLinksetsUILinksetsMenuKey, 600.0, 0, kPanelKindTag}};
  return {kPanelResourceType, kPanelRecordResourceID, record.Encode()};
}

ResourceRecord ActionResource() {
  ActionRecord record;
  // The list's type is deduced from the pairs, so every action ID must have the same type and
  // every key must be a const char*. The separator used in MenuResource gets no action record.
  for (auto [action, key] : {std::pair{kLinksetsUICreateLinksetActionID, kLinksetsUICreateLinksetsNameKey},
                             std::pair{kLinksetsUILinkToLinksetActionID, kLinksetsUILinkToLinksetMenuItemKey},
                             std::pair{kLinksetsUIUnlinkObjectsActionID, kLinksetsUIUnlinkFromLinksetMenuItemKey},
                             std::pair{kLinksetsUIUngroupActionID, kLinksetsUIDropLinksetMenuItemKey},
                             std::pair{kLinksetsUIUngroupAllActionID, kLinksetsUIUngroupAllLinksetsMenuItemKey}})
    record.actions.push_back(
        {kLinksetsUIActionComponentBoss, action, key, kShortcutArea, 0, kEnablingFlags, kInvalidInterfaceID, 1});
  return {kActionResourceType, kActionResourceID, record.Encode()};
}

ResourceRecord MenuResource() {
  // Held as a std::string so that ":-" can be appended; two C strings could not be added. The
  // separator's path becomes "RtMouseLayout:-".
  const std::string layout = kLayoutContextMenu;
  // Must be the same key as panel.menuName in PanelLayoutResource, or these items would belong to
  // a menu the panel does not show.
  const std::string panel = kLinksetsUIPanelPopupMenuNameKey;
  MenuRecord record;
  // One action may appear in several menus, each time with its own position. The separator at 7999
  // comes just ahead of the first layout item at 8000, and steps of 10 leave room for insertions.
  // Ungroup All is offered in the panel menu alone, and the tree row's context menu holds just
  // Unlink.
  record.entries = {
      {kLinksetsUISeparatorActionID, layout + ":-", 7999.0},
      {kLinksetsUICreateLinksetActionID, layout, 8000.0},
      {kLinksetsUILinkToLinksetActionID, layout, 8010.0},
      {kLinksetsUIUnlinkObjectsActionID, layout, 8020.0},
      {kLinksetsUIUngroupActionID, layout, 8030.0},
      {kLinksetsUIUnlinkObjectsActionID, kLinksetsUITreeNodeContextMenuKey, 10.0},
      {kLinksetsUICreateLinksetActionID, panel, 10.0},
      {kLinksetsUILinkToLinksetActionID, panel, 20.0},
      {kLinksetsUIUnlinkObjectsActionID, panel, 30.0},
      {kLinksetsUIUngroupActionID, panel, 40.0},
      {kLinksetsUIUngroupAllActionID, panel, 50.0},
  };
  return {kMenuResourceType, kMenuResourceID, record.Encode()};
}

// Sets what every widget here needs; text, tips, fonts, observers and children keep their defaults
// until the caller fills them in.
WidgetDefinition Widget(ClassID cls, WidgetID id, WidgetFrame frame) {
  WidgetDefinition w;
  w.widgetClass = cls;
  w.widgetID = id;
  w.frame = frame;
  return w;
}

ResourceRecord PanelLayoutResource() {
  // Frames are left, top, right, bottom, relative to the parent: the buttons lie at 1 to 16 inside
  // a bar that itself starts at 322.
  WidgetDefinition panel = Widget(kLinksetsUIPanelWidgetBoss, kLinksetsUIPanelWidgetID, {0, 0, 240, 340});
  panel.text = kLinksetsUIPanelTitleKey;
  panel.menuName = kLinksetsUIPanelPopupMenuNameKey;
  // Both IDs must be interfaces that ClassTable gives kLinksetsUIPanelWidgetBoss, since they are
  // looked up on this widget.
  panel.autoAttachObservers = {IID_ILINKSETSUIPANELWIDGETOBSERVER, IID_ILINKSETSUIPANELSELECTIONOBSERVER};

  // The holder overhangs the 240-wide panel by 2 on each side, and the tree's offset cancels that:
  // its left edge is -2 + 2 = 0 and its right edge -2 + 242 = 240, so the tree spans the panel
  // exactly.
  WidgetDefinition treeHolder = Widget(kGenericPanelWidgetBoss, kInvalidWidgetID, {-2, 0, 242, 320});
  treeHolder.children = {Widget(kLinksetsUITreeViewWidgetBoss, kLinksetsUITreeViewWidgetID, {2, 2, 242, 319})};

  WidgetDefinition create = Widget(kRollOverIconButtonWidgetBoss, kLinksetsUICreateButtonWidgetID, {165, 1, 195, 16});
  create.tip = kLinksetsUICreateNewGroupTipKey;
  // Starts at 195, where the create button ends, so the two 30-wide buttons touch.
  WidgetDefinition remove = Widget(kRollOverIconButtonWidgetBoss, kLinksetsUIDeleteButtonWidgetID, {195, 1, 225, 16});
  remove.tip = kLinksetsUIDeleteGroupTipKey;
  WidgetDefinition buttonBar = Widget(kGenericPanelWidgetBoss, kInvalidWidgetID, {0, 322, 240, 340});
  buttonBar.children = {create, remove};

  // Children are copied in, so the holder and the bar must be complete by now; later changes to
  // the local variables would not reach the panel.
  panel.children = {treeHolder, buttonBar};
  return {kWidgetResourceType, kLinksetsUIPanelLayoutRsrcID, panel.Encode()};
}

// A tree-node layout: the row panel with the expander and the name text.
ResourceRecord NodeLayoutResource(int32 resourceID, WidgetID nodeWidget, ClassID nameClass) {
  // Both row kinds use the same ID for the name widget, so code can find it without knowing the
  // kind; only its class differs, plain text or in-line editable. It starts at 25, clear of the
  // expander, which ends at 18.
  WidgetDefinition name = Widget(nameClass, kLinksetsUINodeNameWidgetID, {25, 0, 224, 18});
  name.fontID = kNameFontID;
  name.highlightFontID = kNameHighlightFontID;
  WidgetDefinition row = Widget(kGenericPanelWidgetBoss, kLinksetsUINodePanelWidgetID, {0, 0, 224, 20});
  row.children = {Widget(kTreeExpanderWidgetBoss, kTreeNodeExpanderWidgetID, {2, 4, 18, 18}), name};
  // The node's own widget ID is what distinguishes the two row kinds, while the panel inside it
  // has the same ID in both.
  WidgetDefinition node = Widget(kLinksetsUITreeNodeWidgetBoss, nodeWidget, {0, 0, 224, 20});
  node.children = {row};
  return {kWidgetResourceType, resourceID, node.Encode()};
}

}  // namespace

// The static is built on the first call, once even if threads race for it, and the returned
// reference stays valid until the program ends.
const PlugInResources& LinksetsUIResources() {
  static const PlugInResources resources = [] {
    PlugInResources r;
    r.name = kLinksetsUIPluginName;
    r.classTable = ClassTable();
    // These implementation IDs have no code of their own here but stand for stock data
    // implementations. Separate IDs let kDocBoss carry two UID lists, selected nodes and open
    // nodes, under different interfaces.
    r.implementationAliases = {{kLinksetsUIPanelMadeSelectionImpl, kBoolDataImpl},
                               {kLinksetsUIPanelSelectedNodesImpl, kUIDListDataImpl},
                               {kLinksetsUIPanelOpenNodesImpl, kUIDListDataImpl}};
    // A layout, string table or index entry added elsewhere takes effect only once its record is
    // listed here.
    r.records = {VersionResource(),
                 DependencyResource(),
                 StringsResource(),
                 UntranslatedStringsResource(),
                 LocaleIndexResource(),
                 PanelResource(),
                 ActionResource(),
                 MenuResource(),
                 PanelLayoutResource(),
                 NodeLayoutResource(kLinksetsUINodeLayoutRsrcID, kLinksetsUINodeWidgetID, kStaticTextWidgetBoss),
                 NodeLayoutResource(kLinksetsUIGroupNodeLayoutRsrcID, kLinksetsUIGroupNodeWidgetID,
                                    kLinksetsUIInLineEditTextWidgetBoss)};
    return r;
  }();
  return resources;
}
