/*
 * Gives one script context the API by running the sections' installers one after another, views
 * first; a new section is installed with the others only once its call stands here.
 */
#include "app/script/Bindings.h"

#include "app/script/Views.h"

namespace script {

void InstallBindings(duk_context* ctx) {
  InstallViews(ctx);
  InstallProgramBindings(ctx);
  InstallDocumentBindings(ctx);
  InstallSpreadBindings(ctx);
  InstallEditingBindings(ctx);
  InstallShapingBindings(ctx);
  InstallLayerBindings(ctx);
  InstallLinksetBindings(ctx);
  InstallSelectionBindings(ctx);
  InstallAlertBindings(ctx);
  InstallPictureBindings(ctx);
  InstallPanelBindings(ctx);
  InstallMenuBindings(ctx);
  InstallDragDropBindings(ctx);
  InstallPaintBindings(ctx);
  InstallTextStyleBindings(ctx);
}

}  // namespace script
