/*
 * Makes objects without a database; an unregistered implementation also gives nullptr, through
 * Create.
 */
#include "host/core/ObjectModel.h"

HostObject* ObjectModel::NewObject(ClassID cls) const {
  const ResolvedClass* resolved = classes_.Resolve(cls);
  return resolved ? HostObject::Create(*resolved, implementations_, nullptr, kInvalidUID) : nullptr;
}
