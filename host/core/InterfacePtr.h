// A smart pointer that owns one reference to an interface.
#pragma once

#include <utility>

#include "host/core/IPMUnknown.h"
#include "host/db/UID.h"

class IDataBase;
class UIDRef;

// Tag asking InterfacePtr to look up the pointee's kDefaultIID.
struct UseDefaultIID {};

namespace host_detail {
// Defined in the database; declared here so InterfacePtr can instantiate by UIDRef.
IPMUnknown* InstantiateFromRef(const UIDRef& ref, PMIID interfaceID);
IPMUnknown* InstantiateFromDataBase(const IDataBase* db, UID uid, PMIID interfaceID);
}  // namespace host_detail

template <class T>
class InterfacePtr {
 public:
  InterfacePtr() = default;
  // Adopts a reference the caller already owns (a result of CreateObject,
  // QueryInterface, Instantiate...).
  explicit InterfacePtr(T* adopted) : p_(adopted) {}
  // Queries `from` for interface `iid`; null stays null.
  InterfacePtr(const IPMUnknown* from, PMIID iid) : p_(Query(from, iid)) {}
  InterfacePtr(const IPMUnknown* from, UseDefaultIID) : p_(Query(from, T::kDefaultIID)) {}
  // Instantiates interface `iid` of the database object `ref`.
  InterfacePtr(const UIDRef& ref, PMIID iid) : p_(static_cast<T*>(host_detail::InstantiateFromRef(ref, iid))) {}
  InterfacePtr(const UIDRef& ref, UseDefaultIID)
      : p_(static_cast<T*>(host_detail::InstantiateFromRef(ref, T::kDefaultIID))) {}
  InterfacePtr(const IDataBase* db, UID uid, PMIID iid)
      : p_(static_cast<T*>(host_detail::InstantiateFromDataBase(db, uid, iid))) {}
  InterfacePtr(const IDataBase* db, UID uid, UseDefaultIID)
      : p_(static_cast<T*>(host_detail::InstantiateFromDataBase(db, uid, T::kDefaultIID))) {}

  InterfacePtr(const InterfacePtr& other) : p_(other.p_) {
    if (p_) p_->AddRef();
  }
  InterfacePtr(InterfacePtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  InterfacePtr& operator=(InterfacePtr other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  ~InterfacePtr() {
    if (p_) p_->Release();
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  operator T*() const { return p_; }

  // Gives up ownership of the reference without releasing it.
  T* forget() { return std::exchange(p_, nullptr); }
  void reset(T* adopted = nullptr) { InterfacePtr(adopted).swap(*this); }
  void swap(InterfacePtr& other) noexcept { std::swap(p_, other.p_); }

 private:
  static T* Query(const IPMUnknown* from, PMIID iid) {
    return from ? static_cast<T*>(from->QueryInterface(iid)) : nullptr;
  }

  T* p_ = nullptr;
};
