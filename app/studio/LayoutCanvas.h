// The layout window's drawing surface: the front document's shown spread,
// drawn by the host's drawing walk with every draw-event handler (so the
// linkset outlines appear as the plug-in strokes them), with the selection
// marked on top. Mouse gestures go to the host: a click or shift-click or a
// marquee selects through the document's layout selection; dragging selected
// items moves them with the host's move command, and once the pointer
// leaves the canvas for a DropSite (the Linksets panel) it becomes the host's
// drag of the pressed item (see HostDrag); the right button asks for the
// layout context menu.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <memory>

#include "host/db/UIDList.h"
#include "host/layout/PMRect.h"

class HostDrag;
class IDataBase;
class Session;

class LayoutCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit LayoutCanvas(Session& session, QWidget* parent = nullptr);
  ~LayoutCanvas() override;

  // The document shown; nullptr shows an empty pasteboard.
  void SetDocument(IDataBase* db);
  IDataBase* Document() const { return db_; }
  // The spread the document's layout view shows (kInvalidUID without one).
  UID ShownSpread() const;

  // Where pasteboard point `point` lies in the widget, and back.
  QPointF ToWidget(PMPoint point) const;
  PMPoint ToPasteboard(QPointF point) const;
  // The topmost top-level page item (or group) under the widget point, or
  // kInvalidUID. A group member counts for its top-level group.
  UID ItemAt(QPointF point) const;

  // The page items directly on the shown spread, in hierarchy order.
  UIDList TopLevelItems() const;

  QSize sizeHint() const override { return {760, 620}; }

 signals:
  // After a gesture changed the document or its selection.
  void HostChanged();
  // The right button was pressed at `globalPos`, after the selection was
  // settled (an unselected item under the pointer is selected first).
  void ContextMenuRequested(QPoint globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  enum class Gesture { kNone, kMarquee, kDrag, kHostDrag };
  // The pasteboard area shown: the spread and every item of it, with a margin.
  PMRect ShownArea() const;
  double Scale() const;
  QPointF Origin() const;  // widget position of the shown area's top left
  UIDList Selection() const;
  void Select(const UIDList& items, bool add);
  UIDList ItemsIn(const PMRect& area) const;
  void DrawSelection(QPainter& painter) const;
  // While moving items: over a DropSite outside the canvas, hands the
  // gesture to the host's drag of the pressed item.
  void StartHostDragAt(QPoint globalPos);

  Session& session_;
  IDataBase* db_ = nullptr;
  Gesture gesture_ = Gesture::kNone;
  QPointF pressAt_;
  QPointF pointer_;
  bool moved_ = false;
  UID pressedItem_;
  std::unique_ptr<HostDrag> drag_;
};
