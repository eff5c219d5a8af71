/*
 * Ties the window to the session's front document: commands change the host, then Refresh reads it
 * again into the canvas, menus, spread list, panels and status bar, and its Refreshed signal
 * passes the news to the menus and tools kept elsewhere. HostWatch reports changes made by others,
 * and newsRead_ tells which of them are already shown. Commands that save, close or switch
 * documents first finish an open text edit, so that typed text lands in the right document. Panel
 * and layer states are kept by file path when a document closes and restored when it opens again.
 */
#include "app/studio/StudioWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QKeySequence>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include <algorithm>
#include <string>

#include "app/studio/ArrangeMenu.h"
#include "app/studio/ChangedSpread.h"
#include "app/studio/ClosedFilePanels.h"
#include "app/studio/DocumentSetup.h"
#include "app/studio/FileDialogs.h"
#include "app/studio/FrontSelection.h"
#include "app/studio/HostEdits.h"
#include "app/studio/HostMenu.h"
#include "app/studio/HostWatch.h"
#include "app/studio/LayerStates.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/LayoutPane.h"
#include "app/studio/LinksetSelection.h"
#include "app/studio/PanelDock.h"
#include "app/studio/RecentFiles.h"
#include "app/studio/SpreadMenu.h"
#include "app/studio/SpreadPlace.h"
#include "app/studio/StatusBarPresenter.h"
#include "app/studio/StudioTools.h"
#include "app/studio/ViewMenu.h"
#include "host/command/CommandProcessor.h"
#include "host/command/UndoHistory.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IMasterSpreadName.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/selection/ActiveContext.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"
#include "host/session/Session.h"

namespace {

// The host's name of the layout's context menu.
const char* kLayoutContextMenu = "RtMouseLayout";

// A null name, as for an empty history, gives empty text.
QString StepName(const PMString* name) {
  return name ? QString::fromStdString(name->Translated().GetUTF8()) : QString();
}

}  // namespace

StudioWindow::StudioWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), canvas_(new LayoutCanvas(session)), spreads_(new QListWidget) {
  setObjectName("studioWindow");
  canvas_->setObjectName("layoutCanvas");
  setCentralWidget(new LayoutPane(canvas_));
  connect(canvas_, &LayoutCanvas::HostChanged, this, &StudioWindow::Refresh);
  connect(canvas_, &LayoutCanvas::ContextMenuRequested, this, [this](QPoint globalPos) {
    // The Edit menu's entries for the layout selection (Bring to Front and
    // Send to Back too), then the host's layout context menu with the
    // plug-ins' entries.
    Refresh();
    // Collected after the refresh above, so the entries are enabled or greyed for the selection
    // under the menu. Names that find no action are left out.
    QList<QAction*> edits;
    for (const char* name : {"editCut", "editCopy", "editPaste", "editDuplicate", "editDelete", "arrangeBringToFront",
                             "arrangeSendToBack"})
      if (QAction* action = Action(name)) edits << action;
    HostMenu::ShowContextMenu(session_, kLayoutContextMenu, nullptr, globalPos, this, edits);
    Refresh();
  });

  auto* spreadDock = new QDockWidget(tr("Spreads"), this);
  spreadDock->setObjectName("spreadDock");
  spreadDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  spreads_->setObjectName("spreadList");
  spreads_->setMinimumWidth(100);
  spreadDock->setWidget(spreads_);
  addDockWidget(Qt::LeftDockWidgetArea, spreadDock);
  connect(spreads_, &QListWidget::currentRowChanged, this, &StudioWindow::ShowSpreadAt);

  // The panels come first: the Window menu lists them and the tools are given them.
  BuildPanels();
  BuildFileMenu();
  BuildEditMenu();
  ViewMenu::Build(menuBar(), canvas_);
  auto* spreadMenu = new SpreadMenu(
      session_, canvas_, spreads_, menuBar(), [this](const QString& message) { status_->ShowMessage(message); }, this);
  connect(spreadMenu, &SpreadMenu::HostChanged, this, &StudioWindow::Refresh);
  connect(this, &StudioWindow::Refreshed, spreadMenu, &SpreadMenu::Refresh);
  BuildWindowMenu();
  // The menus above were handed callbacks that read status_ only when a message comes, so it can
  // be made after them.
  status_ = new StatusBarPresenter(statusBar(), canvas_);
  watch_ = new HostWatch(session_, this);
  connect(watch_, &HostWatch::HostChanged, this, &StudioWindow::HostNews);
  connect(watch_, &HostWatch::Refused, this, &StudioWindow::ShowRefusal);
  // The tools look up the spread dock, the Edit menu and its Group entry by object name, so those
  // must exist by now.
  tools_ = new StudioTools(session_, *this);
  connect(this, &StudioWindow::Refreshed, tools_, &StudioTools::Refresh);
  resize(1180, 760);
  resizeDocks({spreadDock}, {120}, Qt::Horizontal);
  for (PanelDock* panel : panels_) resizeDocks({panel}, {290}, Qt::Horizontal);
  // The first read of the host comes last, because Refresh uses the status bar, the panels and the
  // named actions without testing for them.
  Refresh();
}

