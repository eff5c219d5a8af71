// Base of every implementation: delegates lookup and reference counting to the
// object the implementation is aggregated into.
#pragma once

#include "host/core/HostObject.h"
#include "host/core/IPMUnknown.h"

namespace host_detail {
// Records the state of `implementation` of the database object `boss` before
// its first change in the current undo step; does nothing for objects outside
// a database.
void PreDirtyObject(const IPMUnknown* boss, const IPMUnknown* implementation);
}  // namespace host_detail

// `boss` is the object the implementation is built in (an object's
// implementations are built by their factories only); the implementation
// keeps it as that object, so that lookup and counting go straight to it.
template <class Interface>
class CPMUnknown : public Interface {
 public:
  explicit CPMUnknown(IPMUnknown* boss) : boss_(boss->OwningObject()) {}

  IPMUnknown* QueryInterface(PMIID iid) const override { return boss_->Query(iid); }
  void AddRef() const override { boss_->AddRef(); }
  void Release() const override { boss_->Release(); }
  HostObject* OwningObject() const override { return boss_; }

 protected:
  // Marks the object dirty before a change of this implementation's
  // persistent state; undo keeps this implementation's bytes only. The
  // arguments are the host's usual ones.
  void PreDirty(ImplementationID = kInvalidImpl, bool16 = kTrue) const {
    host_detail::PreDirtyObject(boss_, static_cast<const IPMUnknown*>(this));
  }

  // The object's identity, for code that needs "this object" as an IPMUnknown.
  IPMUnknown* Boss() const { return boss_; }

 private:
  HostObject* boss_;
};
