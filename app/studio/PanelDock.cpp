#include "app/studio/PanelDock.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <unordered_map>

#include "app/studio/FrontSelection.h"
#include "app/studio/HostDrag.h"
#include "app/studio/HostFonts.h"
#include "app/studio/HostMenu.h"
#include "app/studio/LinksetLookup.h"
#include "app/studio/LinksetSelection.h"
#include "app/studio/OpenableNodes.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/dragdrop/IDragDropSource.h"
#include "host/dragdrop/IDragDropTarget.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/selection/ActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/session/Session.h"
#include "host/widgets/IButtonStateData.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IInLineEditEditingAttributes.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/IPanelInfo.h"
#include "host/widgets/IPanelMenuData.h"
#include "host/widgets/ITipTextData.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/InLineEdit.h"
#include "host/widgets/MouseEvent.h"
#include "host/widgets/TreeViewRendering.h"
#include "host/widgets/UIDNodeID.h"
#include "host/widgets/WidgetEvents.h"

namespace {

// Depth first over a widget and everything inside it; stops when `visit`
// answers true.
bool Walk(IControlView* widget, const std::function<bool(IControlView*)>& visit) {
  if (!widget) return false;
  // The widget comes before its children, so a search that stops at its first match finds an outer
  // widget before those inside it.
  if (visit(widget)) return true;
  InterfacePtr<IPanelControlData> children(widget, UseDefaultIID());
  for (int32 i = 0; children && i < children->Length(); ++i)
    if (Walk(children->GetWidget(i), visit)) return true;
  return false;
}

// The same over the panel's own widgets: a tree view is visited, but not the
// rows inside it (read through its ITreeViewMgr), so that finding a button
// costs the same with a hundred thousand rows open as with none.
bool WalkOutsideRows(IControlView* widget, const std::function<bool(IControlView*)>& visit) {
  if (!widget) return false;
  if (visit(widget)) return true;
  if (InterfacePtr<ITreeViewMgr> rows(widget, UseDefaultIID()); rows) return false;
  InterfacePtr<IPanelControlData> children(widget, UseDefaultIID());
  for (int32 i = 0; children && i < children->Length(); ++i)
    if (WalkOutsideRows(children->GetWidget(i), visit)) return true;
  return false;
}

// Opens an editor only where the host's inline edit may start now.
class HostEditDelegate final : public QStyledItemDelegate {
 public:
  HostEditDelegate(std::function<bool(const QModelIndex&)> mayEdit, QObject* parent)
      : QStyledItemDelegate(parent), mayEdit_(std::move(mayEdit)) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Without an editor Qt leaves the row as it is. The question is put at the moment of the
    // attempt, so it follows the host's present state, not that of the last refresh.
    return mayEdit_(index) ? QStyledItemDelegate::createEditor(parent, option, index) : nullptr;
  }

 private:
  std::function<bool(const QModelIndex&)> mayEdit_;
};

// No font set on a row yet.
constexpr int32 kNoFont = -1;

// A Qt item of one of the host's rows, numbered as a plain member: when rows
// come or go, the rows after them are numbered again without Qt's model
// telling its views of a change for each.
class RowItem final : public QTreeWidgetItem {
 public:
  static constexpr int kType = QTreeWidgetItem::UserType + 1;
  explicit RowItem(int number) : QTreeWidgetItem(kType), row(number) {}
  int row;
};

// The row an item of the dock's tree shows, or -1.
int RowOf(const QTreeWidgetItem* item) {
  return item && item->type() == RowItem::kType ? static_cast<const RowItem*>(item)->row : -1;
}

QString Translated(const PMString& text) { return QString::fromStdString(text.Translated().GetUTF8()); }

}  // namespace

