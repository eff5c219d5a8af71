/*
 * Names the edit box's class and streams the settings.
 */
#include "host/widgets/InLineEditEditingAttributes.h"

#include "host/db/IPMStream.h"

ClassID InLineEditEditingAttributes::GetEditWidgetType() const { return kInLineEditTextWidgetBoss; }

void InLineEditEditingAttributes::ReadWrite(IPMStream* stream, ImplementationID) {
  // The order of this list is the order of the stored bytes.
  for (bool16* setting : {&editable_, &takeFocus_, &fit_}) {
    uchar byte = *setting ? 1 : 0;
    stream->XferByte(byte);
    *setting = byte != 0 ? kTrue : kFalse;
  }
}
