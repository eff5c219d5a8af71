// Object identifiers within one document database.
#pragma once

#include <compare>
#include <functional>

#include "host/core/HostTypes.h"

class UID {
 public:
  constexpr UID() = default;
  constexpr explicit UID(uint32 value) : value_(value) {}
  constexpr uint32 Get() const { return value_; }
  friend constexpr auto operator<=>(UID, UID) = default;

 private:
  uint32 value_ = 0;
};

constexpr UID kInvalidUID{};
// The document object is always the database's root, UID 1.
constexpr UID kDocumentRootUID{1};

template <>
struct std::hash<UID> {
  std::size_t operator()(UID uid) const noexcept { return std::hash<uint32>()(uid.Get()); }
};
