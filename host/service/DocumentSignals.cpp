/*
 * Delivers one document signal synchronously. Each call fills a fresh signal object with the
 * service ID and the document and hands it to the responders in turn. The global error code is how
 * a responder reports failure, so it is borrowed for the delivery and given back at the end.
 */
#include "host/service/DocumentSignals.h"

#include <vector>

#include "host/command/ErrorUtils.h"
#include "host/core/InterfacePtr.h"
#include "host/service/IDocumentSignalData.h"
#include "host/service/IResponder.h"
#include "host/service/ISignalMgr.h"
#include "host/session/Session.h"

ErrorCode DocumentSignals::Send(ServiceID signal, IDataBase* db) {
  Session& session = Session::Get();
  HostObject* object = session.Model().NewObject(kDocumentSignalMgrBoss);
  if (!object) return kFailure;
  InterfacePtr<ISignalMgr> signalMgr(static_cast<ISignalMgr*>(object->Query(IID_ISIGNALMGR)));
  InterfacePtr<IDocumentSignalData> data(static_cast<IDocumentSignalData*>(object->Query(IID_IDOCUMENTSIGNALDATA)));
  object->Release();
  if (!signalMgr || !data) return kFailure;
  signalMgr->SetServiceID(signal);
  data->SetDocument(UIDRef(db, kDocumentRootUID));

  ErrorCode callers = ErrorUtils::PMGetGlobalErrorCode();
  ErrorCode result = kSuccess;
  std::vector<InterfacePtr<IResponder>> answered;
  for (IPMUnknown* provider : session.Services().Providers(signal)) {
    InterfacePtr<IResponder> responder(provider, UseDefaultIID());
    if (!responder) continue;
    // Cleared each time, so that a code the caller had already set isn't taken for this
    // responder's failure.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    responder->Respond(signalMgr);
    result = ErrorUtils::PMGetGlobalErrorCode();
    if (result != kSuccess) {
      // Newest first, without the failing responder: when A and B have answered and C fails, B is
      // told, then A.
      for (auto earlier = answered.rbegin(); earlier != answered.rend(); ++earlier) (*earlier)->SignalFailed(signalMgr);
      break;
    }
    answered.push_back(responder);
  }
  ErrorUtils::PMSetGlobalErrorCode(callers);
  return result;
}
