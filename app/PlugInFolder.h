// Where the programs find their plug-ins when --plugins does not say.
#pragma once

#include <string>

// The folder of plug-ins beside the running program: the installed folder
// relative to the program's own location (so any install prefix works), or,
// when that folder does not exist, the build tree's plug-in folder the
// program was built with.
std::string DefaultPlugInFolder();