StudioWindow::~StudioWindow() {
  // A window that goes without closing (the end of a run) leaves the text
  // being typed in its document, which outlives it in the session, while
  // every part of the window is still there to take the change.
  tools_->FinishTextEditing();
}

// Object names are the link between the code that builds an entry and the code that enables it.
// Renaming one in only one place makes this answer null, which Refresh doesn't test for.
QAction* StudioWindow::Action(const QString& objectName) const { return findChild<QAction*>(objectName); }

IDataBase* StudioWindow::Front() const { return session_.FrontDocument(); }

void StudioWindow::BuildFileMenu() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  auto add = [&](const char* name, const QString& text, QKeySequence keys, auto slot) {
    QAction* action = file->addAction(text);
    action->setObjectName(name);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  add("fileNew", tr("&New"), QKeySequence::New, [this] { NewDocument(); });
  auto* setup = new DocumentSetup(session_, *this);
  file->addAction(setup->NewAction());
  add("fileOpen", tr("&Open..."), QKeySequence::Open, [this] { OpenDocument(); });
  recentMenu_ = file->addMenu(tr("Open &Recent"));
  recentMenu_->setObjectName("fileOpenRecent");
  // Filled each time it opens, so files opened or saved since then are listed.
  connect(recentMenu_, &QMenu::aboutToShow, this, &StudioWindow::FillRecentMenu);
  file->addSeparator();
  add("fileSave", tr("&Save"), QKeySequence::Save, [this] { SaveDocument(); });
  add("fileSaveAs", tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveDocumentAs(); });
  add("fileRevert", tr("Re&vert"), QKeySequence(), [this] { RevertDocument(); });
  add("fileClose", tr("&Close"), QKeySequence::Close, [this] { CloseDocument(); });
  file->addSeparator();
  file->addAction(setup->SetupAction());
  file->addSeparator();
  // Quitting goes through closeEvent, which offers to save each modified document.
  add("fileQuit", tr("&Quit"), QKeySequence::Quit, [this] { close(); });
}

