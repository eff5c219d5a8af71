/*
 * Runs one studio window over a host session for the whole benchmark process and plays the user on
 * it. Front comes first in a benchmark: it has the document's file made if need be, opens it and
 * puts view, selection and panel into the same starting state. The pointer and key helpers then
 * send Qt events to the canvas, at widget positions worked out by On. Settle follows each gesture,
 * so that the work it queued is done before the next step. The window needs a QApplication that
 * already exists.
 */
#include "bench/studio/StudioWorld.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/PanelDock.h"
#include "app/studio/StudioRun.h"
#include "app/studio/StudioWindow.h"
#include "host/alerts/AlertService.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IGeometry.h"
#include "host/layout/ISpreadList.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"
#include "host/session/Session.h"
#include "host/widgets/ITreeViewMgr.h"
#include "tests/support/StudioPointer.h"

namespace StudioWorld {
namespace {

// The run is built on the session, so the session is declared before it.
struct World {
  Session session;
  std::unique_ptr<StudioRun> run;
};

// Made on the first call and kept through a plain pointer that is never deleted, so the window
// isn't torn down among the statics, after main's QApplication has gone. If the start throws, the
// static stays unset and the next call tries again.
World& TheWorld() {
  static World* world = [] {
    auto* w = new World;
    std::vector<std::string> errors;
    // Plug-in errors are only printed; a window that doesn't start ends the set-up with an
    // exception.
    w->session.LoadPlugIns(LINKSETS_PLUGIN_DIR, &errors);
    for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    w->run = std::make_unique<StudioRun>(w->session);
    if (w->run->Start({}) != 0) throw std::runtime_error("the studio's window did not start");
    // No dialogs: an alert is answered by its default button, and told.
    w->session.Alerts().SetPresenter({});
    QApplication::processEvents();
    return w;
  }();
  return *world;
}

ITreeViewMgr* PanelRows() {
  InterfacePtr<ITreeViewMgr> rows(Panel().TreeView(), UseDefaultIID());
  return rows.get();  // the widget keeps it
}

}  // namespace

StudioWindow& Window() { return TheWorld().run->Window(); }
Session& HostSession() { return TheWorld().session; }
LayoutCanvas& Canvas() { return *Window().Canvas(); }
PanelDock& Panel() { return *Window().Panels().at(0); }

namespace {

// The folder of the documents a run makes, one per run, removed with what
// it holds when the run ends (a document of 100,000 items takes about 20 MB).
class ScratchFolder {
 public:
  // The process id in the name keeps two runs at the same time out of each other's files.
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() / ("linksets-studio-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

// Makes the file for a size once and remembers its path, recorded only after the command
// succeeded. The returned reference stays valid, as a std::map doesn't move its entries when
// others are added.
const std::string& DocumentFile(int items) {
  static std::map<int, std::string> files;
  auto found = files.find(items);
  if (found != files.end()) return found->second;
  static const ScratchFolder scratch;
  const std::filesystem::path& folder = scratch.Path();
  std::string path = (folder / ("large-" + std::to_string(items) + ".linksets")).string();
  // The script's output goes to stderr, apart from the results the benchmark prints on stdout.
  std::string command = std::string("'") + LINKSETS_HOST_PROGRAM + "' run '" + LINKSETS_SOURCE_DIR +
                        "/examples/make-large.js' " + std::to_string(items) + " '" + path + "' >&2";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("make-large.js failed: " + command);
  return files.emplace(items, path).first->second;
}

IDataBase* Front(int items) {
  const std::string& path = DocumentFile(items);
  TheWorld();
  // A document an earlier benchmark changed is opened again from its file.
  for (IDataBase* open : HostSession().Documents())
    if (HostSession().PathOf(open) == path && open->IsModified()) HostSession().CloseDocument(open);
  if (!Window().OpenDocument(QString::fromStdString(path))) throw std::runtime_error("can't open " + path);
  IDataBase* db = HostSession().FrontDocument();
  // The first spread, fitted; nothing selected; the panel shown with its
  // nodes closed.
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, IID_ISPREADLIST);
  if (ILayoutView* view = HostSession().ActiveContextInterface()->GetContextView())
    view->ShowSpread(spreads->GetNthSpreadUID(0));
  HostSession().ActiveContextInterface()->GetContextSelection()->DeselectAll();
  if (!Panel().IsPanelShown()) Panel().ShowPanel();
  // The open rows are gathered first and collapsed in one call: collapsing inside the loop would
  // shift the row numbers it counts through.
  if (ITreeViewMgr* rows = PanelRows()) {
    NodeIDList open;
    for (int32 row = 0; row < rows->GetRowCount(); ++row)
      if (rows->IsRowExpanded(row)) open.push_back(rows->GetRowNode(row));
    rows->CollapseNodes(open);
  }
  Window().Refresh();
  Canvas().FitSpread();
  Settle();
  return db;
}

// Several passes, because handling one event can post others. The alert log is emptied after
// printing, so each alert is told once.
void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  AlertService& alerts = HostSession().Alerts();
  for (const AlertRecord& alert : alerts.Log()) std::fprintf(stderr, "alert: %s\n", alert.text.c_str());
  if (!alerts.Log().empty()) alerts.Clear();
}

// Aims at the middle of the item's bounds: left 10, right 50, top 20, bottom 40 gives the point
// 30, 30.
QPoint On(UID item) {
  InterfacePtr<IGeometry> geometry(Canvas().Document(), item, UseDefaultIID());
  PMRect bounds = geometry ? geometry->GetBounds() : PMRect{};
  return On(PMPoint{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2});
}

QPoint On(PMPoint point) { return Canvas().ToWidget(point).toPoint(); }

void Click(QPoint at, Qt::KeyboardModifiers modifiers) {
  QTest::mouseClick(&Canvas(), Qt::LeftButton, modifiers, at);
}

void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) { StudioPointer::Drag(&Canvas(), from, to, modifiers); }

// Sent with no button held, so it arrives as hovering and not as a drag; sendEvent returns after
// the canvas has handled it.
void MoveTo(QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, Canvas().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&Canvas(), &move);
}

void Key(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&Canvas(), static_cast<Qt::Key>(key), modifiers);
}

UIDList ShownItems() { return Canvas().TopLevelItems(); }

// Relies on make-large.js putting a linkset's member first on the spread.
UID LinkedItem() { return ShownItems().At(0); }

// Counts from ten past the middle: of 1,000 items, nth 0 is index 510 and nth 1 is 511. With 20
// items index 20 would already be past the end.
UID FreeItem(int nth) {
  UIDList items = ShownItems();
  return items.At(items.Length() / 2 + 10 + nth);
}

}  // namespace StudioWorld