PanelDock::PanelDock(Session& session, ActionID showAction, QWidget* parent)
    : QDockWidget(parent),
      session_(session),
      showAction_(showAction),
      tree_(new QTreeWidget),
      buttonBar_(new QWidget),
      drag_(std::make_unique<HostDrag>(session)) {
  setObjectName(QString("panelDock-%1").arg(showAction.Get(), 0, 16));
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  tree_->setObjectName("panelTree");
  tree_->setHeaderHidden(true);
  tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tree_->setUniformRowHeights(true);
  tree_->setIndentation(16);
  tree_->setRootIsDecorated(true);
  connect(tree_, &QTreeWidget::itemSelectionChanged, this, &PanelDock::TreeSelectionChanged);
  connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { RowExpanded(item, true); });
  connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { RowExpanded(item, false); });
  // A double-click is the host's (its node handler decides); F2 or a click on
  // a selected row starts the host's inline edit where it may start.
  tree_->setExpandsOnDoubleClick(false);
  tree_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  tree_->viewport()->installEventFilter(this);
  tree_->installEventFilter(this);
  connect(tree_, &QTreeWidget::itemChanged, this, &PanelDock::RowEdited);
  tree_->setItemDelegate(new HostEditDelegate(
      [this](const QModelIndex& index) {
        return InLineEdit::MayStartEditing(EditableText(RowWidget(tree_->itemFromIndex(index))));
      },
      tree_));
  // News that came while a name was edited show once the editor is closed.
  connect(tree_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this] { QTimer::singleShot(0, this, &PanelDock::Refresh); });
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tree_, &QTreeWidget::customContextMenuRequested, this, &PanelDock::TreeContextMenu);

  // Delete and Backspace in the panel press its remove button (the last one,
  // Ungroup/Unlink in the Linksets panel) when it is enabled, and nothing else.
  auto* remove = new QAction(this);
  remove->setObjectName("panelDeleteKey");
  remove->setShortcuts({QKeySequence::Delete, QKeySequence(Qt::Key_Backspace)});
  remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(remove, &QAction::triggered, this, [this] {
    if (!buttons_.empty() && buttons_.back()->isEnabled() && buttons_.back()->isVisible()) buttons_.back()->click();
  });
  addAction(remove);

  auto* bar = new QHBoxLayout(buttonBar_);
  bar->setContentsMargins(4, 2, 4, 2);
  bar->setSpacing(2);
  menuButton_ = new QToolButton;
  menuButton_->setObjectName("panelMenuButton");
  menuButton_->setAutoRaise(true);
  menuButton_->setArrowType(Qt::DownArrow);
  menuButton_->setToolTip(tr("Panel menu"));
  connect(menuButton_, &QToolButton::clicked, this, &PanelDock::ShowPanelMenu);
  bar->addWidget(menuButton_);
  bar->addStretch(1);

  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(tree_, 1);
  column->addWidget(buttonBar_);
  setWidget(body);
  setMinimumWidth(240);
}

PanelDock::~PanelDock() = default;

IControlView* PanelDock::Panel() const { return session_.Panels().ShownPanel(showAction_); }

IControlView* PanelDock::TreeView() const {
  IControlView* found = nullptr;
  WalkOutsideRows(Panel(), [&](IControlView* widget) {
    InterfacePtr<ITreeViewMgr> rows(widget, UseDefaultIID());
    if (rows) found = widget;
    return found != nullptr;
  });
  return found;
}

bool PanelDock::ShowPanel(std::string* error) {
  // On failure the dock is left as it was, and the message comes from the panel manager.
  if (!session_.Panels().Show(showAction_, error)) return false;
  Refresh();
  return true;
}

void PanelDock::HidePanel() {
  session_.Panels().Hide(showAction_);
  Refresh();
}

bool PanelDock::IsPanelShown() const { return session_.Panels().IsShown(showAction_); }

void PanelDock::closeEvent(QCloseEvent* event) {
  // The host's panel must be hidden too, not just the dock: Refresh takes visibility from the host
  // and would otherwise open the dock again.
  HidePanel();
  emit HostChanged();
  event->accept();
}

void PanelDock::BuildButtons() {
  for (QToolButton* button : buttons_) delete button;
  buttons_.clear();
  buttonIDs_.clear();
  auto* bar = static_cast<QHBoxLayout*>(buttonBar_->layout());
  WalkOutsideRows(Panel(), [&](IControlView* widget) {
    InterfacePtr<IButtonStateData> state(widget, UseDefaultIID());
    if (!state) return false;
    auto* button = new QToolButton;
    button->setObjectName(QString("panelButton-%1").arg(widget->GetWidgetID().Get(), 0, 16));
    button->setAutoRaise(true);
    button->setIconSize({16, 16});
    // The host's buttons carry no pictures yet: the first button of a bar
    // gets the "new" picture, the others the "remove" one.
    button->setIcon(style()->standardIcon(buttons_.empty() ? QStyle::SP_FileDialogNewFolder : QStyle::SP_TrashIcon));
    WidgetID id = widget->GetWidgetID();
    connect(button, &QToolButton::clicked, this, [this, id] {
      InterfacePtr<IButtonStateData> pressed(FindWidget(id), UseDefaultIID());
      if (pressed) pressed->Press();
      emit HostChanged();
    });
    bar->addWidget(button);
    buttons_.push_back(button);
    buttonIDs_.push_back(id);
    return false;
  });
}

