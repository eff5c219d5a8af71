/*
 * Holds single values behind the small data interfaces: a setter stores a copy and a getter
 * answers what is held. The variants instantiated with `true` announce a change with PreDirty
 * before making it, and their ReadWrite moves the value to or from a stream.
 * DataImplementationFactories ties each class to its implementation ID, and only the factories
 * made as persistent there lead to ReadWrite.
 */
#include "host/data/DataImplementations.h"

#include "host/core/CPMUnknown.h"
#include "host/data/IBoolData.h"
#include "host/data/IIntData.h"
#include "host/data/IPersistence.h"
#include "host/data/IPointData.h"
#include "host/data/IRectData.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/data/IUIDListData.h"
#include "host/data/IUIDRefData.h"
#include "host/db/IDataBase.h"
#include "host/db/IPMStream.h"

namespace {

// Only the persistent variants dirty and persist; the others live in commands
// and other objects outside documents.
template <bool kPersistent>
class StringData final : public CPMUnknown<IStringData> {
 public:
  using CPMUnknown<IStringData>::CPMUnknown;
  void Set(const PMString& text) override {
    // Must come before the assignment, while the object still holds the old text; afterwards the
    // previous value would be gone.
    if (kPersistent) PreDirty();
    text_ = text;
  }
  const PMString& GetString() const override { return text_; }
  // Serves both directions: the locals start with the current value, and the stream either writes
  // them or overwrites them. The order, text and then flag, is the stored format, so both
  // directions depend on it.
  void ReadWrite(IPMStream* stream, ImplementationID) {
    std::string text = text_.GetUTF8();
    bool16 translatable = text_.GetTranslatable();
    stream->XferString(text);
    stream->XferBool(translatable);
    if (stream->IsReading()) {
      // The string is built anew from the text alone, so the flag has to be set after it.
      text_ = PMString(text);
      text_.SetTranslatable(translatable);
    }
  }

 private:
  PMString text_;
};

template <bool kPersistent>
class UIDData final : public CPMUnknown<IUIDData> {
 public:
  using CPMUnknown<IUIDData>::CPMUnknown;
  void Set(UID uid) override {
    if (kPersistent) PreDirty();
    uid_ = uid;
  }
  UID GetUID() const override { return uid_; }
  void ReadWrite(IPMStream* stream, ImplementationID) {
    uint32 value = uid_.Get();
    stream->XferUInt32(value);
    // Runs when writing too, where the stream has left `value` alone and the same UID is stored
    // back.
    uid_ = UID(value);
  }

 private:
  UID uid_;
};

class UIDRefData final : public CPMUnknown<IUIDRefData> {
 public:
  using CPMUnknown<IUIDRefData>::CPMUnknown;
  void Set(const UIDRef& ref) override { ref_ = ref; }
  // Keeps only the resulting UIDRef, not the pointer, so later changes to what `object` points at
  // are not followed.
  void Set(const IPMUnknown* object) override { ref_ = ::GetUIDRef(object); }
  const UIDRef& GetRef() const override { return ref_; }

 private:
  UIDRef ref_;
};

class BoolData final : public CPMUnknown<IBoolData> {
 public:
  using CPMUnknown<IBoolData>::CPMUnknown;
  // Stores exactly kTrue or kFalse, so Set(5) is answered as 1 and a comparison with kTrue works.
  void Set(bool16 value) override { value_ = value ? kTrue : kFalse; }
  bool16 GetBool() const override { return value_; }

 private:
  bool16 value_ = kFalse;
};

class IntData final : public CPMUnknown<IIntData> {
 public:
  using CPMUnknown<IIntData>::CPMUnknown;
  void Set(int32 value) override { value_ = value; }
  int32 GetInt() const override { return value_; }

 private:
  int32 value_ = 0;
};

class PointData final : public CPMUnknown<IPointData> {
 public:
  using CPMUnknown<IPointData>::CPMUnknown;
  void Set(const PMPoint& point) override { point_ = point; }
  const PMPoint& GetPoint() const override { return point_; }

 private:
  PMPoint point_;
};

class RectData final : public CPMUnknown<IRectData> {
 public:
  using CPMUnknown<IRectData>::CPMUnknown;
  void Set(const PMRect& rect) override { rect_ = rect; }
  const PMRect& GetRect() const override { return rect_; }

 private:
  PMRect rect_;
};

template <bool kPersistent>
class UIDListData final : public CPMUnknown<IUIDListData> {
 public:
  // The boss can already be asked for its database here, since HostObject::Create constructs the
  // object before its implementations.
  explicit UIDListData(IPMUnknown* boss) : CPMUnknown<IUIDListData>(boss), list_(::GetDataBase(boss)) {}
  void Set(const UIDList& list) override {
    if (kPersistent) PreDirty();
    list_ = list;
  }
  const UIDList* GetItemList() const override { return &list_; }
  void ReadWrite(IPMStream* stream, ImplementationID) {
    // The transfer goes through a list started with this object's database. When reading it begins
    // empty, so the items held before do not enter it; when writing it is first filled from
    // `list_`.
    UIDList bound(::GetDataBase(Boss()));
    if (stream->IsWriting()) bound.Append(list_);
    bound.ReadWriteXferReference(stream);
    list_ = bound;
  }

 private:
  UIDList list_;
};

class Persistence final : public CPMUnknown<IPersistence> {
 public:
  using CPMUnknown<IPersistence>::CPMUnknown;
};

}  // namespace

// The template argument and the maker have to agree: `true` goes with MakePersistentFactory. With
// MakeFactory, readWrite would stay null, and the value would be marked as changed but not be
// persistent.
std::vector<ImplementationFactory> DataImplementationFactories() {
  return {
      MakeFactory<StringData<false>>(kStringDataImpl),
      MakePersistentFactory<StringData<true>>(kPersistStringDataImpl),
      MakeFactory<UIDData<false>>(kUIDDataImpl),
      MakePersistentFactory<UIDData<true>>(kPersistUIDDataImpl),
      MakeFactory<UIDRefData>(kUIDRefDataImpl),
      MakeFactory<BoolData>(kBoolDataImpl),
      MakeFactory<IntData>(kIntDataImpl),
      MakeFactory<PointData>(kPointDataImpl),
      MakeFactory<RectData>(kRectDataImpl),
      MakeFactory<UIDListData<false>>(kUIDListDataImpl),
      MakePersistentFactory<UIDListData<true>>(kPersistUIDListDataImpl),
      MakeFactory<Persistence>(kPersistenceImpl),
  };
}
