// The text a text widget shows.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/text/PMString.h"

class ITextControlData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITEXTCONTROLDATA;

  // Sets the text. `invalidate` asks for a redraw; `notify` broadcasts the
  // change on the widget's subject (protocol IID_ITEXTCONTROLDATA, change
  // kTextChangedMessage); `translate` shows the translation of a translatable
  // string (an already translated or untranslatable one is shown as it is).
  virtual void SetString(const PMString& text, bool16 invalidate = kTrue, bool16 notify = kFalse,
                         bool16 translate = kTrue) = 0;
  // The text as shown.
  virtual const PMString& GetString() const = 0;
};
