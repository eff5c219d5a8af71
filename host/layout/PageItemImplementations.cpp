// Persistent data of spreads and page items: hierarchy, pages, geometry,
// frame type, path, text (with its size, colour and font), layer and paint;
// the text style the set-text-style command gives.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
#include "host/db/IPMStream.h"
#include "host/drawing/FrameText.h"
#include "host/layout/IFrameType.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/IItemPaint.h"
#include "host/layout/ILayerList.h"
#include "host/layout/IMasterSpreadName.h"
#include "host/layout/IPageSize.h"
#include "host/layout/IPathGeometry.h"
#include "host/layout/ISpread.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/ITextStyle.h"
#include "host/layout/LayoutImplementations.h"
#include "host/layout/PageColumn.h"
#include "host/layout/TextModel.h"
#include "host/text/Utf8.h"

namespace layout_detail {
// Declared by hand instead of through a header, so the namespace and name must match the
// definition or linking fails.
std::vector<ImplementationFactory> DocumentFactories();
}

namespace {

// Deep enough for any real document, and an end to walks over damaged ones.
constexpr int kMaxHierarchyDepth = 1000;

// The stream's calls take a reference and work both ways: when writing, the value goes out and is
// assigned back unchanged; when reading, it replaces `uid`.
void XferUID(IPMStream* stream, UID& uid) {
  uint32 value = uid.Get();
  stream->XferUInt32(value);
  uid = UID(value);
}

void XferRect(IPMStream* stream, PMRect& r) {
  stream->XferReal(r.left);
  stream->XferReal(r.top);
  stream->XferReal(r.right);
  stream->XferReal(r.bottom);
}

// The parent link and the child list are separate state, and no method here keeps them in step: a
// caller that adds a child must also set that child's parent.
class Hierarchy final : public CPMUnknown<IHierarchy> {
 public:
  using CPMUnknown<IHierarchy>::CPMUnknown;
  UID GetParentUID() const override { return parent_; }
  int32 GetChildCount() const override { return children_.Length(); }
  UID GetChildUID(int32 index) const override { return children_.Get(index); }
  int32 GetChildIndex(UID child) const override { return children_.Location(child); }
  // Climbs from the object itself, so a spread answers its own UID. The answer is kInvalidUID when
  // the chain of parents ends without a spread, when an object on the way has no hierarchy, or
  // after kMaxHierarchyDepth steps, which ends a walk round a loop of parents.
  UID GetSpreadUID() const override {
    IDataBase* db = ::GetDataBase(Boss());
    if (!db) return kInvalidUID;
    const ClassRegistry& classes = db->Model().Classes();
    UID node = ::GetUID(Boss());
    for (int depth = 0; depth < kMaxHierarchyDepth && node != kInvalidUID; ++depth) {
      if (classes.IsA(db->GetClass(node), kSpreadBoss)) return node;
      InterfacePtr<IHierarchy> up(db, node, UseDefaultIID());
      if (!up) return kInvalidUID;
      node = up->GetParentUID();
    }
    return kInvalidUID;
  }
  void SetParentUID(UID parent) override {
    // PreDirty() comes before the member changes, here and in the other stored setters, while the
    // object still holds its old state.
    PreDirty();
    parent_ = parent;
  }
  void AddChild(UID child, int32 index) override {
    PreDirty();
    // With three children, index 1 inserts before the second, while -1 and 5 both append at 3.
    children_.Insert(child, index < 0 || index > children_.Length() ? children_.Length() : index);
  }
  void RemoveChild(UID child) override {
    int32 index = children_.Location(child);
    // Leaves before PreDirty(), so removing something that is no child does not mark the object as
    // changed.
    if (index < 0) return;
    PreDirty();
    children_.Remove(index);
  }
  // Replaces the whole list in one change and touches no child's parent link, which suits
  // reordering the same children.
  void SetChildren(const UIDList& children) override {
    PreDirty();
    children_ = children;
  }
  void ReadWrite(IPMStream* stream, ImplementationID) {
    XferUID(stream, parent_);
    children_.ReadWriteXferReference(stream);
  }

