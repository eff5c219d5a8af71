/*
 * Builds the editing tools around an existing window and keeps them in step with it. The bars and
 * the Layers list report host changes to the window's Refresh, and the window's refresh comes back
 * to Refresh here, which updates them and the menu entries. Canvas controllers get presses in the
 * order they are added. Cut and Copy note the linksets of their items in clipboardLinksets_, which
 * Paste uses to make them again over the copies. An open text edit is committed or cancelled
 * before it can outlive its frame or its document.
 */
#include "app/studio/StudioTools.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>

#include "app/studio/DuplicateDrag.h"
#include "app/studio/GeometryBar.h"
#include "app/studio/PaintBar.h"
#include "app/studio/TextSizeBar.h"
#include "app/studio/TextStyleBar.h"
#include "app/studio/HostItemCommands.h"
#include "app/studio/InPlaceTextEditor.h"
#include "app/studio/LayersDock.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/LinksetHover.h"
#include "app/studio/ResizeHandles.h"
#include "app/studio/ShapeTool.h"
#include "app/studio/StudioWindow.h"
#include "app/studio/TextEditing.h"
#include "app/studio/ToolBar.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/ILayerList.h"
#include "host/session/Session.h"

namespace {
// Where the user's choice of View > Show Linkset Outlines is kept.
constexpr const char* kOutlinesSetting = "view/showLinksetOutlines";
// Opened anew for each read or write; QSettings can't be copied, so it is returned straight from
// its constructor.
QSettings UserSettings() { return QSettings("linksets", "linksets-studio"); }
}  // namespace

// The window must already have its canvas, panels, spread dock and Edit menu, because they are
// used or looked up here. Widgets are owned by their Qt parents. The editor is made in the
// initializer list, as the text and shape controllers take a reference to it.
StudioTools::StudioTools(Session& session, StudioWindow& window)
    : QObject(&window),
      session_(session),
      window_(window),
      toolBar_(new ToolBar(&window)),
      layers_(new LayersDock(session, *window.Canvas(), &window)),
      geometry_(new GeometryBar(*window.Canvas(), &window)),
      paint_(new PaintBar(*window.Canvas(), &window)),
      textSize_(new TextSizeBar(*window.Canvas(), &window)),
      textStyle_(new TextStyleBar(*window.Canvas(), &window)),
      editor_(new InPlaceTextEditor(window.Canvas())),
      hoverStatus_(new QLabel) {
  LayoutCanvas& canvas = *window.Canvas();
  window.addToolBar(Qt::TopToolBarArea, toolBar_);
  window.addToolBar(Qt::TopToolBarArea, geometry_);
  connect(geometry_, &GeometryBar::HostChanged, &window, &StudioWindow::Refresh);
  window.addToolBar(Qt::TopToolBarArea, paint_);
  connect(paint_, &PaintBar::HostChanged, &window, &StudioWindow::Refresh);
  // The text's size, colour and font on a row of their own: beside the
  // others they would not fit a window of common width.
  window.addToolBarBreak(Qt::TopToolBarArea);
  window.addToolBar(Qt::TopToolBarArea, textSize_);
  connect(textSize_, &TextSizeBar::HostChanged, &window, &StudioWindow::Refresh);
  window.addToolBar(Qt::TopToolBarArea, textStyle_);
  connect(textStyle_, &TextStyleBar::HostChanged, &window, &StudioWindow::Refresh);
  connect(toolBar_, &ToolBar::ToolChanged, &canvas, [&canvas] {
    // Drops the cursor the previous tool may have left on the canvas, then repaints for the new
    // tool.
    canvas.unsetCursor();
    canvas.update();
  });

  window.addDockWidget(Qt::LeftDockWidgetArea, layers_);
  if (auto* spreads = window.findChild<QDockWidget*>("spreadDock"))
    window.splitDockWidget(spreads, layers_, Qt::Vertical);
  connect(layers_, &LayersDock::HostChanged, &window, &StudioWindow::Refresh);

  hoverStatus_->setObjectName("hoverStatus");
  hoverStatus_->setMinimumWidth(180);  // room for a linkset's name, without the bar jumping
  hoverStatus_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  window.statusBar()->addPermanentWidget(hoverStatus_);

  // The order in which they are asked for a press: a drawing tool takes
  // every press, then the handles theirs, then Alt-drag its own.
  texts_ = std::make_unique<TextEditing>(canvas, *toolBar_, *editor_);
  shapes_ = std::make_unique<ShapeTool>(canvas, *toolBar_, *editor_);
  handles_ = std::make_unique<ResizeHandles>(canvas, *toolBar_);
  duplicates_ = std::make_unique<DuplicateDrag>(canvas, *toolBar_);
  hover_ = std::make_unique<LinksetHover>(canvas, *toolBar_, window.Panels(), *hoverStatus_);
  // The canvas is handed bare pointers; the unique_ptr members keep ownership. Reordering these
  // calls changes which tool wins a press.
  canvas.AddController(texts_.get());
  canvas.AddController(shapes_.get());
  canvas.AddController(handles_.get());
  canvas.AddController(duplicates_.get());
  canvas.AddController(hover_.get());

  BuildEditEntries();
  BuildViewEntries();
}

