/*
 * Strokes an outline around a whole linkset each time one of its page items is drawn.
 * HandleDrawEvent filters the event, picks the Walk record for its pass and document, resolves the
 * item to an outermost linkset, then takes the bounds and colour from that record or works them
 * out and stores them there. The record carries over from one event to the next, so its contents
 * hold only while both pass and database stay the same.
 */
#include "ui/tracking/LinksetsUIDrwEvtHandler.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "host/core/HostObject.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/drawing/DrawEventData.h"
#include "host/drawing/DrawEventDispatcher.h"
#include "host/drawing/GraphicsContext.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/drawing/IShape.h"
#include "host/drawing/InnerCoordinates.h"
#include "host/layout/IDocument.h"
#include "host/selection/IActiveContext.h"
#include "host/session/ISession.h"
#include "host/utils/IColorUtils.h"
#include "host/utils/ILayerUtils.h"
#include "host/utils/UtilsBoss.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/manager/ILinksetsManager.h"
#include "ui/resources/LinksetsUIPlugIn.h"

namespace {

constexpr int32 kOutlinePriority = 3;

#if defined(LINKSETS_SHADOW_CHECKS) && LINKSETS_SHADOW_CHECKS
constexpr bool kShadowChecks = true;
#else
constexpr bool kShadowChecks = false;
#endif

// The front document, or nullptr.
IDocument* FrontDocument() {
  ISession* session = LinksetsUISession();
  IActiveContext* context = session ? session->GetActiveContext() : nullptr;
  return context ? context->GetContextDocument() : nullptr;
}

}  // namespace

void LinksetsUIDrwEvtHandler::Register(DrawEventDispatcher* dispatcher) {
  if (dispatcher) dispatcher->RegisterHandler(kDrawPageItemEvent, this, kOutlinePriority);
}

void LinksetsUIDrwEvtHandler::Unregister(DrawEventDispatcher* dispatcher) {
  if (dispatcher) dispatcher->UnregisterHandler(kDrawPageItemEvent, this);
}

// Manager, tables and colour are dropped together: UIDs mean something only within one database,
// and bounds or colour may have changed since the last walk.
void LinksetsUIDrwEvtHandler::Walk::Begin(int64 walkPass, IDataBase* walkDb) {
  pass = walkPass;
  db = walkDb;
  manager = nullptr;
  roots.Clear();
  outlines.Clear();
  colour.reset();
}

LinksetsUIDrwEvtHandler::Walk& LinksetsUIDrwEvtHandler::WalkOf(int64 pass, IDataBase* db) {
  // Emptied on every call, so nothing carries over between events without a pass number. Using a
  // separate record leaves the results of a numbered walk in walk_ intact.
  if (pass == 0) {
    unnumbered_.Begin(0, nullptr);
    return unnumbered_;
  }
  if (walk_.pass != pass || walk_.db != db) walk_.Begin(pass, db);
  return walk_;
}

UID LinksetsUIDrwEvtHandler::RootOf(Walk& walk, ILinksetsManager* manager, IShape* shape) {
  const UID item = ::GetUID(shape);
  // An item without a member list is no one's parent, so its outermost
  // linkset is its parent's, shared by the walk's other members of that parent.
  if (InterfacePtr<ILinksetsItemListData> members(shape, UseDefaultIID()); members)
    return manager->GetRootLinkset(item);
  const UID parent = manager->GetParentLinkset(item);
  // Covers items in no linkset before the table is touched, so kInvalidUID never becomes a key.
  if (parent == kInvalidUID) return kInvalidUID;
  const UID* known = walk.roots.Find(parent);
  // With items 7 and 8 both under parent 20, whose outermost linkset is 30, item 7 stores 20 -> 30
  // and item 8 finds it without asking the manager for the root again.
  const UID root = known ? *known : walk.roots.Insert(parent, manager->GetRootLinkset(parent));
  if constexpr (kShadowChecks) {
    // Debug and sanitizer builds: the walk's answer is the manager's own.
    if (const UID plain = manager->GetRootLinkset(item); plain != root) {
      std::fprintf(stderr, "outline handler: the outermost linkset of %u is %u, the walk kept %u\n", item.Get(),
                   plain.Get(), root.Get());
      std::abort();
    }
  }
  return root;
}

bool16 LinksetsUIDrwEvtHandler::HandleDrawEvent(ClassID eventClass, void* eventData) {
  const auto* event = static_cast<const DrawEventData*>(eventData);
  if (eventClass != kDrawPageItemEvent || !event || (event->flags & (kDrawFlagOutput | kDrawFlagNoAdornments)))
    return kFalse;

  IDocument* document = FrontDocument();
  IDataBase* db = ::GetDataBase(document);
  if (!db) return kFalse;
  // Borrowed: the walk that sends the event holds the item.
  IShape* shape = BorrowInterface<IShape>(event->item);
  if (!shape) return kFalse;
  Walk& walk = WalkOf(event->context ? event->context->pass : 0, db);
  if (!walk.manager) walk.manager = BorrowInterface<ILinksetsManager>(db->Object(kDocumentRootUID));
  ILinksetsManager* manager = walk.manager;
  if (!manager) return kFalse;
  const UID root = RootOf(walk, manager, shape);
  if (root == kInvalidUID) return kFalse;

  const PMRect* known = walk.outlines.Find(root);
  // A copy is taken because the next step converts it to this item's inner coordinates; the stored
  // bounds must stay in pasteboard coordinates for the walk's other members.
  PMRect outline = known ? *known : walk.outlines.Insert(root, manager->GetLinksetBounds(root));
  TransformPasteboardRectToInner(shape, &outline);

  // An early return below leaves the colour unset, so the next event tries again. A lookup result
  // is kept whatever its size, so one without three components suppresses outlines for the rest of
  // a numbered walk.
  if (!walk.colour) {
    InterfacePtr<ILayerUtils> layerUtils(UtilsBoss::QueryUtils<ILayerUtils>());
    InterfacePtr<IColorUtils> colorUtils(UtilsBoss::QueryUtils<IColorUtils>());
    if (!layerUtils || !colorUtils) return kFalse;
    InterfacePtr<IPMUnknown> layer(layerUtils->QueryActiveLayer(document));
    const UID colored = ::GetUID(layer);
    if (colored == kInvalidUID) return kFalse;
    walk.colour = colorUtils->GetColorComponents(db, colored);
  }
  const std::vector<PMReal>& rgb = *walk.colour;
  if (rgb.size() != 3) return kFalse;

  IGraphicsPort* port = event->context ? event->context->port : nullptr;
  if (!port) return kFalse;
  port->NewPath();
  port->SetRGBColor(rgb[0], rgb[1], rgb[2]);
  port->SetLineWidth(0.0);
  port->StrokeRect(outline);
  return kFalse;
}
