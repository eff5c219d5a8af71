// The host's implementations of its widget interfaces, and its widget classes.
#pragma once

#include <vector>

#include "host/core/ClassTable.h"
#include "host/core/ImplementationFactory.h"

std::vector<ImplementationFactory> WidgetImplementationFactories();
// The generic panel, palette panel, static and inline-edit text, rollover
// icon button, tree expander, tree node and tree view classes.
std::vector<ClassTableEntry> WidgetClasses();
