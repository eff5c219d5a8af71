// Loading what a walk over many rows reads of each row's widgets into the
// processor's caches, in stages a few rows apart: a row's widget (the line
// its pointer names), then its object's header, then the implementations of
// the interfaces the walk reads, then the same for the widgets inside it,
// level after level. Each stage reads only what an earlier stage loaded a
// few rows before, so no load waits for the one before it and the walk does
// not wait for a row; and only the lines the walk reads are loaded, not
// whole objects, since with this many loads in flight what they cost is
// their number. Changes nothing.
#pragma once

#include <span>
#include <vector>

#include "host/core/HostTypes.h"
#include "host/core/IDs.h"

class HostObject;
class IControlView;
class IPanelControlData;

class StagedWidgetLoading {
 public:
  // For `count` rows, loading `levels` levels of widgets (1: the rows'
  // widgets alone) and, of each widget, its implementations of
  // `interfaces` besides IPanelControlData (through which the levels are
  // found, and which is loaded in any case).
  StagedWidgetLoading(int32 count, int32 levels, std::span<const PMIID> interfaces);

  // Call before reading each row, rows in ascending order from 0;
  // `widgetAt(row)` answers the widget of a row ahead (or nullptr).
  template <class WidgetAt>
  void Before(int32 row, WidgetAt&& widgetAt) {
    if (row == 0)
      for (int32 at = -ahead_; at < 0; ++at) Step(at, widgetAt);
    Step(row, widgetAt);
  }

 private:
  // Rows between one stage of a row and its next.
  static constexpr int32 kRowsPerStage = 2;
  // The rows' widgets are asked for this many at a time, so that the reads
  // their answers need overlap too.
  static constexpr int32 kRowsAskedAtOnce = 16;
  // Most widgets of one row loaded at one level, and most interfaces.
  static constexpr int32 kMaxWidgets = 8;
  static constexpr std::size_t kMaxInterfaces = 4;
  // A row's widgets at the level it has reached, with what the stages
  // found of each so far.
  struct Pending {
    struct Widget {
      IControlView* view;
      const HostObject* object;
      const IPanelControlData* children;
    };
    Widget widgets[kMaxWidgets];
    int32 size = 0;
  };

  template <class WidgetAt>
  void Step(int32 at, WidgetAt& widgetAt) {
    const int32 entering = at + ahead_;
    if (entering >= 0 && entering < count_) {
      if (entering % kRowsAskedAtOnce == 0)
        for (int32 row = entering; row < entering + kRowsAskedAtOnce && row < count_; ++row)
          asked_[row % kRowsAskedAtOnce] = widgetAt(row);
      Enter(entering, asked_[entering % kRowsAskedAtOnce]);
    }
    // Level by level, each a few rows behind the one above it.
    for (int32 level = 0, row = entering; level < levels_; ++level) {
      if (level > 0 && Valid(row)) Descend(row);
      row -= kRowsPerStage;
      if (Valid(row)) FindObjects(row);
      row -= kRowsPerStage;
      if (Valid(row)) LoadImplementations(row);
      row -= kRowsPerStage;
    }
  }
  bool Valid(int32 row) const { return row >= 0 && row < count_; }
  // The stages: a row's widget; its widgets' objects (whose headers start
  // loading); the implementations read; the widgets inside them.
  void Enter(int32 row, IControlView* widget);
  void FindObjects(int32 row);
  void LoadImplementations(int32 row);
  void Descend(int32 row);
  Pending& At(int32 row) { return ring_[static_cast<std::size_t>(row % ahead_)]; }

  int32 count_;
  int32 levels_;
  int32 ahead_;  // rows between a row's first stage and its reading
  PMIID interfaces_[kMaxInterfaces];
  std::size_t interfaceCount_ = 0;
  std::vector<Pending> ring_;
  IControlView* asked_[kRowsAskedAtOnce] = {};
};
