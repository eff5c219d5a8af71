/*
 * Looks the widget's subject up afresh on every call, so a detach reaches the earlier attachment
 * only while the panel still finds the same widget, and with the same protocol.
 */
#include "host/widgets/CWidgetObserver.h"

#include "host/core/InterfacePtr.h"
#include "host/notify/ISubject.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"

namespace {
// A null panel skips the search, so callers may pass one and then do nothing.
InterfacePtr<ISubject> WidgetSubject(WidgetID widgetID, IPanelControlData* panel, int32 levels) {
  IControlView* widget = panel ? panel->FindWidget(widgetID, levels) : nullptr;
  return InterfacePtr<ISubject>(widget, IID_ISUBJECT);
}
}  // namespace

void CWidgetObserver::AttachToWidget(WidgetID widgetID, PMIID protocol, IPanelControlData* panel, int32 levels) {
  if (InterfacePtr<ISubject> subject = WidgetSubject(widgetID, panel, levels); subject)
    subject->AttachObserver(this, protocol, GetAttachIID());
}

void CWidgetObserver::DetachFromWidget(WidgetID widgetID, PMIID protocol, IPanelControlData* panel, int32 levels) {
  if (InterfacePtr<ISubject> subject = WidgetSubject(widgetID, panel, levels); subject)
    subject->DetachObserver(this, protocol, GetAttachIID());
}
