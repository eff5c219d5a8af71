/*
 * Holds the two values of a signal object. Both classes sit on kDocumentSignalMgrBoss, so a
 * responder handed the signal manager reaches the document by querying the same object.
 */
#include "host/service/SignalImplementations.h"

#include "host/core/CPMUnknown.h"
#include "host/service/IDocumentSignalData.h"
#include "host/service/ISignalMgr.h"

namespace {

class SignalMgr final : public CPMUnknown<ISignalMgr> {
 public:
  using CPMUnknown<ISignalMgr>::CPMUnknown;
  ServiceID GetServiceID() const override { return signal_; }
  void SetServiceID(ServiceID signal) override { signal_ = signal; }

 private:
  // Has no starting value here; DocumentSignals::Send sets it before a responder sees the object.
  ServiceID signal_;
};

class DocumentSignalData final : public CPMUnknown<IDocumentSignalData> {
 public:
  using CPMUnknown<IDocumentSignalData>::CPMUnknown;
  UIDRef GetDocument() const override { return document_; }
  void SetDocument(const UIDRef& document) override { document_ = document; }

 private:
  UIDRef document_;
};

}  // namespace

std::vector<ImplementationFactory> SignalImplementationFactories() {
  return {MakeFactory<SignalMgr>(kSignalMgrImpl), MakeFactory<DocumentSignalData>(kDocumentSignalDataImpl)};
}
