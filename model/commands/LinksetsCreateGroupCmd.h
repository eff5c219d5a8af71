// Creates a linkset: names it with the first free default name, lists it in
// the document and on its spread (or nests it in a target linkset), and links
// the items into it. Afterwards the item list is the new linkset alone.
//
// Input: the item list (page items and linksets of one document, possibly
// empty, carrying the document's database) and the target through IUIDRefData
// (a spread or master spread, or a linkset to nest the new one in).
#pragma once

#include "host/command/Command.h"

class LinksetsCreateGroupCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override;
  void DoNotify() override;
  PMString* CreateName() override;

 private:
  ErrorCode Create();
};
