// Identifiers of the model plug-in "Linksets": every class, interface and
// implementation ID is the prefix 0x181A00 plus an offset. Class, interface and
// implementation IDs are separate name spaces, so one number can serve in
// several.
#pragma once

#include "host/core/IDs.h"

constexpr uint32 kLinksetsPrefix = 0x181A00;
constexpr PluginID kLinksetsPluginID{kLinksetsPrefix};
constexpr const char* kLinksetsPluginName = "Linksets";

// Classes.
constexpr ClassID kLinksetBoss{0x181A00};
constexpr ClassID kLinksetsCreateGroupCmdBoss{0x181A14};
constexpr ClassID kLinksetsLinkToGroupCmdBoss{0x181A15};
constexpr ClassID kLinksetsUnlinkFromGroupCmdBoss{0x181A16};
constexpr ClassID kLinksetsDropGroupCmdBoss{0x181A17};
constexpr ClassID kLinksetsChangeGroupSpreadCmdBoss{0x181A18};
constexpr ClassID kLinksetsRenameGroupCmdBoss{0x181A19};
constexpr ClassID kLinksetsCopyGroupCmdBoss{0x181A1A};  // copies the linksets of copied page items

// Interfaces. 0x181A01 and 0x181A04 are also the protocols of the model's broadcasts.
constexpr PMIID IID_ILINKSETSGROUPLISTDATA{0x181A01};
constexpr PMIID IID_ILINKSETSMANAGER{0x181A02};
constexpr PMIID IID_ILINKSETSLAYOUTSELECTIONSUITE{0x181A03};
constexpr PMIID IID_ILINKSETSITEMLISTDATA{0x181A04};
constexpr PMIID IID_ILINKSETSUTILS{0x181A14};

// Implementations.
constexpr ImplementationID kLinksetsManagerImpl{0x181A00};
constexpr ImplementationID kLinksetsLayoutASBImpl{0x181A01};
constexpr ImplementationID kLinksetsLayoutCSBImpl{0x181A02};
constexpr ImplementationID kLinksetsGroupListDataImpl{0x181A03};
constexpr ImplementationID kLinksetsItemListDataImpl{0x181A04};
constexpr ImplementationID kLinksetsCreateGroupCmdImpl{0x181A0A};
constexpr ImplementationID kLinksetsLinkToGroupCmdImpl{0x181A0B};
constexpr ImplementationID kLinksetsUnlinkFromGroupCmdImpl{0x181A0C};
constexpr ImplementationID kLinksetsDropGroupCmdImpl{0x181A0D};
constexpr ImplementationID kLinksetsChangeGroupSpreadCmdImpl{0x181A0E};
constexpr ImplementationID kLinksetsRenameGroupCmdImpl{0x181A0F};
constexpr ImplementationID kLinksetsCopyGroupCmdImpl{0x181A10};
constexpr ImplementationID kLinksetsUtilsImpl{0x181A14};
