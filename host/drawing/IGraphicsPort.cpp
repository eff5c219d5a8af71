#include "host/drawing/IGraphicsPort.h"

// Pins the port's vtable in the host library.
IGraphicsPort::~IGraphicsPort() = default;