IControlView* PanelDock::FindWidget(WidgetID id) const {
  IControlView* found = nullptr;
  WalkOutsideRows(Panel(), [&](IControlView* widget) {
    if (widget->GetWidgetID() == id) found = widget;
    return found != nullptr;
  });
  return found;
}

bool PanelDock::IsEditingRow() const {
  QWidget* focus = QApplication::focusWidget();
  // The tree's own focus does not count; a widget inside it that has the focus is taken to be the
  // name editor.
  return focus && focus != tree_ && tree_->isAncestorOf(focus);
}

void PanelDock::Refresh() {
  if (IsEditingRow()) return;  // the rows stay while their editor is open
  IControlView* panel = Panel();
  // Buttons are made anew when the panel appears or goes away, not at each refresh: the first look
  // at a shown panel finds true against false and builds, the next finds true against true and
  // skips this.
  if ((panel != nullptr) != built_) {  // shown or hidden since the last look
    built_ = panel != nullptr;
    InterfacePtr<IPanelInfo> info(panel, UseDefaultIID());
    if (info) setWindowTitle(Translated(info->GetTitle()));
    // With the panel gone the walk finds nothing, so this call just removes the old buttons.
    BuildButtons();
  }
  setVisible(panel != nullptr);
  RefreshRows();
  RefreshButtons();
}

