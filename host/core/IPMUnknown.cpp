#include "host/core/IPMUnknown.h"

// Pins the vtable of the root interface in the host library.
IPMUnknown::~IPMUnknown() = default;
