// The Layers list: the front document's layers, top layer first, each with
// its colour and name; the active layer (where the drawing tools put new
// page items) is marked and bold. Choosing a row makes that layer active in
// the document's layout view; the button under the list adds a layer
// through the host's new-layer command. A double-click or F2 on a row edits
// the layer's name (the host's rename-layer command: a name of only spaces is
// refused and the old one shows again); the row's context menu moves the
// layout selection onto that layer (the host's move-to-layer command),
// renames it, moves it up or down the layers' order (the host's move-layer
// command), deletes it with its page items (asking first, with how many,
// when it holds any; the host's delete page items and delete-layer
// commands, one step) or adds a layer; the buttons under the list move the
// active layer up or down, add a layer and delete the active layer; dragging
// a row up or down the list moves its layer there. The eye at a row's left
// hides and shows the layer on the layout, the padlock locks and unlocks it
// (LayerVisibility; the context menu has them too). The context menu's
// entries' object names: "layerMoveSelection", "layerHide", "layerLock",
// "layerRename", "layerMoveUp", "layerMoveDown", "layerDelete", "layerNew".
#pragma once

#include <QDockWidget>
#include <QPoint>

#include "app/studio/LayerToggles.h"
#include "host/db/UID.h"

class IDataBase;
class LayoutCanvas;
class QListWidget;
class QListWidgetItem;
class QPoint;
class QToolButton;
class Session;

class LayersDock : public QDockWidget {
  Q_OBJECT

 public:
  LayersDock(Session& session, LayoutCanvas& canvas, QWidget* parent = nullptr);

  QListWidget* List() const { return list_; }
  QToolButton* NewLayerButton() const { return newLayer_; }
  QToolButton* RaiseLayerButton() const { return raise_; }
  QToolButton* LowerLayerButton() const { return lower_; }
  QToolButton* DeleteLayerButton() const { return delete_; }

 public slots:
  // Reads the front document's layers and its active layer again.
  void Refresh();

 signals:
  // After a gesture in the list went to the host.
  void HostChanged();

 protected:
  // Takes the clicks on the rows' switches (the eye, the padlock).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RowChosen(int row);
  // A row dragged up or down the list moves its layer there (the host's
  // move-layer command) on release; true for the moves it took from the list.
  bool DragRow(QEvent* event);
  // Hides or shows, locks or unlocks `layer` on the layout.
  void Toggle(UID layer, LayerToggles::Toggle which);
  void AddLayer();
  void RowEdited(QListWidgetItem* item);
  void ShowContextMenu(const QPoint& at);
  void MoveSelectionTo(UID layer);
  // The active layer, which the buttons act on.
  UID ActiveRowLayer() const;
  // Moves `layer` up (`places` > 0) or down the layers' order.
  void MoveLayerBy(UID layer, int32 places);
  // Deletes `layer` with its page items, once the user agreed when it holds
  // any; the layer below it becomes active when it was.
  void DeleteLayer(UID layer);
  // "Delete "Layer 2" and the 3 page items on it?" with Delete and Cancel
  // (Cancel the default); true without asking for a layer that holds none.
  bool AskDeleteLayer(IDataBase* db, UID layer);
  // Whether a row's name editor is open.
  bool IsEditingRow() const;

  Session& session_;
  LayoutCanvas& canvas_;
  QListWidget* list_;
  QToolButton* newLayer_;
  QToolButton* raise_;
  QToolButton* lower_;
  QToolButton* delete_;
  bool refreshing_ = false;
  int dragged_ = -1;       // the row pressed, which a drag would move
  bool dragging_ = false;  // moved far enough to be a drag
  QPoint pressAt_;
};
