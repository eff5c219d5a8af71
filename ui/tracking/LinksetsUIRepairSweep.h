// The last sweep of the repair on opening: after the repair's passes, mends
// whatever still breaks the linkset invariants (LinksetsInvariants.h), so that
// the opened document is sound and opening it again changes nothing. A
// document that already holds the invariants is not touched.
//
// In order, each step relying on the ones before:
//   1. the document's list keeps each live linkset once and gains the
//      linksets it does not list;
//   2. member lists keep live page items and linksets, each in the first list
//      that names it (in the order of the document's list), and no entry that
//      would make a linkset contain itself; page items inside a host group
//      leave (the repair's first pass does this only for the linksets the
//      document listed);
//   3. a spread keeps the top-level linksets that record it, each once and on
//      one spread only;
//   4. a top-level linkset listed on no spread is listed where most of its
//      page items lie (as the placement pass chooses), else on the spread it
//      records when that exists; else it is dissolved with everything nested
//      in it (its page items become free);
//   5. nested linksets record their root's spread, and page items lying
//      elsewhere (or on no spread) leave their linkset.
// Lists are edited directly, as the repair's first pass does; dissolved
// linksets are deleted by the host's delete command.
#pragma once

class IDataBase;

namespace LinksetsUIRepairSweep {

// Answers false when a needed interface is missing or deleting dissolved
// linksets failed; what was mended stays.
bool Settle(IDataBase* db);

}  // namespace LinksetsUIRepairSweep
