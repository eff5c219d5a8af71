// The host's implementations of documents, spreads, layers and page items.
#pragma once

#include <vector>

#include "host/core/ImplementationFactory.h"

std::vector<ImplementationFactory> LayoutImplementationFactories();
