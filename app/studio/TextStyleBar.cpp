/*
 * Shows the colour and font shared by the selected text frames and sends the user's choices back
 * through TextStyles. Refresh derives the controls from the selection; ChooseColour leads to Give,
 * and the font list and the two style buttons lead to GiveFont. The controls hold no state of
 * their own beyond what Refresh last read, so a successful change is announced with HostChanged.
 */
#include "app/studio/TextStyleBar.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <vector>

#include "app/studio/FrameTextLook.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/PaintBar.h"
#include "app/studio/QtFontFace.h"

namespace {

using TextStyles::Colour;

constexpr int kSwatchSize = 16;

using Family = FontFace::Family;
// The order here is the order in the list. Each entry carries its enumerator as item data, so
// lookups don't depend on the position.
constexpr struct {
  Family family;
  const char* name;
} kFamilies[] = {{Family::kSans, "Sans"}, {Family::kSerif, "Serif"}, {Family::kMono, "Mono"}};

// Alpha is dropped; the other channels are 0 to 255 and fit a uchar.
Colour ColourOf(const QColor& colour) {
  return Colour::Of(static_cast<uchar>(colour.red()), static_cast<uchar>(colour.green()),
                    static_cast<uchar>(colour.blue()));
}

}  // namespace

QIcon TextStyleBar::IconOf(std::optional<Colour> colour) {
  QPixmap pixmap(kSwatchSize, kSwatchSize);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  // An outline drawn with a one-pixel pen reaches one pixel past the rectangle at the right and
  // bottom. With a 13-pixel box starting at 1 it ends at pixel 14, leaving a white margin of one
  // pixel on all sides of the 16.
  const QRect box(1, 1, kSwatchSize - 3, kSwatchSize - 3);
  // No colour means that the frames differ, shown as a question mark.
  if (colour)
    painter.fillRect(box, FrameTextLook::QColourOf(*colour));
  else
    painter.drawText(box, Qt::AlignCenter, "?");
  painter.setPen(QColor(0x60, 0x60, 0x60));
  painter.drawRect(box);
  painter.end();
  return QIcon(pixmap);
}

TextStyleBar::TextStyleBar(LayoutCanvas& canvas, QWidget* parent)
    : QToolBar(tr("Text Colour and Font"), parent),
      canvas_(canvas),
      colour_(new QToolButton),
      family_(new QComboBox),
      bold_(new QToolButton),
      italic_(new QToolButton) {
  setObjectName("textStyleBar");
  setMovable(false);
  colour_->setObjectName("textColour");
  colour_->setText(tr("Colour"));
  colour_->setToolTip(tr("Text colour of the selected text frames"));
  colour_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  connect(colour_, &QToolButton::clicked, this, &TextStyleBar::ChooseColour);
  addWidget(colour_);

  family_->setObjectName("textFont");
  family_->setToolTip(tr("Font of the selected text frames"));
  for (const auto& f : kFamilies) {
    family_->addItem(tr(f.name), static_cast<int>(f.family));
    family_->setItemData(family_->count() - 1, QtFontFace::Of({f.family, false, false}), Qt::FontRole);
  }
  // activated follows a choice by the user, not setCurrentIndex, so Refresh sends nothing to the
  // host. The two false flags are fillers, since the part names the family alone.
  connect(family_, &QComboBox::activated, this, [this](int index) {
    GiveFont({static_cast<Family>(family_->itemData(index).toInt()), false, false}, ITextStyle::kFamilyPart);
  });
  addWidget(family_);

  const struct {
    QToolButton* button;
    const char* name;
    const char* text;
    const char* tip;
    int32 part;
  } kFlags[] = {{bold_, "textBold", "B", "Bold text in the selected text frames", ITextStyle::kBoldPart},
                {italic_, "textItalic", "I", "Italic text in the selected text frames", ITextStyle::kItalicPart}};
  for (const auto& f : kFlags) {
    f.button->setObjectName(f.name);
    f.button->setText(f.text);
    f.button->setToolTip(tr(f.tip));
    f.button->setCheckable(true);
    QFont look = f.button->font();
    if (f.part == ITextStyle::kBoldPart)
      look.setBold(true);
    else
      look.setItalic(true);
    f.button->setFont(look);
    // Copied for the lambda, because f refers to an array that ends with the constructor. The
    // clicked signal isn't raised by setChecked, so Refresh can set the buttons without changing
    // any frame.
    const int32 part = f.part;
    // On: every frame gets it; off: none keeps it.
    connect(f.button, &QToolButton::clicked, this,
            [this, part](bool on) { GiveFont({Family::kSans, on, on}, part); });
    addWidget(f.button);
  }
  Refresh();
}

