// Takes objects out of the linkset that directly holds them; an unlinked
// linkset becomes a top-level linkset of the spread recorded in it. The walk
// ends at the first entry without a parent (it and the entries after it stay
// as they are) and the command still succeeds. Parents left empty stay, and
// no spread field changes. The item list itself is not changed.
//
// Input: the item list (page items and linksets of one document, at least one).
#pragma once

#include "host/command/Command.h"

class LinksetsUnlinkFromGroupCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override;
  void DoNotify() override;
  PMString* CreateName() override;

 private:
  ErrorCode Unlink();
};
