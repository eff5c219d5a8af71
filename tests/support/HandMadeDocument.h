// A document whose linkset lists hold exactly what the caller says, saved
// through the real file format. The lists are set directly, not through the
// model's commands, so they can hold what only a damaged or hand-made file
// would: cycles, repeats, objects of the wrong kind, UIDs that don't exist.
#pragma once

#include <string>
#include <vector>

#include "host/db/UID.h"
#include "host/layout/PageItemKind.h"

class IDataBase;
class Session;

class HandMadeDocument {
 public:
  // A new document of `session` with `spreads` spreads, one master spread and
  // one layer. It stays open until this object goes.
  HandMadeDocument(Session& session, int32 spreads);
  ~HandMadeDocument();
  HandMadeDocument(const HandMadeDocument&) = delete;
  HandMadeDocument& operator=(const HandMadeDocument&) = delete;

  IDataBase* Database() const { return db_; }
  UID Spread(int32 index) const;
  UID MasterSpread() const;
  // A page item at the end of `parent`'s children (a spread or a group); a
  // text frame gets a line of text.
  UID AddItem(UID parent, PageItemKind kind = PageItemKind::kRectangle);
  // A host group holding `members`, which must be children of `parent`.
  UID AddGroup(UID parent, const std::vector<UID>& members);
  // A linkset object named `name` that records `spread`; no list names it yet.
  UID AddLinkset(const std::string& name, UID spread);
  // Replaces the member list of a linkset, spread or master spread.
  void SetMembers(UID owner, const std::vector<UID>& members);
  // Replaces the document's list of every linkset.
  void SetLinksets(const std::vector<UID>& linksets);
  // Saves to `path`; the error, or an empty string.
  std::string Save(const std::string& path);

 private:
  Session& session_;
  IDataBase* db_;
};
