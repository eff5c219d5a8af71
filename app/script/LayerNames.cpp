/*
 * Maps layers to names and back by reading the document's layer list anew on each call, with
 * nothing cached between calls.
 */
#include "app/script/LayerNames.h"

#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/ILayerList.h"

namespace script {

std::string LayerName(IDataBase* db, UID layer) {
  InterfacePtr<IStringData> name(db, layer, UseDefaultIID());
  return name ? name->GetString().GetUTF8() : std::string();
}

UID LayerNamed(IDataBase* db, const std::string& name) {
  // The match is exact, so "Text" does not find "text"; an empty name finds a layer without string
  // data.
  for (UID layer : Layers(db))
    if (LayerName(db, layer) == name) return layer;
  return kInvalidUID;
}

std::vector<UID> Layers(IDataBase* db) {
  std::vector<UID> layers;
  InterfacePtr<ILayerList> list(db, kDocumentRootUID, UseDefaultIID());
  // Without a layer list the result is empty; otherwise positions equal list indices, which
  // MoveLayer relies on.
  for (int32 i = 0; list && i < list->GetLayerCount(); ++i) layers.push_back(list->GetNthLayerUID(i));
  return layers;
}

}  // namespace script
