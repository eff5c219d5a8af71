// The names the window gives the open documents (title, Window menu, file
// questions): a saved document by its file name, with its folder added
// while another open document has the same file name; an unsaved one as
// "Untitled", "Untitled 2", ..., each keeping its number while it is open,
// the lowest number no other unsaved document holds.
#pragma once

#include <QString>

#include <map>

#include "host/core/HostTypes.h"

class IDataBase;
class Session;

class DocumentNames {
 public:
  explicit DocumentNames(Session& session) : session_(session) {}

  QString Of(IDataBase* db);

 private:
  // The number of an unsaved document, given on first asking.
  int UntitledNumber(IDataBase* db);

  Session& session_;
  std::map<uint32, int> untitled_;  // session document number -> its number
};
