/*
 * Keeps a list widget in step with the front document's layers and turns clicks, name edits and
 * drags on its rows into host commands. Refresh fills the rows from the document and stores the
 * layer's UID in each row under Qt::UserRole, which the handlers read back to know what they act
 * on. A handler changes the host and then emits HostChanged, or goes through the canvas for the
 * eye and padlock, and does not touch the rows itself. Mouse events reach eventFilter before the
 * list sees them, so that switches and row drags can be taken out of its hands.
 */
#include "app/studio/LayersDock.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/studio/ActiveLayer.h"
#include "app/studio/DeleteQuestion.h"
#include "app/studio/FrontSelection.h"
#include "app/studio/HostItemCommands.h"
#include "app/studio/HostLayerCommands.h"
#include "app/studio/LayerToggles.h"
#include "app/studio/LayoutCanvas.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/ILayerColor.h"
#include "host/layout/ILayerList.h"
#include "host/layout/LayerContents.h"
#include "host/session/Session.h"

namespace {

QIcon Swatch(IDataBase* db, UID layer) {
  InterfacePtr<ILayerColor> color(db, layer, UseDefaultIID());
  // A layer without a colour gets a mid-grey swatch, so its row still lines up with the others.
  ILayerColor::RGB rgb = color ? color->GetRGB() : ILayerColor::RGB{0.5, 0.5, 0.5};
  QPixmap picture(14, 14);
  picture.fill(QColor::fromRgbF(static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2])));
  QPainter painter(&picture);
  painter.setPen(QColor(0, 0, 0, 90));
  // With a one-pixel pen this outline covers pixels 0 to 13, the edge of the 14-pixel picture; a
  // size of 14 would push its right and bottom lines outside.
  painter.drawRect(0, 0, 13, 13);
  return QIcon(picture);
}

QString LayerName(IDataBase* db, UID layer) {
  InterfacePtr<IStringData> name(db, layer, UseDefaultIID());
  return name ? QString::fromStdString(name->GetString().GetUTF8()) : QString();
}

}  // namespace

LayersDock::LayersDock(Session& session, LayoutCanvas& canvas, QWidget* parent)
    : QDockWidget(tr("Layers"), parent),
      session_(session),
      canvas_(canvas),
      list_(new QListWidget),
      newLayer_(new QToolButton),
      raise_(new QToolButton),
      lower_(new QToolButton),
      delete_(new QToolButton) {
  setObjectName("layersDock");
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  list_->setObjectName("layerList");
  list_->setMinimumWidth(100);
  // Set before the closeEditor connection below, which asks the list for its delegate and would
  // otherwise be tied to the default one.
  list_->setItemDelegate(new LayerToggles(list_));
  // A list widget gets its mouse events on its viewport, so a filter on list_ itself would miss
  // the clicks on rows.
  list_->viewport()->installEventFilter(this);
  connect(list_, &QListWidget::currentRowChanged, this, &LayersDock::RowChosen);
  list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  // itemChanged also fires when code changes a row's text, icon, font or data, so RowEdited
  // depends on refreshing_ to tell a user's edit from a refill.
  connect(list_, &QListWidget::itemChanged, this, &LayersDock::RowEdited);
  // What came while a name was edited shows once the editor is closed.
  connect(list_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this] { QTimer::singleShot(0, this, &LayersDock::Refresh); });
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QListWidget::customContextMenuRequested, this, &LayersDock::ShowContextMenu);
  newLayer_->setObjectName("newLayerButton");
  newLayer_->setAutoRaise(true);
  newLayer_->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
  newLayer_->setToolTip(tr("New Layer"));
  connect(newLayer_, &QToolButton::clicked, this, &LayersDock::AddLayer);
  const struct {
    QToolButton* button;
    const char* name;
    QStyle::StandardPixmap icon;
    const char* tip;
  } buttons[] = {
      {raise_, "raiseLayerButton", QStyle::SP_ArrowUp, "Move Layer Up"},
      {lower_, "lowerLayerButton", QStyle::SP_ArrowDown, "Move Layer Down"},
      {delete_, "deleteLayerButton", QStyle::SP_TrashIcon, "Delete Layer"},
  };
  for (const auto& b : buttons) {
    b.button->setObjectName(b.name);
    b.button->setAutoRaise(true);
    b.button->setIcon(style()->standardIcon(b.icon));
    b.button->setToolTip(tr(b.tip));
  }
  // The layer is looked up at the click, not when the button is connected. Layer indices grow
  // towards the top, so 1 is up and -1 is down.
  connect(raise_, &QToolButton::clicked, this, [this] { MoveLayerBy(ActiveRowLayer(), 1); });
  connect(lower_, &QToolButton::clicked, this, [this] { MoveLayerBy(ActiveRowLayer(), -1); });
  connect(delete_, &QToolButton::clicked, this, [this] { DeleteLayer(ActiveRowLayer()); });

  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(list_, 1);
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(4, 2, 4, 2);
  bar->addWidget(raise_);
  bar->addWidget(lower_);
  bar->addStretch(1);
  bar->addWidget(newLayer_);
  bar->addWidget(delete_);
  column->addLayout(bar);
  setWidget(body);
}

