// The host's implementations of its utility interfaces.
#pragma once

#include <vector>

#include "host/core/ImplementationFactory.h"

std::vector<ImplementationFactory> UtilityImplementationFactories();
