// Makes objects members of a target linkset. Each entry that lies in a
// linkset is replaced by its root linkset first; entries that are the target
// or one of its ancestors are left out (a linkset never becomes a member of
// itself or of its own descendants); top-level linksets leave their spread's
// list. The item list itself is not changed.
//
// Input: the item list (page items and linksets of one document, at least
// one) and the target linkset through IUIDRefData. Fails when nothing is left
// to link.
#pragma once

#include "host/command/Command.h"

class LinksetsLinkToGroupCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override;
  void DoNotify() override;
  PMString* CreateName() override;

 private:
  ErrorCode Link();
};