// An open name editor is a child widget of the list that holds the focus, so focus inside the list
// but not on the list itself means a row is being edited.
bool LayersDock::IsEditingRow() const {
  QWidget* focus = QApplication::focusWidget();
  return focus && focus != list_ && list_->isAncestorOf(focus);
}

void LayersDock::Refresh() {
  if (IsEditingRow()) return;  // the rows stay while their editor is open
  // Clearing, filling and choosing rows below emit the same signals as the user's gestures.
  // Without this flag RowChosen would set the active layer and emit HostChanged in the middle of a
  // refill.
  refreshing_ = true;
  IDataBase* db = session_.FrontDocument();
  InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
  UID active = db ? ActiveLayer::Of(db) : kInvalidUID;
  const int count = layers ? layers->GetLayerCount() : 0;
  // The rows are filled again in place while there are as many: a row the
  // pointer pressed stays that row (its double-click edits the name).
  if (list_->count() != count) {
    list_->clear();
    for (int i = 0; i < count; ++i) new QListWidgetItem(list_);
  }
  const LayerVisibility states = canvas_.Layers();
  for (int i = 0; i < count; ++i) {
    // Host indices run from the bottom: with 3 layers, row 0 shows index 2 and row 2 shows index
    // 0.
    UID layer = layers->GetNthLayerUID(count - 1 - i);  // the top layer first
    QListWidgetItem* row = list_->item(i);
    row->setIcon(Swatch(db, layer));
    row->setText(LayerName(db, layer));
    row->setData(Qt::UserRole, static_cast<qulonglong>(layer.Get()));
    // List items are not editable by default, and neither the edit triggers nor the menu's rename
    // would open an editor without this flag.
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    QFont font = row->font();
    font.setBold(layer == active);
    row->setFont(font);
    row->setData(LayerToggles::kShownRole, states.IsShown(layer));
    row->setData(LayerToggles::kLockedRole, states.IsLocked(layer));
    row->setForeground(states.IsShown(layer) ? list_->palette().text() : list_->palette().placeholderText());
    row->setToolTip(layer == active ? tr("The active layer: new items go here") : QString());
    if (layer == active) list_->setCurrentItem(row);
  }
  newLayer_->setEnabled(db != nullptr);
  // A negative index, for an active layer that isn't in the list, disables both arrows. With 3
  // layers, index 0 can go up but not down, and index 2 down but not up.
  const int32 index = HostLayerCommands::IndexOf(db, active);
  raise_->setEnabled(index >= 0 && index < count - 1);
  lower_->setEnabled(index > 0);
  delete_->setEnabled(HostLayerCommands::CanDeleteLayer(db, active));
  refreshing_ = false;
}

