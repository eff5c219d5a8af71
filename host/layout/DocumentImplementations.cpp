// Persistent data of the document object (its name, spread lists, layers
// and page size) and of its layers (their colours).
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/db/IPMStream.h"
#include "host/layout/IDocument.h"
#include "host/layout/ILayerColor.h"
#include "host/layout/ILayerList.h"
#include "host/layout/IPageSize.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayoutImplementations.h"

namespace layout_detail {
std::vector<ImplementationFactory> DocumentFactories();
}

namespace {

class Document final : public CPMUnknown<IDocument> {
 public:
  using CPMUnknown<IDocument>::CPMUnknown;
  // The name is plain text, so both SetName and reading mark it as not translatable. The mark is
  // set after the assignment because that replaces the whole string.
  PMString GetName() const override { return name_; }
  void SetName(const PMString& name) override {
    PreDirty();
    name_ = name;
    name_.SetTranslatable(kFalse);
  }
  // One path serves both directions: writing sends the UTF-8 text and rebuilds the same name from
  // it, while reading overwrites the text first.
  void ReadWrite(IPMStream* stream, ImplementationID) {
    std::string text = name_.GetUTF8();
    stream->XferString(text);
    name_ = PMString(text);
    name_.SetTranslatable(kFalse);
  }

 private:
  PMString name_;
};

// The default size writes nothing, and reading nothing gives it back: the
// document file leaves it out then (DocumentFile), so a document of the
// default size keeps the bytes it had before page sizes could change.
class PageSize final : public CPMUnknown<IPageSize> {
 public:
  using CPMUnknown<IPageSize>::CPMUnknown;
  PMReal GetWidth() const override { return size_.width; }
  PMReal GetHeight() const override { return size_.height; }
  // Needs a size within kSmallest to kLargest, since ReadWrite marks the stream bad when it reads
  // one outside them.
  void SetSize(PMReal width, PMReal height) override {
    PreDirty();
    size_ = {width, height};
  }
  void ReadWrite(IPMStream* stream, ImplementationID) {
    // No bytes left stands for the default size. Resetting size_ matters when the object already
    // held another size, which would otherwise survive the read.
    if (stream->IsReading() && !stream->CanRead(1)) {
      size_ = {};
      return;
    }
    if (stream->IsWriting() && IsDefault()) return;
    stream->XferReal(size_.width);
    stream->XferReal(size_.height);
    // The test is written as "not inside the range" so that a NaN, which fails every comparison,
    // is refused too. 36 and 7200 themselves pass.
    if (stream->IsReading() && !(size_.width >= kSmallest && size_.width <= kLargest && size_.height >= kSmallest && size_.height <= kLargest))
      stream->SetBad("page size out of range");
  }

 private:
  bool IsDefault() const {
    const PageDimensions standard;
    return size_.width == standard.width && size_.height == standard.height;
  }
  PageDimensions size_;
};

// One class serves both the spreads and the master spreads; the two lists differ only in the
// implementation ID they are registered under.
class SpreadList final : public CPMUnknown<ISpreadList> {
 public:
  using CPMUnknown<ISpreadList>::CPMUnknown;
  int32 GetSpreadCount() const override { return spreads_.Length(); }
  UID GetNthSpreadUID(int32 index) const override { return spreads_.Get(index); }
  int32 GetSpreadIndex(UID spread) const override { return spreads_.Location(spread); }
  void InsertSpread(UID spread, int32 index) override {
    PreDirty();
    // With three spreads, an index of -1 or 4 becomes 3, which appends.
    spreads_.Insert(spread, index < 0 || index > spreads_.Length() ? spreads_.Length() : index);
  }
  void RemoveSpread(UID spread) override {
    int32 index = spreads_.Location(spread);
    // An unlisted spread returns before PreDirty, so a removal that does nothing doesn't mark the
    // object as changed.
    if (index < 0) return;
    PreDirty();
    spreads_.Remove(index);
  }
  void ReadWrite(IPMStream* stream, ImplementationID) { spreads_.ReadWriteXferReference(stream); }

