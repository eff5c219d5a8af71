// The host's IControlView implementation, a base for plug-in views.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/widgets/IControlView.h"

// Holds a view's state in plain fields for plug-in views to build on. It draws nothing: redraw
// requests are only counted, and the setters that change what is shown go through the virtual
// Invalidate, so a derived view can react to them in one place.
class IPMStream;

class CControlView : public CPMUnknown<IControlView> {
 public:
  explicit CControlView(IPMUnknown* boss) : CPMUnknown<IControlView>(boss) {}

  WidgetID GetWidgetID() const override { return widgetID_; }
  void SetWidgetID(WidgetID id) override { widgetID_ = id; }
  void Show(bool16 doShow = kTrue) override;
  bool16 IsVisible() const override { return visible_; }
  void Enable(bool16 doEnable = kTrue, bool16 invalidateNow = kTrue) override;
  bool16 IsEnabled() const override { return enabled_; }
  void SetRollOverState(bool16 over) override;
  bool16 GetRollOverState() const override { return rollOver_; }
  void Invalidate() override { ++invalidateCount_; }
  int32 GetInvalidateCount() const override { return invalidateCount_; }
  PMRect GetFrame() const override { return frame_; }
  void SetFrame(const PMRect& frame) override;
  // Accepts any size unchanged; a view with size limits overrides this.
  PMPoint ConstrainDimensions(const PMPoint& size) const override { return size; }

  // The view's stored state: frame and visibility.
  void ReadWrite(IPMStream* stream, ImplementationID id);

 private:
  WidgetID widgetID_;
  bool16 visible_ = kTrue;
  // Not part of ReadWrite, like the roll-over state, so a new view starts enabled whatever was
  // stored.
  bool16 enabled_ = kTrue;
  bool16 rollOver_ = kFalse;
  int32 invalidateCount_ = 0;
  PMRect frame_;
};