void StudioWindow::BuildEditMenu() {
  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  edit->setObjectName("editMenu");
  undo_ = edit->addAction(tr("&Undo"));
  undo_->setObjectName("editUndo");
  undo_->setShortcut(QKeySequence::Undo);
  connect(undo_, &QAction::triggered, this, &StudioWindow::Undo);
  redo_ = edit->addAction(tr("&Redo"));
  redo_->setObjectName("editRedo");
  redo_->setShortcut(QKeySequence::Redo);
  connect(redo_, &QAction::triggered, this, &StudioWindow::Redo);
  edit->addSeparator();
  QAction* group = edit->addAction(tr("&Group"));
  group->setObjectName("editGroup");
  group->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  connect(group, &QAction::triggered, this, [this] { EditSelection(&HostEdits::Group, tr("Group")); });
  QAction* ungroup = edit->addAction(tr("U&ngroup"));
  ungroup->setObjectName("editUngroup");
  ungroup->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
  connect(ungroup, &QAction::triggered, this, [this] { EditSelection(&HostEdits::Ungroup, tr("Ungroup")); });
  auto* arrange = new ArrangeMenu(
      session_, edit, [this](const QString& message) { status_->ShowMessage(message); }, this);
  connect(arrange, &ArrangeMenu::HostChanged, this, &StudioWindow::Refresh);
  connect(this, &StudioWindow::Refreshed, arrange, &ArrangeMenu::Refresh);
  QAction* remove = edit->addAction(tr("&Delete"));
  remove->setObjectName("editDelete");
  remove->setShortcuts({QKeySequence::Delete, QKeySequence(Qt::Key_Backspace)});
  // The keys delete on the layout only: elsewhere (the panel) they are the
  // focused widget's.
  remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // A shortcut of this context works from the widgets its action belongs to, so the canvas needs
  // the action as well as the menu.
  canvas_->addAction(remove);
  connect(remove, &QAction::triggered, this, [this] { EditSelection(&HostEdits::Delete, tr("Delete")); });
  edit->addSeparator();
  QAction* all = edit->addAction(tr("Select &All"));
  all->setObjectName("editSelectAll");
  all->setShortcut(QKeySequence::SelectAll);
  connect(all, &QAction::triggered, this, [this] {
    ISelectionManager* selection = FrontSelection::Of(session_);
    // With no selection manager or no shown spread there is nothing to select from. Otherwise the
    // items the canvas counts as pickable replace the selection, without scrolling.
    if (!selection || canvas_->ShownSpread() == kInvalidUID) return;
    selection->SelectPageItems(canvas_->PickableItems(), ISelectionManager::kReplace, ISelectionManager::kDontScroll);
    Refresh();
  });
}

void StudioWindow::BuildWindowMenu() {
  windowMenu_ = menuBar()->addMenu(tr("&Window"));
  windowMenu_->setObjectName("windowMenu");
  connect(windowMenu_, &QMenu::aboutToShow, this, &StudioWindow::FillWindowMenu);
  FillWindowMenu();
}

void StudioWindow::BuildPanels() {
  std::vector<PanelRecordEntry> records = session_.Panels().Panels();
  // Stable, so panels with equal menu positions keep the order in which the session lists them.
  std::stable_sort(records.begin(), records.end(), [](const PanelRecordEntry& a, const PanelRecordEntry& b) {
    return a.menuPosition < b.menuPosition;
  });
  for (const PanelRecordEntry& record : records) {
    auto* dock = new PanelDock(session_, record.showAction, this);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    connect(dock, &PanelDock::HostChanged, this, &StudioWindow::Refresh);
    connect(dock, &PanelDock::Told, this, [this](const QString& message) { status_->ShowMessage(message); });
    panels_.push_back(dock);
    // The Window-menu entry: the last part of the record's menu path, a
    // string key translated by the host.
    std::string path = record.menuPath;
    // "Main:Window:Links" gives "Links"; a path without a colon is used whole.
    std::string key = path.substr(path.rfind(':') == std::string::npos ? 0 : path.rfind(':') + 1);
    QAction* entry = new QAction(QString::fromStdString(PMString(key.c_str()).Translated().GetUTF8()), this);
    // The name carries the show action's ID in hexadecimal: an ID of 31 gives "windowPanel-1f".
    entry->setObjectName(QString("windowPanel-%1").arg(record.showAction.Get(), 0, 16));
    entry->setCheckable(true);
    // The triggered signal comes from the user's choice and not from setChecked, so Refresh can
    // set the check marks without opening or closing panels. If showing fails, the Refresh below
    // sets the mark from the panel's real state.
    connect(entry, &QAction::triggered, this, [this, dock](bool show) {
      if (show) {
        std::string error;
        if (!dock->ShowPanel(&error)) ShowError(tr("Show Panel"), QString::fromStdString(error));
      } else {
        dock->HidePanel();
      }
      Refresh();
    });
    // panels_ and panelEntries_ run in parallel: index i in both is the same panel, and the loops
    // that update the marks depend on it.
    panelEntries_.push_back(entry);
  }
}

