/*
 * Answers ISession calls without keeping state of its own: the active context is fetched from the
 * one Session at each call, never cached here.
 */
#include "host/session/SessionObject.h"

#include "host/core/CPMUnknown.h"
#include "host/session/ISession.h"
#include "host/session/Session.h"

namespace {
class SessionObject final : public CPMUnknown<ISession> {
 public:
  using CPMUnknown<ISession>::CPMUnknown;
  IActiveContext* GetActiveContext() const override { return Session::Get().ActiveContextInterface(); }
};
}  // namespace

ImplementationFactory SessionObjectFactory() { return MakeFactory<SessionObject>(kSessionImpl); }
