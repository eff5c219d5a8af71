/*
 * Listens to the name widget's own text and turns a committed edit into a rename command on the
 * front document. Update goes through a chain of checks, each of which returns without touching
 * the document: the message, the node, its class, the old name, then the other linksets' names.
 */
#include "ui/panel/LinksetsUITextInLineEditObserver.h"

#include "host/alerts/CAlert.h"
#include "host/command/CmdUtils.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/notify/ISubject.h"
#include "host/widgets/ITextControlData.h"
#include "host/widgets/ITreeNodeIDData.h"
#include "host/widgets/IWidgetParent.h"
#include "host/widgets/UIDNodeID.h"
#include "model/manager/ILinksetsManager.h"
#include "model/resources/LinksetsID.h"
#include "ui/panel/LinksetsUIFrontDocument.h"
#include "ui/resources/LinksetsUIStringKeys.h"

void LinksetsUITextInLineEditObserver::AutoAttach() {
  InLineEditObserver::AutoAttach();
  InterfacePtr<ISubject> subject(this, UseDefaultIID());
  if (subject) subject->AttachObserver(this, IID_ITEXTCONTROLDATA, IID_IOBSERVER);
}

// Undoes AutoAttach in reverse order: this class's own attachment goes first, the base's last.
void LinksetsUITextInLineEditObserver::AutoDetach() {
  InterfacePtr<ISubject> subject(this, UseDefaultIID());
  if (subject) subject->DetachObserver(this, IID_ITEXTCONTROLDATA, IID_IOBSERVER);
  InLineEditObserver::AutoDetach();
}

void LinksetsUITextInLineEditObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                              void* changedBy) {
  // The base sees every change first, including those this class then ignores.
  InLineEditObserver::Update(change, subject, protocol, changedBy);
  if (protocol != IID_ITEXTCONTROLDATA || change != kInLineEditCommittedMessage) return;

  InterfacePtr<IWidgetParent> parent(this, UseDefaultIID());
  InterfacePtr<ITreeNodeIDData> node(parent ? static_cast<ITreeNodeIDData*>(parent->QueryParentFor(IID_ITREENODEIDDATA))
                                            : nullptr);
  const UIDNodeID* uidNode = node ? UIDNodeID::From(node->Get()) : nullptr;
  IDataBase* db = LinksetsUIFrontDataBase();
  if (!uidNode || !db) return;
  const UID linkset = uidNode->GetUID();
  // Nodes of other kinds use the same tree, so a commit on one of them ends here without a
  // command.
  if (db->GetClass(linkset) != kLinksetBoss) return;

  InterfacePtr<IStringData> name(db, linkset, IID_ISTRINGDATA);
  InterfacePtr<ITextControlData> edited(subject, UseDefaultIID());
  if (!name || !edited) return;
  const PMString oldName = name->GetString();
  const PMString newName = edited->GetString();
  // This test has to come before the search for the name: an unchanged name would be found on this
  // very linkset and refused as already in use.
  if (newName == oldName) return;

  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, IID_ILINKSETSMANAGER);
  if (!manager) return;
  if (manager->FindLinksetByName(newName) != kInvalidUID) {
    CAlert::WarningAlert(PMString(kLinksetsUIGroupNameIsInUseAlertKey));
    // Only the edit text is reset; the document still holds the old name, as no command has run
    // yet.
    edited->SetString(oldName, kTrue, kFalse, kTrue);
    return;
  }
  InterfacePtr<ICommand> rename(CmdUtils::CreateCommand(kLinksetsRenameGroupCmdBoss));
  InterfacePtr<IStringData> renameTo(rename, UseDefaultIID());
  // The new name travels in the command's own string data, so a command without that interface
  // could not carry it and is not run.
  if (!rename || !renameTo) return;
  // The item list says which linkset, the string data which name; both must be set before the
  // command is processed.
  rename->SetItemList(UIDList(UIDRef(db, linkset)));
  renameTo->Set(newName);
  CmdUtils::ProcessCommand(rename);
}
