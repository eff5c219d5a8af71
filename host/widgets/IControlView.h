// A widget as the user sees it: its widget ID, whether it is shown and
// enabled, its rollover state, its frame, and requests to redraw it. Every
// widget object carries one.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/layout/PMRect.h"

class IControlView : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ICONTROLVIEW;

  virtual WidgetID GetWidgetID() const = 0;
  virtual void SetWidgetID(WidgetID id) = 0;

  // The widget's own visibility; a widget inside a hidden one is not seen
  // either, whatever its own flag says.
  virtual void Show(bool16 doShow = kTrue) = 0;
  void Hide() { Show(kFalse); }
  virtual bool16 IsVisible() const = 0;

  // A disabled widget takes no clicks (a disabled button can't be pressed).
  virtual void Enable(bool16 doEnable = kTrue, bool16 invalidateNow = kTrue) = 0;
  void Disable(bool16 invalidateNow = kTrue) { Enable(kFalse, invalidateNow); }
  virtual bool16 IsEnabled() const = 0;

  // True while the pointer is over the widget (rollover buttons light up).
  virtual void SetRollOverState(bool16 over) = 0;
  virtual bool16 GetRollOverState() const = 0;

  // Asks for a redraw. The headless host only counts the requests, so that a
  // front end (or a test) sees which widgets changed.
  virtual void Invalidate() = 0;
  virtual int32 GetInvalidateCount() const = 0;

  // The frame in the parent's coordinates, in points.
  virtual PMRect GetFrame() const = 0;
  virtual void SetFrame(const PMRect& frame) = 0;
  // The size (width, height) the widget accepts when `size` is asked for;
  // ordinary widgets accept any size, panels may snap it.
  virtual PMPoint ConstrainDimensions(const PMPoint& size) const = 0;
};