void PanelDock::RefreshRows() {
  IControlView* treeView = TreeView();
  InterfacePtr<ITreeViewMgr> rows(treeView, UseDefaultIID());
  InterfacePtr<ITreeViewController> selection(treeView, UseDefaultIID());
  refreshing_ = true;
  std::vector<NodeID> nodes;
  std::vector<int32> levels;
  const int32 count = rows ? rows->GetRowCount() : 0;
  nodes.reserve(static_cast<std::size_t>(count));
  levels.reserve(static_cast<std::size_t>(count));
  for (int32 row = 0; row < count; ++row) {
    nodes.push_back(rows->GetRowNode(row));
    levels.push_back(std::max<int32>(0, rows->GetRowLevel(row)));
  }
  // The same nodes at the same levels keep their Qt items, filled again in
  // place (Qt repaints only what differs); other rows are made anew.
  const bool sameRows = nodes == rowNodes_ && levels == rowLevels_;
  int scroll = tree_->verticalScrollBar() ? tree_->verticalScrollBar()->value() : 0;
  NodeID current = NodeOf(tree_->currentItem());
  // The row at the top of the view: rows that come or go above it leave the
  // view on it (a view at the very top stays there).
  const NodeID top = scroll > 0 ? NodeOf(tree_->itemAt(QPoint(0, 0))) : kInvalidNodeID;
  // New items are filled before they join the tree: Qt's model then tells
  // its views of one insertion for each run of them, not of every label and
  // font set.
  std::vector<RowsToInsert> made;
  if (!sameRows) made = ReplaceRows(std::move(nodes), std::move(levels));
  for (std::size_t row = 0; row < rowItems_.size(); ++row) {
    QTreeWidgetItem* item = rowItems_[row];
    const NodeID& node = rowNodes_[row];
    TreeNodeView view = TreeViewRendering::DescribeRow(treeView, static_cast<int32>(row));
    // A new item starts empty: its first label is set even when empty.
    if (view.label != rowLabels_[row] || rowFonts_[row] == kNoFont) {
      item->setText(0, QString::fromStdString(view.label));
      rowLabels_[row] = std::move(view.label);
    }
    bool selected = selection && selection->IsSelected(node);
    const int32 font = selected ? view.hiliteFontID : view.fontID;
    if (font != rowFonts_[row]) {
      item->setFont(0, HostFonts::Font(font));
      rowFonts_[row] = font;
    }
    const auto indicator =
        view.expanderShown ? QTreeWidgetItem::ShowIndicator : QTreeWidgetItem::DontShowIndicatorWhenChildless;
    if (item->childIndicatorPolicy() != indicator) item->setChildIndicatorPolicy(indicator);
    InterfacePtr<IInLineEditEditingAttributes> editing(EditableText(rows->GetRowWidget(static_cast<int32>(row))),
                                                      UseDefaultIID());
    const bool editable = editing && editing->IsNameEditable();
    if (editable != bool(item->flags() & Qt::ItemIsEditable)) item->setFlags(item->flags() ^ Qt::ItemIsEditable);
  }
  if (!sameRows) {
    Insert(made);
    // The current row stays on its node; without it, there is none.
    if (!ItemOf(current)) tree_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  if (!sameRows) hostOpened_.Begin(session_.FrontDocument(), rows != nullptr);
  QTreeWidgetItem* reveal = nullptr;  // the last row the host opened by itself
  for (std::size_t row = 0; row < rowItems_.size(); ++row) {
    QTreeWidgetItem* item = rowItems_[row];
    const bool expanded = rows->IsNodeExpanded(rowNodes_[row]);
    if (expanded && !sameRows && hostOpened_.Open(rowNodes_[row])) reveal = item;
    if (expanded != item->isExpanded()) item->setExpanded(expanded);
    const bool selected = selection && selection->IsSelected(rowNodes_[row]);
    if (selected != item->isSelected()) item->setSelected(selected);
  }
  if (!sameRows) hostOpened_.End();
  if (!sameRows) {
    if (QTreeWidgetItem* item = ItemOf(current)) tree_->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    if (QTreeWidgetItem* item = ItemOf(top))
      tree_->scrollToItem(item, QAbstractItemView::PositionAtTop);
    else if (tree_->verticalScrollBar())
      tree_->verticalScrollBar()->setValue(scroll);
  }
  if (reveal) {  // in sight, with as many of the rows it opened as fit
    if (reveal->childCount() > 0) tree_->scrollToItem(reveal->child(reveal->childCount() - 1));
    tree_->scrollToItem(reveal);
  }
  refreshing_ = false;
}

namespace {

// Each row's parent row (-1 for a top-level row), as the items are nested:
// below the last row before it of a lower level.
std::vector<int> ParentRows(const std::vector<int32>& levels) {
  std::vector<int> parents(levels.size(), -1);
  std::vector<int> open;  // the last row of each level
  for (std::size_t row = 0; row < levels.size(); ++row) {
    open.resize(std::min<std::size_t>(open.size(), static_cast<std::size_t>(levels[row])));
    parents[row] = open.empty() ? -1 : open.back();
    open.push_back(static_cast<int>(row));
  }
  return parents;
}

}  // namespace

std::vector<PanelDock::RowsToInsert> PanelDock::ReplaceRows(std::vector<NodeID> nodes, std::vector<int32> levels) {
  const std::vector<int> parents = ParentRows(levels);
  const std::size_t oldCount = rowNodes_.size(), newCount = nodes.size();
  auto same = [&](std::size_t oldRow, std::size_t newRow) {
    return rowNodes_[oldRow] == nodes[newRow] && rowLevels_[oldRow] == levels[newRow];
  };
  // The rows that stayed at the start and at the end keep their items; the
  // ones at the end only where each keeps its parent item (a parent among the
  // rows at the start, or one of the rows at the end itself).
  std::size_t prefix = 0;
  while (prefix < oldCount && prefix < newCount && same(prefix, prefix)) ++prefix;
  std::size_t suffix = 0;
  while (suffix < oldCount - prefix && suffix < newCount - prefix && same(oldCount - 1 - suffix, newCount - 1 - suffix))
    ++suffix;
  for (bool settled = false; !settled && suffix > 0;) {
    settled = true;
    const std::size_t oldStart = oldCount - suffix, newStart = newCount - suffix;
    for (std::size_t newRow = newStart; newRow < newCount; ++newRow) {
      const int oldParent = rowParents_[newRow - newStart + oldStart], newParent = parents[newRow];
      const bool kept = oldParent >= static_cast<int>(oldStart)
                            ? newParent == oldParent - static_cast<int>(oldStart) + static_cast<int>(newStart)
                            : newParent == oldParent && oldParent < static_cast<int>(prefix);
      if (!kept) {  // this row and those before it are made anew
        suffix = newCount - newRow - 1;
        settled = false;
        break;
      }
    }
  }
  std::vector<QTreeWidgetItem*> items(newCount, nullptr);
  std::vector<std::string> labels(newCount);
  std::vector<int32> fonts(newCount, kNoFont);
  if (prefix == 0 && suffix == 0) {
    tree_->clear();
  } else {
    for (std::size_t row = prefix; row < oldCount - suffix; ++row)  // each with the rows inside it
      if (rowParents_[row] < static_cast<int>(prefix)) delete rowItems_[row];
    for (std::size_t row = 0; row < prefix; ++row) {
      items[row] = rowItems_[row];
      labels[row] = std::move(rowLabels_[row]);
      fonts[row] = rowFonts_[row];
    }
    for (std::size_t row = newCount - suffix; row < newCount; ++row) {
      const std::size_t oldRow = row - newCount + oldCount;
      items[row] = rowItems_[oldRow];
      labels[row] = std::move(rowLabels_[oldRow]);
      fonts[row] = rowFonts_[oldRow];
      static_cast<RowItem*>(items[row])->row = static_cast<int>(row);
    }
  }
  // New rows go below their parents, before the first kept row there; a
  // row below a new row goes into that one's item at once.
  std::unordered_map<int, QTreeWidgetItem*> firstKept;
  for (std::size_t row = newCount - suffix; row < newCount; ++row)
    if (parents[row] < static_cast<int>(prefix)) firstKept.emplace(parents[row], items[row]);
  std::vector<RowsToInsert> runs;
  for (std::size_t row = prefix; row < newCount - suffix; ++row) {
    auto* item = new RowItem(static_cast<int>(row));
    const int parent = parents[row];
    if (parent >= static_cast<int>(prefix)) {
      items[static_cast<std::size_t>(parent)]->addChild(item);
    } else {
      QTreeWidgetItem* parentItem = parent < 0 ? nullptr : items[static_cast<std::size_t>(parent)];
      if (runs.empty() || runs.back().parent != parentItem) {
        auto kept = firstKept.find(parent);
        runs.push_back({parentItem, kept != firstKept.end() ? kept->second : nullptr, {}});
      }
      runs.back().items.push_back(item);
    }
    items[row] = item;
  }
  rowItems_ = std::move(items);
  rowLabels_ = std::move(labels);
  rowFonts_ = std::move(fonts);
  rowNodes_ = std::move(nodes);
  rowLevels_ = std::move(levels);
  rowParents_ = parents;
  return runs;
}

void PanelDock::Insert(const std::vector<RowsToInsert>& runs) {
  for (const RowsToInsert& run : runs) {
    if (run.parent)
      run.parent->insertChildren(run.before ? run.parent->indexOfChild(run.before) : run.parent->childCount(),
                                 run.items);
    else
      tree_->insertTopLevelItems(run.before ? tree_->indexOfTopLevelItem(run.before) : tree_->topLevelItemCount(),
                                 run.items);
  }
}

void PanelDock::RefreshButtons() {
  InterfacePtr<IPanelMenuData> menu(Panel(), UseDefaultIID());
  menuButton_->setVisible(menu && !menu->GetMenuName().IsEmpty());
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    IControlView* widget = FindWidget(buttonIDs_[i]);
    // A button whose host widget is not found keeps its last look.
    if (!widget) continue;
    buttons_[i]->setEnabled(widget->IsEnabled());
    buttons_[i]->setVisible(widget->IsVisible());
    // The host's rollover state is drawn as a pressed button, which is how a button lights up
    // under a drag.
    buttons_[i]->setDown(widget->GetRollOverState());
    InterfacePtr<ITipTextData> tip(widget, UseDefaultIID());
    if (tip) buttons_[i]->setToolTip(Translated(tip->GetTip()));
  }
}

