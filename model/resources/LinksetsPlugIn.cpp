// The plug-in object of "Linksets" and its exported GetPlugIn.
#include "host/core/ImplementationRegistry.h"
#include "host/plugin/PlugIn.h"
#include "model/data/LinksetsGroupListData.h"
#include "model/data/LinksetsItemListData.h"
#include "model/resources/LinksetsResources.h"

namespace {

class LinksetsPlugIn final : public PlugIn {
 public:
  PluginID GetPluginID() const override { return kLinksetsPluginID; }
  const PlugInResources& GetResources() const override { return LinksetsResources(); }
  void RegisterImplementations(ImplementationRegistry& registry) const override {
    // In the order of the plug-in's factory list.
    registry.Register(MakePersistentFactory<LinksetsItemListData>(kLinksetsItemListDataImpl));
    registry.Register(MakePersistentFactory<LinksetsGroupListData>(kLinksetsGroupListDataImpl));
  }
};

}  // namespace

LINKSETS_PLUGIN_EXPORT PlugIn* GetPlugIn() {
  static LinksetsPlugIn plugIn;
  return &plugIn;
}
