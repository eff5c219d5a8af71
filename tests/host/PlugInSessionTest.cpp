// What the host hands a plug-in: the session object when it is loaded, and
// the word before it goes.
#include <dlfcn.h>

#include "host/selection/IActiveContext.h"
#include "host/session/ISession.h"
#include "tests/support/HostFixture.h"

namespace {

using PlugInSessionTest = HostFixture;

TEST_F(PlugInSessionTest, PlugInIsHandedTheSessionWhenLoadedAndToldBeforeItGoes) {
  std::string error;
  ASSERT_TRUE(session_->PlugIns().LoadFile(LINKSETS_PROBE_PLUGIN, &error)) << error;
  const LoadedPlugIn* probe = session_->PlugIns().Find(PluginID(0x7E0200));
  ASSERT_NE(probe, nullptr);
  // dlsym returns an untyped pointer, so each cast must match the signature the probe exports. The
  // compiler cannot check that, while a name that is not exported gives null, which the assertion
  // below stops before any call.
  auto probeSession = reinterpret_cast<ISession* (*)()>(dlsym(probe->handle, "ProbeSession"));
  auto probeContext = reinterpret_cast<IActiveContext* (*)()>(dlsym(probe->handle, "ProbeContext"));
  auto probeUnloadings = reinterpret_cast<int (*)()>(dlsym(probe->handle, "ProbeUnloadings"));
  ASSERT_TRUE(probeSession && probeContext && probeUnloadings);
  EXPECT_EQ(probeSession(), session_->SessionInterface());
  EXPECT_EQ(probeContext(), session_->ActiveContextInterface());
  EXPECT_EQ(probeUnloadings(), 0);
  // The two checks below still run code inside the library, so this step has to announce the
  // unloading while the handle stays open.
  session_->PlugIns().NotifyUnloading();
  EXPECT_EQ(probeUnloadings(), 1);
  EXPECT_EQ(probeSession(), nullptr);
}

}  // namespace
