// Objects built from their class's shared layout: every interface answers the
// implementation its class table names, however many the class has, wherever
// an implementation's interface lies in it, and after registrations that
// change what an implementation ID builds.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/core/HostImplementation.h"
#include "host/core/HostObject.h"
#include "host/core/ObjectModel.h"
#include "tests/support/HostFixture.h"

namespace {

class ITestPart : public IPMUnknown {
 public:
  // The implementation ID the part was registered under.
  virtual uint32 Which() const = 0;
};

std::vector<uint32> gBuilt;
std::vector<uint32> gDestroyed;

constexpr uint32 kIIDBase = 0xE7A100;
constexpr uint32 kImplBase = 0xE7A200;
constexpr std::size_t kParts = 40;  // more than any host class has
constexpr ClassID kBaseBoss{0xE7A001};
constexpr ClassID kManyBoss{0xE7A002};
constexpr ClassID kLateBoss{0xE7A003};
constexpr ClassID kAliasBoss{0xE7A004};
constexpr ImplementationID kLateImpl{0xE7A2F0};
constexpr ImplementationID kAliasImpl{0xE7A2F1};

PMIID Interface(uint32 n) { return PMIID(kIIDBase + n); }
ImplementationID Impl(uint32 n) { return ImplementationID(kImplBase + n); }

// Parts of several sizes and alignments, so that their places in the block
// differ; every fifth has its interface away from the start of its storage.
class Shifting {
 public:
  virtual ~Shifting() = default;
  long long value = 7;
};

template <uint32 kN>
class PlainPart : public CPMUnknown<ITestPart> {
 public:
  explicit PlainPart(IPMUnknown* boss) : CPMUnknown<ITestPart>(boss) { gBuilt.push_back(kN); }
  ~PlainPart() override { gDestroyed.push_back(kN); }
  uint32 Which() const override { return bytes_[0] == 0 ? kN : 0; }

 private:
  alignas(kN % 3 == 0 ? 16 : 8) char bytes_[8 * (kN % 4 + 1)] = {};
};

template <uint32 kN>
class ShiftedPart : public Shifting, public CPMUnknown<ITestPart> {
 public:
  explicit ShiftedPart(IPMUnknown* boss) : CPMUnknown<ITestPart>(boss) { gBuilt.push_back(kN); }
  ~ShiftedPart() override { gDestroyed.push_back(kN); }
  uint32 Which() const override { return value == 7 ? kN : 0; }
};

template <uint32 kN>
using Part = std::conditional_t<kN % 5 == 0, ShiftedPart<kN>, PlainPart<kN>>;

template <std::size_t... kNs>
void RegisterParts(ImplementationRegistry& registry, std::index_sequence<kNs...>) {
  (registry.Register(MakeFactory<Part<kNs>>(Impl(kNs))), ...);
}

uint32 Which(const HostObject* object, PMIID iid) {
  InterfacePtr<ITestPart> part(static_cast<ITestPart*>(object->Query(iid)));
  return part ? part->Which() : 0;
}

// A part that, while it is built, asks its object for its identity and for
// the interfaces of the parts built before and after it.
struct AskedWhileBuilt {
  bool identity = false;
  bool earlierPart = true, laterPart = true;
};
AskedWhileBuilt gAsked;
constexpr ImplementationID kAskingImpl{0xE7A2F2};
constexpr ClassID kAskingBoss{0xE7A005};

class AskingPart : public CPMUnknown<ITestPart> {
 public:
  explicit AskingPart(IPMUnknown* boss) : CPMUnknown<ITestPart>(boss) {
    const HostObject* object = GetHostObject(boss);
    gAsked.identity =
        object != nullptr && object->Borrow(IHostObject::kDefaultIID) == object && GetHostObject(this) == object;
    InterfacePtr<ITestPart> earlier(static_cast<ITestPart*>(boss->QueryInterface(Interface(1))));
    InterfacePtr<ITestPart> later(static_cast<ITestPart*>(boss->QueryInterface(Interface(3))));
    gAsked.earlierPart = earlier != nullptr || (object && object->Borrow(Interface(1)));
    gAsked.laterPart = later != nullptr || (object && object->Borrow(Interface(3)));
  }
  uint32 Which() const override { return 2; }
};

class ObjectLayoutTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    gBuilt.clear();
    gDestroyed.clear();
    RegisterParts(session_->Model().Implementations(), std::make_index_sequence<kParts + 1>());
  }
  void Add(ClassID cls, ClassID parent, std::vector<InterfaceEntry> interfaces,
           ClassTableEntry::Kind kind = ClassTableEntry::Kind::kNew) {
    ASSERT_TRUE(session_->Model().Classes().Add({kind, cls, parent, std::move(interfaces)}, nullptr));
  }
  HostObject* New(ClassID cls) { return session_->Model().NewObject(cls); }
};

