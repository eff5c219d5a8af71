// Names one resource of a plug-in: the locale it is wanted in, the plug-in,
// the resource type and the ID asked for (the locale index may serve it from
// another ID).
#pragma once

#include "host/core/IDs.h"

struct RsrcSpec {
  uint32 locale = 0;
  PluginID plugin;
  uint32 type = 0;
  int32 id = 0;
};