void StudioWindow::FillWindowMenu() {
  // Clearing deletes the document entries, which the menu owns. The panel entries belong to the
  // window, so they survive and are added again.
  windowMenu_->clear();
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    panelEntries_[i]->setChecked(panels_[i]->IsPanelShown());
    windowMenu_->addAction(panelEntries_[i]);
  }
  if (!panels_.empty()) windowMenu_->addSeparator();
  for (IDataBase* db : session_.Documents()) {
    // A document called "A&B" is passed as "A&&B", which the menu shows as "A&B".
    QAction* entry = windowMenu_->addAction(QString(names_.Of(db)).replace("&", "&&"));  // no mnemonic
    entry->setCheckable(true);
    entry->setChecked(db == Front());
    // The entry keeps the document's number and not its pointer, because the document could be
    // closed before the entry is used; then the lookup gives null and the front stays as it is.
    connect(entry, &QAction::triggered, this, [this, number = session_.NumberOf(db)] {
      // The edit ends before the switch, while the document that holds its text is still in front.
      tools_->FinishTextEditing();
      if (IDataBase* chosen = session_.ByNumber(number)) session_.SetFrontDocument(chosen);
      Refresh();
    });
  }
}

void StudioWindow::Refresh() {
  // Noted before anything is read. News that arrives while the refresh runs then leaves the counts
  // different, and HostNews reads again.
  if (watch_) newsRead_ = watch_->NewsCount();
  IDataBase* db = Front();
  // The canvas takes the document first, since the spread list and the tools later ask it for the
  // shown spread.
  canvas_->SetDocument(db);
  RefreshFileState();

  // Without a document there is no history, and both entries fall back to their plain, disabled
  // form.
  UndoHistory* history = db ? session_.HistoryFor(db) : nullptr;
  QString undoName = history ? StepName(history->UndoName()) : QString();
  QString redoName = history ? StepName(history->RedoName()) : QString();
  undo_->setText(history && history->CanUndo() ? tr("&Undo %1").arg(undoName) : tr("&Undo"));
  undo_->setEnabled(history && history->CanUndo());
  redo_->setText(history && history->CanRedo() ? tr("&Redo %1").arg(redoName) : tr("&Redo"));
  redo_->setEnabled(history && history->CanRedo());

  UIDList selected = db ? FrontSelection::Items(session_) : UIDList();
  Action("editGroup")->setEnabled(HostEdits::CanGroup(selected));
  Action("editUngroup")->setEnabled(!HostEdits::GroupsAmong(selected).IsEmpty());
  Action("editDelete")->setEnabled(!selected.IsEmpty());
  Action("editSelectAll")->setEnabled(db != nullptr);
  for (const char* name : {"fileSave", "fileSaveAs", "fileClose"}) Action(name)->setEnabled(db != nullptr);

  RefreshSpreadList();
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    panels_[i]->Refresh();
    panelEntries_[i]->setChecked(panels_[i]->IsPanelShown());
  }
  status_->ShowSelection(db, selected);
  // Sent last, so that listeners find the canvas, the spread list and the panels already up to
  // date.
  emit Refreshed();
}

