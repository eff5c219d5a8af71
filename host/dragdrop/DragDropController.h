// The host's drag-and-drop controller on the session object.
#pragma once

#include "host/core/ImplementationFactory.h"

ImplementationFactory DragDropControllerFactory();
