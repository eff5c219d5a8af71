#include "app/studio/PanelDock.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

#include "app/studio/HostFonts.h"
#include "host/core/InterfacePtr.h"
#include "host/session/Session.h"
#include "host/widgets/IButtonStateData.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/IPanelInfo.h"
#include "host/widgets/ITipTextData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/TreeViewRendering.h"

namespace {

// Depth first over a widget and everything inside it; stops when `visit`
// answers true.
bool Walk(IControlView* widget, const std::function<bool(IControlView*)>& visit) {
  if (!widget) return false;
  if (visit(widget)) return true;
  InterfacePtr<IPanelControlData> children(widget, UseDefaultIID());
  for (int32 i = 0; children && i < children->Length(); ++i)
    if (Walk(children->GetWidget(i), visit)) return true;
  return false;
}

QString Translated(const PMString& text) { return QString::fromStdString(text.Translated().GetUTF8()); }

}  // namespace

PanelDock::PanelDock(Session& session, ActionID showAction, QWidget* parent)
    : QDockWidget(parent), session_(session), showAction_(showAction), tree_(new QTreeWidget), buttonBar_(new QWidget) {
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

  auto* bar = new QHBoxLayout(buttonBar_);
  bar->setContentsMargins(4, 2, 4, 2);
  bar->setSpacing(2);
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
  Walk(Panel(), [&](IControlView* widget) {
    InterfacePtr<ITreeViewMgr> rows(widget, UseDefaultIID());
    if (rows) found = widget;
    return found != nullptr;
  });
  return found;
}

bool PanelDock::ShowPanel(std::string* error) {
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
  HidePanel();
  emit HostChanged();
  event->accept();
}

void PanelDock::BuildButtons() {
  for (QToolButton* button : buttons_) delete button;
  buttons_.clear();
  buttonIDs_.clear();
  auto* bar = static_cast<QHBoxLayout*>(buttonBar_->layout());
  Walk(Panel(), [&](IControlView* widget) {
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
  Walk(Panel(), [&](IControlView* widget) {
    if (widget->GetWidgetID() == id) found = widget;
    return found != nullptr;
  });
  return found;
}

void PanelDock::Refresh() {
  IControlView* panel = Panel();
  if ((panel != nullptr) != built_) {  // shown or hidden since the last look
    built_ = panel != nullptr;
    InterfacePtr<IPanelInfo> info(panel, UseDefaultIID());
    if (info) setWindowTitle(Translated(info->GetTitle()));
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
  int scroll = tree_->verticalScrollBar() ? tree_->verticalScrollBar()->value() : 0;
  tree_->clear();
  rowNodes_.clear();
  rowItems_.clear();
  std::vector<QTreeWidgetItem*> parents;  // the last item of each level
  for (int32 row = 0; rows && row < rows->GetRowCount(); ++row) {
    NodeID node = rows->GetRowNode(row);
    int32 level = std::max<int32>(0, rows->GetRowLevel(row));
    TreeNodeView view = TreeViewRendering::DescribeNode(treeView, node);
    parents.resize(std::min<std::size_t>(parents.size(), static_cast<std::size_t>(level)));
    QTreeWidgetItem* item = parents.empty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parents.back());
    item->setText(0, QString::fromStdString(view.label));
    bool selected = selection && selection->IsSelected(node);
    item->setFont(0, HostFonts::Font(selected ? view.hiliteFontID : view.fontID));
    item->setChildIndicatorPolicy(view.expanderShown ? QTreeWidgetItem::ShowIndicator
                                                     : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    item->setData(0, Qt::UserRole, row);
    rowNodes_.push_back(node);
    rowItems_.push_back(item);
    parents.push_back(item);
  }
  for (std::size_t row = 0; row < rowItems_.size(); ++row) {
    if (rows->IsNodeExpanded(rowNodes_[row])) rowItems_[row]->setExpanded(true);
    if (selection && selection->IsSelected(rowNodes_[row])) rowItems_[row]->setSelected(true);
  }
  if (tree_->verticalScrollBar()) tree_->verticalScrollBar()->setValue(scroll);
  refreshing_ = false;
}

void PanelDock::RefreshButtons() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    IControlView* widget = FindWidget(buttonIDs_[i]);
    if (!widget) continue;
    buttons_[i]->setEnabled(widget->IsEnabled());
    buttons_[i]->setVisible(widget->IsVisible());
    InterfacePtr<ITipTextData> tip(widget, UseDefaultIID());
    if (tip) buttons_[i]->setToolTip(Translated(tip->GetTip()));
  }
}

NodeID PanelDock::NodeOf(const QTreeWidgetItem* item) const {
  if (!item) return kInvalidNodeID;
  bool ok = false;
  int row = item->data(0, Qt::UserRole).toInt(&ok);
  return ok && row >= 0 && static_cast<std::size_t>(row) < rowNodes_.size() ? rowNodes_[static_cast<std::size_t>(row)]
                                                                           : kInvalidNodeID;
}

QTreeWidgetItem* PanelDock::ItemOf(const NodeID& node) const {
  for (std::size_t row = 0; row < rowNodes_.size(); ++row)
    if (rowNodes_[row] == node) return rowItems_[row];
  return nullptr;
}

void PanelDock::TreeSelectionChanged() {
  if (refreshing_) return;
  InterfacePtr<ITreeViewController> selection(TreeView(), UseDefaultIID());
  if (!selection) return;
  NodeIDList nodes;
  for (QTreeWidgetItem* item : tree_->selectedItems()) nodes.push_back(NodeOf(item));
  selection->SetSelection(nodes, kTrue);
  emit HostChanged();
}

void PanelDock::RowExpanded(QTreeWidgetItem* item, bool expanded) {
  if (refreshing_) return;
  InterfacePtr<ITreeViewMgr> rows(TreeView(), UseDefaultIID());
  NodeID node = NodeOf(item);
  if (!rows || !node.IsValid()) return;
  if (expanded)
    rows->ExpandNode(node);
  else
    rows->CollapseNode(node);
  emit HostChanged();
}
