// What a user waits on in the studio's window, on documents of 1,000 page
// items a spread (examples/make-large.js): each figure is one gesture on the
// real window, sent as Qt's pointer and key events or as the menu entry's
// trigger, until the window has read the host again and painted. The second
// argument, where there is one, opens every node of the Linksets panel first
// (1) or leaves them closed (0).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/PanelDock.h"
#include "app/studio/StudioWindow.h"
#include "bench/studio/StudioWorld.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IGeometry.h"
#include "host/layout/ISpreadList.h"
#include "host/selection/ISelectionManager.h"
#include "host/session/Session.h"
#include "model/data/ILinksetsGroupListData.h"

using namespace StudioWorld;

namespace {

void Sizes(benchmark::internal::Benchmark* b) {
  for (int items : {1000, 10000, 100000}) b->Arg(items);
  b->Unit(benchmark::kMillisecond);
}

void SizesPanelClosedAndOpen(benchmark::internal::Benchmark* b) {
  for (int open : {0, 1})
    for (int items : {1000, 10000, 100000}) b->Args({items, open});
  b->Unit(benchmark::kMillisecond);
}

// The document in front; with `openPanel` every spread and linkset node of
// the Linksets panel open, as after expanding everything.
IDataBase* Prepare(benchmark::State& state) {
  IDataBase* db = Front(static_cast<int>(state.range(0)));
  if (state.range(1) == 1) {
    std::vector<UID> nodes;
    InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, IID_ISPREADLIST);
    for (int32 i = 0; i < spreads->GetSpreadCount(); ++i) nodes.push_back(spreads->GetNthSpreadUID(i));
    // Parents are made after their children: opened last first, each
    // linkset's row is there when its turn comes.
    InterfacePtr<ILinksetsGroupListData> linksets(db, kDocumentRootUID, UseDefaultIID());
    for (int32 i = linksets->GetCount() - 1; i >= 0; --i) nodes.push_back(linksets->GetLinksetRef(i).GetUID());
    Panel().OpenNodes(nodes);
    Settle();
  }
  return db;
}

void Deselect() {
  Key(Qt::Key_Escape);
  Settle();
}

void SelectItem(UID item) {
  Click(On(item));
  Settle();
}

void Trigger(const char* action) {
  Window().Action(action)->trigger();
  Settle();
}

void StudioClickMember(benchmark::State& state) {
  Prepare(state);
  UID item = LinkedItem();
  for (auto _ : state) {
    Click(On(item));
    Settle();
    state.PauseTiming();
    Deselect();
    state.ResumeTiming();
  }
}
BENCHMARK(StudioClickMember)->Apply(SizesPanelClosedAndOpen);

// Shift-clicks one free item into the selection of a linkset and out again.
void StudioShiftClick(benchmark::State& state) {
  Prepare(state);
  SelectItem(LinkedItem());
  QPoint free = On(FreeItem());
  for (auto _ : state) {
    Click(free, Qt::ShiftModifier);
    Settle();
  }
  Deselect();
}
BENCHMARK(StudioShiftClick)->Apply(SizesPanelClosedAndOpen);

// A marquee from the pasteboard over the first twenty items.
void StudioMarquee(benchmark::State& state) {
  Prepare(state);
  QPoint from = On(PMPoint{-20, -20}), to = On(PMPoint{140, 100});
  for (auto _ : state) {
    Drag(from, to);
    Settle();
    state.PauseTiming();
    Deselect();
    state.ResumeTiming();
  }
}
BENCHMARK(StudioMarquee)->Apply(SizesPanelClosedAndOpen);

// Drags a selected linkset by 20 pixels, and back the next time.
void StudioDragMove(benchmark::State& state) {
  Prepare(state);
  UID item = LinkedItem();
  SelectItem(item);
  int step = 20;
  for (auto _ : state) {
    QPoint at = On(item);
    Drag(at, at + QPoint(step, 0));
    Settle();
    step = -step;
  }
  Deselect();
}
BENCHMARK(StudioDragMove)->Apply(SizesPanelClosedAndOpen);

// An arrow key moves a selected linkset by a point, the other one back.
void StudioNudge(benchmark::State& state) {
  Prepare(state);
  SelectItem(LinkedItem());
  bool right = true;
  for (auto _ : state) {
    Key(right ? Qt::Key_Right : Qt::Key_Left);
    Settle();
    right = !right;
  }
  Deselect();
}
BENCHMARK(StudioNudge)->Apply(SizesPanelClosedAndOpen);

// Drags the bottom right handle of a selected linkset out by 10 pixels, and
// back the next time.
void StudioResize(benchmark::State& state) {
  IDataBase* db = Prepare(state);
  SelectItem(LinkedItem());
  int step = 10;
  for (auto _ : state) {
    PMRect bounds;
    Canvas().SelectionBounds(&bounds);
    QPoint corner = On(PMPoint{bounds.right, bounds.bottom});
    Drag(corner, corner + QPoint(step, step));
    Settle();
    step = -step;
  }
  (void)db;
  Deselect();
}
BENCHMARK(StudioResize)->Apply(SizesPanelClosedAndOpen);

