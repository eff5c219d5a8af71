// Keys of the user-interface plug-in's string table.
#pragma once

// Gives each user-visible string one constant, so that the table in LinksetsUIResources.cpp and
// the code that shows the string use identical text as the key. The literal is the lookup value,
// including any prefix, so two spellings of one key would not match. Each constant here has
// exactly one entry in that table, and a new key needs an entry there as well.
constexpr const char* kLinksetsUILinksetsMenuKey = "kLinksetsUILinksetsMenuKey";
// Serves as the panel's menu name and as the path its menu items are filed under, besides being a
// string key.
constexpr const char* kLinksetsUIPanelPopupMenuNameKey = "kLinksetsUIPanelPopupMenuNameKey";
constexpr const char* kLinksetsUICreateLinksetsNameKey = "kLinksetsUICreateLinksetsNameKey";
// Also a menu path, yet unlike the other menu and action keys it carries the prefix; anything that
// opens this menu must use the constant, not a retyped name.
constexpr const char* kLinksetsUITreeNodeContextMenuKey = "#QV#181BkLinksetsUITreeNodeContextMenuKey";
constexpr const char* kLinksetsUILinkToLinksetMenuItemKey = "kLinksetsUILinkToLinksetMenuItemKey";
constexpr const char* kLinksetsUIUnlinkFromLinksetMenuItemKey = "kLinksetsUIUnlinkFromLinksetMenuItemKey";
// Labels kLinksetsUIUngroupActionID and reads "Ungroup", although the constant's name speaks of
// dropping.
constexpr const char* kLinksetsUIDropLinksetMenuItemKey = "kLinksetsUIDropLinksetMenuItemKey";
constexpr const char* kLinksetsUIUngroupAllLinksetsMenuItemKey = "kLinksetsUIUngroupAllLinksetsMenuItemKey";
constexpr const char* kLinksetsUIPanelTitleKey = "#QV#181BkLinksetsUIPanelTitleKey";
// Takes one parameter, the next key two; a caller must supply as many values as the chosen text
// has placeholders.
constexpr const char* kLinksetsUISpreadNodeDescription1Key = "#QV#181BkLinksetsUISpreadNodeDescription1Key";
constexpr const char* kLinksetsUISpreadNodeDescription2Key = "#QV#181BkLinksetsUISpreadNodeDescription2Key";
constexpr const char* kLinksetsUIMoveLinksetItemCmdKey = "#QV#181BkLinksetsUIMoveLinksetItemCmdKey";
constexpr const char* kLinksetsUIGraphicFrameKey = "#QV#181BkLinksetsUIGraphicFrameKey";
constexpr const char* kLinksetsUIEmptyGraphicFrameKey = "#QV#181BkLinksetsUIEmptyGraphicFrameKey";
constexpr const char* kLinksetsUIGraphicFrameWithPlaceHolderKey = "#QV#181BkLinksetsUIGraphicFrameWithPlaceHolderKey";
constexpr const char* kLinksetsUITextFrameKey = "#QV#181BkLinksetsUITextFrameKey";
constexpr const char* kLinksetsUIEmptyTextFrameKey = "#QV#181BkLinksetsUIEmptyTextFrameKey";
constexpr const char* kLinksetsUIGroupItemKey = "#QV#181BkLinksetsUIGroupItemKey";
constexpr const char* kLinksetsUIPushButtonItemKey = "#QV#181BkLinksetsUIPushButtonItemKey";
constexpr const char* kLinksetsUIIsPointKey = "#QV#181BkLinksetsUIIsPointKey";
constexpr const char* kLinksetsUIIsLineKey = "#QV#181BkLinksetsUIIsLineKey";
constexpr const char* kLinksetsUIIsSquareKey = "#QV#181BkLinksetsUIIsSquareKey";
constexpr const char* kLinksetsUIIsRectangleKey = "#QV#181BkLinksetsUIIsRectangleKey";
constexpr const char* kLinksetsUIIsCircleKey = "#QV#181BkLinksetsUIIsCircleKey";
constexpr const char* kLinksetsUIIsOvalKey = "#QV#181BkLinksetsUIIsOvalKey";
constexpr const char* kLinksetsUIIsRegularPolyKey = "#QV#181BkLinksetsUIIsRegularPolyKey";
constexpr const char* kLinksetsUIIsIrregularPolyKey = "#QV#181BkLinksetsUIIsIrregularPolyKey";
constexpr const char* kLinksetsUIUndefinedPageItemKey = "#QV#181BkLinksetsUIUndefinedPageItemKey";
// Shown before moved items are unlinked from linksets they no longer share a spread with;
// cancelling makes the move command fail.
constexpr const char* kLinksetsUIItemsWillCutFromGroupAlertKey = "#QV#181BkLinksetsUIItemsWillCutFromGroupAlertKey";
constexpr const char* kLinksetsUIParentCantMovedAlertKey = "#QV#181BkLinksetsUIParentCantMovedAlertKey";
constexpr const char* kLinksetsUIDifferentSpreadAlertKey = "#QV#181BkLinksetsUIDifferentSpreadAlertKey";
constexpr const char* kLinksetsUIGroupNameIsInUseAlertKey = "#QV#181BkLinksetsUIGroupNameIsInUseAlertKey";
// The observer translates this before it replaces the parameters, because the placeholders are in
// the table's text and not in the key.
constexpr const char* kLinksetsUISeparateGroupAlertKey = "#QV#181BkLinksetsUISeparateGroupAlertKey";
constexpr const char* kLinksetsUICreateNewGroupTipKey = "#QV#181BkLinksetsUICreateNewGroupTipKey";
constexpr const char* kLinksetsUIDeleteGroupTipKey = "#QV#181BkLinksetsUIDeleteGroupTipKey";
