// A panel of a plug-in's panel record as a dock widget. The panel itself is
// the host's: showing the dock shows the panel through the host's panel
// manager (which builds it from its layout and attaches its observers), and
// closing the dock hides it there. The dock renders the host's widget tree:
// each tree view as a Qt tree whose rows, names, expanders and fonts come
// from the host tree's rows and node widgets, and each button as a tool
// button with the button's tip and enabled state. Gestures go back to the
// host: selecting rows sets the host tree's selection (as the user's),
// expanding and collapsing a row expands or collapses its node (and a row
// the host opens by itself, the path to a linkset a command made, is
// scrolled into sight; rows that come or go above the rows in sight leave
// the view on them), a click on a button presses the host button, the
// menu button opens the panel's menu,
// right-click and double-click go to the host's tree event handlers (the
// context menu they open is shown; a double-click that selected items of
// another spread shows that spread), a click on one of several selected rows
// selects it alone, and editing a row's name (F2, or a click on the one
// selected row) commits through the host's inline edit where the node's
// editing attributes allow it. Dragging rows is the host's drag: a press and
// move on a row starts it on the row's node widget, and rows and buttons are
// the host's drop targets under the pointer (see HostDrag).
#pragma once

#include <QDockWidget>
#include <QPoint>

#include <memory>
#include <string>
#include <vector>

#include "app/studio/DropSite.h"
#include "app/studio/HostOpenedRows.h"
#include "host/core/IDs.h"
#include "host/db/UID.h"
#include "host/widgets/NodeID.h"

class HostDrag;
class IControlView;
class QMouseEvent;
class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;
class Session;

class PanelDock : public QDockWidget, public DropSite {
  Q_OBJECT

 public:
  PanelDock(Session& session, ActionID showAction, QWidget* parent = nullptr);
  ~PanelDock() override;

  ActionID ShowAction() const { return showAction_; }
  // Shows the panel in the host and the dock; false (and a message in
  // `error`) when the host can't build it.
  bool ShowPanel(std::string* error = nullptr);
  void HidePanel();
  bool IsPanelShown() const;

  QTreeWidget* Tree() const { return tree_; }
  // The host's tree view the Qt tree shows (nullptr while the panel is hidden).
  IControlView* TreeView() const;
  const std::vector<QToolButton*>& Buttons() const { return buttons_; }
  // The host node shown by a row of the Qt tree (kInvalidNodeID for none).
  NodeID NodeOf(const QTreeWidgetItem* item) const;
  QTreeWidgetItem* ItemOf(const NodeID& node) const;
  // The objects of the open rows' nodes, in row order (each parent first).
  std::vector<UID> OpenNodes() const;
  // Opens the rows of those objects' nodes (as OpenNodes() lists them, each
  // parent first) that the tree shows: the rows shown now, then those their
  // opening shows, a level at a time, each level as one host gesture.
  void OpenNodes(const std::vector<UID>& nodes);

  // The host target of the row or button at `globalPos`.
  IDragDropTarget* QueryDropTargetAt(QPoint globalPos) const override;
  // Shows the buttons again (one lights up while a drag is over it).
  void ShowDragFeedback() override;

 public slots:
  // Reads the host's panel again: whether it is shown (the dock follows),
  // rows, selection, buttons.
  void Refresh();

 signals:
  // After a gesture in the panel went to the host.
  void HostChanged();
  // A short message for the status bar (a gesture that did nothing, and why).
  void Told(const QString& message);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Double-clicks on the tree go to the host's handlers; pressing on a row
  // and moving drags through the host.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  IControlView* Panel() const;
  // Whether a row's name editor has the focus.
  bool IsEditingRow() const;
  // The first widget of the shown panel with `id`, or nullptr (the tree's
  // rows are not searched: they hold no buttons).
  IControlView* FindWidget(WidgetID id) const;
  void BuildButtons();
  void RefreshRows();
  // New items for the tree: below `parent` (nullptr: the top level), before
  // `before` (nullptr: at the end), each with the new items below it.
  struct RowsToInsert {
    QTreeWidgetItem* parent;
    QTreeWidgetItem* before;
    QList<QTreeWidgetItem*> items;
  };
  // Makes the Qt items stand for these host rows: the rows that stayed at the
  // start and the end keep theirs, the others are made anew, outside the
  // tree until Insert puts them in.
  std::vector<RowsToInsert> ReplaceRows(std::vector<NodeID> nodes, std::vector<int32> levels);
  void Insert(const std::vector<RowsToInsert>& runs);
  void RefreshButtons();
  void TreeSelectionChanged();
  void RowExpanded(QTreeWidgetItem* item, bool expanded);
  // Opens the rows' nodes and every node below them in the host's tree, in
  // one gesture (the "*" key); false when no row shows a node.
  bool OpenEverythingBelow(const QList<QTreeWidgetItem*>& items);
  // After a change Qt's tree made (its selection, an open or closed row)
  // went to the host: the window reads the host again, once Qt has done
  // with the key that made it (reading the rows again makes the Qt tree's
  // items anew under the key's handling, which goes on with them).
  void HostChangedOnceQtHasDone();
  // The host's node widget of a row, and the inline-editable text in one.
  IControlView* RowWidget(const QTreeWidgetItem* item) const;
  IControlView* RowWidget(int row) const;
  static IControlView* EditableText(IControlView* rowWidget);
  // Hands a pointer event (a MouseEvent::Type) to the row's node widget, or
  // to the tree view below the rows; answers whether a host handler took it.
  bool SendToRow(const QTreeWidgetItem* item, int type, QPoint globalPos);
  // After a double-click on the row of `node` selected none of its items:
  // tells when they lie on a hidden or locked layer (the selection can't
  // hold them).
  void TellOutOfReach(const NodeID& node);
  // After a double-click on a row selected items of another spread than the
  // one shown (none of them on it): shows the spread of the first of them,
  // so that the user sees what the row selected.
  void ShowSelectedSpread();
  void TreeContextMenu(QPoint pos);
  void ShowPanelMenu();
  void RowEdited(QTreeWidgetItem* item);
  // The tree's left-button press, moves and release, for dragging rows;
  // true when the drag took the event from Qt.
  bool TreePointer(QMouseEvent* event);

  Session& session_;
  ActionID showAction_;
  QTreeWidget* tree_;
  QWidget* buttonBar_;
  QToolButton* menuButton_ = nullptr;
  std::vector<QToolButton*> buttons_;
  std::vector<WidgetID> buttonIDs_;
  std::vector<NodeID> rowNodes_;  // by row index, as the host shows them
  std::vector<int32> rowLevels_;  // and their levels
  std::vector<int> rowParents_;   // and their parent rows (-1: top level)
  // What each row's Qt item shows of its host row, so that a row filled
  // again with the same label and font is left alone.
  std::vector<std::string> rowLabels_;
  std::vector<int32> rowFonts_;
  std::vector<QTreeWidgetItem*> rowItems_;
  bool built_ = false;  // the buttons are those of the shown panel
  bool refreshing_ = false;
  std::unique_ptr<HostDrag> drag_;
  NodeID pressedRow_;  // under the left button's press, before a drag (rows are made again meanwhile)
  QPoint pressedAt_;
  bool pressedAmongSelected_ = false;  // the press was on one of several selected rows, without Shift or Ctrl
  bool inTreeKey_ = false;             // Qt is handling a key in the tree
  HostOpenedRows hostOpened_;          // a row the host opens by itself is scrolled into sight
};
