// The sections of the script API, each installed by its own function (one
// file per section). InstallBindings installs them all, in this order.
#pragma once

#include <string>

#include <duktape.h>

namespace script {

void InstallBindings(duk_context* ctx);

void InstallProgramBindings(duk_context* ctx);    // print, load, args, app
void InstallDocumentBindings(duk_context* ctx);   // documents, undo, save
void InstallSpreadBindings(duk_context* ctx);     // spreads and page items
void InstallEditingBindings(duk_context* ctx);    // host editing commands
void InstallShapingBindings(duk_context* ctx);    // resize, text, duplicate, copy and paste
void InstallLayerBindings(duk_context* ctx);      // layers, the active layer, moving items to a layer, stacking order
void InstallLinksetBindings(duk_context* ctx);    // linksets, doc.dump()
void InstallSelectionBindings(duk_context* ctx);  // layout selection
void InstallAlertBindings(duk_context* ctx);      // app.alerts
void InstallPictureBindings(duk_context* ctx);    // doc.render, doc.strokes
void InstallPanelBindings(duk_context* ctx);      // app.panel
void InstallMenuBindings(duk_context* ctx);       // app.menu, app.invoke, the tree's gestures and rename
void InstallDragDropBindings(duk_context* ctx);   // app.panel.dragNodes, app.dragSelection
void InstallPaintBindings(duk_context* ctx);      // fills and strokes of page items
void InstallTextStyleBindings(duk_context* ctx);  // the colour and font of text frames' text

// Sets the globals `args` and `scriptPath` from the engine's state.
void InstallArgs(duk_context* ctx);
// The text the console shows for the value at `index`: "" for undefined,
// JSON for plain data, the view's text for views.
std::string DescribeValue(duk_context* ctx, duk_idx_t index);

}  // namespace script