// The part of a refresh that depends on the file: title, modified mark and Revert. SaveTo calls it
// alone, without rebuilding the lists.
void StudioWindow::RefreshFileState() {
  IDataBase* db = Front();
  // Qt shows "[*]" as the modified mark or as nothing, depending on setWindowModified, so the
  // placeholder must stay in the title.
  setWindowTitle(db ? names_.Of(db) + "[*] - " + tr("Linksets Studio") : tr("Linksets Studio"));
  setWindowModified(db && db->IsModified());
  // Revert needs both unsaved changes and a file to go back to, so a document that was never saved
  // can't be reverted.
  Action("fileRevert")->setEnabled(db && db->IsModified() && !session_.PathOf(db).empty());
}

// The selection is settled first, so a refresh that follows shows the corrected one.
void StudioWindow::HostNews(bool documentChanged) {
  if (documentChanged) FollowDocument();
  // News that came before the window last read the host (the gesture that
  // made them read it itself) show already: the host is read again only
  // for news that came after.
  if (watch_->NewsCount() != newsRead_) Refresh();
  // Noted at the end, so the next document change is compared with the selection as it stands
  // after this one.
  intent_.Note(FrontSelection::Items(session_));
}

void StudioWindow::FollowDocument() {
  ISelectionManager* selection = FrontSelection::Of(session_);
  UIDList selected = selection ? selection->GetSelectedPageItems() : UIDList();
  // This also covers a missing selection manager, which makes the list empty, so the pointer can
  // be used below.
  if (selected.IsEmpty()) return;
  // A change may have put selected items into a group or a linkset: the
  // selection becomes their top-level items again, each outermost linkset
  // whole (the plug-in's selection observer adds what is missing).
  // A part of a linkset the panel selected stays while that part is unchanged.
  UIDList settled = LinksetSelection::TopLevelItems(selected);
  // If selected items a and b were put into group g, settled is g and differs, so g is selected
  // instead. If nothing moved, the selection stays when it holds whole linksets, or when it is a
  // part that hasn't changed since it was noted.
  if (settled == selected && (LinksetSelection::HoldsWholeLinksets(selected) || intent_.Unchanged(selected))) return;
  selection->DeselectAll();
  selection->SelectPageItems(settled, ISelectionManager::kReplace, ISelectionManager::kDontScroll);
}

void StudioWindow::RefreshSpreadList() {
  // Clearing the list and setting its current row both emit currentRowChanged. The flag keeps
  // ShowSpreadAt from taking that for the user's choice and starting another refresh in the middle
  // of this one.
  refreshingSpreads_ = true;
  spreads_->clear();
  IDataBase* db = Front();
  UID shown = canvas_->ShownSpread();
  if (db) {
    auto addList = [&](PMIID listID, bool masters) {
      InterfacePtr<ISpreadList> list(db, kDocumentRootUID, listID);
      // A document without this list has a null interface, and the loop then adds no rows.
      for (int32 i = 0; list && i < list->GetSpreadCount(); ++i) {
        UID spread = list->GetNthSpreadUID(i);
        QString label = tr("Spread %1").arg(i + 1);
        if (masters) {
          InterfacePtr<IMasterSpreadName> master(db, spread, UseDefaultIID());
          PMString name;
          if (master) master->GetName(&name);
          label = QString::fromStdString(name.GetUTF8());
        }
        auto* row = new QListWidgetItem(label, spreads_);
        // The row carries the spread's UID, because rows don't match positions in either host
        // list: after three spreads, the first master is row 3 but index 0 in its own list.
        row->setData(Qt::UserRole, static_cast<qulonglong>(spread.Get()));
        if (masters) row->setForeground(palette().color(QPalette::PlaceholderText));
        if (spread == shown) spreads_->setCurrentItem(row);
      }
    };
    addList(IID_ISPREADLIST, false);
    addList(IID_IMASTERSPREADLIST, true);
  }
  refreshingSpreads_ = false;
}

