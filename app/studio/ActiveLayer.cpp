/*
 * Reads and sets a document's active layer by querying the document root and the host's layer
 * utilities anew on each call, keeping no state in between.
 */
#include "app/studio/ActiveLayer.h"

#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/utils/ILayerUtils.h"
#include "host/utils/UtilsBoss.h"

UID ActiveLayer::Of(IDataBase* db) {
  InterfacePtr<IDocument> document(db, kDocumentRootUID, UseDefaultIID());
  InterfacePtr<ILayerUtils> utils(UtilsBoss::QueryUtils<ILayerUtils>());
  // Without utilities or document the layer stays null and QueryActiveLayer isn't called.
  InterfacePtr<IPMUnknown> layer(utils && document ? utils->QueryActiveLayer(document) : nullptr);
  return ::GetUID(layer);
}

bool ActiveLayer::Set(IDataBase* db, UID layer) {
  InterfacePtr<IDocument> document(db, kDocumentRootUID, UseDefaultIID());
  InterfacePtr<ILayerUtils> utils(UtilsBoss::QueryUtils<ILayerUtils>());
  return utils && document && utils->SetActiveLayer(document, layer);
}