 private:
  UID parent_;
  UIDList children_;
};

// Its pages have the document's page size (IPageSize), asked on each call.
class Spread final : public CPMUnknown<ISpread> {
 public:
  using CPMUnknown<ISpread>::CPMUnknown;
  int32 GetNumPages() const override { return pages_; }
  // With the origin at x = 100 and pages 600 wide, page 2 runs from 1300 to 1900. An index outside
  // the spread gives a default rectangle.
  PMRect GetPageBounds(int32 index) const override {
    if (index < 0 || index >= pages_) return {};
    const PageDimensions page = PageSize();
    PMReal left = origin_.x + index * page.width;
    return {left, origin_.y, left + page.width, origin_.y + page.height};
  }
  PMRect GetSpreadBounds() const override {
    const PageDimensions page = PageSize();
    return {origin_.x, origin_.y, origin_.x + pages_ * page.width, origin_.y + page.height};
  }
  int32 GetPageIndexFor(const PMRect& bounds) const override { return PageIndexFor(bounds, PageSize().width); }
  // Looks at direct children only, so a group counts once, by its combined bounds. PageIndexFor
  // clamps, so an item left of the first page is listed with page 0 and one past the end with the
  // last page.
  UIDList GetItemsOnPage(int32 index) const override {
    IDataBase* db = ::GetDataBase(Boss());
    UIDList items(db);
    InterfacePtr<IHierarchy> hierarchy(this, UseDefaultIID());
    if (!hierarchy || index < 0 || index >= pages_) return items;
    const PMReal width = PageSize().width;
    for (int32 i = 0; i < hierarchy->GetChildCount(); ++i) {
      UID child = hierarchy->GetChildUID(i);
      InterfacePtr<IGeometry> geometry(db, child, UseDefaultIID());
      if (geometry && PageIndexFor(geometry->GetBounds(), width) == index) items.Append(child);
    }
    return items;
  }
  // Changes only the origin and the page count. Items keep their pasteboard positions, so the
  // caller must move them when they should follow.
  void SetLayout(PMPoint origin, int32 pageCount) override {
    PreDirty();
    origin_ = origin;
    pages_ = std::max(pageCount, 0);
  }
  PMPoint GetOrigin() const override { return origin_; }
  void ReadWrite(IPMStream* stream, ImplementationID) {
    stream->XferReal(origin_.x);
    stream->XferReal(origin_.y);
    stream->XferInt32(pages_);
    // Checked on reading only: 0 and 1000 pages pass, -1 and 1001 mark the stream bad.
    if (stream->IsReading() && (pages_ < 0 || pages_ > 1000)) stream->SetBad("absurd page count");
  }

 private:
  PageDimensions PageSize() const { return PageSizeOf(::GetDataBase(Boss())); }
  int32 PageIndexFor(const PMRect& bounds, PMReal width) const {
    // Without pages there is no index to give, and std::clamp must not get an upper bound of -1
    // below its lower bound of 0.
    if (pages_ <= 0) return -1;
    // For two pages 600 wide from x = 100, a centre at 750 is in column 1 and stays there; 50
    // gives column -1, clamped to 0; 1500 gives column 2, clamped to 1.
    return std::clamp(PageColumn(bounds.Center().x, origin_.x, width), 0, pages_ - 1);
  }
  PMPoint origin_;
  int32 pages_ = 0;
};

class MasterSpreadName final : public CPMUnknown<IMasterSpreadName> {
 public:
  using CPMUnknown<IMasterSpreadName>::CPMUnknown;
  void GetName(PMString* name) const override {
    if (name) *name = name_;
  }
  void SetName(const PMString& name) override {
    PreDirty();
    name_ = name;
    // The name is the user's own text, not a key to translate. ReadWrite builds a new PMString and
    // so has to clear the flag again.
    name_.SetTranslatable(kFalse);
  }
  void ReadWrite(IPMStream* stream, ImplementationID) {
    std::string text = name_.GetUTF8();
    stream->XferString(text);
    name_ = PMString(text);
    name_.SetTranslatable(kFalse);
  }

