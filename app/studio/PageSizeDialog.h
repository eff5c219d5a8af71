// The question of a page size: a list of common sizes (Letter, Legal,
// Tabloid, A3, A4, A5; Custom for any other), the width and height in points
// (IPageSize::kSmallest to kLargest) and a button that swaps them (portrait,
// landscape). Object names: "pageSizeDialog", "pageSizePreset", "pageWidth",
// "pageHeight", "pageSizeSwap".
#pragma once

#include <QDialog>

#include "host/layout/IPageSize.h"

class QComboBox;
class QDoubleSpinBox;

class PageSizeDialog : public QDialog {
  Q_OBJECT

 public:
  PageSizeDialog(const QString& title, PageDimensions size, QWidget* parent = nullptr);

  PageDimensions Size() const;

 private:
  // Shows the preset the values are, else Custom.
  void MatchPreset();

  QComboBox* preset_;
  QDoubleSpinBox* width_;
  QDoubleSpinBox* height_;
};