void StudioWindow::ShowSpreadAt(int row) {
  // Row -1 means that no row is current, as in an empty list.
  if (refreshingSpreads_ || row < 0) return;
  IActiveContext* context = session_.ActiveContextInterface();
  ILayoutView* view = context ? context->GetContextView() : nullptr;
  QListWidgetItem* item = spreads_->item(row);
  if (!view || !item) return;
  // The UID was widened to 64 bits for the row's data and is narrowed back here.
  view->ShowSpread(UID(static_cast<uint32>(item->data(Qt::UserRole).toULongLong())));
  Refresh();
}

void StudioWindow::Undo() { Replay(&CommandProcessor::Undo); }

void StudioWindow::Redo() { Replay(&CommandProcessor::Redo); }

// Shared by Undo and Redo; the member pointer says which way the step goes. Beyond stepping the
// history, it picks the spread to show, so that the user sees where the change took place.
void StudioWindow::Replay(bool (CommandProcessor::*step)(IDataBase*)) {
  IDataBase* db = Front();
  if (!db) return Refresh();
  const bool undo = step == &CommandProcessor::Undo;
  // Both the place of the shown spread and the spreads the step touches are read before the step,
  // because it can remove the spread and it moves the history on.
  SpreadPlace shown = SpreadPlace::Of(db, canvas_->ShownSpread());
  std::vector<UID> touched = ChangedSpread::Touched(session_.HistoryFor(db), undo);
  // If the step failed or brought another document to the front, the notes above no longer apply,
  // and only a refresh is done.
  if (!(session_.Processor().*step)(db) || db != Front()) return Refresh();
  IActiveContext* context = session_.ActiveContextInterface();
  ILayoutView* view = context ? context->GetContextView() : nullptr;
  if (!view) return Refresh();
  // With spreads A, B, C and B shown at index 1, undoing the step that added B leaves A, C and
  // shows A. Redoing a deletion of B leaves the same list but shows C, now at index 1. A negative
  // index means no place was noted.
  if (!shown.Exists() && shown.index >= 0) {
    // The shown spread went away: undone, it was made by the step (Add
    // Spread puts it right after the one shown then), so the one before it
    // is shown; redone, the step deletes it, and the one in its place is
    // shown, as Delete Spread does.
    view->ShowSpread(undo ? shown.Before() : shown.InPlace());
  } else if (UID changed = ChangedSpread::ToShow(db, touched, shown.spread); changed != kInvalidUID) {
    // The step changed another spread only: that one is shown.
    view->ShowSpread(changed);
  }
  Refresh();
}

void StudioWindow::EditSelection(ErrorCode (*edit)(const UIDList&), const QString& what) {
  if (!Front()) return;
  // A failure is told in the status bar, as in "Group was not done"; the window is refreshed
  // either way.
  if (edit(FrontSelection::Items(session_)) != kSuccess) status_->ShowMessage(tr("%1 was not done").arg(what));
  Refresh();
}

void StudioWindow::ShowError(const QString& title, const QString& message) {
  QMessageBox::warning(this, title, message);
}

void StudioWindow::ShowRefusal(const QString& why) {
  QString text = tr("The change was not made: %1.").arg(why);
  status_->ShowMessage(text);
  // Not waited for: whatever runs on (a script, a screenshot) goes on.
  auto* box = new QMessageBox(QMessageBox::Warning, tr("Not Done"), text, QMessageBox::Ok, this);
  box->setObjectName("refusalBox");
  box->setInformativeText(tr("The document is as it was before."));
  // The box is opened without waiting and nothing keeps a pointer to it, so it deletes itself when
  // closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  box->open();
}

void StudioWindow::ForgetRefusals() { watch_->ForgetRefusals(); }

bool StudioWindow::NewDocument() {
  tools_->FinishTextEditing();
  session_.NewDocument();
  Refresh();
  return true;
}

