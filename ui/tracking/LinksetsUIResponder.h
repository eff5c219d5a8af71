// Answers the document signals (class 0x181B01, interface 0x169): attaches
// the document observer and the document selection observer to a document
// that has been made or opened, repairs an opened document's linksets, and
// detaches both observers before a document closes. The save signals change
// nothing.
//
// The repair, in two passes over the document's list of linksets:
//   1. member lists: members that no longer exist, or that now lie inside a
//      host group, are dropped (directly, without a command);
//   2. placement, by outermost linkset: one without page items is kept when
//      its spread exists and dissolved with everything nested in it when not;
//      one with page items is put on the spread holding most of them (a tie
//      goes to the spread later in the document), its nested linksets lying
//      wholly elsewhere follow their items, and the page items lying on
//      another spread than the one chosen are unlinked.
// A missing interface or a failed command ends the pass; what was done stays.
// Then the last sweep (LinksetsUIRepairSweep) mends what the passes left of a
// damaged document, so that the opened document holds the linkset invariants
// and opening it again changes nothing.
#pragma once

#include "host/db/UIDRef.h"
#include "host/service/IResponder.h"

class LinksetsUIResponder final : public CResponder {
 public:
  using CResponder::CResponder;
  void Respond(ISignalMgr* signalMgr) override;

 private:
  void RepairLinksets(const UIDRef& document);
  void RepairMemberLists(IDataBase* db);
  void PlaceLinksets(IDataBase* db);
};
