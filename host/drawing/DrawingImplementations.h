// The host's implementations for drawing page items.
#pragma once

#include <vector>

#include "host/core/ImplementationFactory.h"

std::vector<ImplementationFactory> DrawingImplementationFactories();
