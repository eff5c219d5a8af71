// Finds the plug-in folder from the running program's own path.
#include "app/PlugInFolder.h"

#include <filesystem>
#include <system_error>

std::string DefaultPlugInFolder() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    std::filesystem::path installed = program.parent_path() / LINKSETS_INSTALLED_PLUGIN_DIR;
    if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal().string();
  }
  return LINKSETS_PLUGIN_DIR;
}