void TextStyleBar::Refresh() {
  const UIDList frames = TextStyles::TextFramesIn(canvas_.Selection());
  const bool any = !frames.IsEmpty();
  colour_->setEnabled(any);
  // Without a frame the disabled button shows the default colour, not the question mark for
  // differing ones.
  colour_->setIcon(IconOf(any ? TextStyles::SharedColour(frames) : std::optional<Colour>(Colour{})));

  const std::vector<FontFace> fonts = TextStyles::Fonts(frames);
  // front() needs at least one font, hence the test of any.
  const FontFace first = any ? fonts.front() : FontFace{};
  const bool oneFamily =
      std::all_of(fonts.begin(), fonts.end(), [&](const FontFace& f) { return f.family == first.family; });
  QSignalBlocker quiet(family_);
  family_->setEnabled(any);
  // Index -1 leaves the list blank when families differ. With no frames all_of is true, so the
  // default font's family is shown.
  family_->setCurrentIndex(oneFamily ? family_->findData(static_cast<int>(first.family)) : -1);
  bold_->setEnabled(any);
  // all_of is true for an empty range, so any keeps the button up when nothing is selected. Two
  // bold frames and one regular leave it unchecked, and a click then makes all three bold.
  bold_->setChecked(any && std::all_of(fonts.begin(), fonts.end(), [](const FontFace& f) { return f.bold; }));
  italic_->setEnabled(any);
  italic_->setChecked(any && std::all_of(fonts.begin(), fonts.end(), [](const FontFace& f) { return f.italic; }));
}

void TextStyleBar::ChooseColour() {
  // Empty when the frames differ: no entry is ticked then, and the colour dialog starts from the
  // default colour.
  const std::optional<Colour> now = TextStyles::SharedColour(canvas_.Selection());
  QMenu menu(this);
  auto add = [&](const QString& text, Colour colour) {
    QAction* action = menu.addAction(IconOf(colour), text);
    action->setCheckable(true);
    action->setChecked(now && *now == colour);
    connect(action, &QAction::triggered, this, [this, colour] { Give(colour); });
  };
  add(tr("Default"), Colour{});
  menu.addSeparator();
  for (const PaintBar::Swatch& swatch : PaintBar::Palette()) add(tr(swatch.name), ColourOf(swatch.colour));
  menu.addSeparator();
  QAction* other = menu.addAction(tr("Other Colour..."));
  connect(other, &QAction::triggered, this, [this, now] {
    const QColor start = FrameTextLook::QColourOf(now.value_or(Colour{}));
    const QColor colour = QColorDialog::getColor(start, this, tr("Text Colour"));
    // A cancelled dialog returns an invalid colour, which changes nothing.
    if (colour.isValid()) Give(ColourOf(colour));
  });
  // exec returns after the menu has closed, so the menu and its actions can live on the stack.
  menu.exec(colour_->mapToGlobal(QPoint(0, colour_->height())));
}

// A refused colour needs no refresh, because choosing one doesn't alter the button's icon.
void TextStyleBar::Give(Colour colour) {
  if (TextStyles::SetColour(canvas_.Selection(), colour) != kSuccess) return;
  emit HostChanged();
}

// The list and the checkable buttons change themselves on a click, before the host is asked, so
// the controls are read back whatever the outcome.
void TextStyleBar::GiveFont(FontFace font, int32 parts) {
  if (TextStyles::SetFont(canvas_.Selection(), font, parts) == kSuccess) emit HostChanged();
  Refresh();  // a refused change (nothing to change) shows the frames' fonts again
}