TEST_F(ObjectLayoutTest, EveryInterfaceOfAClassWithManyAnswersItsImplementation) {
  // The base class has interfaces 1..20 from parts 1..20; the derived class
  // replaces 5..9 by parts 25..29 and adds 21..24; an add-in replaces 1 by
  // part 40 and adds 30..39.
  std::vector<InterfaceEntry> base, derived, addIn;
  for (uint32 n = 1; n <= 20; ++n) base.push_back({Interface(n), Impl(n)});
  for (uint32 n = 5; n <= 9; ++n) derived.push_back({Interface(n), Impl(n + 20)});
  for (uint32 n = 21; n <= 24; ++n) derived.push_back({Interface(n), Impl(n)});
  addIn.push_back({Interface(1), Impl(40)});
  for (uint32 n = 30; n <= 39; ++n) addIn.push_back({Interface(n), Impl(n)});
  Add(kBaseBoss, kInvalidClass, base);
  Add(kManyBoss, kBaseBoss, derived);
  Add(kManyBoss, kInvalidClass, addIn, ClassTableEntry::Kind::kAddIn);

  // Interface -> the part that answers it (0: the class lacks it).
  std::array<uint32, kParts + 2> expected{};
  for (uint32 n = 1; n <= 20; ++n) expected[n] = n;
  for (uint32 n = 5; n <= 9; ++n) expected[n] = n + 20;
  for (uint32 n = 21; n <= 24; ++n) expected[n] = n;
  expected[1] = 40;
  for (uint32 n = 30; n <= 39; ++n) expected[n] = n;

  for (int round = 0; round < 3; ++round) {  // the first object places the layout, the others reuse it
    gBuilt.clear();
    gDestroyed.clear();
    HostObject* object = New(kManyBoss);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetClass(), kManyBoss);
    // Built in the class's interface order, destroyed in the reverse.
    std::vector<uint32> order;
    for (const HostObject::Slot& slot : object->Slots()) order.push_back(slot.implementation.Get() - kImplBase);
    EXPECT_EQ(gBuilt, order);
    for (uint32 n = 0; n < expected.size(); ++n) {
      EXPECT_EQ(Which(object, Interface(n)), expected[n]) << "interface " << n << ", round " << round;
      if (!expected[n]) continue;
      InterfacePtr<ITestPart> part(static_cast<ITestPart*>(object->Query(Interface(n))));
      EXPECT_EQ(GetHostObject(part), object);
      EXPECT_EQ(InterfacePtr<ITestPart>(part, Interface(1))->Which(), 40u) << "sibling of " << n;
      // Each slot's instance is the implementation the query answers.
      for (const HostObject::Slot& slot : object->Slots()) {
        if (slot.interfaceID == Interface(n)) {
          EXPECT_EQ(object->Instance(slot), part.get());
        }
      }
    }
    // The host's own look-up by implementation finds the same instance.
    InterfacePtr<ITestPart> fifth(static_cast<ITestPart*>(object->Query(Interface(5))));
    EXPECT_EQ(FindHostImplementation<Part<25>>(object, Impl(25)), static_cast<Part<25>*>(fifth.get()));
    fifth.reset();
    // One count for all interfaces: the object lives while any is held.
    // Borrowing an interface or finding the object adds nothing to it.
    InterfacePtr<ITestPart> kept(static_cast<ITestPart*>(object->Query(Interface(30))));
    for (uint32 n = 0; n < expected.size(); ++n) {
      IPMUnknown* borrowed = object->Borrow(Interface(n));
      EXPECT_EQ(borrowed ? static_cast<ITestPart*>(borrowed)->Which() : 0u, expected[n]) << "interface " << n;
      if (borrowed) {
        EXPECT_EQ(GetHostObject(borrowed), object);
      }
    }
    object->Release();
    EXPECT_TRUE(gDestroyed.empty());
    EXPECT_EQ(kept->Which(), 30u);
    kept.reset();
    std::vector<uint32> reversed(order.rbegin(), order.rend());
    EXPECT_EQ(gDestroyed, reversed);
  }
}

