/*
 * Moves upcoming rows through a ring of pending entries, one stage per call, so that their widgets
 * reach the caches. Each stage follows pointers an earlier one stored: Enter the widget,
 * FindObjects its object, LoadImplementations its children; Descend then puts the inner widgets in
 * their place for the next level.
 */
#include "host/widgets/StagedWidgetLoading.h"

#include "host/core/HostObject.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"

namespace {
// A level's stages: the widgets' own lines, their objects' headers, the
// implementations read (a container's among them, which lists the widgets
// inside it).
constexpr int32 kStagesPerLevel = 3;
// What of an implementation is loaded: its start, and as far on as most
// implementations reach.
constexpr int32 kImplementationBytes = 56;

void Load(const void* implementation) {
  __builtin_prefetch(implementation);
  // A prefetch is only a hint and doesn't fault, so this address may lie past a small
  // implementation's end.
  __builtin_prefetch(static_cast<const char*>(implementation) + kImplementationBytes);
}
}  // namespace

// With 2 levels, ahead_ is 2 * 3 * 2 = 12, and row 12 reuses the ring entry of row 0, whose last
// stage ran two rows earlier.
StagedWidgetLoading::StagedWidgetLoading(int32 count, int32 levels, std::span<const PMIID> interfaces)
    : count_(count), levels_(levels), ahead_(levels * kStagesPerLevel * kRowsPerStage) {
  for (PMIID iid : interfaces)
    if (iid != IID_IPANELCONTROLDATA && interfaceCount_ < kMaxInterfaces) interfaces_[interfaceCount_++] = iid;
  ring_.resize(static_cast<std::size_t>(ahead_));
}

void StagedWidgetLoading::Enter(int32 row, IControlView* widget) {
  Pending& pending = At(row);
  // Cleared first, as the entry may still hold an earlier row; a null widget then leaves the row
  // empty.
  pending.size = 0;
  if (!widget) return;
  Load(widget);
  pending.widgets[pending.size++] = {widget, nullptr, nullptr};
}

void StagedWidgetLoading::FindObjects(int32 row) {
  Pending& pending = At(row);
  for (int32 i = 0; i < pending.size; ++i) {
    Pending::Widget& widget = pending.widgets[i];
    widget.object = GetHostObject(widget.view);
    if (widget.object) widget.object->PrefetchHeader();
  }
}

void StagedWidgetLoading::LoadImplementations(int32 row) {
  Pending& pending = At(row);
  for (int32 i = 0; i < pending.size; ++i) {
    Pending::Widget& widget = pending.widgets[i];
    if (!widget.object) continue;
    widget.children = static_cast<const IPanelControlData*>(widget.object->Borrow(IID_IPANELCONTROLDATA));
    if (widget.children) Load(widget.children);
    for (std::size_t k = 0; k < interfaceCount_; ++k)
      if (const IPMUnknown* implementation = widget.object->Borrow(interfaces_[k])) Load(implementation);
  }
}

void StagedWidgetLoading::Descend(int32 row) {
  Pending& pending = At(row);
  // Gathered apart, since writing into pending.widgets at once could overwrite widgets whose
  // children are still to be read.
  IControlView* inner[kMaxWidgets];
  int32 size = 0;
  for (int32 i = 0; i < pending.size; ++i) {
    const IPanelControlData* children = pending.widgets[i].children;
    const int32 length = children ? children->Length() : 0;
    // The limit is for the whole row: of two widgets with 5 and 6 children, 5 and 3 are loaded.
    for (int32 c = 0; c < length && size < kMaxWidgets; ++c)
      if (IControlView* child = children->GetWidget(c)) {
        Load(child);
        inner[size++] = child;
      }
  }
  for (int32 i = 0; i < size; ++i) pending.widgets[i] = {inner[i], nullptr, nullptr};
  pending.size = size;
}
