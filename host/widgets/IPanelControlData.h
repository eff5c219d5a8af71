// The widgets a container holds, in order. The container keeps one reference
// to each; the pointers it answers are borrowed and valid while it holds the
// widget.
#pragma once

#include <vector>

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IControlView;

class IPanelControlData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IPANELCONTROLDATA;

  virtual int32 Length() const = 0;
  // nullptr outside 0..Length()-1.
  virtual IControlView* GetWidget(int32 index) const = 0;
  // The first widget with `id`, depth first, among the children and (for
  // `levels` -1, or while levels remain) their descendants; nullptr when none.
  virtual IControlView* FindWidget(WidgetID id, int32 levels = -1) const = 0;
  // Takes a reference to `widget` and makes this container its parent;
  // `index` -1 appends. A widget already held is not added twice.
  virtual void AddWidget(IControlView* widget, int32 index = -1) = 0;
  // Gives up the widget (and its parent link); unknown widgets are ignored.
  virtual void RemoveWidget(IControlView* widget) = 0;
  virtual void RemoveAll() = 0;
  // Many at once, in time proportional to the container, not to the product:
  // `widgets` go in at `index` (-1 appends) in their order, leaving out those
  // already held; RemoveWidgets gives up `count` widgets from `index` on
  // (clipped to the widgets held).
  virtual void InsertWidgets(int32 index, const std::vector<IControlView*>& widgets) = 0;
  virtual void RemoveWidgets(int32 index, int32 count) = 0;
};
