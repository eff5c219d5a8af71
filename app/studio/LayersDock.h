// The Layers list: the front document's layers, top layer first, each with
// its colour and name; the active layer (where the drawing tools put new
// page items) is marked and bold. Choosing a row makes that layer active in
// the document's layout view; the button under the list adds a layer
// through the host's new-layer command.
#pragma once

#include <QDockWidget>

class IDataBase;
class QListWidget;
class QToolButton;
class Session;

class LayersDock : public QDockWidget {
  Q_OBJECT

 public:
  explicit LayersDock(Session& session, QWidget* parent = nullptr);

  QListWidget* List() const { return list_; }
  QToolButton* NewLayerButton() const { return newLayer_; }

 public slots:
  // Reads the front document's layers and its active layer again.
  void Refresh();

 signals:
  // After a gesture in the list went to the host.
  void HostChanged();

 private:
  void RowChosen(int row);
  void AddLayer();

  Session& session_;
  QListWidget* list_;
  QToolButton* newLayer_;
  bool refreshing_ = false;
};