// Undo and redo of a nudge, one each time.
void StudioUndoRedo(benchmark::State& state) {
  Prepare(state);
  SelectItem(LinkedItem());
  Key(Qt::Key_Right);
  Settle();
  bool undo = true;
  for (auto _ : state) {
    Trigger(undo ? "editUndo" : "editRedo");
    undo = !undo;
  }
  Deselect();
}
BENCHMARK(StudioUndoRedo)->Apply(SizesPanelClosedAndOpen);

// Select All on the shown spread of 1,000 items.
void StudioSelectAll(benchmark::State& state) {
  Prepare(state);
  for (auto _ : state) {
    Trigger("editSelectAll");
    state.PauseTiming();
    Deselect();
    state.ResumeTiming();
  }
}
BENCHMARK(StudioSelectAll)->Apply(SizesPanelClosedAndOpen);

// Deletes a free item, undone while the clock stops.
void StudioDelete(benchmark::State& state) {
  Prepare(state);
  for (auto _ : state) {
    state.PauseTiming();
    SelectItem(FreeItem());
    state.ResumeTiming();
    Key(Qt::Key_Delete);
    Settle();
    state.PauseTiming();
    Trigger("editUndo");
    Deselect();
    state.ResumeTiming();
  }
}
BENCHMARK(StudioDelete)->Apply(SizesPanelClosedAndOpen);

// The panel's Create button on two selected free items; undone while the
// clock stops.
void StudioCreateLinkset(benchmark::State& state) {
  Prepare(state);
  for (auto _ : state) {
    state.PauseTiming();
    SelectItem(FreeItem(0));
    Click(On(FreeItem(1)), Qt::ShiftModifier);
    Settle();
    state.ResumeTiming();
    Panel().Buttons().at(0)->click();
    Settle();
    state.PauseTiming();
    Trigger("editUndo");
    Deselect();
    state.ResumeTiming();
  }
}
BENCHMARK(StudioCreateLinkset)->Apply(SizesPanelClosedAndOpen);

// Shows the second spread, then the first again.
void StudioSwitchSpread(benchmark::State& state) {
  Prepare(state);
  int row = 1;
  for (auto _ : state) {
    Window().SpreadList()->setCurrentRow(row);
    Settle();
    row = 1 - row;
  }
}
BENCHMARK(StudioSwitchSpread)->Apply(SizesPanelClosedAndOpen);

// Zooms in a step, and out the next time.
void StudioZoom(benchmark::State& state) {
  Prepare(state);
  bool in = true;
  for (auto _ : state) {
    if (in)
      Canvas().ZoomIn();
    else
      Canvas().ZoomOut();
    Settle();
    in = !in;
  }
}
BENCHMARK(StudioZoom)->Apply(Sizes);

// One notch of the wheel down, the next one up.
void StudioScroll(benchmark::State& state) {
  Prepare(state);
  int notch = -120;
  QPointF at(Canvas().width() / 2.0, Canvas().height() / 2.0);
  for (auto _ : state) {
    QWheelEvent wheel(at, Canvas().mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Canvas(), &wheel);
    Settle();
    notch = -notch;
  }
}
BENCHMARK(StudioScroll)->Apply(Sizes);

// The pointer moved from a linked item to a free one and back (the hovered
// linkset lit, its row lit in the panel).
void StudioHover(benchmark::State& state) {
  Prepare(state);
  QPoint linked = On(LinkedItem()), free = On(FreeItem());
  bool toLinked = true;
  for (auto _ : state) {
    MoveTo(toLinked ? linked : free);
    Settle();
    toLinked = !toLinked;
  }
}
BENCHMARK(StudioHover)->Apply(SizesPanelClosedAndOpen);

// Opens the first spread's row in the panel; closed while the clock stops.
void StudioExpandSpread(benchmark::State& state) {
  Prepare(state);
  for (auto _ : state) {
    Panel().Tree()->expandItem(Panel().Tree()->topLevelItem(0));
    Settle();
    state.PauseTiming();
    Panel().Tree()->collapseItem(Panel().Tree()->topLevelItem(0));
    Settle();
    state.ResumeTiming();
  }
}
BENCHMARK(StudioExpandSpread)->Apply(Sizes);

// Saves the document over its file.
void StudioSave(benchmark::State& state) {
  Prepare(state);
  for (auto _ : state) {
    Window().SaveDocument();
    Settle();
  }
}
BENCHMARK(StudioSave)->Apply(Sizes);

// Opens the document's file again (closed while the clock stops), with the
// panel's rows opened as they were when it was closed.
void StudioOpen(benchmark::State& state) {
  const std::string& path = DocumentFile(static_cast<int>(state.range(0)));
  Prepare(state);
  for (auto _ : state) {
    state.PauseTiming();
    Window().CloseDocument();
    Settle();
    state.ResumeTiming();
    Window().OpenDocument(QString::fromStdString(path));
    Settle();
  }
}
BENCHMARK(StudioOpen)->Apply(SizesPanelClosedAndOpen);

}  // namespace
