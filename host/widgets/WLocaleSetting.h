// The locale the host's user interface runs in.
#pragma once

#include "host/core/HostTypes.h"

class WLocaleSetting {
 public:
  // English (0x138): the only locale of this host.
  static uint32 GetLocale();
};
