/*
 * Forwards menu requests to the current Session, looked up afresh on each call, so neither class
 * adds state of its own.
 */
#include "host/actions/ActionImplementations.h"

#include "host/actions/IApplication.h"
#include "host/actions/IContextMenuService.h"
#include "host/core/CPMUnknown.h"
#include "host/session/Session.h"

namespace {

class Application final : public CPMUnknown<IApplication> {
 public:
  using CPMUnknown<IApplication>::CPMUnknown;
  IPMUnknown* QueryMenuManager() const override { return Session::Get().QueryMenuObject(); }
};

class ContextMenuService final : public CPMUnknown<IContextMenuService> {
 public:
  using CPMUnknown<IContextMenuService>::CPMUnknown;
  void ShowContextMenu(const PMString& menuName, PMPoint globalWhere, IPMUnknown* widget) override {
    // Only the name changes form, to UTF-8; position and widget pass through as given.
    Session::Get().Menus().ShowContextMenu(menuName.GetUTF8(), globalWhere, widget);
  }
};

}  // namespace

std::vector<ImplementationFactory> ActionImplementationFactories() {
  // The classes have internal linkage, so other files can reach them only through these factories.
  return {MakeFactory<Application>(kApplicationImpl), MakeFactory<ContextMenuService>(kContextMenuServiceImpl)};
}