NodeID PanelDock::NodeOf(const QTreeWidgetItem* item) const {
  const int row = RowOf(item);
  return row >= 0 && static_cast<std::size_t>(row) < rowNodes_.size() ? rowNodes_[static_cast<std::size_t>(row)]
                                                                      : kInvalidNodeID;
}

QTreeWidgetItem* PanelDock::ItemOf(const NodeID& node) const {
  // Items do not outlive a refresh but nodes do, so code that must find a row again keeps the node
  // and looks it up here.
  for (std::size_t row = 0; row < rowNodes_.size(); ++row)
    if (rowNodes_[row] == node) return rowItems_[row];
  return nullptr;
}

std::vector<UID> PanelDock::OpenNodes() const {
  std::vector<UID> open;
  InterfacePtr<ITreeViewMgr> rows(TreeView(), UseDefaultIID());
  for (const NodeID& node : rowNodes_)
    if (const UIDNodeID* object = UIDNodeID::From(node); object && rows && rows->IsNodeExpanded(node))
      open.push_back(object->GetUID());
  return open;
}

void PanelDock::OpenNodes(const std::vector<UID>& nodes) {
  InterfacePtr<ITreeViewMgr> rows(TreeView(), UseDefaultIID());
  if (!rows) return;
  // Parents come before their children, so each node's row is there once
  // the nodes before it are open: the nodes shown now open together, then
  // those their rows show, a level at a time (a node never shown is gone, or
  // below a row that stayed closed); the dock's rows are made once at the end.
  hostOpened_.DockOpens();
  std::vector<UID> waiting = nodes;
  while (!waiting.empty()) {
    NodeIDList shown;
    std::vector<UID> later;
    for (UID uid : waiting) {
      NodeID node = UIDNodeID::Create(uid);
      if (rows->GetNodeWidget(node))
        shown.push_back(std::move(node));
      else
        later.push_back(uid);
    }
    if (shown.empty()) break;
    rows->ExpandNodes(shown);
    waiting = std::move(later);
  }
  RefreshRows();
}

