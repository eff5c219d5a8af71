/*
 * Looks up a widget's subject through its panel and attaches this observer to it or detaches it.
 */
#include "host/widgets/CWidgetObserver.h"

#include "host/core/InterfacePtr.h"
#include "host/notify/ISubject.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"

namespace {
InterfacePtr<ISubject> WidgetSubject(WidgetID widgetID, IPanelControlData* panel) {
  // A null panel ends up like a panel without the widget.
  IControlView* widget = panel ? panel->FindWidget(widgetID) : nullptr;
  return InterfacePtr<ISubject>(widget, IID_ISUBJECT);
}
}  // namespace

void CWidgetObserver::AttachToWidget(WidgetID widgetID, PMIID protocol, IPanelControlData* panel) {
  if (InterfacePtr<ISubject> subject = WidgetSubject(widgetID, panel); subject)
    subject->AttachObserver(this, protocol, GetAttachIID());
}

void CWidgetObserver::DetachFromWidget(WidgetID widgetID, PMIID protocol, IPanelControlData* panel) {
  // Uses the same protocol and attach IID as AttachToWidget, so repeating the arguments of an
  // attach undoes it.
  if (InterfacePtr<ISubject> subject = WidgetSubject(widgetID, panel); subject)
    subject->DetachObserver(this, protocol, GetAttachIID());
}
