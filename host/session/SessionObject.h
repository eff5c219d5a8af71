// The implementation of ISession on the session object (class kSessionBoss).
#pragma once

#include "host/core/ImplementationFactory.h"

ImplementationFactory SessionObjectFactory();
