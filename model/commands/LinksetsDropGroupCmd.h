// Dissolves linksets ("Ungroup"): members are set free (nested linksets
// become top-level on their recorded spread), the linkset leaves its parent or
// spread and the document list, and the dissolved linksets are deleted. The
// walk stops at the first entry that is not a linkset or cannot be dissolved;
// only linksets it dissolved are deleted. The item list itself is not changed.
//
// Input: the item list (linksets of one document, at least one).
#pragma once

#include "host/command/Command.h"

class LinksetsDropGroupCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override;
  void DoNotify() override;
  PMString* CreateName() override;

 private:
  ErrorCode Drop();
};