void LayersDock::RowChosen(int row) {
  QListWidgetItem* item = list_->item(row);
  IDataBase* db = session_.FrontDocument();
  // Clearing the list reports row -1, for which there is no item.
  if (refreshing_ || !item || !db) return;
  ActiveLayer::Set(db, UID(static_cast<uint32>(item->data(Qt::UserRole).toULongLong())));
  emit HostChanged();
}

void LayersDock::AddLayer() {
  IDataBase* db = session_.FrontDocument();
  InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
  if (!layers) return;
  // "Layer N" with the first N no layer is named with.
  QStringList names;
  for (int32 i = 0; i < layers->GetLayerCount(); ++i) names << LayerName(db, layers->GetNthLayerUID(i));
  // The search starts one past the layer count, so lower gaps are not filled: with "Layer 1" and
  // "Layer 3" it tries 3, finds it taken and settles on "Layer 4".
  int number = layers->GetLayerCount() + 1;
  while (names.contains(tr("Layer %1").arg(number))) ++number;
  UID layer = HostItemCommands::NewLayer(db, tr("Layer %1").arg(number).toStdString());
  if (layer != kInvalidUID) ActiveLayer::Set(db, layer);  // a new layer is drawn on next
  emit HostChanged();
}

void LayersDock::RowEdited(QListWidgetItem* item) {
  IDataBase* db = session_.FrontDocument();
  if (refreshing_ || !item || !db) return;
  // The UID and the text are copied out now because the row may be refilled or deleted before the
  // timer below fires.
  UID layer(static_cast<uint32>(item->data(Qt::UserRole).toULongLong()));
  std::string name = item->text().toStdString();
  // The list still holds its editor on this row: the host's rename (and the
  // rows read again after it) wait until the editor has closed.
  QTimer::singleShot(0, this, [this, db, layer, name] {
    // Another document may have come to the front since the edit; the rename is then dropped. An
    // unchanged name sends no command either.
    if (db == session_.FrontDocument() && LayerName(db, layer).toStdString() != name)
      HostItemCommands::RenameLayer(db, layer, name);
    emit HostChanged();  // shows what the host kept, the old name after a refusal
  });
}

void LayersDock::ShowContextMenu(const QPoint& at) {
  // Null when the click fell beside the rows; the menu then offers just the new layer.
  QListWidgetItem* row = list_->itemAt(at);
  IDataBase* db = session_.FrontDocument();
  if (!db) return;
  QMenu menu(this);
  if (row) {
    UID layer(static_cast<uint32>(row->data(Qt::UserRole).toULongLong()));
    QAction* move = menu.addAction(tr("&Move Selection to %1").arg(row->text()));
    move->setObjectName("layerMoveSelection");
    move->setEnabled(HostItemCommands::CanMoveToLayer(FrontSelection::Items(session_), layer));
    // The entries capture the layer's UID, so they act on the row that was clicked, whichever
    // layer is active.
    connect(move, &QAction::triggered, this, [this, layer] { MoveSelectionTo(layer); });
    const bool shown = canvas_.Layers().IsShown(layer), locked = canvas_.Layers().IsLocked(layer);
    QAction* hide = menu.addAction(shown ? tr("&Hide Layer") : tr("&Show Layer"));
    hide->setObjectName("layerHide");
    connect(hide, &QAction::triggered, this, [this, layer] { Toggle(layer, LayerToggles::Toggle::kShown); });
    QAction* lock = menu.addAction(locked ? tr("Un&lock Layer") : tr("&Lock Layer"));
    lock->setObjectName("layerLock");
    connect(lock, &QAction::triggered, this, [this, layer] { Toggle(layer, LayerToggles::Toggle::kLocked); });
    QAction* rename = menu.addAction(tr("&Rename Layer"));
    rename->setObjectName("layerRename");
    connect(rename, &QAction::triggered, this, [this, row] { list_->editItem(row); });
    const int32 index = HostLayerCommands::IndexOf(db, layer);
    QAction* up = menu.addAction(tr("Move Layer &Up"));
    up->setObjectName("layerMoveUp");
    up->setEnabled(index < HostLayerCommands::Count(db) - 1);
    connect(up, &QAction::triggered, this, [this, layer] { MoveLayerBy(layer, 1); });
    QAction* down = menu.addAction(tr("Move Layer &Down"));
    down->setObjectName("layerMoveDown");
    down->setEnabled(index > 0);
    connect(down, &QAction::triggered, this, [this, layer] { MoveLayerBy(layer, -1); });
    QAction* remove = menu.addAction(tr("&Delete Layer"));
    remove->setObjectName("layerDelete");
    remove->setEnabled(HostLayerCommands::CanDeleteLayer(db, layer));
    connect(remove, &QAction::triggered, this, [this, layer] { DeleteLayer(layer); });
    menu.addSeparator();
  }
  QAction* add = menu.addAction(tr("&New Layer"));
  add->setObjectName("layerNew");
  connect(add, &QAction::triggered, this, &LayersDock::AddLayer);
  // A scroll area reports the position in viewport coordinates, hence the mapping from the
  // viewport. exec returns once the menu has closed, so the local menu lives long enough for its
  // actions.
  menu.exec(list_->viewport()->mapToGlobal(at));
}

