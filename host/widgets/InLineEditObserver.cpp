/*
 * Asks for a redraw of the widget when an inline edit is committed, and ignores other changes and
 * protocols.
 */
#include "host/widgets/InLineEditObserver.h"

#include "host/core/InterfacePtr.h"
#include "host/widgets/IControlView.h"

void InLineEditObserver::Update(const ClassID& change, ISubject*, const PMIID& protocol, void*) {
  if (protocol != IID_ITEXTCONTROLDATA || change != kInLineEditCommittedMessage) return;
  if (InterfacePtr<IControlView> view(this, UseDefaultIID()); view) view->Invalidate();
}
