// Base of every implementation: delegates lookup and reference counting to the
// object the implementation is aggregated into.
#pragma once

#include "host/core/IPMUnknown.h"

namespace host_detail {
// Records the state of `implementation` of the database object `boss` before
// its first change in the current undo step; does nothing for objects outside
// a database.
void PreDirtyObject(const IPMUnknown* boss, const IPMUnknown* implementation);
}  // namespace host_detail

template <class Interface>
class CPMUnknown : public Interface {
 public:
  explicit CPMUnknown(IPMUnknown* boss) : boss_(boss) {}

  IPMUnknown* QueryInterface(PMIID iid) const override { return boss_->QueryInterface(iid); }
  void AddRef() const override { boss_->AddRef(); }
  void Release() const override { boss_->Release(); }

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
  IPMUnknown* boss_;
};
