// The host's layout view of a document (ILayoutView on kLayoutViewBoss).
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/selection/ILayoutView.h"

class LayoutView final : public CPMUnknown<ILayoutView> {
 public:
  explicit LayoutView(IPMUnknown* boss) : CPMUnknown<ILayoutView>(boss) {}

  UIDRef GetCurrentSpreadRef() const override;
  bool16 ShowSpread(UID spread) override;
  UID GetActiveLayer() const override;
  bool16 SetActiveLayer(UID layer) override;
  void Invalidate() override { ++invalidateCount_; }
  int32 GetInvalidateCount() const override { return invalidateCount_; }

  // Set by the active context when the document opens (nullptr when it
  // closes); the view then shows the first spread.
  void Bind(IDataBase* db);

 private:
  bool IsSpread(UID uid) const;
  bool IsLayer(UID uid) const;

  IDataBase* db_ = nullptr;
  UID shown_;
  UID activeLayer_;
  int32 invalidateCount_ = 0;
};