// Finds the open document that belongs to a path, so the same file isn't opened a second time
// beside its unsaved changes. Null when there is none.
IDataBase* StudioWindow::OpenAt(const QString& path) const {
  QFileInfo wanted(path);
  for (IDataBase* db : session_.Documents()) {
    QFileInfo open(QString::fromStdString(session_.PathOf(db)));
    // Documents that were never saved have no path and can't match.
    if (open.filePath().isEmpty()) continue;
    // Canonical paths resolve links and "..", so two spellings of one file match. They are empty
    // for a missing file, which would make any two missing files look equal, so absolute paths are
    // compared unless both exist.
    bool same = wanted.exists() && open.exists() ? wanted.canonicalFilePath() == open.canonicalFilePath()
                                                 : wanted.absoluteFilePath() == open.absoluteFilePath();
    if (same) return db;
  }
  return nullptr;
}

// Tries the front document's folder, then that of the first recent file, then the user's home.
QString StudioWindow::FolderForDialogs() const {
  IDataBase* db = Front();
  std::string path = db ? session_.PathOf(db) : std::string();
  if (!path.empty()) return QFileInfo(QString::fromStdString(path)).absolutePath();
  QStringList recent = RecentFiles::List();
  return recent.isEmpty() ? QDir::homePath() : QFileInfo(recent.first()).absolutePath();
}

bool StudioWindow::OpenDocument(QString path) {
  tools_->FinishTextEditing();
  if (path.isEmpty()) path = FileDialogs::AskOpenPath(this, FolderForDialogs());
  // Still empty after the dialog: the user cancelled, and nothing has changed but the finished
  // text edit.
  if (path.isEmpty()) return false;
  if (IDataBase* open = OpenAt(path)) {  // already open: to the front
    session_.SetFrontDocument(open);
    Refresh();
    return true;
  }
  std::string error;
  IDataBase* db = session_.OpenDocument(path.toStdString(), &error);
  if (db) {
    RecentFiles::Add(path);
    // Layer states are put back before the refresh, so the first reading of the document already
    // shows them.
    RestoreLayerStates(db);
  } else
    ShowError(tr("Open Document"), tr("Can't open %1:\n%2").arg(path, QString::fromStdString(error)));
  Refresh();
  // Done after the refresh, when the panels have been brought to the new document.
  if (db) closedPanels_.Restore(path, panels_);
  return db != nullptr;
}

void StudioWindow::FillRecentMenu() {
  recentMenu_->clear();
  QStringList recent = RecentFiles::List();
  for (const QString& path : recent) {
    QAction* entry = recentMenu_->addAction(QFileInfo(path).fileName());
    entry->setToolTip(path);
    entry->setStatusTip(path);
    // The path is captured by value, because the list it comes from ends with this call, before
    // the entry is chosen.
    connect(entry, &QAction::triggered, this, [this, path] { OpenDocument(path); });
  }
  if (recent.isEmpty()) recentMenu_->addAction(tr("No recent documents"))->setEnabled(false);
  recentMenu_->addSeparator();
  QAction* clear = recentMenu_->addAction(tr("&Clear Menu"));
  clear->setObjectName("fileClearRecent");
  clear->setEnabled(!recent.isEmpty());
  connect(clear, &QAction::triggered, this, [] { RecentFiles::Clear(); });
}

bool StudioWindow::SaveDocument() {
  tools_->FinishTextEditing();
  IDataBase* db = Front();
  if (!db) return false;
  std::string path = session_.PathOf(db);
  // A document without a file goes to Save As, so a cancelled dialog makes this false as well.
  return path.empty() ? SaveDocumentAs() : SaveTo(QString::fromStdString(path));
}

bool StudioWindow::SaveDocumentAs(QString path) {
  tools_->FinishTextEditing();
  IDataBase* db = Front();
  if (!db) return false;
  if (path.isEmpty()) {
    std::string current = session_.PathOf(db);
    // A new document is offered its own name plus the extension in the usual folder; a saved one
    // is offered its current path.
    QString suggested = current.empty()
                            ? QDir(FolderForDialogs()).filePath(names_.Of(db) + "." + FileDialogs::kExtension)
                            : QString::fromStdString(current);
    path = FileDialogs::AskSavePath(this, suggested);
  }
  if (path.isEmpty()) return false;
  return SaveTo(FileDialogs::WithExtension(path));
}

