/*
 * Tells which spread an object belongs to, and tests or filters lists by that answer. AllOn and
 * OnlyOn both rest on SpreadOf but treat spread entries differently.
 */
#include "ui/tracking/LinksetsUIOneSpread.h"

#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "model/resources/LinksetsID.h"

namespace LinksetsUIOneSpread {

namespace {

bool IsSpread(ClassID cls) { return cls == kSpreadBoss || cls == kMasterPagesBoss; }

}  // namespace

// Needs a database. A linkset is asked for its recorded UID, not for where its members lie, so the
// answer is only as current as that record.
UID SpreadOf(IDataBase* db, UID object) {
  const ClassID cls = db->GetClass(object);
  if (IsSpread(cls)) return object;
  if (cls == kLinksetBoss) {
    InterfacePtr<IUIDData> spread(db, object, IID_IUIDDATA);
    return spread ? spread->GetUID() : kInvalidUID;
  }
  InterfacePtr<IHierarchy> hierarchy(db, object, UseDefaultIID());
  return hierarchy ? hierarchy->GetSpreadUID() : kInvalidUID;
}

bool AllOn(const UIDList& objects, UID spread) {
  IDataBase* db = objects.GetDataBase();
  // A list without a database passes only when it is empty; an empty list that has one passes too,
  // as the loop finds nothing to refuse.
  if (!db) return objects.IsEmpty();
  for (int32 i = 0; i < objects.Length(); ++i)
    if (!IsSpread(db->GetClass(objects[i])) && SpreadOf(db, objects[i]) != spread) return false;
  return true;
}

// Unlike in AllOn, spread entries count here: a list naming `spread` itself keeps that entry, and
// other spreads drop out.
UIDList OnlyOn(const UIDList& objects, UID spread) {
  IDataBase* db = objects.GetDataBase();
  UIDList kept(db);
  for (int32 i = 0; db && i < objects.Length(); ++i)
    if (SpreadOf(db, objects[i]) == spread) kept.Append(objects[i]);
  return kept;
}

}  // namespace LinksetsUIOneSpread
