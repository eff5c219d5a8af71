// The rows of a panel's tree that the host opened by itself between two
// readings of the rows (the path to a linkset a command made, which the host
// opens for the user to see), so that the dock can scroll them into sight.
// Rows opened at the user's request through the dock are not the host's own,
// nor are those of a document just come to the front or of a tree just
// shown. Rows of other nodes than objects' (UID nodes) are never told. Only
// readings in which the rows changed are told: opening a node that shows
// rows changes them.
#pragma once

#include <vector>

#include "host/db/UID.h"
#include "host/widgets/NodeID.h"

class IDataBase;

class HostOpenedRows {
 public:
  // The dock asks the host to open rows: those it opens until the next
  // reading are the user's.
  void DockOpens() { dockOpens_ = true; }
  // A reading of the rows of `document`'s tree begins (`shown`: the panel
  // shows a tree).
  void Begin(IDataBase* document, bool shown);
  // Each row of the reading whose node is open: answers whether the host
  // opened it by itself since the last reading.
  bool Open(const NodeID& node);
  // The reading has ended.
  void End();

 private:
  std::vector<UID> before_, now_;  // the open rows' objects at the last reading (sorted), and now
  IDataBase* document_ = nullptr;
  bool shown_ = false;
  bool compare_ = false;  // this reading follows one of the same tree
  bool dockOpens_ = false;
};
