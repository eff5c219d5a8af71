/*
 * Goes through the widgets breadth first, issuing the prefetches for a whole level before it reads
 * that level's objects. Two fixed buffers swap roles at each depth: one holds the level being
 * loaded, the other collects its children. Widgets beyond a full buffer are left out, along with
 * what is inside them.
 */
#include "host/widgets/WidgetLoading.h"

#include <algorithm>

#include "host/core/HostObject.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"

void WidgetLoading::LoadAhead(std::span<IControlView* const> widgets, int32 levels) {
  IControlView* level[2][kMaxWidgetsPerLevel];
  std::size_t size = std::min(widgets.size(), static_cast<std::size_t>(kMaxWidgetsPerLevel));
  std::copy_n(widgets.begin(), size, level[0]);
  for (int32 depth = 0; depth < levels && size > 0; ++depth) {
    IControlView* const* at = level[depth % 2];
    IControlView** next = level[(depth + 1) % 2];
    // Finding a widget's object reads the widget: those reads start
    // together first.
    for (std::size_t i = 0; i < size; ++i) __builtin_prefetch(at[i]);
    for (std::size_t i = 0; i < size; ++i)
      if (const HostObject* object = GetHostObject(at[i])) object->Prefetch();
    std::size_t nextSize = 0;
    // The last level gathers no children: with `levels` 1, the condition fails at once.
    for (std::size_t i = 0; i < size && depth + 1 < levels; ++i) {
      // Borrowed: loading only reads, and writes no widget's count.
      const IPanelControlData* children = BorrowInterface<IPanelControlData>(at[i]);
      for (int32 c = 0; children && c < children->Length() && nextSize < kMaxWidgetsPerLevel; ++c)
        if (IControlView* child = children->GetWidget(c)) next[nextSize++] = child;
    }
    size = nextSize;
  }
}
