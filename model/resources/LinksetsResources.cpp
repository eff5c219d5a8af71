/*
 * Describes the plug-in to the host as data: which classes exist or are extended, what is stored
 * in documents, and the version and string records. Small builders each make one part, and
 * LinksetsResources puts them together once, on its first call. The parts refer to each other
 * through the shared ID and key constants, so a new class or text usually means a change in
 * several of them.
 */
#include "model/resources/LinksetsResources.h"

#include "host/core/HostIDs.h"
#include "host/plugin/StringTableRecord.h"
#include "host/plugin/VersionRecord.h"
#include "model/resources/LinksetsID.h"
#include "model/resources/LinksetsStringKeys.h"

namespace {

using Kind = ClassTableEntry::Kind;

constexpr int32 kVersionResourceID = 1;
constexpr int32 kFileVersionResourceID = 2;
constexpr uint32 kFileVersionResourceType = 0x46564552;  // "FVER": file and product version texts
// Both string tables have the same resource type, so these two IDs are what tells them apart.
constexpr int32 kStringsResourceID = 2001;
constexpr int32 kUntranslatedStringsResourceID = 2101;

// The kAddIn rows give interfaces to classes the host already has; the kNew rows define the
// plug-in's own. One item list implementation serves spreads, master pages and linksets, which is
// why the same member list code works on all three. A linkset's name is its IID_ISTRINGDATA, in
// the persistent implementation, while the rename command carries its text in the plain one.
// Commands without a data interface in their row have only IID_ICOMMAND here.
std::vector<ClassTableEntry> ClassTable() {
  return {
      {Kind::kAddIn,
       kIntegratorSuiteBoss,
       kInvalidClass,
       {{IID_ILINKSETSLAYOUTSELECTIONSUITE, kLinksetsLayoutASBImpl}}},
      {Kind::kAddIn, kLayoutSuiteBoss, kInvalidClass, {{IID_ILINKSETSLAYOUTSELECTIONSUITE, kLinksetsLayoutCSBImpl}}},
      {Kind::kAddIn,
       kDocBoss,
       kInvalidClass,
       {{IID_ILINKSETSGROUPLISTDATA, kLinksetsGroupListDataImpl}, {IID_ILINKSETSMANAGER, kLinksetsManagerImpl}}},
      {Kind::kAddIn, kSpreadBoss, kHierarchyBaseBoss, {{IID_ILINKSETSITEMLISTDATA, kLinksetsItemListDataImpl}}},
      {Kind::kAddIn, kMasterPagesBoss, kSpreadBoss, {{IID_ILINKSETSITEMLISTDATA, kLinksetsItemListDataImpl}}},
      {Kind::kAddIn, kUtilsBoss, kInvalidClass, {{IID_ILINKSETSUTILS, kLinksetsUtilsImpl}}},
      {Kind::kNew,
       kLinksetBoss,
       kInvalidClass,
       {{IID_ILINKSETSITEMLISTDATA, kLinksetsItemListDataImpl},
        {IID_ISTRINGDATA, kPersistStringDataImpl},
        {IID_IPERSISTENCE, kPersistenceImpl},
        {IID_IUIDDATA, kPersistUIDDataImpl}}},
      {Kind::kNew,
       kLinksetsCreateGroupCmdBoss,
       kInvalidClass,
       {{IID_ICOMMAND, kLinksetsCreateGroupCmdImpl}, {IID_IUIDREFDATA, kUIDRefDataImpl}}},
      {Kind::kNew,
       kLinksetsLinkToGroupCmdBoss,
       kInvalidClass,
       {{IID_ICOMMAND, kLinksetsLinkToGroupCmdImpl}, {IID_IUIDREFDATA, kUIDRefDataImpl}}},
      {Kind::kNew, kLinksetsUnlinkFromGroupCmdBoss, kInvalidClass, {{IID_ICOMMAND, kLinksetsUnlinkFromGroupCmdImpl}}},
      {Kind::kNew, kLinksetsDropGroupCmdBoss, kInvalidClass, {{IID_ICOMMAND, kLinksetsDropGroupCmdImpl}}},
      {Kind::kNew,
       kLinksetsChangeGroupSpreadCmdBoss,
       kInvalidClass,
       {{IID_ICOMMAND, kLinksetsChangeGroupSpreadCmdImpl}, {IID_IUIDREFDATA, kUIDRefDataImpl}}},
      {Kind::kNew,
       kLinksetsRenameGroupCmdBoss,
       kInvalidClass,
       {{IID_ICOMMAND, kLinksetsRenameGroupCmdImpl}, {IID_ISTRINGDATA, kStringDataImpl}}},
      {Kind::kNew,
       kLinksetsCopyGroupCmdBoss,
       kInvalidClass,
       {{IID_ICOMMAND, kLinksetsCopyGroupCmdImpl}, {IID_IUIDLISTDATA, kUIDListDataImpl}}},
  };
}

ResourceRecord VersionResource() {
  VersionRecord version;
  // The second value is the ID prefix, taken from the constant so that it can't drift from the IDs
  // themselves.
  version.values = {0, kLinksetsPrefix, 1, 0, 6, 0, 1, 0, 1, 0x101, 1};
  version.text = "1.0.0, 06/08/12 19:06:00";
  return {kVersionResourceType, kVersionResourceID, version.Encode()};
}

// Each text is written as one length byte and then its characters, without a terminating zero.
// "1.0.0" twice gives 12 bytes: 5, five characters, 5, five characters. A text must stay within
// 255 characters, or its length would be cut off by the cast.
ResourceRecord FileVersionResource() {
  std::vector<uchar> bytes;
  for (const char* text : {"1.0.0", "1.0.0"}) {
    std::string s(text);
    bytes.push_back(static_cast<uchar>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  return {kFileVersionResourceType, kFileVersionResourceID, bytes};
}

// Gives each key of LinksetsStringKeys.h its English text. The space that begins " copy" and the
// one that ends "Spread " belong to the texts and must survive editing.
ResourceRecord StringsResource() {
  StringTableRecord table;
  table.entries = {
      {kLinksetsLinksetKey, "Linkset"},
      {kLinksetsBreakCopyKey, " copy"},
      {kLinksetsSpreadBreakKey, "Spread "},
      {kLinksetsHaveToUseWholeGroupAlertKey, "Selection contains items of Linkset. Have to use whole groups?"},
      {kLinksetsParentCantMovedAlertKey, "Parent can not moved into child."},
      {kLinksetsItemInGroupAlertKey,
       "It can't move an isolated item from group. You must move with whole group, or ungroup it first."},
      {kLinksetsUINewGroupItemInLinksetAlertKey,
       "You can't group item, which is in linkset. Do you want unlink items and create group?"},
      {kLinksetsCreateGroupCmdNameKey, "Create Linkset"},
      {kLinksetsLinkToGroupCmdNameKey, "Link To Linkset"},
      {kLinksetsUnlinkFromGroupCmdNameKey, "Unlink From Linkset"},
      {kLinksetsDropGroupCmdNameKey, "Ungroup"},
      {kLinksetsChangeGroupSpreadCmdNameKey, "Change Linkset Spread"},
      {kLinksetsRenameGroupCmdNameKey, "Rename Linkset"},
      {kLinksetsCopyGroupCmdNameKey, "Copy Linksets"},
  };
  return {kStringTableResourceType, kStringsResourceID, table.Encode()};
}

// A table with no entries is still encoded, so the record exists under its ID.
ResourceRecord UntranslatedStringsResource() {
  return {kStringTableResourceType, kUntranslatedStringsResourceID, StringTableRecord{}.Encode()};
}

}  // namespace

const PlugInResources& LinksetsResources() {
  // The lambda runs once, and the result is const from then on; callers can keep the reference for
  // the life of the program.
  static const PlugInResources resources = [] {
    PlugInResources r;
    r.name = kLinksetsPluginName;
    r.classTable = ClassTable();
    // Only the linkset is declared; the command classes are new too but are not stored.
    r.persistentClasses = {kLinksetBoss};
    // The plug-in's two list implementations and the two of the host's that hold a linkset's
    // string and UID.
    r.persistentImplementations = {kLinksetsGroupListDataImpl, kLinksetsItemListDataImpl, kPersistStringDataImpl,
                                   kPersistUIDDataImpl};
    r.records = {VersionResource(), FileVersionResource(), StringsResource(), UntranslatedStringsResource()};
    return r;
  }();
  return resources;
}
