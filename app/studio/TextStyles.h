// The text colours and fonts of the layout selection's text frames as the
// studio shows and changes them: the colour or font they share (a group's
// frames too), and giving them another one through the host's set-text-style
// command ("Text Colour", "Font"), one undo step.
#pragma once

#include <optional>
#include <vector>

#include "host/core/HostTypes.h"
#include "host/db/UIDList.h"
#include "host/layout/ITextStyle.h"

namespace TextStyles {
using Colour = ITextStyle::Colour;

// The text frames among and inside `items`.
UIDList TextFramesIn(const UIDList& items);
// The colour of the text frames among and inside `items` when they all have
// the same, else nothing (none of them, or mixed).
std::optional<Colour> SharedColour(const UIDList& items);
// Gives them `colour`; 1 when there is no text frame among them.
ErrorCode SetColour(const UIDList& items, Colour colour);
// Their fonts, each frame's (empty without a text frame).
std::vector<FontFace> Fonts(const UIDList& items);
// Gives them the parts of `font` that `parts` names (ITextStyle::kFamilyPart,
// kBoldPart, kItalicPart), each frame keeping the rest of its font.
ErrorCode SetFont(const UIDList& items, FontFace font, int32 parts);
}  // namespace TextStyles
