/*
 * Reads the file twice, once directly and once through the session, and has the two compared. If
 * either reading fails, it returns early with no changes listed. The stored copy is freed on
 * return.
 */
#include "app/check/DocumentCheck.h"

#include "app/check/ChangeDescription.h"
#include "host/db/DocumentFile.h"
#include "host/db/IDataBase.h"
#include "host/session/Session.h"

DocumentCheck CheckDocument(Session& session, const std::string& path) {
  DocumentCheck check;
  // As stored: read without opening, so no responder changes it.
  std::unique_ptr<IDataBase> stored = DocumentFile::Open(path, session.Model(), nullptr, &check.unreadable);
  if (!stored) return check;
  check.opened = session.OpenDocument(path, &check.unreadable);
  if (!check.opened) return check;
  check.changes = ChangeDescription::Describe(stored.get(), check.opened);
  return check;
}
