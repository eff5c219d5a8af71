// Copies the linksets of copied page items: after a host command has copied
// page items (in the same or from another document), each linkset whose page
// items were all copied gets a copy holding the copies, nested the same way
// and in the same member order, named by GetCopyLinksetName and recorded on
// the spread the copies lie on. Copies of part of a linkset stay free items,
// and so do copies that lie inside a copied host group (items copied inside a
// group that they have left since, then pasted); the originals are not
// touched.
//
// Input: the item list, every page item copy (of the document the copies are
// in), and IUIDListData (host interface 0x1006) the original of each at the
// same index (of the document they were copied from, which may be another
// one; an empty list copies nothing). Both lists must be the same length.
// Afterwards the item list is the copies of the outermost linksets copied
// (empty when no linkset was whole); its broadcast is the frame's.
#pragma once

#include "host/command/Command.h"

class LinksetsCopyGroupCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override;
  void DoNotify() override;
  PMString* CreateName() override;

 private:
  ErrorCode Copy();
};
