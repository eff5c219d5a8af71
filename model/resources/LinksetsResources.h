// The model plug-in's class table, persistent declaration and resource
// records, as the host reads them.
#pragma once

#include "host/plugin/PlugInResources.h"

const PlugInResources& LinksetsResources();
