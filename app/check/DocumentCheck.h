// Checking a document file: it is read as the file holds it, and opened as
// the program opens documents (the plug-ins repair it then), and the two are
// compared to tell what the repair on opening changes. Nothing is written.
#pragma once

#include <string>
#include <vector>

class IDataBase;
class Session;

struct DocumentCheck {
  // Why the file can't be read (the message names the file); empty when it
  // can.
  std::string unreadable;
  // What opening changes, one line per object; empty when the document is
  // sound.
  std::vector<std::string> changes;
  // The opened document, open in the session (the caller closes it);
  // nullptr when the file can't be read.
  IDataBase* opened = nullptr;
};

DocumentCheck CheckDocument(Session& session, const std::string& path);
