// Distinct 32-bit identifier types, so that a class ID can't be passed where an
// interface or implementation ID is expected.
#pragma once

#include <compare>
#include <cstddef>
#include <functional>

#include "host/core/HostTypes.h"

template <class Tag>
class TypedID {
 public:
  constexpr TypedID() = default;
  constexpr explicit TypedID(uint32 value) : value_(value) {}

  constexpr uint32 Get() const { return value_; }
  constexpr bool IsValid() const { return value_ != 0; }

  friend constexpr auto operator<=>(TypedID, TypedID) = default;

 private:
  uint32 value_ = 0;
};

using ClassID = TypedID<struct ClassIDTag>;
using PMIID = TypedID<struct InterfaceIDTag>;
using ImplementationID = TypedID<struct ImplementationIDTag>;
using PluginID = TypedID<struct PluginIDTag>;
using ServiceID = TypedID<struct ServiceIDTag>;
using ActionID = TypedID<struct ActionIDTag>;
using WidgetID = TypedID<struct WidgetIDTag>;
// The kind of data a drag carries (tree nodes, page items, ...).
using PMFlavor = TypedID<struct PMFlavorTag>;

constexpr ClassID kInvalidClass{};
constexpr PMIID kInvalidInterfaceID{};
constexpr ImplementationID kInvalidImpl{};
constexpr PluginID kInvalidPlugin{};
constexpr WidgetID kInvalidWidgetID{};
constexpr PMFlavor kNoFlavor{};

template <class Tag>
struct std::hash<TypedID<Tag>> {
  std::size_t operator()(TypedID<Tag> id) const noexcept { return std::hash<uint32>()(id.Get()); }
};
