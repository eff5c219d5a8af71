// The data of a document signal: which document it is about.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UIDRef.h"

class IDocumentSignalData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IDOCUMENTSIGNALDATA;
  // The document: its database and UID 1. Valid for the whole signal; for a
  // closing document, until its last responder has answered.
  virtual UIDRef GetDocument() const = 0;
  virtual void SetDocument(const UIDRef& document) = 0;
};
