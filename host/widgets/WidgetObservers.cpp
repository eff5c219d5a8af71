/*
 * Walks a widget tree from the given widget downwards and starts or stops the observer of each
 * widget that has one, a widget before its children.
 */
#include "host/widgets/WidgetObservers.h"

#include "host/core/InterfacePtr.h"
#include "host/notify/IObserver.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"

namespace {
// Deeper than any layout the widget builder accepts.
constexpr int kMaxWidgetDepth = 256;

template <class Step>
void Walk(IControlView* widget, int depth, const Step& step) {
  if (!widget || depth > kMaxWidgetDepth) return;
  if (InterfacePtr<IObserver> observer(widget, IID_IOBSERVER); observer) step(observer.get());
  InterfacePtr<IPanelControlData> children(widget, UseDefaultIID());
  // The length is read again on every pass, so the loop stays in range even if an observer changes
  // the children.
  for (int32 i = 0; children && i < children->Length(); ++i) Walk(children->GetWidget(i), depth + 1, step);
}
}  // namespace

void WidgetObservers::AutoAttach(IControlView* widget) {
  Walk(widget, 0, [](IObserver* observer) { observer->AutoAttach(); });
}

void WidgetObservers::AutoDetach(IControlView* widget) {
  Walk(widget, 0, [](IObserver* observer) { observer->AutoDetach(); });
}
