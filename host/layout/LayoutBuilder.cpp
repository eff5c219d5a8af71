/*
 * Creates the objects of a document in its database and ties them into the document's lists and
 * hierarchy. The document comes first, since layers and spreads are entered in lists read from the
 * root object; a page item then needs a parent with a hierarchy. Spreads and master spreads are
 * each placed to the right of those already in their own list. A page item's outline and bounds
 * are worked out from its kind before they are stored. Apart from adding the document, a builder
 * answers kInvalidUID when an interface it needs is absent.
 */
#include "host/layout/LayoutBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/layout/IFrameType.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerColor.h"
#include "host/layout/ILayerList.h"
#include "host/layout/IMasterSpreadName.h"
#include "host/layout/IPathGeometry.h"
#include "host/layout/IPageSize.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/ITextFrame.h"

namespace {

// Used for new spreads and new master spreads alike.
constexpr int32 kPagesPerSpread = 2;

const std::pair<PageItemKind, const char*> kKindNames[] = {
    {PageItemKind::kRectangle, "rectangle"},
    {PageItemKind::kSquare, "square"},
    {PageItemKind::kOval, "oval"},
    {PageItemKind::kCircle, "circle"},
    {PageItemKind::kLine, "line"},
    {PageItemKind::kPolygon, "polygon"},
    {PageItemKind::kPath, "path"},
    {PageItemKind::kPoint, "point"},
    {PageItemKind::kGraphicFrame, "graphicFrame"},
    {PageItemKind::kEmptyGraphicFrame, "emptyGraphicFrame"},
    {PageItemKind::kPlaceholderFrame, "placeholderFrame"},
    {PageItemKind::kTextFrame, "textFrame"},
    {PageItemKind::kButton, "button"},
};

// Right edge of the last spread of `list`, where the next one starts.
PMPoint NextOrigin(IDataBase* db, PMIID list, PMReal y) {
  // Callers ask for this before the new spread joins the list, so it is not measured against
  // itself. An empty list gives x = 0.
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, list);
  PMPoint origin{0, y};
  if (!spreads) return origin;
  for (int32 i = 0; i < spreads->GetSpreadCount(); ++i) {
    InterfacePtr<ISpread> spread(db, spreads->GetNthSpreadUID(i), UseDefaultIID());
    // The furthest right edge counts, whatever the list order, so the result is clear of every
    // spread even when the list does not run from left to right.
    if (spread) origin.x = std::max(origin.x, spread->GetSpreadBounds().right + ISpread::kSpreadGap);
  }
  return origin;
}

// Clockwise from the top left, with y growing downwards.
std::vector<PMPoint> Corners(const PMRect& r) {
  return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
}

// The outline of a new item, and the bounds that hold it.
void MakePath(const PageItemSpec& item, std::vector<PMPoint>* points, bool* closed, bool* curved, PMRect* bounds) {
  // The given rectangle stands as the bounds unless a case changes it. Cases that return have
  // settled their bounds; those that break (polygon and path) have them measured from their points
  // at the end.
  const PMRect& r = item.bounds;
  *closed = true;
  *curved = false;
  *bounds = r;
  switch (item.kind) {
    case PageItemKind::kOval:
    case PageItemKind::kCircle: {
      // Only the four extreme points are stored, from the top clockwise; the curved flag marks the
      // outline as an oval rather than a diamond.
      PMPoint c = r.Center();
      *points = {{c.x, r.top}, {r.right, c.y}, {c.x, r.bottom}, {r.left, c.y}};
      *curved = true;
      return;
    }
    case PageItemKind::kLine:
      *points = item.risingLine ? std::vector<PMPoint>{{r.left, r.bottom}, {r.right, r.top}}
                                : std::vector<PMPoint>{{r.left, r.top}, {r.right, r.bottom}};
      *closed = false;
      return;
    case PageItemKind::kPoint: {
      // A point shrinks to the centre of the given rectangle, with bounds of no width or height.
      PMPoint c = r.Center();
      *points = {c};
      *closed = false;
      *bounds = {c.x, c.y, c.x, c.y};
      return;
    }
    case PageItemKind::kPolygon: {
      // Fewer than three sides would enclose no area, so 0 or 2 becomes 3.
      int32 sides = std::max(item.sides, 3);
      PMPoint c = r.Center();
      // The shorter side sets the radius, so the polygon stays regular in an oblong rectangle.
      PMReal radius = std::min(r.Width(), r.Height()) / 2;
      points->clear();
      for (int32 i = 0; i < sides; ++i) {
        // Starting at minus a quarter turn puts the first corner at the top. Six sides in a
        // rectangle from 0 to 100 give radius 50, a first corner at (50, 0) and a second near
        // (93.3, 25).
        PMReal angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / sides;
        points->push_back({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)});
      }
      break;
    }
    case PageItemKind::kPath:
      *points = {{r.left, r.top},
                 {r.left + r.Width() * 0.7, r.top + r.Height() * 0.1},
                 {r.right, r.top + r.Height() * 0.6},
                 {r.left + r.Width() * 0.3, r.bottom}};
      break;
    default:
      *points = Corners(r);
      return;
  }
  // Starts from the first point, so that the coordinate origin is not drawn into the box. The
  // six-sided example ends with x from about 6.7 to 93.3 and y from 0 to 100, narrower than the
  // rectangle asked for.
  PMRect box{(*points)[0].x, (*points)[0].y, (*points)[0].x, (*points)[0].y};
  for (const PMPoint& p : *points) box = box.Union({p.x, p.y, p.x, p.y});
  *bounds = box;
}

