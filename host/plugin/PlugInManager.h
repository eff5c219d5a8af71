// Finds plug-in libraries in a folder, loads them, checks what they require,
// and registers their implementations, classes and strings with the host.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "host/plugin/PlugIn.h"
#include "host/plugin/VersionRecord.h"
#include "host/plugin/WidgetDefinitionRecord.h"

class ObjectModel;
class StringTables;

struct LoadedPlugIn {
  std::string path;
  void* handle = nullptr;
  PlugIn* plugIn = nullptr;
  VersionRecord version;
  std::vector<PlugInDependency> dependencies;
  // The widget definitions the widget builder decoded from the plug-in's
  // resources, by resource type, ID and locale: decoded once while loaded.
  mutable std::map<std::tuple<uint32, int32, uint32>, WidgetDefinition> widgetDefinitions;
};

class PlugInManager {
 public:
  PlugInManager(ObjectModel& model, StringTables& strings) : model_(model), strings_(strings) {}
  ~PlugInManager();

  // Loads every plug-in library (*.so) of `folder`. A plug-in that can't be
  // loaded, lacks its records or misses a required plug-in is left out with a
  // message in `errors`; the others are registered, required ones first.
  void LoadFolder(const std::string& folder, std::vector<std::string>* errors);
  // Loads one library; false with a message when it can't be registered.
  bool LoadFile(const std::string& path, std::string* error);

  // The session handed to each plug-in in PlugIn::Loaded once it is
  // registered; nullptr: plug-ins are not told.
  void SetSession(ISession* session) { session_ = session; }

  // Tells every plug-in it is about to go, in reverse order of loading.
  void NotifyUnloading();
  // Closes the libraries. Every object built from their implementations must be gone.
  void UnloadAll();

  const std::vector<LoadedPlugIn>& PlugIns() const { return loaded_; }
  const LoadedPlugIn* Find(PluginID id) const;

 private:
  bool Open(const std::string& path, LoadedPlugIn* out, std::string* error);
  bool Register(LoadedPlugIn& plugIn, std::string* error);

  ObjectModel& model_;
  StringTables& strings_;
  ISession* session_ = nullptr;
  std::vector<LoadedPlugIn> loaded_;
};