void LayersDock::MoveSelectionTo(UID layer) {
  // Items moved onto a hidden or locked layer leave the selection (the
  // host's selection lets them go), as they do when their layer is hidden or
  // locked.
  HostItemCommands::MoveToLayer(FrontSelection::Items(session_), layer);
  emit HostChanged();
}

UID LayersDock::ActiveRowLayer() const {
  IDataBase* db = session_.FrontDocument();
  return db ? ActiveLayer::Of(db) : kInvalidUID;
}

void LayersDock::MoveLayerBy(UID layer, int32 places) {
  IDataBase* db = session_.FrontDocument();
  const int32 index = HostLayerCommands::IndexOf(db, layer);
  const int32 to = index + places;
  // Refuses a step past either end as well as an unknown layer: with 3 layers, raising index 2
  // would ask for 3, which is not a place.
  if (index < 0 || to < 0 || to >= HostLayerCommands::Count(db)) return;
  HostLayerCommands::MoveLayer(db, layer, to);
  emit HostChanged();
}

bool LayersDock::AskDeleteLayer(IDataBase* db, UID layer) {
  const std::size_t items = LayerContents::TopItems(db, layer).size();
  if (items == 0) return true;  // nothing is lost with it
  return DeleteQuestion::Ask(this, tr("Delete Layer"), tr("\u201C%1\u201D").arg(LayerName(db, layer)),
                             static_cast<int>(items),
                             tr("Items on every spread and master spread go, and the linksets lose them. "
                                "Edit > Undo brings them back."),
                             "deleteLayerQuestion");
}

void LayersDock::DeleteLayer(UID layer) {
  IDataBase* db = session_.FrontDocument();
  // Whether the layer can go is checked first, so that the user isn't asked about a deletion the
  // host would refuse.
  if (!HostLayerCommands::CanDeleteLayer(db, layer) || !AskDeleteLayer(db, layer)) return;
  // The place and the active state are read before the command, since afterwards the layer is no
  // longer in the list to be found.
  const int32 index = HostLayerCommands::IndexOf(db, layer);
  const bool wasActive = layer == ActiveRowLayer();
  if (HostLayerCommands::DeleteLayer(db, layer) == kSuccess && wasActive) {
    // The layer below the deleted one (the new bottom one when it was the
    // bottom) is drawn on next.
    InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
    // Layers below the deleted one keep their index: deleting index 2 activates index 1, while
    // deleting index 0 activates the layer that has moved into index 0.
    if (layers && layers->GetLayerCount() > 0) ActiveLayer::Set(db, layers->GetNthLayerUID(index > 0 ? index - 1 : 0));
  }
  // Emitted after a failed command too, so that the rows are read again and show what the host
  // really holds.
  emit HostChanged();
}

