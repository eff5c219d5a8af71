// Moves linksets to another spread after the host has moved their items: it
// rewrites the spread recorded in each linkset and in every linkset nested in
// it, and moves top-level linksets from the old spread's list to the new
// one's. Without a target spread it takes the spread of the first linkset's
// first spline or group item (searched depth first) for every linkset of the
// command. Once under way it succeeds, even when the walk stops early; a
// linkset is never left out of every spread list. The item list itself is not
// changed.
//
// Input: the item list (linksets of one document) and, optionally, the target
// spread through IUIDRefData (left at UIDRef::gNull: found as above).
#pragma once

#include "host/command/Command.h"

class LinksetsChangeGroupSpreadCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override;
  void DoNotify() override;
  PMString* CreateName() override;

 private:
  ErrorCode ChangeSpread();
};
