// The tool bar of the selection's position and size: X, Y, W and H in
// points, the combined bounds of the layout selection, its position from
// the top left corner of the shown spread (SpreadCoordinates). A value typed
// (ended by Return, Tab or leaving the field) moves the selection there (the
// host's move command) or gives it that width or height from its top left
// corner (the host's resize command), one undo step each (a selection sent
// wholly out of view is brought into it, at the same zoom); Return then goes
// back to the layout, Escape leaves the value as it was. Without a
// selection the fields are empty and disabled; a width or height the
// selection doesn't have (a straight line's) can't be typed. The fields'
// object names: "geometryX", "geometryY", "geometryW", "geometryH".
#pragma once

#include <QToolBar>

#include <array>

#include "host/layout/PMRect.h"

class LayoutCanvas;
class QDoubleSpinBox;

class GeometryBar : public QToolBar {
  Q_OBJECT

 public:
  explicit GeometryBar(LayoutCanvas& canvas, QWidget* parent = nullptr);

  enum Field { kX, kY, kW, kH };
  QDoubleSpinBox* FieldOf(Field field) const { return fields_[field]; }

 public slots:
  // Shows the selection's bounds again (a field being typed in keeps what
  // was typed).
  void Refresh();

 signals:
  // After a typed value went to the host.
  void HostChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Typed(Field field);

  LayoutCanvas& canvas_;
  std::array<QDoubleSpinBox*, 4> fields_{};
  std::array<bool, 4> editing_{};  // typed in and not yet ended
};