 private:
  PMString name_;
};

// Maps a point from one rectangle onto another.
PMPoint MapPoint(PMPoint p, const PMRect& from, const PMRect& to) {
  // Each axis scales on its own: 5 in 0..10 mapped onto 20..40 gives 20 + 5 * 20 / 10 = 30. A
  // source without extent, such as the height of a horizontal line, is only shifted, which avoids
  // dividing by zero.
  auto scale = [](PMReal v, PMReal a0, PMReal a1, PMReal b0, PMReal b1) {
    return a1 == a0 ? b0 + (v - a0) : b0 + (v - a0) * (b1 - b0) / (a1 - a0);
  };
  return {scale(p.x, from.left, from.right, to.left, to.right), scale(p.y, from.top, from.bottom, to.top, to.bottom)};
}

class PathGeometry final : public CPMUnknown<IPathGeometry> {
 public:
  using CPMUnknown<IPathGeometry>::CPMUnknown;
  const std::vector<PMPoint>& GetPoints() const override { return points_; }
  bool IsClosed() const override { return closed_; }
  bool IsCurved() const override { return curved_; }
  // Leaves the item's bounds alone, whereas ItemGeometry::SetBounds rewrites the points. Setting
  // both on one item therefore gives a different path depending on which comes first.
  void SetPath(const std::vector<PMPoint>& points, bool closed, bool curved) override {
    PreDirty();
    points_ = points;
    closed_ = closed;
    curved_ = curved;
  }
  void ReadWrite(IPMStream* stream, ImplementationID) {
    uint32 count = static_cast<uint32>(points_.size());
    stream->XferUInt32(count);
    if (stream->IsReading()) {
      points_.clear();
      // The count is checked at 16 bytes a point before the resize, so a damaged count cannot ask
      // for a huge allocation. The product is taken in 64 bits because 2^28 points would wrap to 0
      // in 32.
      if (!stream->CanRead(static_cast<uint64_t>(count) * 16)) {
        stream->SetBad("path longer than its data");
        return;
      }
      points_.resize(count);
    }
    for (PMPoint& p : points_) {
      stream->XferReal(p.x);
      stream->XferReal(p.y);
    }
    // The stream transfers bool16, so the bool members pass through locals in both directions.
    bool16 closed = closed_, curved = curved_;
    stream->XferBool(closed);
    stream->XferBool(curved);
    closed_ = closed;
    curved_ = curved;
  }

 private:
  std::vector<PMPoint> points_;
  bool closed_ = false;
  bool curved_ = false;
};

// Bounds of a single item; moving it carries its path along.
class ItemGeometry final : public CPMUnknown<IGeometry> {
 public:
  using CPMUnknown<IGeometry>::CPMUnknown;
  PMRect GetBounds() const override { return bounds_; }
  void SetBounds(const PMRect& bounds) override {
    PreDirty();
    // The points must be mapped while bounds_ still holds the old rectangle. Going from 0..10 to
    // 20..40 in x, a point at 5 moves to 30; a resize thus scales the path as well as moving it.
    if (InterfacePtr<IPathGeometry> path(this, UseDefaultIID()); path) {
      std::vector<PMPoint> points = path->GetPoints();
      for (PMPoint& p : points) p = MapPoint(p, bounds_, bounds);
      path->SetPath(points, path->IsClosed(), path->IsCurved());
    }
    bounds_ = bounds;
  }
  void ReadWrite(IPMStream* stream, ImplementationID) { XferRect(stream, bounds_); }