// An object being built answers only its identity: its other implementations
// are not all built yet, and none may be handed out half made.
TEST_F(ObjectLayoutTest, AnObjectBeingBuiltAnswersOnlyItsIdentity) {
  session_->Model().Implementations().Register(MakeFactory<AskingPart>(kAskingImpl));
  Add(kAskingBoss, kInvalidClass, {{Interface(1), Impl(1)}, {Interface(2), kAskingImpl}, {Interface(3), Impl(3)}});
  for (int round = 0; round < 2; ++round) {  // the first object places the layout, the second reuses it
    gAsked = {};
    HostObject* object = New(kAskingBoss);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(gAsked.identity) << "round " << round;
    EXPECT_FALSE(gAsked.earlierPart) << "round " << round;
    EXPECT_FALSE(gAsked.laterPart) << "round " << round;
    // Once built, it answers every interface, and its count is one.
    EXPECT_EQ(Which(object, Interface(1)), 1u);
    EXPECT_EQ(Which(object, Interface(2)), 2u);
    EXPECT_EQ(Which(object, Interface(3)), 3u);
    gDestroyed.clear();
    object->Release();
    EXPECT_EQ(gDestroyed, (std::vector<uint32>{3, 1}));
  }
}

TEST_F(ObjectLayoutTest, RegistrationsAfterAnObjectChangeOnlyTheObjectsMadeAfterThem) {
  // A class whose implementation is not registered yet can't be built; once
  // it is, it can.
  Add(kLateBoss, kInvalidClass, {{Interface(1), Impl(1)}, {Interface(2), kLateImpl}});
  EXPECT_EQ(New(kLateBoss), nullptr);
  session_->Model().Implementations().AddAlias(kLateImpl, Impl(12));
  HostObject* late = New(kLateBoss);
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(Which(late, Interface(2)), 12u);
  late->Release();

  // An alias pointed elsewhere after an object was made: the object keeps its
  // implementation (and ends it), new objects get the new one.
  Add(kAliasBoss, kInvalidClass, {{Interface(3), kAliasImpl}, {Interface(4), Impl(4)}});
  session_->Model().Implementations().AddAlias(kAliasImpl, Impl(15));
  HostObject* before = New(kAliasBoss);
  ASSERT_NE(before, nullptr);
  session_->Model().Implementations().AddAlias(kAliasImpl, Impl(16));
  HostObject* after = New(kAliasBoss);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(Which(before, Interface(3)), 15u);
  EXPECT_EQ(Which(after, Interface(3)), 16u);
  EXPECT_EQ(Which(before, Interface(4)), 4u);
  EXPECT_EQ(Which(after, Interface(4)), 4u);
  gDestroyed.clear();
  before->Release();
  EXPECT_EQ(gDestroyed, (std::vector<uint32>{4, 15}));
  gDestroyed.clear();
  after->Release();
  EXPECT_EQ(gDestroyed, (std::vector<uint32>{4, 16}));
}

TEST_F(ObjectLayoutTest, EveryClassOfTheHostAndThePlugInsAnswersItsInterfacesAndNoOthers) {
  // Every interface ID some class has; each object is asked for all of them.
  std::vector<PMIID> known;
  for (ClassID cls : session_->Model().Classes().AllClasses())
    if (const ResolvedClass* resolved = session_->Model().Classes().Resolve(cls))
      for (const InterfaceEntry& entry : resolved->interfaces) known.push_back(entry.interfaceID);
  std::sort(known.begin(), known.end());
  known.erase(std::unique(known.begin(), known.end()), known.end());
  known.push_back(kInvalidInterfaceID);
  int built = 0;
  for (ClassID cls : session_->Model().Classes().AllClasses()) {
    const ResolvedClass* resolved = session_->Model().Classes().Resolve(cls);
    HostObject* object = resolved ? New(cls) : nullptr;
    if (!object) continue;
    ++built;
    ASSERT_EQ(object->Slots().size(), resolved->interfaces.size());
    for (PMIID iid : known) {
      const InterfaceEntry* entry = resolved->Find(iid);
      IPMUnknown* answer = object->Query(iid);
      if (!entry) {
        EXPECT_EQ(answer, nullptr) << std::hex << "class 0x" << cls.Get() << ", interface 0x" << iid.Get();
        continue;
      }
      ASSERT_NE(answer, nullptr) << std::hex << "class 0x" << cls.Get() << ", interface 0x" << iid.Get();
      const HostObject::Slot& slot = object->Slots()[static_cast<std::size_t>(entry - resolved->interfaces.data())];
      EXPECT_EQ(slot.interfaceID, iid);
      EXPECT_EQ(slot.implementation, entry->implementation);
      EXPECT_EQ(answer, object->Instance(slot)) << std::hex << "class 0x" << cls.Get() << ", interface 0x" << iid.Get();
      EXPECT_EQ(GetHostObject(answer), object);
      answer->Release();
    }
    object->Release();
  }
  EXPECT_GT(built, 50);
}

}  // namespace
