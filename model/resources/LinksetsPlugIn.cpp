// The plug-in object of "Linksets" and its exported GetPlugIn.
#include "host/core/ImplementationRegistry.h"
#include "host/plugin/PlugIn.h"
#include "model/commands/LinksetsChangeGroupSpreadCmd.h"
#include "model/commands/LinksetsCopyGroupCmd.h"
#include "model/commands/LinksetsCreateGroupCmd.h"
#include "model/commands/LinksetsDropGroupCmd.h"
#include "model/commands/LinksetsLinkToGroupCmd.h"
#include "model/commands/LinksetsRenameGroupCmd.h"
#include "model/commands/LinksetsUnlinkFromGroupCmd.h"
#include "model/data/LinksetsGroupListData.h"
#include "model/data/LinksetsItemListData.h"
#include "model/manager/LinksetsManager.h"
#include "model/manager/LinksetsUtils.h"
#include "model/resources/LinksetsResources.h"
#include "model/suite/LinksetsLayoutASB.h"
#include "model/suite/LinksetsLayoutCSB.h"

namespace {

// Holds no state of its own: the ID is a constant and the resources are one shared object.
// RegisterImplementations ties each implementation ID to a factory for its C++ class, and the
// class table in the resources names the same IDs, so an implementation added to one has to be
// added to the other.
class LinksetsPlugIn final : public PlugIn {
 public:
  PluginID GetPluginID() const override { return kLinksetsPluginID; }
  const PlugInResources& GetResources() const override { return LinksetsResources(); }
  void RegisterImplementations(ImplementationRegistry& registry) const override {
    // In the order of the plug-in's factory list.
    registry.Register(MakeFactory<LinksetsManager>(kLinksetsManagerImpl));
    registry.Register(MakeFactory<LinksetsLayoutASB>(kLinksetsLayoutASBImpl));
    registry.Register(MakeFactory<LinksetsLayoutCSB>(kLinksetsLayoutCSBImpl));
    // The two list classes take the persistent factory, and their IDs also stand in the resources'
    // persistentImplementations; the two declarations have to agree.
    registry.Register(MakePersistentFactory<LinksetsItemListData>(kLinksetsItemListDataImpl));
    registry.Register(MakePersistentFactory<LinksetsGroupListData>(kLinksetsGroupListDataImpl));
    registry.Register(MakeFactory<LinksetsCreateGroupCmd>(kLinksetsCreateGroupCmdImpl));
    registry.Register(MakeFactory<LinksetsLinkToGroupCmd>(kLinksetsLinkToGroupCmdImpl));
    registry.Register(MakeFactory<LinksetsUnlinkFromGroupCmd>(kLinksetsUnlinkFromGroupCmdImpl));
    registry.Register(MakeFactory<LinksetsDropGroupCmd>(kLinksetsDropGroupCmdImpl));
    registry.Register(MakeFactory<LinksetsChangeGroupSpreadCmd>(kLinksetsChangeGroupSpreadCmdImpl));
    registry.Register(MakeFactory<LinksetsRenameGroupCmd>(kLinksetsRenameGroupCmdImpl));
    registry.Register(MakeFactory<LinksetsCopyGroupCmd>(kLinksetsCopyGroupCmdImpl));
    registry.Register(MakeFactory<LinksetsUtils>(kLinksetsUtilsImpl));
  }
};

}  // namespace

LINKSETS_PLUGIN_EXPORT PlugIn* GetPlugIn() {
  // Built on the first call and kept until the program ends. Later calls return the same object,
  // which stays owned by this function, so the caller must not delete it.
  static LinksetsPlugIn plugIn;
  return &plugIn;
}
