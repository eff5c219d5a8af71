/*
 * Keeps the panel's tree in step with the front document. The member attached_ holds the subject
 * of the document the tree was last read for, and the panel's two observers are attached to that
 * subject. A switch or a detach first puts the tree's state away on that document and only then
 * drops the attachments; the tree is read anew before a document's state is restored. Changes to
 * the linkset lists arrive as lazy notifications and rebuild the tree.
 */
#include "ui/panel/LinksetsUIPanelSelectionObserver.h"

#include "host/layout/IDocument.h"
#include "host/selection/IActiveContext.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewMgr.h"
#include "model/resources/LinksetsID.h"
#include "host/db/IDataBase.h"
#include "ui/panel/LinksetsUIFrontDocument.h"
#include "ui/panel/LinksetsUIPanelDocumentState.h"
#include "ui/panel/LinksetsUIPanelTree.h"
#include "ui/resources/LinksetsUIID.h"

namespace {

// Both observers are interfaces of the same object, and the second is this class itself.
constexpr PMIID kPanelObservers[] = {IID_ILINKSETSUIPANELWIDGETOBSERVER, IID_ILINKSETSUIPANELSELECTIONOBSERVER};

// Null when there is no active context or no document in it, so callers test the result.
InterfacePtr<ISubject> FrontDocumentSubject() {
  IActiveContext* context = LinksetsUIActiveContext();
  return InterfacePtr<ISubject>(context ? context->GetContextDocument() : nullptr, IID_ISUBJECT);
}

}  // namespace

LinksetsUIPanelSelectionObserver::LinksetsUIPanelSelectionObserver(IPMUnknown* boss)
    : ActiveSelectionObserver(boss, IID_ILINKSETSUIPANELSELECTIONOBSERVER) {}

LinksetsUIPanelSelectionObserver::~LinksetsUIPanelSelectionObserver() {
  // Covers destruction without an AutoDetach before it; the document would otherwise keep
  // attachments to observers that are gone.
  if (attached_) DetachObservers(attached_);
}

void LinksetsUIPanelSelectionObserver::AttachObservers(ISubject* document) const {
  for (PMIID iid : kPanelObservers) {
    InterfacePtr<IObserver> observer(this, iid);
    // Only the group list protocol is asked about. The two protocols are attached and detached as
    // a pair, so one answers for both, and a change to one call needs the same change to the
    // other.
    if (!observer || document->IsAttached(ISubject::kLazyAttachment, observer, IID_ILINKSETSGROUPLISTDATA, iid))
      continue;
    document->AttachObserver(ISubject::kLazyAttachment, observer, IID_ILINKSETSGROUPLISTDATA, iid);
    document->AttachObserver(ISubject::kLazyAttachment, observer, IID_ILINKSETSITEMLISTDATA, iid);
  }
}

void LinksetsUIPanelSelectionObserver::DetachObservers(ISubject* document) const {
  for (PMIID iid : kPanelObservers) {
    InterfacePtr<IObserver> observer(this, iid);
    // An observer that isn't attached is passed over, so detaching twice does nothing more.
    if (!observer || !document->IsAttached(ISubject::kLazyAttachment, observer, IID_ILINKSETSGROUPLISTDATA, iid))
      continue;
    document->DetachObserver(ISubject::kLazyAttachment, observer, IID_ILINKSETSGROUPLISTDATA, iid);
    document->DetachObserver(ISubject::kLazyAttachment, observer, IID_ILINKSETSITEMLISTDATA, iid);
  }
}

void LinksetsUIPanelSelectionObserver::RebuildTree() const {
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  if (InterfacePtr<ITreeViewMgr> rows = LinksetsUITreeRows(panel); rows) rows->ChangeRoot(kTrue);
}

void LinksetsUIPanelSelectionObserver::AutoAttach() {
  ActiveSelectionObserver::AutoAttach();
  // A second AutoAttach without a detach between must not leave the earlier document attached.
  if (attached_) DetachObservers(attached_);
  attached_ = FrontDocumentSubject();
  if (attached_) AttachObservers(attached_);
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  // The tree is read for the front document before its kept nodes are opened.
  RebuildTree();
  LinksetsUIPanelDocumentState::Restore(panel, LinksetsUIFrontDataBase());
}

void LinksetsUIPanelSelectionObserver::AutoDetach() {
  ActiveSelectionObserver::AutoDetach();
  if (!attached_) return;
  // Hidden, the panel follows no switch: what it shows goes with its document.
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  // The database comes from attached_, not from the front document, which may be another one by
  // now. That is why the state is kept before attached_ is reset.
  LinksetsUIPanelDocumentState::Keep(panel, ::GetDataBase(attached_.get()));
  DetachObservers(attached_);
  attached_.reset();
}

void LinksetsUIPanelSelectionObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                              void* changedBy) {
  ActiveSelectionObserver::Update(theChange, theSubject, protocol, changedBy);
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  // Without its tree the panel ignores the switch, and attached_ stays as it was.
  if (!LinksetsUITreeSelection(panel) || !LinksetsUITreeRows(panel)) return;
  // Of the active context's changes, only a change of document matters here; a new selection in
  // the same document stops at this line.
  if (protocol != IID_IACTIVECONTEXT || IActiveContext::ChangedByIID(changedBy) != IID_IDOCUMENT) return;
  InterfacePtr<ISubject> front = FrontDocumentSubject();
  // The same document again: going on would close and reopen the tree's nodes for nothing.
  if (front.get() == attached_.get()) return;
  // The tree's selection and open nodes belong to the document they were
  // made in: kept on it, and the next document's own shown again.
  LinksetsUIPanelDocumentState::Keep(panel, attached_ ? ::GetDataBase(attached_.get()) : nullptr);
  if (attached_) DetachObservers(attached_);
  // With no document in front, nothing is attached and attached_ becomes null. The tree is still
  // rebuilt, and Restore returns at once when it gets no database.
  if (front) AttachObservers(front);
  attached_ = front;
  RebuildTree();
  LinksetsUIPanelDocumentState::Restore(panel, LinksetsUIFrontDataBase());
}

void LinksetsUIPanelSelectionObserver::LazyUpdate(ISubject*, const PMIID& protocol, const LazyNotificationData*) {
  // Either list rebuilds the whole tree, whatever the change was. The attachments and the state
  // kept on the document are not touched.
  if (protocol == IID_ILINKSETSGROUPLISTDATA || protocol == IID_ILINKSETSITEMLISTDATA) RebuildTree();
}
