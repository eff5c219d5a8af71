// On every document (interface 0x181B02): keeps the document's linksets
// consistent while the user edits it with the host's own commands, and keeps
// the Linksets panel in step with linkset changes.
//
// Attached by the responder (AutoAttach) for three protocols of the
// document's subject, kind 2, working in Update:
//   0x181A01  model change broadcasts: the panel tree is rebuilt, a created
//             linkset's node is opened, the document's views are refreshed
//   0x2C2A    host command notifications by class: items the delete command
//             removes (and what lies inside them) leave their linksets first;
//             a duplicated spread
//             broadcasts a group-list change
//   0x1012    before (0x1005) and after (0x1006) a host command works:
//             grouping, ungrouping, moving items to another spread, moving
//             items by an offset and removing spreads are followed by linkset
//             commands; where the edit would split a linkset the user is
//             asked or told, and a refusal cancels the host command (global
//             error code 1) before anything of the linksets has changed;
//             before spreads go, their page items leave their linksets and
//             the linksets recorded on them follow their other items or are
//             dissolved; after the copy commands (duplicate, paste, duplicate spread)
//             the copies of whole linksets form copies of those linksets;
//             a text edit and new or moved spreads broadcast a group-list
//             change; after a resize the rows of the resized items are
//             filled again
// Every change it makes is a model command processed inside the host command
// being notified; it keeps no state between notifications.
#pragma once

#include "host/command/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "host/notify/CObserver.h"

class ITreeViewMgr;
class NodeID;

class LinksetsUIDocumentObserver final : public CObserver {
 public:
  explicit LinksetsUIDocumentObserver(IPMUnknown* boss);

  void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
  // Attaches to the document's subject for the three protocols, unless
  // already attached; nothing without a document or subject.
  void AutoAttach() override;
  void AutoDetach() override;
  void LazyUpdate(ISubject*, const PMIID&, const LazyNotificationData*) override {}

 private:
  // A. Protocol 0x181A01.
  void HandleModelChange(ClassID change, void* changedBy);
  // Opens `node` and every ancestor below the tree's root.
  void OpenNodePath(const NodeID& node, ITreeViewMgr* treeView);
  // B. Protocol 0x2C2A.
  void HandleCommandClass(ClassID change, ICommand* command);
  // Unlinks the items of a delete command that lie in linksets.
  void UnlinkRemovedItems(ICommand* command);
  // C. Protocol 0x1012.
  void HandleCommandPhase(ClassID change, IPMUnknown* commandObject);
  void FollowGrouping(ICommand* command);
  void FollowUngrouping(ICommand* command);
  void FollowMoveToSpread(ICommand* command);
  void FollowMovePageItems(ICommand* command);
  void FollowSpreadRemoval(ICommand* command);
  // False when a step failed and the spread must not go.
  bool FollowOneSpreadRemoval(IDataBase* db, UID spread);
  // Unlinks those of `items` that lie in a linkset, each once; false when the
  // unlink failed. `unlinked` tells whether anything was unlinked.
  bool UnlinkFromLinksets(IDataBase* db, const UIDList& items, bool* unlinked);
  // Whether a page item that still exists lies below `linkset`.
  bool HasPageItems(IDataBase* db, UID linkset) const;
  // After a copy command (duplicate, paste, duplicate spread): the copies of
  // whole linksets' items form copies of those linksets.
  void FollowCopy(ICommand* command);
  // After a resize: the rows of the resized items and of what lies inside
  // them are filled again (a page item's shape names its row).
  void RefillResizedRows(ICommand* command);
  // The front document's tree in the shown panel, when this is the front
  // document; nullptr otherwise.
  InterfacePtr<ITreeViewMgr> ShownTree() const;
  // Tells every observer of protocol 0x181A01 (this one and the panel) that
  // the group list changed: change 0xE01, changed-by this observer.
  void BroadcastGroupListChange();

  IDataBase* DocumentDataBase() const;
  // Whether the observer's document is the one the panel shows.
  bool IsFrontDocument() const;
};
