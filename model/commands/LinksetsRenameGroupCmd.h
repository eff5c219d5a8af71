// Gives one linkset a new name, stored as given: no uniqueness check, no
// trimming, an empty name is accepted. The item list itself is not changed.
//
// Input: the item list (exactly one linkset) and the new name through
// IStringData.
#pragma once

#include "host/command/Command.h"

class LinksetsRenameGroupCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override;
  void DoNotify() override;
  PMString* CreateName() override;

 private:
  ErrorCode Rename();
};
