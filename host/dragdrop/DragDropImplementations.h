// The host's drag-and-drop implementations and classes: the controller on the
// session object, the host's own page-item drag (source on the layout view,
// handler class 0xF01) and the service provider of drop-target flavor helpers
// (implementation 0x1D09F).
#pragma once

#include <vector>

#include "host/core/ClassTable.h"
#include "host/core/ImplementationFactory.h"

std::vector<ImplementationFactory> DragDropImplementationFactories();
std::vector<ClassTableEntry> DragDropClasses();