void PanelDock::TreeSelectionChanged() {
  if (refreshing_) return;
  InterfacePtr<ITreeViewController> selection(TreeView(), UseDefaultIID());
  if (!selection) return;
  NodeIDList nodes;
  for (QTreeWidgetItem* item : tree_->selectedItems()) nodes.push_back(NodeOf(item));
  selection->SetSelection(nodes, kTrue);
  HostChangedOnceQtHasDone();
}

void PanelDock::RowExpanded(QTreeWidgetItem* item, bool expanded) {
  if (refreshing_) return;
  InterfacePtr<ITreeViewMgr> rows(TreeView(), UseDefaultIID());
  NodeID node = NodeOf(item);
  if (!rows || !node.IsValid()) return;
  if (expanded) {
    hostOpened_.DockOpens();
    rows->ExpandNode(node);
  } else {
    rows->CollapseNode(node);
  }
  HostChangedOnceQtHasDone();
}

bool PanelDock::OpenEverythingBelow(const QList<QTreeWidgetItem*>& items) {
  InterfacePtr<ITreeViewMgr> rows(TreeView(), UseDefaultIID());
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(TreeView(), UseDefaultIID());
  if (!rows || !adapter) return false;
  auto belowAnother = [&](const QTreeWidgetItem* item) {
    for (const QTreeWidgetItem* above = item->parent(); above; above = above->parent())
      if (items.contains(above)) return true;
    return false;
  };
  NodeIDList nodes;
  for (const QTreeWidgetItem* item : items) {
    const NodeID node = NodeOf(item);
    if (!node.IsValid() || belowAnother(item)) continue;  // each row's nodes once
    NodeIDList below = OpenableNodes::Below(*adapter, node);
    nodes.insert(nodes.end(), below.begin(), below.end());
  }
  if (nodes.empty()) return false;
  hostOpened_.DockOpens();
  rows->ExpandNodes(nodes);
  emit HostChanged();
  return true;
}

void PanelDock::HostChangedOnceQtHasDone() {
  if (!inTreeKey_) return emit HostChanged();
  QTimer::singleShot(0, this, [this] { emit HostChanged(); });
}

IControlView* PanelDock::RowWidget(const QTreeWidgetItem* item) const {
  const int row = RowOf(item);
  return row >= 0 ? RowWidget(row) : nullptr;
}

IControlView* PanelDock::RowWidget(int row) const {
  InterfacePtr<ITreeViewMgr> rows(TreeView(), UseDefaultIID());
  // Checked against the host's present row count, which may have shrunk since the dock's rows were
  // made.
  return rows && row >= 0 && row < rows->GetRowCount() ? rows->GetRowWidget(row) : nullptr;
}

IControlView* PanelDock::EditableText(IControlView* rowWidget) {
  IControlView* found = nullptr;
  Walk(rowWidget, [&](IControlView* widget) {
    InterfacePtr<IInLineEditEditingAttributes> editing(widget, UseDefaultIID());
    if (editing) found = widget;
    return found != nullptr;
  });
  return found;
}

bool PanelDock::SendToRow(const QTreeWidgetItem* item, int type, QPoint globalPos) {
  IControlView* widget = RowWidget(item);
  if (!widget) widget = TreeView();  // below the last row: the tree itself
  if (!widget) return false;
  // The position is in screen coordinates, and Shift is the one modifier passed on.
  MouseEvent event(static_cast<MouseEvent::Type>(type),
                   {static_cast<PMReal>(globalPos.x()), static_cast<PMReal>(globalPos.y())},
                   QApplication::keyboardModifiers() & Qt::ShiftModifier);
  bool handled = WidgetEvents::Send(widget, event);
  // Sent whether or not a handler took the event, so the answer matters to the caller alone.
  emit HostChanged();
  return handled;
}

