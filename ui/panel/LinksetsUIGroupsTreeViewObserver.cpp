/*
 * Turns the double-click message into a selection on the layout. Attaching puts this observer on
 * its own object's subject; Update then reads the selected nodes from the tree controller, gathers
 * page item UIDs from the front document, and replaces the layout selection while a flag on that
 * document is up.
 */
#include "ui/panel/LinksetsUIGroupsTreeViewObserver.h"

#include "host/core/InterfacePtr.h"
#include "host/data/IBoolData.h"
#include "host/db/IDataBase.h"
#include "host/notify/ISubject.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ISelectionManager.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/UIDNodeID.h"
#include "model/manager/ILinksetsManager.h"
#include "ui/panel/LinksetsUIFrontDocument.h"
#include "ui/resources/LinksetsUIID.h"

namespace {
// One list serves attaching and detaching, so the two stay matched. Update acts on the second
// protocol only.
constexpr PMIID kProtocols[] = {IID_ITREEVIEWCONTROLLER, IID_IEVENTHANDLER};
}  // namespace

void LinksetsUIGroupsTreeViewObserver::AutoAttach() {
  InterfacePtr<ISubject> subject(this, UseDefaultIID());
  if (!subject) return;
  // The IsAttached test lets AutoAttach run twice without attaching a second time.
  for (PMIID protocol : kProtocols)
    if (!subject->IsAttached(ISubject::kRegularAttachment, this, protocol, IID_IOBSERVER))
      subject->AttachObserver(this, protocol, IID_IOBSERVER);
}

void LinksetsUIGroupsTreeViewObserver::AutoDetach() {
  InterfacePtr<ISubject> subject(this, UseDefaultIID());
  if (!subject) return;
  for (PMIID protocol : kProtocols) subject->DetachObserver(this, protocol, IID_IOBSERVER);
}

void LinksetsUIGroupsTreeViewObserver::Update(const ClassID& change, ISubject*, const PMIID& protocol, void*) {
  if (protocol != IID_IEVENTHANDLER || change != kLinksetsUIDoubleClickMessage) return;
  IActiveContext* context = LinksetsUIActiveContext();
  IDataBase* db = LinksetsUIFrontDataBase();
  InterfacePtr<ITreeViewController> tree(this, UseDefaultIID());
  if (!context || !db || !tree) return;
  NodeIDList nodes = tree->GetSelectedItems();
  if (nodes.empty()) return;

  UIDList items(db);
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, IID_ILINKSETSMANAGER);
  for (const NodeID& node : nodes) {
    const UIDNodeID* uidNode = UIDNodeID::From(node);
    // A node of another type ends the gathering, but items found before it are still selected.
    if (!uidNode) break;
    UID uid = uidNode->GetUID();
    ClassID cls = db->GetClass(uid);
    // A node of any other class, such as a spread, adds nothing, and neither does a linkset when
    // the manager is missing.
    if (cls == kGroupItemBoss || cls == kSplineItemBoss)
      items.Append(uid);
    else if (cls == kLinksetBoss && manager)
      manager->CollectLinksetItems(uid, &items);
  }
  if (items.IsEmpty()) return;

  InterfacePtr<IBoolData> panelMade(db, kDocumentRootUID, IID_ILINKSETSUIPANELMADESELECTION);
  if (!panelMade) return;
  // Raised before the selection call, so that whoever hears of the new selection during that call
  // finds the flag up.
  panelMade->Set(kTrue);
  context->GetContextSelection()->SelectPageItems(items, ISelectionManager::kReplace, ISelectionManager::kDontScroll);
  // A selection that was already so is reported to no one: the flag must not
  // stay up for the user's next selection.
  if (panelMade->GetBool()) panelMade->Set(kFalse);
}
