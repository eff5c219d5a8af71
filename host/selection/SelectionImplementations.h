// The host's implementations of the active context, selections, layout
// targets and views, and the utilities that reach them.
#pragma once

#include <vector>

#include "host/core/ImplementationFactory.h"

std::vector<ImplementationFactory> SelectionImplementationFactories();
