// Base of observers that live on a panel and watch its widgets.
#pragma once

#include "host/notify/CObserver.h"

class IPanelControlData;

class CWidgetObserver : public CObserver {
 public:
  explicit CWidgetObserver(IPMUnknown* boss, PMIID attachIID = IID_IOBSERVER) : CObserver(boss, attachIID) {}

 protected:
  // Attaches to (detaches from) the subject of the widget `widgetID`, found
  // in `panel` as IPanelControlData::FindWidget finds it with `levels` (-1:
  // at any depth), for `protocol` (a regular attachment under the observer's
  // attach IID). A missing widget or subject is ignored.
  void AttachToWidget(WidgetID widgetID, PMIID protocol, IPanelControlData* panel, int32 levels = -1);
  void DetachFromWidget(WidgetID widgetID, PMIID protocol, IPanelControlData* panel, int32 levels = -1);
};