bool PanelDock::eventFilter(QObject* watched, QEvent* event) {
  // "*" opens everything below the selected rows (the current row when none
  // is selected). Qt's own would open only the rows it has, one level: the
  // rows below come with the host's next reading.
  if (watched == tree_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Asterisk && !IsEditingRow()) {
    QList<QTreeWidgetItem*> rows = tree_->selectedItems();
    if (rows.isEmpty() && tree_->currentItem()) rows.append(tree_->currentItem());
    return OpenEverythingBelow(rows);
  }
  if (watched == tree_ && event->type() == QEvent::KeyPress) {
    // Qt handles the key next; its tree is left alone until it has done.
    inTreeKey_ = true;
    QTimer::singleShot(0, this, [this] { inTreeKey_ = false; });
  }
  if (watched == tree_->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
       event->type() == QEvent::MouseButtonRelease) &&
      TreePointer(static_cast<QMouseEvent*>(event)))
    return true;
  if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    auto* click = static_cast<QMouseEvent*>(event);
    if (click->button() == Qt::LeftButton) {
      QPoint at = click->position().toPoint();
      const NodeID node = NodeOf(tree_->itemAt(at));
      SendToRow(tree_->itemAt(at), MouseEvent::kButtonDblClk, tree_->viewport()->mapToGlobal(at));
      TellOutOfReach(node);
      ShowSelectedSpread();
      return true;
    }
  }
  return QDockWidget::eventFilter(watched, event);
}

void PanelDock::TellOutOfReach(const NodeID& node) {
  IDataBase* db = session_.FrontDocument();
  const UIDNodeID* uidNode = UIDNodeID::From(node);
  ILayoutView* view = db ? session_.Context().ViewOf(db) : nullptr;
  if (!uidNode || !view || !db->IsValidUID(uidNode->GetUID())) return;
  const UID uid = uidNode->GetUID();
  UIDList items = LinksetLookup::IsLinkset(db, uid) ? LinksetLookup::ItemsOf(db, uid) : UIDList(UIDRef(db, uid));
  const UIDList selected = FrontSelection::Items(session_);
  for (UID item : items.UIDs())
    if (selected.Contains(item)) return;  // the double-click selected what it could
  const UIDList tops = LinksetSelection::TopLevelItems(items);
  for (UID top : tops.UIDs()) {
    InterfacePtr<IPageItemLayer> layer(db, top, UseDefaultIID());
    if (layer && !view->IsLayerEditable(layer->GetLayerUID()))
      return emit Told(tr("Its items lie on a hidden or locked layer: show or unlock it to select them"));
  }
}

void PanelDock::ShowSelectedSpread() {
  IDataBase* db = session_.FrontDocument();
  ILayoutView* view = db ? session_.Context().ViewOf(db) : nullptr;
  if (!view) return;
  const UID shown = view->GetCurrentSpreadRef().GetUID();
  UID first = kInvalidUID;  // the spread of the first selected item
  const UIDList selected = FrontSelection::Items(session_);
  for (UID item : selected.UIDs()) {
    InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
    const UID spread = node ? node->GetSpreadUID() : kInvalidUID;
    if (spread == shown) return;
    if (first == kInvalidUID) first = spread;
  }
  if (first == kInvalidUID) return;
  view->ShowSpread(first);
  emit HostChanged();
}

void PanelDock::TreeContextMenu(QPoint pos) {
  QTreeWidgetItem* item = tree_->itemAt(pos);
  if (item && !item->isSelected()) {  // the row under the pointer becomes the selection first
    // Selecting the row can lead to a refresh that deletes `item`, so its node is taken first and
    // the new item is found through it.
    NodeID node = NodeOf(item);
    tree_->setCurrentItem(item);  // selects it alone; the refresh that follows rebuilds the rows
    item = ItemOf(node);
  }
  QPoint global = tree_->viewport()->mapToGlobal(pos);
  // The host's handler must run first, since it is what opens the context menu shown next.
  SendToRow(item, MouseEvent::kRButtonDn, global);
  if (HostMenu::ShowOpenContextMenu(session_, global, this)) emit HostChanged();
}

