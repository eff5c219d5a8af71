// Linksets one can see: the pointer over a page item that belongs to a
// linkset lights up the outline of its outermost linkset on the layout (with
// its members' frames and its name, lighter than the selection), shows the
// name in a tip and in the status bar, and lights up the linkset's row in the
// Linksets panel. The pointer over a panel row lights up that row's linkset
// (its own outline, nested or not) or page item on the layout. A nested
// linkset selected in the panel shows its own outline inside the outermost
// one, set in by its depth, so that the nesting can be seen. Only the
// Selection tool lights up linksets on the layout: a drawing tool draws over
// them undisturbed. Members on hidden layers are not drawn by the hover
// either, as the layout leaves them out.
#pragma once

#include <QObject>
#include <QPoint>

#include <vector>

#include "app/studio/CanvasController.h"
#include "host/db/UID.h"

class IDataBase;
class LayerVisibility;
class LayoutCanvas;
class PanelDock;
class QLabel;
class QTreeWidget;
class ToolBar;

class LinksetHover : public QObject, public CanvasController {
  Q_OBJECT

 public:
  // `status` shows the name of the linkset under the pointer (in the status
  // bar); the panels' rows are found through `panels`.
  LinksetHover(LayoutCanvas& canvas, const ToolBar& tools, const std::vector<PanelDock*>& panels, QLabel& status);

  // The linkset under the pointer on the layout, and the linkset or page
  // item under the pointer in a panel (kInvalidUID for none).
  UID HoveredLinkset() const { return hovered_; }
  UID HoveredRow() const { return hoveredRow_; }

  bool Press(QMouseEvent*) override { return false; }
  void Drag(QMouseEvent*) override {}
  void Release(QMouseEvent*) override {}
  void Cancel() override {}
  void Hover(QMouseEvent* event) override;
  void Leave() override;
  void Paint(QPainter& painter) const override;

 public slots:
  // Lights up the hovered linkset's panel rows again (after the rows were
  // read again from the host).
  void ShowInPanels();

 protected:
  // The pointer over the panels' rows.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetHovered(UID linkset, QPoint globalPos);
  void SetHoveredRow(UID uid);
  QTreeWidget* TreeOf(QObject* viewport) const;
  void PaintLinkset(QPainter& painter, IDataBase* db, UID linkset, const LayerVisibility& layers) const;
  void PaintNestedSelected(QPainter& painter, IDataBase* db, const LayerVisibility& layers) const;

  LayoutCanvas& canvas_;
  const ToolBar& tools_;
  const std::vector<PanelDock*>& panels_;
  QLabel& status_;
  IDataBase* db_ = nullptr;  // the document hovered_ and hoveredRow_ belong to
  UID hovered_;
  UID hoveredRow_;
  std::vector<QObject*> watched_;  // the panels' tree viewports, once filtered
};