// Defined here because the header only forward-declares the controllers, and unique_ptr needs
// their full types to delete them.
StudioTools::~StudioTools() = default;

void StudioTools::BuildEditEntries() {
  QMenu* edit = window_.findChild<QMenu*>("editMenu");
  // Each entry is inserted before Group, so the order of the add calls is the order in the menu:
  // Cut, Copy, Paste, Duplicate, then the separator.
  QAction* before = window_.Action("editGroup");
  // Without the menu the action pointers stay null, which is why Refresh tests each one.
  if (!edit) return;
  auto add = [&](const char* name, const QString& text, QKeySequence keys, void (StudioTools::*slot)()) {
    auto* action = new QAction(text, &window_);
    action->setObjectName(name);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, slot);
    edit->insertAction(before, action);
    return action;
  };
  cut_ = add("editCut", tr("Cu&t"), QKeySequence::Cut, &StudioTools::CutSelection);
  copy_ = add("editCopy", tr("&Copy"), QKeySequence::Copy, &StudioTools::CopySelection);
  paste_ = add("editPaste", tr("&Paste"), QKeySequence::Paste, &StudioTools::PasteClipboard);
  duplicate_ =
      add("editDuplicate", tr("Dup&licate"), QKeySequence(Qt::CTRL | Qt::Key_D), &StudioTools::DuplicateSelection);
  edit->insertSeparator(before);
}

void StudioTools::BuildViewEntries() {
  QMenu* view = window_.findChild<QMenu*>("viewMenu");
  if (!view) view = window_.menuBar()->addMenu(tr("&View"));
  view->addSeparator();
  QAction* outlines = view->addAction(tr("Show &Linkset Outlines"));
  outlines->setObjectName("viewShowLinksetOutlines");
  outlines->setCheckable(true);
  bool show = UserSettings().value(kOutlinesSetting, true).toBool();
  // Checked before the signal is connected, so starting up doesn't write the setting back;
  // ShowOutlines is therefore called by hand.
  outlines->setChecked(show);
  ShowOutlines(show);
  connect(outlines, &QAction::toggled, this, [this](bool checked) {
    UserSettings().setValue(kOutlinesSetting, checked);
    ShowOutlines(checked);
  });
}

void StudioTools::ShowOutlines(bool show) { window_.Canvas()->SetDrawAdornments(show); }

void StudioTools::CutSelection() {
  UIDList selected = window_.Canvas()->Selection();
  // The linksets are read before the cut takes their items away.
  ClipboardLinksets linksets;
  linksets.Note(selected);
  // The new note replaces the old one only after a successful cut. After a failed one,
  // clipboardLinksets_ still describes what was noted for the earlier clipboard.
  if (HostItemCommands::Cut(selected) == kSuccess)
    clipboardLinksets_ = std::move(linksets);
  else
    window_.statusBar()->showMessage(tr("Cut was not done"), 4000);
  window_.Refresh();
}

void StudioTools::CopySelection() {
  UIDList selected = window_.Canvas()->Selection();
  ClipboardLinksets linksets;
  linksets.Note(selected);
  // As with Cut, a copy that fails leaves the earlier note of linksets in place.
  if (HostItemCommands::Copy(selected))
    clipboardLinksets_ = std::move(linksets);
  else
    window_.statusBar()->showMessage(tr("Nothing to copy"), 4000);
  window_.Refresh();
}

