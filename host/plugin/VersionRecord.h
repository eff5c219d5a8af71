// The version record of a plug-in and its dependency record.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/core/IDs.h"

// Eleven 32-bit values, then the 16-bit marker 0xFFFE, a 16-bit length and the
// version text.
struct VersionRecord {
  static constexpr int kValueCount = 11;
  std::array<uint32, kValueCount> values{};
  std::string text;

  PluginID GetPluginID() const { return PluginID(values[1]); }
  uint32 Major() const { return values[2]; }
  uint32 Minor() const { return values[3]; }
  uint32 BuildNumber() const { return values[10]; }

  std::vector<uchar> Encode() const;
  static std::optional<VersionRecord> Decode(const std::vector<uchar>& bytes);
};

struct PlugInDependency {
  PluginID plugin;
  uint32 major = 0;
  uint32 minor = 0;
  std::string name;
};

// A 32-bit count, then per dependency the plug-in ID, major and minor version,
// a 16-bit name length and the name.
std::vector<uchar> EncodeDependencies(const std::vector<PlugInDependency>& dependencies);
std::optional<std::vector<PlugInDependency>> DecodeDependencies(const std::vector<uchar>& bytes);
