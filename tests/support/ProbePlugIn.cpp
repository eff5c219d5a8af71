// A plug-in for the host's tests: it registers nothing and tells what the
// host handed it when it was loaded and told to unload.
#include "host/core/ImplementationRegistry.h"
#include "host/plugin/PlugIn.h"
#include "host/plugin/VersionRecord.h"
#include "host/session/ISession.h"

namespace {

// Kept outside the class because the exported functions take no plug-in object; Loaded fills it
// and Unloading sets it back to null.
ISession* gSession = nullptr;
IActiveContext* gContext = nullptr;
// Only ever counts up, so a second unloading can be told from the first.
int gUnloadings = 0;

class ProbePlugIn final : public PlugIn {
 public:
  PluginID GetPluginID() const override { return PluginID(0x7E0200); }
  const PlugInResources& GetResources() const override {
    // Built once, on the first call: the method returns a reference, so the resources must outlive
    // the call.
    static const PlugInResources resources = [] {
      VersionRecord version;
      version.values = {0, 0x7E0200, 1, 0, 0, 0, 0, 0, 0, 0, 1};
      version.text = "1.0";
      PlugInResources r;
      r.name = "Probe";
      r.records = {{kVersionResourceType, 1, version.Encode()}};
      return r;
    }();
    return resources;
  }
  void RegisterImplementations(ImplementationRegistry&) const override {}
  void Loaded(ISession* session) override {
    gSession = session;
    gContext = session ? session->GetActiveContext() : nullptr;
  }
  void Unloading() override {
    ++gUnloadings;
    gSession = nullptr;
  }
};

}  // namespace

// The one static object answers every call. It isn't allocated with new, so a caller must not
// delete it.
LINKSETS_PLUGIN_EXPORT PlugIn* GetPlugIn() {
  static ProbePlugIn plugIn;
  return &plugIn;
}
LINKSETS_PLUGIN_EXPORT ISession* ProbeSession() { return gSession; }
LINKSETS_PLUGIN_EXPORT IActiveContext* ProbeContext() { return gContext; }
LINKSETS_PLUGIN_EXPORT int ProbeUnloadings() { return gUnloadings; }
