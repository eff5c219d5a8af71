// The host's implementations of its small data interfaces.
#pragma once

#include <vector>

#include "host/core/ImplementationFactory.h"

// Factories for the string, UID, UIDRef, boolean, integer, point, UID-list and
// persistence implementations, persistent and not.
std::vector<ImplementationFactory> DataImplementationFactories();
