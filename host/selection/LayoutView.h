// The host's layout view of a document (ILayoutView on kLayoutViewBoss).
#pragma once

#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/selection/ILayoutView.h"

class SelectionManager;

class LayoutView final : public CPMUnknown<ILayoutView> {
 public:
  explicit LayoutView(IPMUnknown* boss) : CPMUnknown<ILayoutView>(boss) {}

  UIDRef GetCurrentSpreadRef() const override;
  bool16 ShowSpread(UID spread) override;
  UID GetActiveLayer() const override;
  bool16 SetActiveLayer(UID layer) override;
  bool16 IsLayerShown(UID layer) const override;
  void SetLayerShown(UID layer, bool16 shown) override;
  bool16 IsLayerLocked(UID layer) const override;
  void SetLayerLocked(UID layer, bool16 locked) override;
  bool16 IsLayerEditable(UID layer) const override { return IsLayerShown(layer) && !IsLayerLocked(layer); }
  void Invalidate() override { ++invalidateCount_; }
  int32 GetInvalidateCount() const override { return invalidateCount_; }

  // Set by the active context when the document opens, with the document's
  // selection, which lets go of what a hidden or locked layer holds (nullptr
  // for both when it closes); the view then shows the first spread, every
  // layer shown and unlocked.
  void Bind(IDataBase* db, SelectionManager* selection);
  // Whether every layer is shown and unlocked (the selection then asks no
  // item for its layer).
  bool EveryLayerEditable() const { return hidden_.empty() && locked_.empty(); }

 private:
  bool IsSpread(UID uid) const;
  bool IsLayer(UID uid) const;
  // Puts `layer` into `layers` or takes it out; then the selection lets go
  // of what can't be selected any more.
  void Mark(std::vector<UID>* layers, UID layer, bool in);

  IDataBase* db_ = nullptr;
  SelectionManager* selection_ = nullptr;
  UID shown_;
  UID activeLayer_;
  std::vector<UID> hidden_;
  std::vector<UID> locked_;
  int32 invalidateCount_ = 0;
};
