// The pictures section: doc.render draws a spread into a PNG or SVG file,
// doc.strokes answers what the draw-event handlers stroke on it; either may
// leave out the items of some layers, as a view hiding them does.
#include <string>
#include <vector>

#include "app/render/SpreadPicture.h"
#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/LayerNames.h"
#include "app/script/Views.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/drawing/DrawEventData.h"
#include "host/drawing/RecordingPort.h"
#include "host/drawing/SpreadDrawing.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/session/Session.h"

namespace script {

namespace {

constexpr double kMaxScale = 16;

// Draw-event handlers read the document they draw for from the active
// context, as a layout view in front would have it: the drawn document is
// the front one while it is drawn, and the earlier front one comes back.
class FrontWhileDrawing {
 public:
  explicit FrontWhileDrawing(IDataBase* db) : session_(Session::Get()), earlier_(session_.FrontDocument()) {
    if (earlier_ != db) session_.SetFrontDocument(db);
  }
  ~FrontWhileDrawing() {
    if (session_.FrontDocument() != earlier_ && session_.IsOpen(earlier_)) session_.SetFrontDocument(earlier_);
  }
  FrontWhileDrawing(const FrontWhileDrawing&) = delete;
  FrontWhileDrawing& operator=(const FrontWhileDrawing&) = delete;

 private:
  Session& session_;
  IDataBase* earlier_;
};

// The spread at `index`: a spread's index in doc.spreads, or a Spread view
// (which may be a master spread).
// The draw flags of the option "outlines" of the options object at `index`
// (true when missing): false hides what the draw-event handlers draw over
// the items.
uint32 OutlineFlags(duk_context* ctx, duk_idx_t index) {
  if (!HasOption(ctx, index, "outlines")) return 0;
  duk_get_prop_string(ctx, index, "outlines");
  const bool outlines = ArgBool(ctx, -1, "outlines");
  duk_pop(ctx);
  return outlines ? 0 : kDrawFlagNoAdornments;
}

// The layers of the option "hiddenLayers" of the options object at `index`
// (none when missing): names of layers whose items are left out, as a view
// that hides them draws the spread.
std::vector<UID> HiddenLayers(duk_context* ctx, IDataBase* db, duk_idx_t index) {
  std::vector<UID> hidden;
  if (!HasOption(ctx, index, "hiddenLayers")) return hidden;
  duk_get_prop_string(ctx, index, "hiddenLayers");
  ForEachElement(ctx, -1, "hiddenLayers", [&](int) {
    const std::string name = ArgString(ctx, -1, "a hidden layer's name");
    const UID layer = LayerNamed(db, name);
    if (layer == kInvalidUID) throw ScriptError("hiddenLayers: the document has no layer named \"" + name + "\"");
    hidden.push_back(layer);
  });
  duk_pop(ctx);
  return hidden;
}

UID SpreadArgument(duk_context* ctx, IDataBase* db, duk_idx_t index) {
  ViewKind kind;
  if (ViewKindAt(ctx, index, &kind)) {
    ViewRef spread = GetView(ctx, index, ViewKind::kSpread, "spread");
    if (spread.db != db) throw ScriptError("spread: it belongs to another document");
    return spread.uid;
  }
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, IID_ISPREADLIST);
  int count = spreads ? spreads->GetSpreadCount() : 0;
  if (count == 0) throw ScriptError("the document has no spreads");
  return spreads->GetNthSpreadUID(ArgInt(ctx, index, "spread", 0, count - 1));
}

duk_ret_t Render(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  std::string path = ArgString(ctx, 0, "the path");
  RequireObjectOrMissing(ctx, 1, "the options");
  UID spread = kInvalidUID;
  double scale = 1;
  if (HasOption(ctx, 1, "spread")) {
    duk_get_prop_string(ctx, 1, "spread");
    spread = SpreadArgument(ctx, db, -1);
    duk_pop(ctx);
  } else {
    duk_push_int(ctx, 0);
    spread = SpreadArgument(ctx, db, -1);
    duk_pop(ctx);
  }
  if (HasOption(ctx, 1, "scale")) {
    duk_get_prop_string(ctx, 1, "scale");
    scale = ArgNumber(ctx, -1, "scale");
    duk_pop(ctx);
    if (scale <= 0 || scale > kMaxScale) throw ScriptError("scale must be above 0 and at most 16");
  }
  SpreadDrawingOptions options;
  options.drawFlags = OutlineFlags(ctx, 1);
  options.hiddenLayers = HiddenLayers(ctx, db, 1);
  std::string error;
  bool written = false;
  {
    FrontWhileDrawing front(db);
    written = SpreadPicture::Write(db, spread, scale, &Session::Get().DrawEvents().Dispatcher(), path, &error, options);
  }
  if (!written) throw ScriptError(error);
  return 0;
}

void PutNumber(duk_context* ctx, const char* name, double value) {
  duk_push_number(ctx, value);
  duk_put_prop_string(ctx, -2, name);
}

duk_ret_t Strokes(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  UID spread = SpreadArgument(ctx, db, 0);
  RequireObjectOrMissing(ctx, 1, "the options");
  InterfacePtr<ISpread> geometry(db, spread, UseDefaultIID());
  PMPoint origin = geometry ? geometry->GetOrigin() : PMPoint{};

  RecordingPort port;
  port.Translate(-origin.x, -origin.y);  // records in the spread's coordinates
  SpreadDrawingOptions options;
  options.drawContent = false;
  options.drawFlags = OutlineFlags(ctx, 1);
  options.hiddenLayers = HiddenLayers(ctx, db, 1);
  options.beforeDrawEvent = [&port](UID item) { port.SetItem(item); };
  {
    FrontWhileDrawing front(db);
    SpreadDrawing::Draw(db, spread, &port, &Session::Get().DrawEvents().Dispatcher(), options);
  }

  duk_push_array(ctx);
  duk_uarridx_t i = 0;
  for (const RecordedStroke& stroke : port.Strokes()) {
    duk_push_object(ctx);
    PushObjectView(ctx, db, stroke.item);
    duk_put_prop_string(ctx, -2, "item");
    PushRect(ctx, stroke.rect.left, stroke.rect.top, stroke.rect.right, stroke.rect.bottom);
    duk_put_prop_string(ctx, -2, "rect");
    PutNumber(ctx, "width", stroke.width);
    PushNumberArray(ctx, {stroke.rgb[0], stroke.rgb[1], stroke.rgb[2]});
    duk_put_prop_string(ctx, -2, "rgb");
    duk_put_prop_index(ctx, -2, i++);
  }
  return 1;
}

}  // namespace

void InstallPictureBindings(duk_context* ctx) {
  DefineMethods(ctx, Target::kDocument, {{"render", Guarded<Render>, 2}, {"strokes", Guarded<Strokes>, 2}});
}

}  // namespace script
