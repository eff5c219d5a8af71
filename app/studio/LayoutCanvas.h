// The layout window's drawing surface: the front document's shown spread on
// its pasteboard (with the neighbouring spreads where the pasteboard reaches
// them), drawn by the host's drawing walk with every draw-event handler (so
// the linkset outlines appear as the plug-in strokes them), with the
// selection marked on top. What part of the pasteboard shows, and how large,
// is the document's ViewTransform: it changes only when the user zooms,
// scrolls or fits (the first look at a spread fits it, and a fitted view fits
// again when the canvas is resized). Mouse gestures go to the host: a click or
// shift-click or a marquee selects through the document's layout selection;
// dragging selected items moves them with the host's move command (past the
// canvas edge the view scrolls along), and once the pointer leaves the canvas
// for a DropSite (the Linksets panel) it becomes the host's drag of the
// pressed item (see HostDrag); the right button asks for the layout context
// menu. The wheel scrolls (with Shift sideways, with Ctrl it zooms around the
// pointer); holding the space bar and dragging pans. Keys: the arrows nudge
// the selection by 1 point (with Shift by 10) through the host's move
// command, one undo step per press; Escape ends a drag or marquee with
// nothing changed, else it clears the selection. Tools, handles and
// highlights are CanvasControllers that the canvas asks first (see
// CanvasController.h).
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include <map>
#include <vector>

#include "app/studio/LayerVisibility.h"
#include "app/studio/ViewTransform.h"
#include "host/db/UIDList.h"
#include "host/layout/PMRect.h"