 private:
  PMRect bounds_;
};

// The page items below a group, each once, depth first in member order. A
// damaged or hand-made file can make groups hold themselves or each other, or
// name a member twice; visiting every object once makes the walk end.
std::vector<UID> GroupLeaves(IDataBase* db, UID group) {
  std::vector<UID> leaves;
  // The group starts out as seen, so a group that holds itself is not opened a second time.
  std::set<UID> seen{group};
  std::vector<UID> pending;
  auto pushChildren = [&](UID node) {
    InterfacePtr<IHierarchy> hierarchy(db, node, UseDefaultIID());
    // Members are pushed last to first so that the first is popped first. For members A, G
    // (holding B and C) and D, the leaves come out as A, B, C, D.
    for (int32 i = hierarchy ? hierarchy->GetChildCount() - 1 : -1; i >= 0; --i)
      pending.push_back(hierarchy->GetChildUID(i));
  };
  pushChildren(group);
  const ClassRegistry& classes = db->Model().Classes();
  while (!pending.empty()) {
    UID node = pending.back();
    pending.pop_back();
    // Marked when popped, not when pushed, so an object named twice keeps its earliest place in
    // the walk and the later entry is dropped.
    if (!seen.insert(node).second) continue;
    if (classes.IsA(db->GetClass(node), kGroupItemBoss))
      pushChildren(node);
    else
      leaves.push_back(node);
  }
  return leaves;
}

// A group's bounds are those of the page items below it; moving the group
// moves them.
class GroupGeometry final : public CPMUnknown<IGeometry> {
 public:
  using CPMUnknown<IGeometry>::CPMUnknown;
  PMRect GetBounds() const override {
    PMRect result;
    // Keeps the default rectangle out of the union, as it is no member's bounds. Leaves at 10..20
    // and 40..60 give 10..60; a group without leaves answers the default rectangle.
    bool first = true;
    ForEachLeaf([&](IGeometry* leaf) {
      result = first ? leaf->GetBounds() : result.Union(leaf->GetBounds());
      first = false;
    });
    return result;
  }
  void SetBounds(const PMRect& bounds) override {
    // Taken once, before any leaf moves: GetBounds() is worked out from the leaves, so asking
    // again inside the loop would mix old and new positions.
    PMRect old = GetBounds();
    ForEachLeaf([&](IGeometry* leaf) {
      PMRect r = leaf->GetBounds();
      // Both corners go through the same mapping, so leaves keep their relative places: when a
      // group at 0..100 becomes 0..200, a leaf at 10..30 becomes 20..60. The leaf's own SetBounds
      // then carries its path.
      PMPoint lt = MapPoint({r.left, r.top}, old, bounds);
      PMPoint rb = MapPoint({r.right, r.bottom}, old, bounds);
      leaf->SetBounds({lt.x, lt.y, rb.x, rb.y});
    });
  }

 private:
  // Visits nested groups' leaves directly, never the groups, whose geometry holds no state to
  // change. Leaves without a geometry are passed over.
  template <class Visit>
  void ForEachLeaf(Visit visit) const {
    IDataBase* db = ::GetDataBase(Boss());
    if (!db) return;
    for (UID uid : GroupLeaves(db, ::GetUID(Boss())))
      if (InterfacePtr<IGeometry> leaf(db, uid, UseDefaultIID()); leaf) visit(leaf.get());
  }
};

class FrameType final : public CPMUnknown<IFrameType> {
 public:
  using CPMUnknown<IFrameType>::CPMUnknown;
  int32 GetFrameTypeCode() const override { return code_; }
  void SetFrameTypeCode(int32 code) override {
    PreDirty();
    code_ = code;
  }
  void ReadWrite(IPMStream* stream, ImplementationID) { stream->XferInt32(code_); }

