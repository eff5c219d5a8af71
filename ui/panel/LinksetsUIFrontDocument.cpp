#include "ui/panel/LinksetsUIFrontDocument.h"

#include "host/session/Session.h"

IDataBase* LinksetsUIFrontDataBase() {
  Session* session = Session::Current();
  return session ? session->FrontDocument() : nullptr;
}
