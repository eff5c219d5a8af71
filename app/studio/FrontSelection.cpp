/*
 * Reaches the selection through the session's active context, giving null or an empty list when a
 * link in that chain is absent.
 */
#include "app/studio/FrontSelection.h"

#include "host/selection/IActiveContext.h"
#include "host/selection/ISelectionManager.h"
#include "host/session/Session.h"

namespace FrontSelection {

ISelectionManager* Of(Session& session) {
  IActiveContext* context = session.ActiveContextInterface();
  return context ? context->GetContextSelection() : nullptr;
}

UIDList Items(Session& session) {
  ISelectionManager* selection = Of(session);
  // A selection manager alone isn't enough: a front document is required too.
  return session.FrontDocument() && selection ? selection->GetSelectedPageItems() : UIDList();
}

}  // namespace FrontSelection
