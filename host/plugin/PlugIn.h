// The plug-in object a plug-in library's exported GetPlugIn returns.
#pragma once

#include "host/plugin/PlugInResources.h"

class ImplementationRegistry;
class ISession;

class PlugIn {
 public:
  virtual ~PlugIn();
  virtual PluginID GetPluginID() const = 0;
  // The plug-in's own resources.
  virtual const PlugInResources& GetResources() const = 0;
  // Registers every implementation of the plug-in with its factory.
  virtual void RegisterImplementations(ImplementationRegistry& registry) const = 0;
  // The host's session, kept by plug-ins that need it until Unloading.
  virtual void Loaded(ISession*) {}
  virtual void Unloading() {}
};

// Signature of the function every plug-in library exports.
using GetPlugInFunction = PlugIn* (*)();
#define LINKSETS_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