class CanvasController;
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

  // Where pasteboard point `point` lies in the widget, and back (through
  // View(); map every pointer position with ToPasteboard).
  QPointF ToWidget(PMPoint point) const;
  PMPoint ToPasteboard(QPointF point) const;
  // The front document's view of its shown spread.
  const ViewTransform& View() const;
  // The pasteboard around the shown spread: what the view may scroll over.
  PMRect Pasteboard() const;

  // What the user asks of the view. Zooms go around `around` (widget
  // coordinates; the centre when not given).
  void SetZoom(double zoom);
  void SetZoomAround(double zoom, QPointF around);
  // The next zoom step in or out: around the selection's middle when there
  // is a selection (brought to the middle first when it is out of view),
  // else around the centre.
  void ZoomIn();
  void ZoomOut();
  void FitSpread();
  void ActualSize();
  // Scrolls so that pasteboard point `point` is at the widget's top left.
  void ScrollTo(PMPoint point);
  // `to` shows as `from` does (the same zoom and scroll position, the same
  // layers hidden and locked), as when a document is opened again in its
  // place.
  void TakeView(IDataBase* from, IDataBase* to);
  // Sets the zoom with the middle of the selection (of the shown spread when
  // nothing is selected) in the middle of the widget.
  void ZoomOnSelection(double zoom);
  // Keeping the zoom, brings a selection wholly out of view to the middle
  // (as copies just pasted or duplicated there); one partly in view stays.
  void RevealSelection();
  void ScrollBy(QPointF pixels);
  // The topmost top-level page item (or group) under the widget point, or
  // kInvalidUID. A group member counts for its top-level group. Items of
  // hidden or locked layers are not met.
  UID ItemAt(QPointF point) const;

  // The layer of the topmost shown item under the widget point when that
  // layer is locked (the item a click can't pick), else kInvalidUID.
  UID LockedLayerAt(QPointF point) const;

  // The topmost page item of any depth under the widget point (a group's
  // member, not the group), or kInvalidUID; not of hidden or locked layers.
  UID DeepestItemAt(QPointF point) const;

  // The page of the shown spread the user works on (its index): the one the
  // middle of the selection lies on (when the selection is on that spread),
  // else the one nearest the middle of the canvas; -1 without a spread.
  int32 CurrentPage() const;

  // The page items directly on the shown spread, in hierarchy order.
  UIDList TopLevelItems() const;
  // Those of them the user may pick: not on a hidden or locked layer.
  UIDList PickableItems() const;

  // The front document's hidden and locked layers, as its layout view has
  // them (LayerVisibility). ShowLayers hands a change to the view, which
  // takes the items that can't be selected any more out of the selection,
  // and draws again.
  LayerVisibility Layers() const;
  void ShowLayers(const LayerVisibility& layers);
  // The front document's layout selection (empty without a document).
  UIDList Selection() const;
  // The selected items' combined bounds; false when nothing is selected.
  bool SelectionBounds(PMRect* bounds) const;
  // Selects `items` through the layout selection (replacing it, or adding to
  // it), then tells HostChanged.
  void Select(const UIDList& items, bool add);

  // Whether draw-event handlers draw their adornments (the linkset outlines)
  // over the items; the items are drawn either way.
  void SetDrawAdornments(bool draw);

  // Asked before the canvas's own handling, in the order added; the canvas
  // doesn't own them.
  void AddController(CanvasController* controller);

  QSize sizeHint() const override { return {760, 620}; }

 signals:
  // After a gesture changed the document or its selection.
  void HostChanged();
  // The right button was pressed at `globalPos`, after the selection was
  // settled (an unselected item under the pointer is selected first).
  void ContextMenuRequested(QPoint globalPos);
  // The zoom or the scroll position changed, or another spread is shown.
  void ViewChanged();
  // The pointer moved over the canvas to pasteboard point `point`, or left it.
  void PointerMoved(PMPoint point);
  void PointerLeft();
  // A short message for the status bar (a gesture that did nothing, and why).
  void Told(const QString& message);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  enum class Gesture { kNone, kMarquee, kDrag, kHostDrag, kPan };
  // One document's view: the spread it was made for, and whether it still
  // shows that spread fitted (then it fits again when the canvas is resized).
  struct DocumentView {
    ViewTransform transform;
    UID spread;
    bool fitted = false;
  };
  // The front document's view; a view made for another spread fits the
  // shown one first.
  DocumentView& CurrentView() const;
  void ZoomStep(double zoom);
  void Fit(DocumentView& view) const;
  // After the user changed the view: kept over the pasteboard, shown again.
  void ViewEdited();
  void Nudge(PMPoint offset);
  // Ends the drag, marquee or pan under way; nothing changes.
  void CancelGesture();
  // The spreads of the shown spread's list whose pages lie in the widget.
  std::vector<UID> VisibleSpreads() const;
  UIDList ItemsIn(const PMRect& area) const;
  void DrawSelection(QPainter& painter) const;
  // Hands each page item under widget point `point`, topmost first, with its
  // top-level item and that one's layer to `visit` until `visit` answers;
  // its answer, or kInvalidUID when it never does.
  UID WalkItemsAt(QPointF point, const std::function<std::optional<UID>(UID item, UID top, UID layer)>& visit) const;
  // While moving items: over a DropSite outside the canvas, hands the
  // gesture to the host's drag of the pressed item.
  void StartHostDragAt(QPoint globalPos);
  // Hands a press or a double-click to the first controller that takes it.
  bool OfferToControllers(QMouseEvent* event, bool doubleClick);
  void HoverControllers(QMouseEvent* event);

  Session& session_;
  IDataBase* db_ = nullptr;
  mutable std::map<uint32, DocumentView> views_;  // by the session's document number
  Gesture gesture_ = Gesture::kNone;
  bool spaceHeld_ = false;  // the space bar is down: the left button pans
  QPointF pressAt_;         // widget point of the press
  PMPoint pressPoint_;      // and its pasteboard point
  QPointF pointer_;         // widget point of the last move
  bool moved_ = false;
  UID pressedItem_;
  bool pressSelected_ = false;  // the press made the selection: the item and what came with it
  std::unique_ptr<HostDrag> drag_;
  std::vector<CanvasController*> controllers_;
  CanvasController* grabbed_ = nullptr;
  bool drawAdornments_ = true;  // took the press; gets the moves and the release
};
