// Deleting and reordering layers with the host's commands, as the Layers list
// does; each is one undo step.
#pragma once

#include "host/core/HostTypes.h"
#include "host/db/UID.h"

class IDataBase;

namespace HostLayerCommands {
// Deletes `layer` with every page item on it, on every spread and master
// spread ("Delete Layer": the host's delete page items, which the linksets
// follow, then its delete-layer command); refused for the only layer.
ErrorCode DeleteLayer(IDataBase* db, UID layer);
// Whether DeleteLayer may delete `layer`: it is not the document's only one.
bool CanDeleteLayer(IDataBase* db, UID layer);
// Moves `layer` to `index` in the layer list, bottom first ("Move Layer").
ErrorCode MoveLayer(IDataBase* db, UID layer, int32 index);
// The index of `layer` in the layer list (bottom first) and how many there
// are; -1 for a layer the document doesn't list.
int32 IndexOf(IDataBase* db, UID layer);
int32 Count(IDataBase* db);
}  // namespace HostLayerCommands
