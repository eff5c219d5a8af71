/*
 * Brings plug-in libraries into the host in two stages. Open loads a library and decodes its
 * version and dependency records; Register then checks it against the plug-ins already loaded and
 * adds its implementations, classes and strings to the host. Between the stages the caller holds
 * the library handle and closes it if Register refuses; after success it belongs to the loaded
 * list, whose order puts required plug-ins first. Unloading walks that list backwards.
 */
#include "host/plugin/PlugInManager.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

#include "host/core/ObjectModel.h"
#include "host/plugin/StringTableRecord.h"
#include "host/text/StringTables.h"

PlugIn::~PlugIn() = default;

const ResourceRecord* PlugInResources::Find(uint32 type, int32 id) const {
  for (const ResourceRecord& record : records)
    if (record.type == type && record.id == id) return &record;
  return nullptr;
}

PlugInManager::~PlugInManager() { UnloadAll(); }

// The result points into loaded_, so registering another plug-in or calling UnloadAll can
// invalidate it.
const LoadedPlugIn* PlugInManager::Find(PluginID id) const {
  for (const LoadedPlugIn& p : loaded_)
    if (p.version.GetPluginID() == id) return &p;
  return nullptr;
}

bool PlugInManager::Open(const std::string& path, LoadedPlugIn* out, std::string* error) {
  // RTLD_NOW makes an unresolved symbol fail here, with a message, instead of at some later call.
  // RTLD_LOCAL keeps the library's symbols from being used to resolve those of libraries loaded
  // later.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    *error = path + ": can't be loaded: " + dlerror();
    return false;
  }
  auto getPlugIn = reinterpret_cast<GetPlugInFunction>(dlsym(handle, "GetPlugIn"));
  PlugIn* plugIn = getPlugIn ? getPlugIn() : nullptr;
  if (!plugIn) {
    *error = path + ": exports no GetPlugIn";
    dlclose(handle);
    return false;
  }
  const PlugInResources& resources = plugIn->GetResources();
  const ResourceRecord* versionRecord = nullptr;
  // There is no break, so the last version record counts if there are several.
  for (const ResourceRecord& r : resources.records)
    if (r.type == kVersionResourceType) versionRecord = &r;
  auto version = versionRecord ? VersionRecord::Decode(versionRecord->bytes) : std::nullopt;
  // Find identifies plug-ins by the ID in the version record, so it must agree with the one the
  // object reports.
  if (!version || version->GetPluginID() != plugIn->GetPluginID()) {
    *error = path + ": missing or damaged version record";
    dlclose(handle);
    return false;
  }
  std::vector<PlugInDependency> dependencies;
  // Several dependency records add up to one list; having none means nothing is required.
  for (const ResourceRecord& r : resources.records) {
    if (r.type != kDependencyResourceType) continue;
    auto decoded = DecodeDependencies(r.bytes);
    if (!decoded) {
      *error = path + ": damaged dependency record";
      dlclose(handle);
      return false;
    }
    dependencies.insert(dependencies.end(), decoded->begin(), decoded->end());
  }
  *out = LoadedPlugIn{path, handle, plugIn, *version, dependencies, {}};
  return true;
}

bool PlugInManager::Register(LoadedPlugIn& p, std::string* error) {
  if (Find(p.version.GetPluginID())) {
    *error = p.path + ": a plug-in with the same ID is already loaded";
    return false;
  }
  // Requirements are checked before anything of this plug-in reaches the host's registries.
  for (const PlugInDependency& d : p.dependencies) {
    const LoadedPlugIn* required = Find(d.plugin);
    if (!required) {
      *error = p.path + ": requires plug-in \"" + d.name + "\", which is not loaded";
      return false;
    }
    // The minor version matters just when the majors are equal. If 2.3 is required, 2.1 is
    // refused, while 2.3 and 3.0 pass.
    if (required->version.Major() < d.major ||
        (required->version.Major() == d.major && required->version.Minor() < d.minor)) {
      *error = p.path + ": requires \"" + d.name + "\" " + std::to_string(d.major) + "." + std::to_string(d.minor) +
               " or later";
      return false;
    }
  }
  const PlugInResources& resources = p.plugIn->GetResources();
  p.plugIn->RegisterImplementations(model_.Implementations());
  for (const auto& [alias, target] : resources.implementationAliases) model_.Implementations().AddAlias(alias, target);
  for (const ClassTableEntry& entry : resources.classTable) {
    std::string why;
    if (!model_.Classes().Add(entry, &why)) {
      *error = p.path + ": " + why;
      return false;
    }
  }
  for (const ResourceRecord& r : resources.records) {
    if (r.type != kStringTableResourceType) continue;
    auto table = StringTableRecord::Decode(r.bytes);
    if (!table) {
      *error = p.path + ": damaged string table " + std::to_string(r.id);
      return false;
    }
    strings_.Add(*table);
  }
  loaded_.push_back(p);
  // The plug-in is already in loaded_ at this point, so Find succeeds for it during Loaded.
  // SetSession does not call back plug-ins registered earlier.
  if (session_) p.plugIn->Loaded(session_);
  return true;
}

bool PlugInManager::LoadFile(const std::string& path, std::string* error) {
  LoadedPlugIn p;
  if (!Open(path, &p, error)) return false;
  if (!Register(p, error)) {
    dlclose(p.handle);
    return false;
  }
  return true;
}

void PlugInManager::LoadFolder(const std::string& folder, std::vector<std::string>* errors) {
  std::vector<std::string> paths;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".so") paths.push_back(entry.path().string());
  if (ec) {
    errors->push_back(folder + ": " + ec.message());
    return;
  }
  // Directory order is unspecified; sorting makes the load order repeatable.
  std::sort(paths.begin(), paths.end());

  std::vector<LoadedPlugIn> pending;
  for (const std::string& path : paths) {
    LoadedPlugIn p;
    std::string error;
    if (Open(path, &p, &error))
      pending.push_back(p);
    else
      errors->push_back(error);
  }
  // Register in rounds, each taking the plug-ins whose requirements are loaded.
  bool progress = true;
  // If a.so requires b.so, round one skips a.so and registers b.so, and round two registers a.so.
  while (!pending.empty() && progress) {
    progress = false;
    for (auto it = pending.begin(); it != pending.end();) {
      // This tests presence alone; Register checks the versions and reports one that is too old.
      bool ready = std::all_of(it->dependencies.begin(), it->dependencies.end(),
                               [&](const PlugInDependency& d) { return Find(d.plugin) != nullptr; });
      if (!ready) {
        ++it;
        continue;
      }
      std::string error;
      if (!Register(*it, &error)) {
        errors->push_back(error);
        dlclose(it->handle);
      }
      // A refused plug-in leaves the list too, so each round that makes progress shrinks it and
      // the loop ends.
      it = pending.erase(it);
      progress = true;
    }
  }
  // What remains lacks a requirement or waits in a cycle, so Register fails before it registers
  // anything.
  for (LoadedPlugIn& p : pending) {
    std::string error;
    Register(p, &error);  // reports the missing requirement
    errors->push_back(error);
    dlclose(p.handle);
  }
}

void PlugInManager::NotifyUnloading() {
  for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) it->plugIn->Unloading();
}

void PlugInManager::UnloadAll() {
  // Dependents close before the libraries they require. Unloading is not sent from here, so
  // NotifyUnloading has to run first, while the plug-in code is still mapped.
  for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) dlclose(it->handle);
  loaded_.clear();
}