void PanelDock::ShowPanelMenu() {
  InterfacePtr<IPanelMenuData> menu(Panel(), UseDefaultIID());
  if (!menu) return;
  // The menu opens at the button's lower left corner.
  QPoint global = menuButton_->mapToGlobal(QPoint(0, menuButton_->height()));
  if (HostMenu::ShowMenu(session_, menu->GetMenuName().GetUTF8(), Panel(), global, this)) emit HostChanged();
}

void PanelDock::RowEdited(QTreeWidgetItem* item) {
  if (refreshing_) return;
  // The view still holds its editor on this row: the host's commit (and the
  // rows read again after it) wait until the view has closed it.
  NodeID node = NodeOf(item);
  std::string name = item->text(0).toStdString();
  // The node and name are copied because a refresh may delete the item before the timer fires. If
  // the node has no row by then, no text is found and nothing is committed. With `this` as
  // context, the call is dropped when the dock is destroyed first.
  QTimer::singleShot(0, this, [this, node, name] {
    IControlView* text = EditableText(RowWidget(ItemOf(node)));
    if (text) InLineEdit::EditAndCommit(text, PMString(name.c_str()));
    emit HostChanged();  // the refresh shows what the host kept, even a refused name
  });
}

bool PanelDock::TreePointer(QMouseEvent* event) {
  QPoint at = event->position().toPoint();
  QPoint global = tree_->viewport()->mapToGlobal(at);
  if (event->type() == QEvent::MouseButtonPress) {
    if (event->button() != Qt::LeftButton) return false;
    QTreeWidgetItem* item = tree_->itemAt(at);
    pressedRow_ = NodeOf(item);  // Qt selects the row first, as for a click
    pressedAt_ = at;
    pressedAmongSelected_ = item && item->isSelected() && tree_->selectedItems().size() > 1 &&
                            !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    return false;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    if (event->button() != Qt::LeftButton) return false;
    NodeID clicked = pressedAmongSelected_ && NodeOf(tree_->itemAt(at)) == pressedRow_ ? pressedRow_ : kInvalidNodeID;
    pressedRow_ = kInvalidNodeID;
    pressedAmongSelected_ = false;
    if (clicked.IsValid()) {
      // A click on one of several selected rows selects that row alone, and
      // starts no rename (Qt would keep the selection when the tree had no
      // focus, and edit the row's name).
      tree_->setCurrentItem(ItemOf(clicked));
      return true;
    }
    if (!drag_->IsRunning()) return false;
    drag_->MoveTo(global);
    drag_->Drop();
    emit HostChanged();
    return false;  // Qt ends its press too; the rows it pressed are gone
  }
  if (!(event->buttons() & Qt::LeftButton)) return false;
  if (drag_->IsRunning()) {
    drag_->MoveTo(global);
    return true;
  }
  if (!pressedRow_.IsValid()) return false;
  // A press on a row drags it (with the rows selected with it): Qt's moves,
  // which would extend the selection, wait until the host's source decides.
  if ((at - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return true;
  // The host row's source decides whether its node may be dragged; if not,
  // the move is Qt's (it extends the selection).
  InterfacePtr<IDragDropSource> source(RowWidget(ItemOf(pressedRow_)), UseDefaultIID());
  pressedRow_ = kInvalidNodeID;
  QPoint pressGlobal = tree_->viewport()->mapToGlobal(pressedAt_);
  if (!drag_->Start(source, {static_cast<PMReal>(pressGlobal.x()), static_cast<PMReal>(pressGlobal.y())})) return false;
  drag_->MoveTo(global);
  return true;
}

IDragDropTarget* PanelDock::QueryDropTargetAt(QPoint globalPos) const {
  IControlView* widget = nullptr;
  QPoint inTree = tree_->viewport()->mapFromGlobal(globalPos);
  if (tree_->viewport()->rect().contains(inTree)) {
    QTreeWidgetItem* row = tree_->itemAt(inTree);
    widget = row ? RowWidget(row) : TreeView();  // below the last row: the tree itself
  }
  // Buttons are tried only when the tree gave no widget.
  for (std::size_t i = 0; !widget && i < buttons_.size(); ++i)
    if (buttons_[i]->isVisible() && buttons_[i]->rect().contains(buttons_[i]->mapFromGlobal(globalPos)))
      widget = FindWidget(buttonIDs_[i]);
  InterfacePtr<IDragDropTarget> target(widget, UseDefaultIID());
  // The pointer is given up without being released, so the caller takes over the reference.
  return target.forget();
}

// Leaves the rows alone, so the Qt items stay in place while a drag is under way.
void PanelDock::ShowDragFeedback() { RefreshButtons(); }
