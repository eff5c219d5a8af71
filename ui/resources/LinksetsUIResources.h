// The user-interface plug-in's class table, implementation alias and resource
// records (version, dependency, strings, locale index, panel, actions, menus,
// panel and node layouts), as the host reads them.
#pragma once

#include "host/plugin/PlugInResources.h"

const PlugInResources& LinksetsUIResources();
