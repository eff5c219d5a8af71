// The host's implementations behind its action and menu interfaces: the
// application interface of the session object and the context-menu service
// of the menu object.
#pragma once

#include <vector>

#include "host/core/ImplementationFactory.h"

std::vector<ImplementationFactory> ActionImplementationFactories();
