// The plug-in object of "Linksets UI" and its exported GetPlugIn.
#include "ui/resources/LinksetsUIPlugIn.h"

#include "host/core/ImplementationRegistry.h"
#include "host/plugin/PlugIn.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/resources/LinksetsUIResources.h"

namespace {

ISession* gSession = nullptr;

class LinksetsUIPlugIn final : public PlugIn {
 public:
  PluginID GetPluginID() const override { return kLinksetsUIPluginID; }
  const PlugInResources& GetResources() const override { return LinksetsUIResources(); }
  void RegisterImplementations(ImplementationRegistry&) const override {
    // In the order of the plug-in's factory list.
  }
  void Loaded(ISession* session) override { gSession = session; }
  void Unloading() override { gSession = nullptr; }
};

}  // namespace

ISession* LinksetsUISession() { return gSession; }

LINKSETS_PLUGIN_EXPORT PlugIn* GetPlugIn() {
  static LinksetsUIPlugIn plugIn;
  return &plugIn;
}