bool StudioWindow::SaveTo(const QString& path) {
  // Callers have already made sure that there is a front document.
  IDataBase* db = Front();
  std::string error;
  bool saved = session_.SaveDocument(db, path.toStdString(), &error);
  if (saved)
    RecentFiles::Add(path);
  else
    ShowError(tr("Save Document"), tr("Can't save %1:\n%2").arg(path, QString::fromStdString(error)));
  RefreshFileState();
  return saved;
}

bool StudioWindow::RevertDocument() {
  tools_->FinishTextEditing();
  IDataBase* db = Front();
  if (!db || session_.PathOf(db).empty()) return false;
  if (!FileDialogs::AskRevert(this, names_.Of(db))) return false;
  std::string path = session_.PathOf(db), error;
  // The reverted file is opened beside the edited document, which is closed only after that
  // worked. If opening fails, the document and its changes are still there.
  UID shown = canvas_->ShownSpread();  // before the file, opened, comes to the front
  closedPanels_.Keep(QString::fromStdString(path), panels_);
  IDataBase* saved = session_.OpenDocument(path, &error);
  if (!saved) {
    ShowError(tr("Revert Document"),
              tr("Can't open %1:\n%2").arg(QString::fromStdString(path), QString::fromStdString(error)));
    return false;
  }
  // The file shows as the document did: the same spread, zoom and place.
  canvas_->TakeView(db, saved);
  // The view was copied just before, since it is read from the document that goes away here.
  session_.CloseDocument(db);
  session_.SetFrontDocument(saved);
  IActiveContext* context = session_.ActiveContextInterface();
  // The spread may have been added after the last save and be absent from the file. The interface
  // is then null, and the spread the view already has stays.
  InterfacePtr<ISpread> spread(saved, shown, UseDefaultIID());
  if (ILayoutView* view = context ? context->GetContextView() : nullptr; view && spread) view->ShowSpread(shown);
  Refresh();
  closedPanels_.Restore(QString::fromStdString(path), panels_);
  return true;
}

// False means the document stays open, or that there was none. closeEvent relies on this to know
// when to stop.
bool StudioWindow::CloseDocument() {
  tools_->FinishTextEditing();  // typed text is a change to save or discard
  IDataBase* db = Front();
  if (!db) return false;
  if (db->IsModified()) {
    FileDialogs::SaveChoice choice = FileDialogs::AskSaveChanges(this, names_.Of(db));
    if (choice == FileDialogs::SaveChoice::kCancel) return false;
    // A save that fails or is cancelled in its dialog also stops the close, so the changes aren't
    // lost.
    if (choice == FileDialogs::SaveChoice::kSave && !SaveDocument()) return false;
  }
  // Read after the save, which may just have given a new document its path.
  const QString path = QString::fromStdString(session_.PathOf(db));
  closedPanels_.Keep(path, panels_);
  // Panel and layer states are kept while the document still exists. Layer states are filed under
  // the path, so a document without one leaves none.
  if (!path.isEmpty()) LayerStates::Keep(path, db, LayerVisibility::Read(db, session_.Context().ViewOf(db)));
  session_.CloseDocument(db);
  Refresh();
  return true;
}

void StudioWindow::RestoreLayerStates(IDataBase* db) {
  const std::string path = session_.PathOf(db);
  // Puts the kept states onto the document's view; a document without a file has none to look up.
  if (!path.empty()) LayerStates::Restore(QString::fromStdString(path), db).Write(db, session_.Context().ViewOf(db));
}

void StudioWindow::closeEvent(QCloseEvent* event) {
  // Closes the front document until none is left. If the user cancels at the second of three, the
  // first stays closed, the other two stay open and the window remains.
  while (Front()) {
    if (!CloseDocument()) {
      event->ignore();
      return;
    }
  }
  event->accept();
}
