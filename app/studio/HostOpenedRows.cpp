#include "app/studio/HostOpenedRows.h"

#include "host/widgets/UIDNodeID.h"

void HostOpenedRows::Begin(IDataBase* document, bool shown) {
  compare_ = shown && shown_ && document && document == document_ && !dockOpens_;
  document_ = document;
  shown_ = shown;
  now_.clear();
}

bool HostOpenedRows::Open(const NodeID& node) {
  const UIDNodeID* object = UIDNodeID::From(node);
  if (!object) return false;
  now_.insert(object->GetUID());
  return compare_ && !before_.count(object->GetUID());
}

void HostOpenedRows::End() {
  before_.swap(now_);
  dockOpens_ = false;
}