bool LayersDock::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // DragRow sees the press first to note where a drag might start, but returns false for it, so
  // the switch test below still runs.
  if (watched == list_->viewport() && DragRow(event)) return true;
  if (watched == list_->viewport() && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    QListWidgetItem* row = list_->itemAt(at);
    if (row && mouse->button() == Qt::LeftButton) {
      const LayerToggles::Toggle which = LayerToggles::ToggleAt(list_->visualItemRect(row), at);
      if (which != LayerToggles::Toggle::kNone) {
        // A switch acts on its own: the row stays as it was (no active layer,
        // no name editor).
        if (type == QEvent::MouseButtonPress)
          Toggle(UID(static_cast<uint32>(row->data(Qt::UserRole).toULongLong())), which);
        return true;
      }
    }
  }
  return QDockWidget::eventFilter(watched, event);
}

void LayersDock::Toggle(UID layer, LayerToggles::Toggle which) {
  // Works on a copy of the states of the whole document and flips one of them; ShowLayers then
  // writes the copy back for all layers.
  LayerVisibility layers = canvas_.Layers();
  if (which == LayerToggles::Toggle::kShown) layers.SetShown(layer, !layers.IsShown(layer));
  if (which == LayerToggles::Toggle::kLocked) layers.SetLocked(layer, !layers.IsLocked(layer));
  canvas_.ShowLayers(layers);  // the window reads the host again, the rows with it
}

// Follows one drag through three events: the press notes the row and the spot, moves turn it into
// a drag once the pointer has gone far enough, and the release moves the layer and clears the
// state.
bool LayersDock::DragRow(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  if (type == QEvent::MouseButtonPress) {
    QListWidgetItem* row = list_->itemAt(at);
    const bool onSwitch = row && LayerToggles::ToggleAt(list_->visualItemRect(row), at) != LayerToggles::Toggle::kNone;
    // -1 marks a press that can't start a drag: another button, no row under the pointer, or one
    // of the switches. The moves and the release after it are then left to the list.
    dragged_ = mouse->button() == Qt::LeftButton && row && !onSwitch ? list_->row(row) : -1;
    dragging_ = false;
    pressAt_ = at;
    return false;  // the press chooses the row as ever
  }
  if (dragged_ < 0) return false;
  if (type == QEvent::MouseMove) {
    if (!(mouse->buttons() & Qt::LeftButton)) return false;
    // The distance counts just until the drag has begun; after that, coming back near the press
    // point doesn't end it.
    if (!dragging_ && (at - pressAt_).manhattanLength() < QApplication::startDragDistance()) return false;
    if (!dragging_) list_->viewport()->setCursor(Qt::SizeVerCursor);
    dragging_ = true;
    return true;  // while a row is dragged, the list's own selection stays
  }
  // The release: the dragged layer takes the place of the row under the
  // pointer (above the first row: the top, below the last: the bottom).
  const bool wasDragging = dragging_;
  // Copied and reset before any of the returns below, so that a finished or abandoned press leaves
  // no drag behind.
  const int from = dragged_;
  dragged_ = -1;
  dragging_ = false;
  list_->viewport()->unsetCursor();
  if (!wasDragging) return false;
  const int count = list_->count();
  QListWidgetItem* over = list_->itemAt(at);
  // With no row under the pointer, a release above the viewport means the first row and one
  // elsewhere, such as in the empty space under the rows, means the last.
  int to = over ? list_->row(over) : at.y() < 0 ? 0 : count - 1;
  IDataBase* db = session_.FrontDocument();
  QListWidgetItem* row = list_->item(from);
  if (db && row && to != from) {
    UID layer(static_cast<uint32>(row->data(Qt::UserRole).toULongLong()));
    // With 4 layers, a drop on row 1 gives index 4 - 1 - 1 = 2, the second from the top.
    HostLayerCommands::MoveLayer(db, layer, count - 1 - to);  // rows run top first, layers bottom first
    emit HostChanged();
  }
  return false;  // the list sees the release too, ending its press
}
