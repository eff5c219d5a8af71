/*
 * Copies the hidden and locked states of a document's layers between its layout view and a plain
 * value, walking the layer list on the document root; without a view or a list, reading gives an
 * empty value and writing does nothing.
 */
#include "app/studio/LayerVisibility.h"

#include "host/core/InterfacePtr.h"
#include "host/layout/ILayerList.h"
#include "host/selection/ILayoutView.h"

LayerVisibility LayerVisibility::Read(IDataBase* db, const ILayoutView* view) {
  LayerVisibility layers;
  InterfacePtr<ILayerList> list(db, kDocumentRootUID, UseDefaultIID());
  for (int32 i = 0; view && list && i < list->GetLayerCount(); ++i) {
    const UID layer = list->GetNthLayerUID(i);
    layers.SetShown(layer, view->IsLayerShown(layer));
    layers.SetLocked(layer, view->IsLayerLocked(layer));
  }
  return layers;
}

void LayerVisibility::Write(IDataBase* db, ILayoutView* view) const {
  InterfacePtr<ILayerList> list(db, kDocumentRootUID, UseDefaultIID());
  for (int32 i = 0; view && list && i < list->GetLayerCount(); ++i) {
    const UID layer = list->GetNthLayerUID(i);
    // A layer this value holds nothing about is written as shown and unlocked.
    view->SetLayerShown(layer, IsShown(layer));
    view->SetLayerLocked(layer, IsLocked(layer));
  }
}
