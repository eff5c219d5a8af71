/*
 * Changes the view's state and asks for a redraw only when a value really differs, so repeated
 * calls do not raise the invalidate count.
 */
#include "host/widgets/CControlView.h"

#include "host/db/IPMStream.h"

void CControlView::Show(bool16 doShow) {
  if (visible_ == doShow) return;
  visible_ = doShow;
  Invalidate();
}

void CControlView::Enable(bool16 doEnable, bool16 invalidateNow) {
  if (enabled_ == doEnable) return;
  enabled_ = doEnable;
  // With kFalse the new state is stored, but the redraw is left to the caller.
  if (invalidateNow) Invalidate();
}

void CControlView::SetRollOverState(bool16 over) {
  if (rollOver_ == over) return;
  rollOver_ = over;
  Invalidate();
}

void CControlView::SetFrame(const PMRect& frame) {
  if (frame_ == frame) return;
  frame_ = frame;
  Invalidate();
}

void CControlView::ReadWrite(IPMStream* stream, ImplementationID) {
  // The order of these transfers is the stored layout; changing it would misread existing data.
  stream->XferReal(frame_.left);
  stream->XferReal(frame_.top);
  stream->XferReal(frame_.right);
  stream->XferReal(frame_.bottom);
  stream->XferBool(visible_);
}
