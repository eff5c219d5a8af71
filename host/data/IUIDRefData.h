// An object reference held by a command (its target).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UIDRef.h"

class IUIDRefData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IUIDREFDATA;
  virtual void Set(const UIDRef& ref) = 0;
  // Refers to the database object behind `object` (UIDRef::gNull for others).
  virtual void Set(const IPMUnknown* object) = 0;
  virtual const UIDRef& GetRef() const = 0;
  UID GetUID() const { return GetRef().GetUID(); }
  IDataBase* GetDataBase() const { return GetRef().GetDataBase(); }
};
