// The staged loading of the rows ahead of a walk: whatever the number of
// rows and levels, and whatever the rows hold (nested widgets, widgets with
// no children, no widget at all), it asks for each row's widget exactly once,
// never for a row outside the walk, and before the walk reaches that row; and
// it changes nothing of the widgets it loads.
#include <vector>

#include "host/core/HostObject.h"
#include "host/core/InterfacePtr.h"
#include "host/session/Session.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/StagedWidgetLoading.h"
#include "tests/support/HostFixture.h"

namespace {

class StagedWidgetLoadingTest : public HostFixture {
 protected:
  // A row: a container holding a container (with a text and an expander)
  // and a text, or a lone expander, or nothing, by `row`.
  IControlView* MakeRow(int32 row) {
    if (row % 5 == 4) return nullptr;
    if (row % 5 == 3) return Keep(Widget(kTreeExpanderWidgetBoss));
    InterfacePtr<IControlView> inner = Widget(kGenericPanelWidgetBoss);
    InterfacePtr<IPanelControlData>(inner, UseDefaultIID())->AddWidget(Widget(kStaticTextWidgetBoss));
    InterfacePtr<IPanelControlData>(inner, UseDefaultIID())->AddWidget(Widget(kTreeExpanderWidgetBoss));
    InterfacePtr<IControlView> outer = Widget(kGenericPanelWidgetBoss);
    InterfacePtr<IPanelControlData>(outer, UseDefaultIID())->AddWidget(inner);
    InterfacePtr<IPanelControlData>(outer, UseDefaultIID())->AddWidget(Widget(kStaticTextWidgetBoss));
    return Keep(outer);
  }
  void TearDown() override {
    kept_.clear();
    HostFixture::TearDown();
  }

 private:
  InterfacePtr<IControlView> Widget(ClassID cls) {
    HostObject* object = session_->Model().NewObject(cls);
    InterfacePtr<IControlView> view(static_cast<IControlView*>(object->Query(IID_ICONTROLVIEW)));
    object->Release();
    return view;
  }
  IControlView* Keep(InterfacePtr<IControlView> view) {
    kept_.push_back(view);
    return view.get();
  }
  std::vector<InterfacePtr<IControlView>> kept_;
};

TEST_F(StagedWidgetLoadingTest, AsksForEachRowOnceAndAheadOfTheWalk) {
  for (int32 count : {0, 1, 2, 15, 16, 17, 33, 100}) {
    std::vector<IControlView*> rows;
    for (int32 row = 0; row < count; ++row) rows.push_back(MakeRow(row));
    for (int32 levels : {1, 2, 3, 4}) {
      std::vector<int32> asked(static_cast<std::size_t>(count), 0);
      StagedWidgetLoading loading(count, levels, std::vector<PMIID>{IID_ITEXTCONTROLDATA, IID_ISUBJECT});
      for (int32 row = 0; row < count; ++row) {
        loading.Before(row, [&](int32 ahead) {
          EXPECT_TRUE(ahead >= 0 && ahead < count) << count << " rows, " << levels << " levels: row " << ahead;
          if (ahead >= 0 && ahead < count) ++asked[static_cast<std::size_t>(ahead)];
          return ahead >= 0 && ahead < count ? rows[static_cast<std::size_t>(ahead)] : nullptr;
        });
        EXPECT_EQ(asked[static_cast<std::size_t>(row)], 1) << count << " rows, " << levels << " levels: row " << row;
      }
      EXPECT_EQ(asked, std::vector<int32>(static_cast<std::size_t>(count), 1)) << count << " rows, " << levels;
    }
    // The widgets are as they were.
    for (IControlView* row : rows) {
      if (!row) continue;
      EXPECT_EQ(row->GetInvalidateCount(), 0);
      InterfacePtr<IPanelControlData> children(row, UseDefaultIID());
      if (children) {
        EXPECT_EQ(children->Length(), 2);
      }
    }
  }
}

}  // namespace
