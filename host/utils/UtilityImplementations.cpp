/*
 * Implements the host's utility interfaces as small classes without fields. Each call looks up the
 * interfaces it needs on the objects it is given, or asks the Session for a document's layout
 * view. The classes are local to this file, so other code reaches them through the factories
 * listed at the end.
 */
#include "host/utils/UtilityImplementations.h"

#include <cmath>

#include "host/core/CPMUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerColor.h"
#include "host/layout/ILayerList.h"
#include "host/layout/IPathGeometry.h"
#include "host/layout/ITextFrame.h"
#include "host/notify/ISubject.h"
#include "host/selection/ActiveContext.h"
#include "host/session/Session.h"
#include "host/utils/IBoundsUtils.h"
#include "host/utils/IColorUtils.h"
#include "host/utils/ILayerUtils.h"
#include "host/utils/IModelBroadcastUtils.h"
#include "host/utils/IPathUtils.h"
#include "host/utils/ITextUtils.h"

namespace {

class BoundsUtils final : public CPMUnknown<IBoundsUtils> {
 public:
  using CPMUnknown<IBoundsUtils>::CPMUnknown;
  PMRect GetBounds(const UIDList& items, int32, int32) const override {
    PMRect result;
    // The first bounds found replace the empty result instead of joining it; otherwise the default
    // rectangle would take part in the union. Items without geometry do not use up this first
    // turn.
    bool first = true;
    for (int32 i = 0; i < items.Length(); ++i) {
      InterfacePtr<IGeometry> geometry(items.GetRef(i), UseDefaultIID());
      if (!geometry) continue;
      result = first ? geometry->GetBounds() : result.Union(geometry->GetBounds());
      first = false;
    }
    return result;
  }
};

class ModelBroadcastUtils final : public CPMUnknown<IModelBroadcastUtils> {
 public:
  using CPMUnknown<IModelBroadcastUtils>::CPMUnknown;
  void BroadcastModelChange(IDataBase* db, ClassID change, PMIID protocol, void* changedBy, int32) const override {
    // The subject is the one on the database's root object, which stands for the whole document.
    InterfacePtr<ISubject> subject(db, kDocumentRootUID, UseDefaultIID());
    if (subject) subject->Change(change, protocol, changedBy);
  }
};

class TextUtils final : public CPMUnknown<ITextUtils> {
 public:
  using CPMUnknown<ITextUtils>::CPMUnknown;
  UID GetTextFrameUID(const IHierarchy* frame, int32 index) const override {
    if (!frame || index != 0) return kInvalidUID;
    InterfacePtr<ITextFrame> text(frame, UseDefaultIID());
    // ITextFrame is queried only as a test; the UID answered is that of the frame itself.
    return text ? ::GetUID(frame) : kInvalidUID;
  }
};

bool Near(PMReal a, PMReal b) {
  // The tolerance is the larger of 0.01 and a ten-thousandth of the larger magnitude: 0.01 for
  // values up to 100, but 0.1 at 1000.
  return std::fabs(a - b) <= std::max(0.01, 1e-4 * std::max(std::fabs(a), std::fabs(b)));
}

PMReal Distance(PMPoint a, PMPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Sorts a path by its point count, closedness and curvedness first, and measures sides only for
// closed paths of three or more points. The order matters, since a square would also pass
// IsRegular.
class PathUtils final : public CPMUnknown<IPathUtils> {
 public:
  using CPMUnknown<IPathUtils>::CPMUnknown;
  ShapeKind ClassifyPath(const IPathGeometry* path) const override {
    if (!path) return kUndefinedShape;
    const std::vector<PMPoint>& p = path->GetPoints();
    const std::size_t n = p.size();
    if (n == 1) return kPoint;
    if (n == 2 && !path->IsClosed()) return kLine;
    if (!path->IsClosed() || n < 3) return kUndefinedShape;
    // The box starts at the first point rather than at zero, so paths far from the origin measure
    // correctly.
    PMReal left = p[0].x, right = p[0].x, top = p[0].y, bottom = p[0].y;
    for (const PMPoint& q : p) {
      left = std::min(left, q.x);
      right = std::max(right, q.x);
      top = std::min(top, q.y);
      bottom = std::max(bottom, q.y);
    }
    const bool equalSides = Near(right - left, bottom - top);
    if (path->IsCurved()) {
      // For curved paths the four points and the proportions of their box decide; a box of 50 by
      // 50 gives a circle, 50 by 30 an oval.
      if (n != 4) return kUndefinedShape;
      return equalSides ? kCircle : kOval;
    }
    // A square standing on its corner, such as (1,0), (0,1), (-1,0), (0,-1), fails the axis test
    // and ends up as a regular polygon.
    if (n == 4 && IsAxisAligned(p)) return equalSides ? kSquare : kRectangle;
    return IsRegular(p) ? kRegularPolygon : kIrregularPolygon;
  }

 private:
  // Four edges, each horizontal or vertical, turning at every corner.
  static bool IsAxisAligned(const std::vector<PMPoint>& p) {
    bool previousHorizontal = false;
    for (std::size_t i = 0; i < 4; ++i) {
      PMPoint a = p[i], b = p[(i + 1) % 4];
      // An edge must also have length: two coinciding points are neither horizontal nor vertical,
      // so the path is turned down.
      bool horizontal = Near(a.y, b.y) && !Near(a.x, b.x);
      bool vertical = Near(a.x, b.x) && !Near(a.y, b.y);
      if (!horizontal && !vertical) return false;
      // The first edge has no predecessor; without the i > 0 test, a path starting with a vertical
      // edge would be refused. Four alternating edges also make the last differ from the first.
      if (i > 0 && horizontal == previousHorizontal) return false;
      previousHorizontal = horizontal;
    }
    return true;
  }
  static bool IsRegular(const std::vector<PMPoint>& p) {
    PMPoint c;
    for (const PMPoint& q : p) {
      // Dividing each term by the count adds up to the average of the corners, used as the centre.
      c.x += q.x / static_cast<PMReal>(p.size());
      c.y += q.y / static_cast<PMReal>(p.size());
    }
    const PMReal side = Distance(p[0], p[1]);
    const PMReal radius = Distance(p[0], c);
    for (std::size_t i = 0; i < p.size(); ++i) {
      // Both tests are needed: a rhombus has equal sides but unequal radii, a rectangle equal
      // radii but unequal sides.
      if (!Near(Distance(p[i], p[(i + 1) % p.size()]), side) || !Near(Distance(p[i], c), radius)) return false;
    }
    // Points that all coincide pass the loop with zero lengths, and are refused here.
    return side > 0;
  }
};

class LayerUtils final : public CPMUnknown<ILayerUtils> {
 public:
  using CPMUnknown<ILayerUtils>::CPMUnknown;
  IPMUnknown* QueryActiveLayer(const IDocument* document) const override {
    InterfacePtr<ILayerList> layers(document, UseDefaultIID());
    // Checked before index 0 is used below, which needs at least one layer.
    if (!layers || layers->GetLayerCount() == 0) return nullptr;
    IDataBase* db = ::GetDataBase(document);
    // An open document's layout view knows the layer the user made active.
    ILayoutView* view = Session::Get().Context().ViewOf(db);
    UID active = view ? view->GetActiveLayer() : layers->GetNthLayerUID(0);
    // Returned as a raw pointer, not through an InterfacePtr, so that the reference passes to the
    // caller.
    return db->Instantiate(active, IID_ILAYERCOLOR);
  }
  bool16 SetActiveLayer(const IDocument* document, UID layer) const override {
    ILayoutView* view = Session::Get().Context().ViewOf(::GetDataBase(document));
    // Whether the layer belongs to the document is left to the view.
    return view ? view->SetActiveLayer(layer) : kFalse;
  }
};

class ColorUtils final : public CPMUnknown<IColorUtils> {
 public:
  using CPMUnknown<IColorUtils>::CPMUnknown;
  std::vector<PMReal> GetColorComponents(const IDataBase* db, UID uid) const override {
    InterfacePtr<ILayerColor> color(db, uid, UseDefaultIID());
    if (!color) return {};
    ILayerColor::RGB rgb = color->GetRGB();
    return {rgb.begin(), rgb.end()};
  }
};

}  // namespace

// Pairs each class with its implementation ID; a new utility class needs an entry here to be
// created through its factory.
std::vector<ImplementationFactory> UtilityImplementationFactories() {
  return {
      MakeFactory<BoundsUtils>(kBoundsUtilsImpl), MakeFactory<ModelBroadcastUtils>(kModelBroadcastUtilsImpl),
      MakeFactory<TextUtils>(kTextUtilsImpl),     MakeFactory<PathUtils>(kPathUtilsImpl),
      MakeFactory<LayerUtils>(kLayerUtilsImpl),   MakeFactory<ColorUtils>(kColorUtilsImpl),
  };
}
