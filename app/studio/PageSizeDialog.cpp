/*
 * Asks for a page size, with the two number fields holding the answer and the list merely
 * following them. Choosing a preset or swapping writes the fields, and each changed field runs
 * MatchPreset, which sets the list to the preset the values now make. Typing a size takes the same
 * path.
 */
#include "app/studio/PageSizeDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

struct Preset {
  const char* name;
  PMReal width, height;  // portrait, in points
};

// Width must be the shorter side, as MatchPreset relies on it. The list is filled in this order,
// so an index means the same preset in both, and Custom comes right after the last one.
constexpr Preset kPresets[] = {
    {"Letter", 612, 792},       {"Legal", 612, 1008},       {"Tabloid", 792, 1224},
    {"A3", 841.89, 1190.55},    {"A4", 595.28, 841.89},     {"A5", 419.53, 595.28},
};

// Half of the fields' last decimal: 841.89 read back from a field still matches, while 841.90 does
// not.
bool Near(PMReal a, PMReal b) { return std::fabs(a - b) < 0.005; }

}  // namespace

PageSizeDialog::PageSizeDialog(const QString& title, PageDimensions size, QWidget* parent)
    : QDialog(parent), preset_(new QComboBox), width_(new QDoubleSpinBox), height_(new QDoubleSpinBox) {
  setObjectName("pageSizeDialog");
  setWindowTitle(title);
  preset_->setObjectName("pageSizePreset");
  for (const Preset& p : kPresets) preset_->addItem(tr(p.name));
  preset_->addItem(tr("Custom"));
  for (QDoubleSpinBox* field : {width_, height_}) {
    // Range and decimals come before the values: a spin box cuts a value to its current range, and
    // the default maximum of 99.99 would spoil a width of 612.
    field->setRange(IPageSize::kSmallest, IPageSize::kLargest);
    field->setDecimals(2);
    field->setSuffix(tr(" pt"));
  }
  width_->setObjectName("pageWidth");
  height_->setObjectName("pageHeight");
  width_->setValue(size.width);
  height_->setValue(size.height);
  auto* swap = new QPushButton(tr("Swap Width and Height"));
  swap->setObjectName("pageSizeSwap");

  auto* form = new QFormLayout;
  form->addRow(tr("Page size:"), preset_);
  form->addRow(tr("Width:"), width_);
  form->addRow(tr("Height:"), height_);
  form->addRow(QString(), swap);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // This signal comes from the user's choice alone, so MatchPreset setting the index does not lead
  // back here. Custom lies past the presets and leaves the fields as they are.
  connect(preset_, &QComboBox::activated, this, [this](int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kPresets))) return;
    // A landscape page stays landscape.
    const bool landscape = width_->value() > height_->value();
    const Preset& p = kPresets[index];
    // The orientation has to be read before this line changes the width. With 792 by 612 in the
    // fields, A4 gives 841.89 by 595.28; a square page counts as portrait.
    width_->setValue(landscape ? p.height : p.width);
    height_->setValue(landscape ? p.width : p.height);
  });
  connect(swap, &QPushButton::clicked, this, [this] {
    const double width = width_->value();
    // Swapping 612 by 792 passes through 792 by 792, which shows Custom for a moment, before the
    // second value brings Letter back.
    width_->setValue(height_->value());
    height_->setValue(width);
  });
  for (QDoubleSpinBox* field : {width_, height_})
    connect(field, &QDoubleSpinBox::valueChanged, this, &PageSizeDialog::MatchPreset);
  // The first values were set before the fields were connected, so the list is matched once by
  // hand.
  MatchPreset();
}

// The values come back rounded to two decimals and kept within the range, so they can differ
// slightly from the size passed in.
PageDimensions PageSizeDialog::Size() const { return {width_->value(), height_->value()}; }

void PageSizeDialog::MatchPreset() {
  // The sides are sorted, so that a landscape page matches its portrait preset.
  const PMReal a = std::min(width_->value(), height_->value()), b = std::max(width_->value(), height_->value());
  int match = static_cast<int>(std::size(kPresets));  // Custom
  for (int i = 0; i < static_cast<int>(std::size(kPresets)); ++i)
    if (Near(a, kPresets[i].width) && Near(b, kPresets[i].height)) match = i;
  QSignalBlocker quiet(preset_);
  preset_->setCurrentIndex(match);
}