void StudioTools::PasteClipboard() {
  LayoutCanvas& canvas = *window_.Canvas();
  IDataBase* db = canvas.Document();
  UID spread = canvas.ShownSpread();
  const PageItemClipboard& clipboard = session_.Clipboard();
  // Linksets the plug-in can't read from the originals any more are made
  // again over the copies, in the paste's step.
  HostItemCommands::AfterPaste remake;
  // The note may belong to other items than the clipboard now holds, so it is used only if it
  // applies. Otherwise remake stays empty and the paste runs without it.
  if (clipboardLinksets_.AppliesTo(clipboard))
    remake = [this, &clipboard](const UIDList& everyCopy) { return clipboardLinksets_.Remake(clipboard, everyCopy); };
  UIDList copies = HostItemCommands::Paste(db, spread, HostItemCommands::PasteOffset(db, spread), remake);
  // An empty list means nothing was pasted: the selection is left alone and the tools are only
  // refreshed.
  if (copies.IsEmpty()) {
    window_.statusBar()->showMessage(tr("Paste was not done"), 4000);
    return window_.Refresh();
  }
  canvas.Select(copies, false);
  canvas.RevealSelection();
  // Copies that went onto their originals' layer while it is hidden or
  // locked are made all the same (one undo step), but can't be seen or
  // selected: say where they are.
  const LayerVisibility layers = canvas.Layers();
  // Stops at the first copy whose layer takes no edits, so one message shows. With copies on a
  // normal, a locked and a hidden layer, in that order, only the locked one is named.
  for (UID copy : copies.UIDs()) {
    InterfacePtr<IPageItemLayer> on(db, copy, UseDefaultIID());
    const UID layer = on ? on->GetLayerUID() : kInvalidUID;
    if (layers.TakesEdits(layer)) continue;
    InterfacePtr<IStringData> name(db, layer, UseDefaultIID());
    const QString layerName = name ? QString::fromStdString(name->GetString().GetUTF8()) : QString();
    window_.statusBar()->showMessage(
        layers.IsShown(layer) ? tr("The copies went onto %1, which is locked: unlock it to select them").arg(layerName)
                              : tr("The copies went onto %1, which is hidden: show it to see them").arg(layerName),
        8000);
    break;
  }
}

void StudioTools::DuplicateSelection() {
  LayoutCanvas& canvas = *window_.Canvas();
  // The result is selected like a paste, but clipboardLinksets_ is left as it is, so a later Paste
  // still matches the last Cut or Copy.
  UIDList copies = HostItemCommands::Duplicate(canvas.Selection(), HostItemCommands::kDuplicateOffset);
  if (copies.IsEmpty()) {
    window_.statusBar()->showMessage(tr("Duplicate was not done"), 4000);
    return window_.Refresh();
  }
  canvas.Select(copies, false);
  canvas.RevealSelection();
}

void StudioTools::FinishTextEditing() {
  if (!editor_->IsOpen()) return;
  // A stale editor has no frame left to take the text, so it is cancelled instead of committed.
  if (editor_->IsStale())
    editor_->Cancel();
  else
    editor_->Commit();
}

void StudioTools::Refresh() {
  IDataBase* db = session_.FrontDocument();
  // Its frame belongs to the other document, or has gone (cut, deleted, undone).
  if (editor_->IsOpen() && (db != shown_ || editor_->IsStale())) editor_->Cancel();
  // Used only to compare addresses with the next front document, not to reach the document, which
  // may have been closed by then.
  shown_ = db;
  bool selected = db && !window_.Canvas()->Selection().IsEmpty();
  if (cut_) cut_->setEnabled(selected);
  if (copy_) copy_->setEnabled(selected);
  if (duplicate_) duplicate_->setEnabled(selected);
  // Unlike the other three entries, Paste needs no selection, but it does need a shown spread to
  // put the copies on.
  if (paste_) paste_->setEnabled(db && window_.Canvas()->ShownSpread() != kInvalidUID && HostItemCommands::CanPaste());
  layers_->Refresh();
  geometry_->Refresh();
  paint_->Refresh();
  textSize_->Refresh();
  textStyle_->Refresh();
  hover_->ShowInPanels();
}
