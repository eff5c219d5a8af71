// The host's implementations of the signal manager and the document signal data.
#pragma once

#include <vector>

#include "host/core/ImplementationFactory.h"

std::vector<ImplementationFactory> SignalImplementationFactories();
