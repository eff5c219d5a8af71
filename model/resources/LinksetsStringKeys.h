// Keys of the model's string table.
#pragma once

// Each key is the beginning "#QV#181A" followed by its constant's own name, which keeps the keys
// distinct. Code passes the key, and the string table in LinksetsResources.cpp supplies the text.
constexpr const char* kLinksetsLinksetKey = "#QV#181AkLinksetsLinksetKey";
constexpr const char* kLinksetsBreakCopyKey = "#QV#181AkLinksetsBreakCopyKey";
constexpr const char* kLinksetsSpreadBreakKey = "#QV#181AkLinksetsSpreadBreakKey";
constexpr const char* kLinksetsHaveToUseWholeGroupAlertKey = "#QV#181AkLinksetsHaveToUseWholeGroupAlertKey";
constexpr const char* kLinksetsParentCantMovedAlertKey = "#QV#181AkLinksetsParentCantMovedAlertKey";
// Shown by the concrete suite's CreateLinkset when a selected item belongs to a host group but to
// no linkset; nothing is created then.
constexpr const char* kLinksetsItemInGroupAlertKey = "#QV#181AkLinksetsItemInGroupAlertKey";
constexpr const char* kLinksetsUINewGroupItemInLinksetAlertKey = "#QV#181AkLinksetsUINewGroupItemInLinksetAlertKey";
// From here on the keys are command names, one for each command class in LinksetsID.h.
constexpr const char* kLinksetsCreateGroupCmdNameKey = "#QV#181AkLinksetsCreateGroupCmdNameKey";
constexpr const char* kLinksetsLinkToGroupCmdNameKey = "#QV#181AkLinksetsLinkToGroupCmdNameKey";
constexpr const char* kLinksetsUnlinkFromGroupCmdNameKey = "#QV#181AkLinksetsUnlinkFromGroupCmdNameKey";
constexpr const char* kLinksetsDropGroupCmdNameKey = "#QV#181AkLinksetsDropGroupCmdNameKey";
constexpr const char* kLinksetsChangeGroupSpreadCmdNameKey = "#QV#181AkLinksetsChangeGroupSpreadCmdNameKey";
constexpr const char* kLinksetsRenameGroupCmdNameKey = "#QV#181AkLinksetsRenameGroupCmdNameKey";
constexpr const char* kLinksetsCopyGroupCmdNameKey = "#QV#181AkLinksetsCopyGroupCmdNameKey";
