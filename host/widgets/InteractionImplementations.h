// The host's implementations of pointer events and inline editing on
// widgets, and the class-table entries that put them into the host's tree
// view, tree node and inline-edit text classes.
#pragma once

#include <vector>

#include "host/core/ClassTable.h"
#include "host/core/ImplementationFactory.h"

std::vector<ImplementationFactory> InteractionImplementationFactories();
std::vector<ClassTableEntry> InteractionClassAddIns();