 private:
  UIDList spreads_;
};

class LayerList final : public CPMUnknown<ILayerList> {
 public:
  using CPMUnknown<ILayerList>::CPMUnknown;
  int32 GetLayerCount() const override { return layers_.Length(); }
  UID GetNthLayerUID(int32 index) const override { return layers_.Get(index); }
  int32 GetLayerIndex(UID layer) const override { return layers_.Location(layer); }
  void AddLayer(UID layer) override {
    PreDirty();
    layers_.Append(layer);
  }
  void RemoveLayer(int32 index) override {
    PreDirty();
    layers_.Remove(index);
  }
  // `to` is the layer's final index, counted after the removal: moving 0 to 2 in A B C D leaves B
  // C D, then B C A D. The UID is fetched first because Remove drops it from the list.
  void MoveLayer(int32 from, int32 to) override {
    PreDirty();
    UID layer = layers_.Get(from);
    layers_.Remove(from);
    layers_.Insert(layer, to);
  }
  void ReadWrite(IPMStream* stream, ImplementationID) { layers_.ReadWriteXferReference(stream); }

 private:
  UIDList layers_;
};

// A NaN or an infinity of either sign gives 0, so positive infinity doesn't become 1. The finite
// test comes first because std::clamp would pass a NaN through.
PMReal Clamped(PMReal component) { return std::isfinite(component) ? std::clamp(component, 0.0, 1.0) : 0.0; }

class LayerColor final : public CPMUnknown<ILayerColor> {
 public:
  using CPMUnknown<ILayerColor>::CPMUnknown;
  RGB GetRGB() const override { return rgb_; }
  void SetRGB(const RGB& rgb) override {
    PreDirty();
    for (std::size_t i = 0; i < rgb_.size(); ++i) rgb_[i] = Clamped(rgb[i]);
  }
  void ReadWrite(IPMStream* stream, ImplementationID) {
    for (PMReal& component : rgb_) stream->XferReal(component);
    // Values being read are refused when out of range, not clamped as in SetRGB.
    if (stream->IsReading())
      for (PMReal& component : rgb_)
        if (!std::isfinite(component) || component < 0 || component > 1) stream->SetBad("layer colour out of range");
  }

 private:
  RGB rgb_ = PaletteColor(0);
};

}  // namespace

namespace {
// The order is the layer order PaletteColor follows. Layers store the colour itself, so after an
// entry is changed PaletteIndex no longer finds layers saved with the old value.
constexpr ILayerColor::RGB kPalette[] = {
    {0.31, 0.60, 1.00},  // light blue
    {1.00, 0.00, 0.00},  // red
    {0.31, 1.00, 0.31},  // green
    {0.00, 0.00, 1.00},  // blue
    {1.00, 1.00, 0.31},  // yellow
    {1.00, 0.31, 1.00},  // magenta
    {0.00, 1.00, 1.00},  // cyan
    {0.50, 0.50, 0.50},  // grey
    {0.00, 0.00, 0.00},  // black
};
constexpr int32 kCount = static_cast<int32>(std::size(kPalette));
}  // namespace

PageDimensions PageSizeOf(const IDataBase* db) {
  InterfacePtr<IPageSize> size(db, kDocumentRootUID, UseDefaultIID());
  return size ? PageDimensions{size->GetWidth(), size->GetHeight()} : PageDimensions{};
}

// The comparison is exact: a component off by the smallest amount gives -1.
int32 ILayerColor::PaletteIndex(const RGB& rgb) {
  for (int32 i = 0; i < kCount; ++i)
    if (kPalette[static_cast<std::size_t>(i)] == rgb) return i;
  return -1;
}

// Indexes wrap round the nine colours: 9 gives entry 0. Since % keeps the sign in C++, kCount is
// added before the second %, so -1 gives entry 8.
ILayerColor::RGB ILayerColor::PaletteColor(int32 layerIndex) {
  return kPalette[static_cast<std::size_t>(((layerIndex % kCount) + kCount) % kCount)];
}

// PageSize has a different factory from the others because it may write no data at all.
std::vector<ImplementationFactory> layout_detail::DocumentFactories() {
  return {
      MakePersistentFactory<Document>(kDocumentImpl),           MakePersistentFactory<SpreadList>(kSpreadListImpl),
      MakePersistentFactory<SpreadList>(kMasterSpreadListImpl), MakePersistentFactory<LayerList>(kLayerListImpl),
      MakePersistentFactory<LayerColor>(kLayerColorImpl),
      MakeStoredWhenSetFactory<PageSize>(kPageSizeImpl),
  };
}
