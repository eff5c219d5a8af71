/*
 * Walks from the session to its active context, then to the document and its database. Nothing is
 * cached, so each call follows a change of front document, and a missing link gives nullptr.
 */
#include "ui/panel/LinksetsUIFrontDocument.h"

#include "host/db/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/selection/IActiveContext.h"
#include "host/session/ISession.h"
#include "ui/resources/LinksetsUIPlugIn.h"

IActiveContext* LinksetsUIActiveContext() {
  ISession* session = LinksetsUISession();
  return session ? session->GetActiveContext() : nullptr;
}

IDataBase* LinksetsUIFrontDataBase() {
  IActiveContext* context = LinksetsUIActiveContext();
  IDocument* document = context ? context->GetContextDocument() : nullptr;
  return document ? ::GetDataBase(document) : nullptr;
}
