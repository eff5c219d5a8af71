// Sends document signals to the responders registered for them.
#pragma once

#include "host/core/HostTypes.h"
#include "host/core/IDs.h"

class IDataBase;

namespace DocumentSignals {
// Calls, in the service registry's order, the responder (IResponder) of every
// provider that lists `signal`, with a signal manager that carries `signal`
// and the document (IDocumentSignalData). Answers kSuccess, or the error code
// of the responder that failed the signal (the later ones are then not
// called). The caller's global error code is as it was before the call.
ErrorCode Send(ServiceID signal, IDataBase* db);
}  // namespace DocumentSignals
