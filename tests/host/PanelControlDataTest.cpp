// A container's widgets against a plain list of what it should hold, through
// random additions, insertions (with repeats, nulls and widgets already held),
// removals and clearing, across the length at which it starts hashing what it
// holds: order, look-ups, parent links and the references it keeps.
#include <algorithm>
#include <random>
#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/core/HostObject.h"
#include "host/core/ObjectModel.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/IWidgetParent.h"
#include "tests/support/HostFixture.h"

namespace {

// Counts the LiveProbe instances now alive. Each probed widget is built with one and destroyed
// with it, so this is also the number of such widgets alive.
int gLive = 0;

class ILiveProbe : public IPMUnknown {};

class LiveProbe final : public CPMUnknown<ILiveProbe> {
 public:
  explicit LiveProbe(IPMUnknown* boss) : CPMUnknown<ILiveProbe>(boss) { ++gLive; }
  ~LiveProbe() override { --gLive; }
};

// The probe sits in the widget's class beside the view and parent interfaces, so it is destroyed
// only when the last reference to any interface of that widget goes.
constexpr ClassID kProbedWidgetBoss{0xE7A010};
constexpr ImplementationID kLiveProbeImpl{0xE7A210};
constexpr PMIID IID_ILIVEPROBE{0xE7A110};
// With IDs given as k % 20 + 1, 48 widgets use IDs 1 to 8 three times and 9 to 20 twice.
constexpr int kPool = 48;

class PanelControlDataTest : public HostFixture {
 protected:
  // The fixture's own SetUp must run first, as it provides the session whose model takes the
  // registrations.
  void SetUp() override {
    HostFixture::SetUp();
    gLive = 0;
    session_->Model().Implementations().Register(MakeFactory<LiveProbe>(kLiveProbeImpl));
    ASSERT_TRUE(session_->Model().Classes().Add({ClassTableEntry::Kind::kNew,
                                                 kProbedWidgetBoss,
                                                 kInvalidClass,
                                                 {{IID_ICONTROLVIEW, kControlViewImpl},
                                                  {IID_IWIDGETPARENT, kWidgetParentImpl},
                                                  {IID_ILIVEPROBE, kLiveProbeImpl}}},
                                                nullptr));
  }
  // Gives the caller the object's only reference. The query has to come before Release: without
  // its reference, dropping the one from NewObject would destroy the object. T must be the type
  // that iid answers.
  template <class T>
  InterfacePtr<T> New(ClassID cls, PMIID iid) {
    HostObject* object = session_->Model().NewObject(cls);
    InterfacePtr<T> made(static_cast<T*>(object->Query(iid)));
    object->Release();
    return made;
  }
};

TEST_F(PanelControlDataTest, RandomChangesKeepOrderParentsAndReferences) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    InterfacePtr<IPanelControlData> panel = New<IPanelControlData>(kGenericPanelWidgetBoss, IID_IPANELCONTROLDATA);
    ASSERT_TRUE(panel);
    std::vector<InterfacePtr<IControlView>> pool;
    for (int k = 0; k < kPool; ++k) {
      pool.push_back(New<IControlView>(kProbedWidgetBoss, IID_ICONTROLVIEW));
      pool.back()->SetWidgetID(WidgetID(static_cast<uint32>(k % 20 + 1)));  // repeated IDs
    }
    std::vector<int> held;  // pool indices, in order
    auto holds = [&](int k) { return std::find(held.begin(), held.end(), k) != held.end(); };
    // The list's rule for an insertion index: 0 up to the length is kept, anything else becomes
    // -1, which means append. With 5 held, 5 stays 5, while 6 and -2 become -1.
    auto place = [&](int index) { return index < 0 || index > static_cast<int>(held.size()) ? -1 : index; };
    for (int step = 0; step < 300; ++step) {
      const int length = static_cast<int>(held.size());
      switch (pick(0, 9)) {
        case 0:
        case 1: {
          const int k = pick(0, kPool - 1);
          const int index = pick(-2, length + 1);
          panel->AddWidget(pool[k], index);
          // A widget already held keeps its place; adding it again at another index does not move
          // it.
          if (!holds(k)) held.insert(place(index) < 0 ? held.end() : held.begin() + index, k);
          break;
        }
        case 2:
        case 3:
        case 4: {
          std::vector<IControlView*> batch;
          std::vector<int> added;
          for (int n = pick(0, 30); n > 0; --n) {
            const int k = pick(-1, kPool - 1);
            batch.push_back(k < 0 ? nullptr : pool[k].get());
            // Only the first mention of a widget not yet held counts. If 7 is held, the batch 4,
            // null, 4, 7 adds just 4.
            if (k >= 0 && !holds(k) && std::find(added.begin(), added.end(), k) == added.end()) added.push_back(k);
          }
          const int index = pick(-2, length + 1);
          panel->InsertWidgets(index, batch);
          held.insert(place(index) < 0 ? held.end() : held.begin() + index, added.begin(), added.end());
          break;
        }
        case 5:
        case 6: {
          const int k = pick(0, kPool - 1);
          panel->RemoveWidget(pool[k]);
          // Does nothing when k is not held, so removing a stranger must leave the panel unchanged
          // too.
          std::erase(held, k);
          break;
        }
        case 7:
        case 8: {
          const int index = pick(-2, length + 1);
          const int count = pick(-1, length + 2);
          panel->RemoveWidgets(index, count);
          // A negative index starts at 0 without shortening the count, and the count stops at the
          // end. With 5 held, index -2 and count 3 remove the first three; index 4 and count 3
          // remove only the last.
          const int from = std::clamp(index, 0, length);
          const int n = std::clamp(count, 0, length - from);
          held.erase(held.begin() + from, held.begin() + from + n);
          break;
        }
        default:
          // Clears in about one step of forty, so that the panel has time to grow between
          // clearings.
          if (pick(0, 3) == 0) {
            panel->RemoveAll();
            held.clear();
          }
      }
      ASSERT_EQ(panel->Length(), static_cast<int32>(held.size())) << "seed " << seed << " step " << step;
      for (std::size_t i = 0; i < held.size(); ++i)
        ASSERT_EQ(panel->GetWidget(static_cast<int32>(i)), pool[held[i]].get()) << "seed " << seed << " step " << step;
      EXPECT_EQ(panel->GetWidget(-1), nullptr);
      EXPECT_EQ(panel->GetWidget(panel->Length()), nullptr);
      // Goes through the whole pool, not just the held widgets, so a parent link left behind by a
      // removal is noticed.
      for (int k = 0; k < kPool; ++k) {
        InterfacePtr<IWidgetParent> parent(pool[k], UseDefaultIID());
        ASSERT_EQ(parent->GetParent(), holds(k) ? GetHostObject(panel) : nullptr) << "seed " << seed << " step " << step;
      }
      // No widget has ID 21, so that look-up must give nullptr; for a repeated ID the first widget
      // in panel order is expected.
      const uint32 id = static_cast<uint32>(pick(1, 21));
      auto first = std::find_if(held.begin(), held.end(), [&](int k) { return k % 20 + 1 == static_cast<int>(id); });
      EXPECT_EQ(panel->FindWidget(WidgetID(id), 0), first == held.end() ? nullptr : pool[*first].get());
    }
    // The container's references keep exactly the widgets it holds.
    pool.clear();
    // The pool's references are gone by now, so a widget still alive is kept by the panel alone.
    EXPECT_EQ(gLive, static_cast<int>(held.size())) << "seed " << seed;
    panel->RemoveAll();
    // The panel itself is still alive here, so it is RemoveAll that must have released the
    // widgets.
    EXPECT_EQ(gLive, 0) << "seed " << seed;
  }
}

TEST_F(PanelControlDataTest, AContainerGoingReleasesItsWidgets) {
  {
    InterfacePtr<IPanelControlData> panel = New<IPanelControlData>(kGenericPanelWidgetBoss, IID_IPANELCONTROLDATA);
    std::vector<IControlView*> batch;
    for (int k = 0; k < 100; ++k) {
      InterfacePtr<IControlView> widget = New<IControlView>(kProbedWidgetBoss, IID_ICONTROLVIEW);
      // The batch holds bare pointers. They stay valid after the loop's own reference ends because
      // AddWidget has made the panel keep the widget.
      batch.push_back(widget);
      panel->AddWidget(widget);
    }
    panel->InsertWidgets(3, batch);  // all held already: nothing changes
    EXPECT_EQ(panel->Length(), 100);
    EXPECT_EQ(panel->GetWidget(0), batch[0]);
    EXPECT_EQ(gLive, 100);
  }
  // The inner block has ended the panel's last reference, with no removal call before it.
  EXPECT_EQ(gLive, 0);
}

}  // namespace
