// A group of commands that makes one undo step.
#pragma once

#include "host/text/PMString.h"

class ICommandSequence {
 public:
  virtual ~ICommandSequence();
  virtual void SetName(const PMString& name) = 0;
  virtual const PMString& GetName() const = 0;
};
