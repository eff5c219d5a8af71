#include "host/widgets/WidgetObservers.h"

#include <algorithm>

#include "host/core/HostObject.h"
#include "host/core/InterfacePtr.h"
#include "host/notify/IObserver.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/WidgetLoading.h"

namespace {
// Deeper than any layout the widget builder accepts.
constexpr int kMaxWidgetDepth = 256;
// Rows loaded ahead at once, with the widgets inside them to this many
// levels (a row, its parts and theirs).
constexpr std::size_t kRowsLoadedAtOnce = 8;
constexpr int32 kWidgetLevelsLoaded = 3;

template <class Step>
void Walk(IControlView* widget, int depth, const Step& step) {
  if (!widget || depth > kMaxWidgetDepth) return;
  if (InterfacePtr<IObserver> observer(widget, IID_IOBSERVER); observer) step(observer.get());
  // Borrowed: the widget holds its children's list, and the walk only reads it.
  const IPanelControlData* children = BorrowInterface<IPanelControlData>(widget);
  for (int32 i = 0; children && i < children->Length(); ++i) Walk(children->GetWidget(i), depth + 1, step);
}

// Walks the rows in their order; the batch after the one walked is loaded
// meanwhile, so the walk meets rows already in the caches.
template <class Step>
void WalkRows(std::span<IControlView* const> rows, const Step& step) {
  const auto batch = [&](std::size_t from) {
    if (from >= rows.size()) return;
    WidgetLoading::LoadAhead(rows.subspan(from, std::min(kRowsLoadedAtOnce, rows.size() - from)),
                             kWidgetLevelsLoaded);
  };
  batch(0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i % kRowsLoadedAtOnce == 0) batch(i + kRowsLoadedAtOnce);
    Walk(rows[i], 0, step);
  }
}

void Attach(IObserver* observer) { observer->AutoAttach(); }
void Detach(IObserver* observer) { observer->AutoDetach(); }
}  // namespace

void WidgetObservers::AutoAttach(IControlView* widget) { Walk(widget, 0, Attach); }

void WidgetObservers::AutoDetach(IControlView* widget) { Walk(widget, 0, Detach); }

void WidgetObservers::AutoAttach(std::span<IControlView* const> widgets) { WalkRows(widgets, Attach); }

void WidgetObservers::AutoDetach(std::span<IControlView* const> widgets) { WalkRows(widgets, Detach); }