 private:
  int32 code_ = kNotAFrame;
};

// hasStory_ tells a frame without a story from one whose story is empty: the first answers a null
// text model, the second a model of length 0. SetText with an empty string still gives the frame a
// story.
class TextFrame final : public CPMUnknown<ITextFrame> {
 public:
  using CPMUnknown<ITextFrame>::CPMUnknown;
  const TextModel* GetTextModel() const override { return hasStory_ ? &model_ : nullptr; }
  int32 TextStart() const override { return 0; }
  int32 TextSpan() const override { return hasStory_ ? model_.TotalLength() : 0; }
  void SetText(const std::string& utf8) override {
    PreDirty();
    // Decoded to whole characters, so TextSpan() counts characters and not bytes: a character of
    // two UTF-8 bytes counts as 1.
    model_ = TextModel(utf8::Decode(utf8));
    hasStory_ = true;
  }
  PMReal GetTextSize() const override { return size_; }
  void SetTextSize(PMReal size) override {
    PreDirty();
    size_ = size;
  }
  ITextStyle::Colour GetTextColour() const override { return colour_; }
  void SetTextColour(ITextStyle::Colour colour) override {
    PreDirty();
    colour_ = colour;
  }
  FontFace GetFont() const override { return font_; }
  void SetFont(FontFace font) override {
    PreDirty();
    font_ = font;
  }
  // After the story come the text size, the colour and the font, each only
  // when it or one after it is not the default, so a frame of the defaults
  // keeps the bytes frames always had (and an older build refuses the bytes
  // it doesn't know as trailing ones).
  void ReadWrite(IPMStream* stream, ImplementationID) {
    bool16 hasStory = hasStory_;
    std::string text = model_.UTF8();
    stream->XferBool(hasStory);
    stream->XferString(text);
    hasStory_ = hasStory;
    model_ = TextModel(utf8::Decode(text));
    if (stream->IsWriting()) {
      // The reader knows these fields only by position, so a later one forces out those before it.
      // A coloured frame of default size and font writes size and colour; one with only its own
      // font writes all three.
      const bool font = font_ != FontFace{};
      const bool colour = font || colour_ != ITextStyle::Colour{};
      if (colour || size_ != FrameText::kSize) stream->XferReal(size_);
      if (colour) XferColour(stream);
      if (font) XferFont(stream);
      return;
    }
    // The object may hold earlier values, and each early return below leaves the absent fields as
    // they stand, so the defaults must be set first.
    size_ = FrameText::kSize;
    colour_ = ITextStyle::Colour{};
    font_ = FontFace{};
    if (!stream->CanRead(1)) return;
    stream->XferReal(size_);
    // Written as a negated range test so that a NaN, which fails both comparisons, is refused too.
    if (!(size_ >= kSmallestTextSize && size_ <= kLargestTextSize)) stream->SetBad("text size out of range");
    if (!stream->CanRead(1)) return;
    XferColour(stream);
    if (!stream->CanRead(1)) return;
    XferFont(stream);
  }

 private:
  // Clearing the components of a colour that is not its own makes all such colours equal to the
  // default, which the test in ReadWrite compares against.
  void XferColour(IPMStream* stream) {
    bool16 own = colour_.own;
    stream->XferBool(own);
    stream->XferByte(colour_.red);
    stream->XferByte(colour_.green);
    stream->XferByte(colour_.blue);
    colour_.own = own;
    // Only a colour of its own has components.
    if (!colour_.own) colour_ = ITextStyle::Colour{};
  }
  void XferFont(IPMStream* stream) {
    uchar family = static_cast<uchar>(font_.family);
    bool16 bold = font_.bold, italic = font_.italic;
    stream->XferByte(family);
    stream->XferBool(bold);
    stream->XferBool(italic);
    // Tested before the cast, so font_ never takes a family outside the enum. On a bad value it
    // keeps the default that ReadWrite has just set.
    if (family >= FontFace::kFamilyCount) {
      stream->SetBad("unknown font family " + std::to_string(family));
      return;
    }
    font_ = {static_cast<FontFace::Family>(family), bold != kFalse, italic != kFalse};
  }

  // The colour and font lie beside the flag, where they take no room of
  // their own: every shape and frame has this implementation.
  bool hasStory_ = false;
  ITextStyle::Colour colour_;
  FontFace font_;
  TextModel model_;
  PMReal size_ = FrameText::kSize;
};

class PageItemLayer final : public CPMUnknown<IPageItemLayer> {
 public:
  using CPMUnknown<IPageItemLayer>::CPMUnknown;
  UID GetLayerUID() const override { return layer_; }
  void SetLayerUID(UID layer) override {
    PreDirty();
    layer_ = layer;
  }
  void ReadWrite(IPMStream* stream, ImplementationID) { XferUID(stream, layer_); }

