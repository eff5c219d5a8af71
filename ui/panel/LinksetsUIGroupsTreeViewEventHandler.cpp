/*
 * Both overrides work through interfaces of the object this handler belongs to: the press hands
 * its control view to the host's menu service, and the double-click sends a message through its
 * subject. Neither touches the document itself, so acting on a double-click is left to whoever is
 * attached to that subject.
 */
#include "ui/panel/LinksetsUIGroupsTreeViewEventHandler.h"

#include "host/actions/IApplication.h"
#include "host/actions/IContextMenuService.h"
#include "host/core/InterfacePtr.h"
#include "host/notify/ISubject.h"
#include "host/session/ISession.h"
#include "host/widgets/IControlView.h"
#include "ui/panel/LinksetsUIFrontDocument.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/resources/LinksetsUIPlugIn.h"
#include "ui/resources/LinksetsUIStringKeys.h"

bool16 LinksetsUIGroupsTreeViewEventHandler::RButtonDn(const MouseEvent& event) {
  if (!LinksetsUIFrontDataBase()) return kTrue;
  InterfacePtr<IApplication> application(LinksetsUISession(), UseDefaultIID());
  InterfacePtr<IPMUnknown> menus(application ? application->QueryMenuManager() : nullptr);
  // The one test of the service below also covers a missing application or menu manager.
  InterfacePtr<IContextMenuService> service(menus, UseDefaultIID());
  if (!service) return kFalse;
  InterfacePtr<IControlView> treeView(this, UseDefaultIID());
  service->ShowContextMenu(PMString(kLinksetsUITreeNodeContextMenuKey), event.GlobalWhere(), treeView);
  return kTrue;
}

bool16 LinksetsUIGroupsTreeViewEventHandler::ButtonDblClk(const MouseEvent& event) {
  // The message goes out before the host's own handling. Changed-by travels as an untyped pointer,
  // so the cast settles that a receiver must read it back as IEventHandler.
  if (InterfacePtr<ISubject> subject(this, UseDefaultIID()); subject)
    subject->Change(kLinksetsUIDoubleClickMessage, IID_IEVENTHANDLER, static_cast<IEventHandler*>(this));
  return TreeViewEventHandler::ButtonDblClk(event);
}
