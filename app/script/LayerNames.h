// The document's layers as scripts name them: by name, bottom first (the
// order in which they are drawn). A layer's name is kept as it was given,
// never translated.
#pragma once

#include <string>
#include <vector>

#include "host/db/UID.h"

class IDataBase;

namespace script {

// The layer's name; "" for an object that is no named layer.
std::string LayerName(IDataBase* db, UID layer);
// The first layer, bottom first, with that name; kInvalidUID when none has it.
UID LayerNamed(IDataBase* db, const std::string& name);
// The document's layers, bottom first.
std::vector<UID> Layers(IDataBase* db);

}  // namespace script
