// The studio's main window over one host session: the layout of the front
// document in the middle, the list of its spreads docked at the left, the
// plug-ins' panels docked at the right, and the File, Edit, View, Spread and
// Window menus (the Window menu lists the panels of the panel records, then
// the open documents). Every gesture goes to the host (documents,
// host commands, the layout selection and view, undo); afterwards the window
// reads the host again, so what it shows is always the host's state.
#pragma once

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <vector>

#include "app/studio/ClosedFilePanels.h"
#include "app/studio/DocumentNames.h"
#include "app/studio/SelectionIntent.h"
#include "host/core/HostTypes.h"

class UIDList;

class CommandProcessor;
class IDataBase;
class LayoutCanvas;
class PanelDock;
class QAction;
class QListWidget;
class QMenu;
class Session;
class StudioTools;

class HostWatch;
class StatusBarPresenter;

class StudioWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit StudioWindow(Session& session, QWidget* parent = nullptr);
  ~StudioWindow() override;

  LayoutCanvas* Canvas() const { return canvas_; }
  QListWidget* SpreadList() const { return spreads_; }
  // The docks of the plug-ins' panels, one per panel record entry.
  const std::vector<PanelDock*>& Panels() const { return panels_; }
  // The action of a menu entry by its object name ("fileNew", "editUndo",
  // "editGroup", ...), for tests and scripts of the window.
  QAction* Action(const QString& objectName) const;
  // The tool bar, the Layers list and the layout's tools.
  StudioTools& Tools() const { return *tools_; }

  // File commands. Open and SaveAs ask for a path when given none; each
  // reports a failure in a message box and answers whether it succeeded.
  bool NewDocument();
  bool OpenDocument(QString path = {});
  bool SaveDocument();
  // A path without an extension gets ".linksets".
  bool SaveDocumentAs(QString path = {});
  // Opens the document's file again in its place, once the user agreed.
  bool RevertDocument();
  // Asks about unsaved changes first (Save, Discard, Cancel); false when the
  // user cancelled or saving failed.
  bool CloseDocument();
  // Drops the reasons of the failed commands not shown yet (a script run in
  // the window reports its own failures).
  void ForgetRefusals();
  // Hides and locks the layers of `db`, just opened, as they were when its
  // file was last closed in the studio (LayerStates).
  void RestoreLayerStates(IDataBase* db);

 public slots:
  // Reads the host again: title, menus' enabled states and names, spread
  // list, layout.
  void Refresh();

 signals:
  // At the end of every Refresh.
  void Refreshed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  IDataBase* Front() const;
  // What the host told (HostWatch): after a change of the document the
  // selection is settled first, then everything is read again, and the
  // selection is noted as the user left it.
  void HostNews(bool documentChanged);
  void FollowDocument();
  // The open document of that file, or nullptr.
  IDataBase* OpenAt(const QString& path) const;
  // Where the file dialogs start: the front document's folder, else the
  // last document's.
  QString FolderForDialogs() const;
  // Saves the front document to `path`; the window then shows only what a
  // save changes (RefreshFileState): the layout and the panels stay as drawn.
  bool SaveTo(const QString& path);
  // The title with its unsaved-change mark, and Revert: what the front
  // document's file and saved state decide.
  void RefreshFileState();
  void FillRecentMenu();
  void BuildFileMenu();
  void BuildEditMenu();
  void BuildWindowMenu();
  void BuildPanels();
  void FillWindowMenu();
  void RefreshSpreadList();
  void ShowSpreadAt(int row);
  void Undo();
  void Redo();
  // Undoes or redoes the front document's last step; when that takes the
  // shown spread away, shows a neighbour of it.
  void Replay(bool (CommandProcessor::*step)(IDataBase*));
  // Runs a host edit on the layout selection; a refused edit leaves the
  // document as it was and says so in the status bar.
  void EditSelection(ErrorCode (*edit)(const UIDList&), const QString& what);
  void ShowError(const QString& title, const QString& message);
  // A command failed and the host said why: in a message box (not waited
  // for) and the status bar.
  void ShowRefusal(const QString& why);

  Session& session_;
  LayoutCanvas* canvas_;
  QListWidget* spreads_;
  std::vector<PanelDock*> panels_;
  std::vector<QAction*> panelEntries_;  // the panels' Window-menu entries
  QMenu* windowMenu_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  StatusBarPresenter* status_ = nullptr;
  HostWatch* watch_ = nullptr;
  std::uint64_t newsRead_ = 0;  // the host's news the last Refresh began after (HostWatch::NewsCount)
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  bool refreshingSpreads_ = false;
  StudioTools* tools_ = nullptr;  // a child of the window
  SelectionIntent intent_;
  DocumentNames names_{session_};
  ClosedFilePanels closedPanels_;
};
