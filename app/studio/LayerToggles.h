// The two switches at the left of each row of the Layers list: an eye
// (the layer is shown; a closed eye when it is hidden) and a padlock (closed
// when the layer is locked, faint when not). The delegate paints them before
// the row's colour and name; LayersDock takes the clicks on them
// (ToggleAt). A row's data: kShownRole and kLockedRole (booleans).
#pragma once

#include <QStyledItemDelegate>

class LayerToggles : public QStyledItemDelegate {
 public:
  static constexpr int kShownRole = Qt::UserRole + 1;
  static constexpr int kLockedRole = Qt::UserRole + 2;
  enum class Toggle { kNone, kShown, kLocked };

  using QStyledItemDelegate::QStyledItemDelegate;

  // Which switch of a row drawn in `row` lies under `point`.
  static Toggle ToggleAt(const QRect& row, const QPoint& point);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
};
