// Everything a plug-in hands the host about itself: its class table, its
// persistent data, implementation aliases and its resource records.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/core/ClassTable.h"

// Resource types of the records a plug-in carries.
constexpr uint32 kVersionResourceType = 0x56455253;     // "VERS": the version record
constexpr uint32 kDependencyResourceType = 0x44455053;  // "DEPS": required plug-ins
constexpr uint32 kWidgetResourceType = 501;             // widget definitions (layouts)
constexpr uint32 kStringTableResourceType = 504;        // string tables

struct ResourceRecord {
  uint32 type;
  int32 id;
  std::vector<uchar> bytes;
};

struct PlugInResources {
  std::string name;
  std::vector<ClassTableEntry> classTable;
  // The classes and implementations the plug-in puts into documents.
  std::vector<ClassID> persistentClasses;
  std::vector<ImplementationID> persistentImplementations;
  std::vector<std::pair<ImplementationID, ImplementationID>> implementationAliases;  // alias -> target
  std::vector<ResourceRecord> records;

  const ResourceRecord* Find(uint32 type, int32 id) const;
};