// Buttons, lines and plain shapes all count as no frame. ItemsBelow::TextFrames relies on this
// code to tell text frames from other items.
int32 FrameCode(PageItemKind kind) {
  switch (kind) {
    case PageItemKind::kGraphicFrame:
      return IFrameType::kGraphicFrame;
    case PageItemKind::kEmptyGraphicFrame:
      return IFrameType::kEmptyGraphicFrame;
    case PageItemKind::kPlaceholderFrame:
      return IFrameType::kPlaceholderFrame;
    case PageItemKind::kTextFrame:
      return IFrameType::kTextFrame;
    default:
      return IFrameType::kNotAFrame;
  }
}

}  // namespace

// The match is exact, including case; an unknown name gives no value rather than a default kind.
std::optional<PageItemKind> PageItemKindFromName(const std::string& name) {
  for (const auto& [kind, text] : kKindNames)
    if (name == text) return kind;
  return std::nullopt;
}

// A kind that is absent from the table gives an empty string.
std::string PageItemKindName(PageItemKind kind) {
  for (const auto& [k, text] : kKindNames)
    if (k == kind) return text;
  return "";
}

UID LayoutBuilder::AddDocument(IDataBase* db, const std::string& name) {
  UID uid = db->NewObject(kDocBoss);
  if (InterfacePtr<IDocument> document(db, uid, UseDefaultIID()); document) document->SetName(PMString(name));
  return uid;
}

UID LayoutBuilder::AddLayer(IDataBase* db, const std::string& name) {
  UID uid = db->NewObject(kDocumentLayerBoss);
  InterfacePtr<IStringData> layerName(db, uid, UseDefaultIID());
  InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
  if (!layerName || !layers) return kInvalidUID;
  PMString text(name);
  // The name is the user's own text, not a key to be translated.
  text.SetTranslatable(kFalse);
  layerName->Set(text);
  // The colour is picked by the layer count before this layer is added: the first layer takes
  // palette index 0, the second 1. Adding the layer first would shift every colour by one.
  if (InterfacePtr<ILayerColor> color(db, uid, UseDefaultIID()); color)
    color->SetRGB(ILayerColor::PaletteColor(layers->GetLayerCount()));
  layers->AddLayer(uid);
  return uid;
}

UID LayoutBuilder::AddSpread(IDataBase* db, int32 index) {
  PMPoint origin = NextOrigin(db, IID_ISPREADLIST, 0);
  UID uid = db->NewObject(kSpreadBoss);
  InterfacePtr<ISpread> spread(db, uid, UseDefaultIID());
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, IID_ISPREADLIST);
  if (!spread || !spreads) return kInvalidUID;
  // The index decides only the place in the list; the position in the drawing is right of all the
  // spreads, even for index 0.
  spread->SetLayout(origin, kPagesPerSpread);
  spreads->InsertSpread(uid, index);
  return uid;
}

// For pages 800 high this is -800 less two gaps, so the master pages end two gaps above the
// spreads, whose top is at 0.
PMReal LayoutBuilder::MasterRowTop(PMReal pageHeight) { return -(pageHeight + ISpread::kSpreadGap * 2); }

UID LayoutBuilder::AddMasterSpread(IDataBase* db, const std::string& name) {
  // Master spreads lie in a row of their own above the spreads.
  PMPoint origin = NextOrigin(db, IID_IMASTERSPREADLIST, MasterRowTop(PageSizeOf(db).height));
  UID uid = db->NewObject(kMasterPagesBoss);
  InterfacePtr<ISpread> spread(db, uid, UseDefaultIID());
  InterfacePtr<IMasterSpreadName> masterName(db, uid, UseDefaultIID());
  InterfacePtr<ISpreadList> masters(db, kDocumentRootUID, IID_IMASTERSPREADLIST);
  if (!spread || !masterName || !masters) return kInvalidUID;
  spread->SetLayout(origin, kPagesPerSpread);
  masterName->SetName(PMString(name));
  masters->InsertSpread(uid, -1);
  return uid;
}

UID LayoutBuilder::AddPageItem(IDataBase* db, UID parent, const PageItemSpec& item) {
  InterfacePtr<IHierarchy> parentNode(db, parent, UseDefaultIID());
  // Checked before anything is created, so a bad parent leaves no stray object.
  if (!parentNode) return kInvalidUID;
  UID layer = item.layer;
  if (layer == kInvalidUID) {
    InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
    if (layers) layer = layers->GetNthLayerUID(0);
  }
  // Every kind except the button shares one class; the path and the frame code set below are what
  // tell them apart.
  UID uid = db->NewObject(item.kind == PageItemKind::kButton ? kPushButtonItemBoss : kSplineItemBoss);
  InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID());
  InterfacePtr<IGeometry> geometry(db, uid, UseDefaultIID());
  InterfacePtr<IPathGeometry> path(db, uid, UseDefaultIID());
  InterfacePtr<IPageItemLayer> itemLayer(db, uid, UseDefaultIID());
  if (!node || !geometry || !path || !itemLayer) return kInvalidUID;
  std::vector<PMPoint> points;
  bool closed = true, curved = false;
  PMRect bounds;
  MakePath(item, &points, &closed, &curved, &bounds);
  geometry->SetBounds(bounds);  // before the path, which it would carry along
  path->SetPath(points, closed, curved);
  itemLayer->SetLayerUID(layer);
  if (InterfacePtr<IFrameType> frame(db, uid, UseDefaultIID()); frame) frame->SetFrameTypeCode(FrameCode(item.kind));
  // Text given for any other kind is ignored.
  if (item.kind == PageItemKind::kTextFrame)
    if (InterfacePtr<ITextFrame> text(db, uid, UseDefaultIID()); text) text->SetText(item.text);
  // The link is kept on both sides: walks down read the child list, walks up read the parent UID,
  // so the two must agree. It comes last, when the item is complete.
  node->SetParentUID(parent);
  parentNode->AddChild(uid);
  return uid;
}
