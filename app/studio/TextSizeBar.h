// The text size of the selected text frames, beside the fill and stroke: a
// field in points (ITextFrame::kSmallestTextSize to kLargestTextSize) that
// shows the size the selected frames (a group's too) share, empty when they
// differ; a size typed (ended by Return or leaving the field) goes to the
// host's set-text-size command, one undo step "Text Size". Disabled without
// a text frame in the selection. Object name: "textSize".
#pragma once

#include <QToolBar>

#include <optional>

#include "host/db/UIDList.h"

class LayoutCanvas;
class QDoubleSpinBox;

class TextSizeBar : public QToolBar {
  Q_OBJECT

 public:
  explicit TextSizeBar(LayoutCanvas& canvas, QWidget* parent = nullptr);

  QDoubleSpinBox* Field() const { return field_; }
  // The text frames among and below `items`.
  static UIDList TextFramesIn(const UIDList& items);

 public slots:
  void Refresh();

 signals:
  // After a typed size went to the host.
  void HostChanged();

 private:
  void Typed();

  LayoutCanvas& canvas_;
  QDoubleSpinBox* field_;
  std::optional<double> shown_;  // the size the field showed the frames with
  bool typed_ = false;           // typed in and not yet ended
};