 private:
  UID layer_;
};

// A page item's fill and stroke. While both are the layer's look (as every
// item starts) it writes nothing, and reading nothing gives that look back:
// the document file leaves such an implementation out (DocumentFile), so a
// document that never paints an item keeps the bytes it always had.
class ItemPaint final : public CPMUnknown<IItemPaint> {
 public:
  using CPMUnknown<IItemPaint>::CPMUnknown;
  Paint GetFill() const override { return fill_; }
  void SetFill(Paint fill) override {
    PreDirty();
    fill_ = fill;
  }
  Paint GetStroke() const override { return stroke_; }
  void SetStroke(Paint stroke) override {
    PreDirty();
    stroke_ = stroke;
  }

  void ReadWrite(IPMStream* stream, ImplementationID) {
    // No data means both paints are the layer's look. They are reset here because the object may
    // still hold earlier paints.
    if (stream->IsReading() && !stream->CanRead(1)) {
      fill_ = stroke_ = Paint{};
      return;
    }
    // Fill and stroke are written together or not at all: with only a stroke set, the default fill
    // goes out first, since the reader expects both in that order.
    if (stream->IsWriting() && fill_ == Paint{} && stroke_ == Paint{}) return;
    XferPaint(stream, fill_);
    XferPaint(stream, stroke_);
  }

 private:
  static void XferPaint(IPMStream* stream, Paint& paint) {
    uchar kind = static_cast<uchar>(paint.kind);
    stream->XferByte(kind);
    stream->XferByte(paint.red);
    stream->XferByte(paint.green);
    stream->XferByte(paint.blue);
    // The kind is checked as a plain number before it becomes an enum value.
    if (kind > static_cast<uchar>(Paint::Kind::kColour)) {
      stream->SetBad("unknown paint kind " + std::to_string(kind));
      return;
    }
    paint.kind = static_cast<Paint::Kind>(kind);
    // Only a colour of its own has components.
    if (paint.kind != Paint::Kind::kColour) paint.red = paint.green = paint.blue = 0;
  }

  Paint fill_;
  Paint stroke_;
};

// The text style the set-text-style command gives.
class TextStyle final : public CPMUnknown<ITextStyle> {
 public:
  using CPMUnknown<ITextStyle>::CPMUnknown;
  Colour GetColour() const override { return colour_; }
  // No PreDirty() here: this class has no ReadWrite and is registered as unstored, so there is no
  // saved state to keep.
  void SetColour(Colour colour) override { colour_ = colour; }
  FontFace GetFont() const override { return font_; }
  void SetFont(FontFace font) override { font_ = font; }

 private:
  Colour colour_;
  FontFace font_;
};

}  // namespace

// Encodes the whole story anew on each call; the reverse of the utf8::Decode that TextFrame builds
// its model with.
std::string TextModel::UTF8() const { return utf8::Encode(chars_); }

// Classes whose state belongs in the document get a persistent factory, which relies on their
// ReadWrite. GroupGeometry derives its answers and TextStyle only carries command data, so both
// use the plain one. ItemPaint is registered under two IDs: one stored when set, and one plain.
std::vector<ImplementationFactory> LayoutImplementationFactories() {
  std::vector<ImplementationFactory> factories = layout_detail::DocumentFactories();
  std::vector<ImplementationFactory> items = {
      MakePersistentFactory<Hierarchy>(kHierarchyImpl),
      MakePersistentFactory<Spread>(kSpreadImpl),
      MakePersistentFactory<MasterSpreadName>(kMasterSpreadNameImpl),
      MakePersistentFactory<PathGeometry>(kPathGeometryImpl),
      MakePersistentFactory<ItemGeometry>(kGeometryImpl),
      MakeFactory<GroupGeometry>(kGroupGeometryImpl),
      MakePersistentFactory<FrameType>(kFrameTypeImpl),
      MakePersistentFactory<TextFrame>(kTextFrameImpl),
      MakePersistentFactory<PageItemLayer>(kPageItemLayerImpl),
      MakeStoredWhenSetFactory<ItemPaint>(kItemPaintImpl),
      MakeFactory<ItemPaint>(kItemPaintDataImpl),
      MakeFactory<TextStyle>(kTextStyleDataImpl),
  };
  factories.insert(factories.end(), items.begin(), items.end());
  return factories;
}
