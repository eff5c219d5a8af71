/*
 * Turns graphics port calls into cairo calls on a context it borrows. Cairo keeps the path,
 * colour, font and transform, while the line width is held here and handed over at each stroke,
 * because the meaning of width 0 depends on the scale in force at that moment. Save and Restore
 * carry the width on a stack of their own, in step with cairo's.
 */
#include "app/render/CairoPort.h"

#include <algorithm>

CairoPort::CairoPort(cairo_t* cr) : cr_(cr) {
  cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
}

void CairoPort::Save() {
  cairo_save(cr_);
  savedWidths_.push_back(lineWidth_);
  ++depth_;
}

void CairoPort::Restore() {
  if (depth_ == 0) return;  // unbalanced: cairo would fail the whole drawing
  cairo_restore(cr_);
  lineWidth_ = savedWidths_.back();
  savedWidths_.pop_back();
  --depth_;
}

void CairoPort::ClipRect(const PMRect& rect) {
  cairo_new_path(cr_);
  cairo_rectangle(cr_, rect.left, rect.top, rect.Width(), rect.Height());
  // Cairo intersects this with the clip already in force, so a wider area comes back only through
  // Restore.
  cairo_clip(cr_);
}

void CairoPort::ApplyLineWidth() {
  if (lineWidth_ > 0) {
    cairo_set_line_width(cr_, lineWidth_);
    return;
  }
  // One device pixel measured in user units: at a scale of 4 both distances become 0.25, and so
  // does the width.
  double dx = 1, dy = 1;
  cairo_device_to_user_distance(cr_, &dx, &dy);
  cairo_set_line_width(cr_, std::max(std::abs(dx), std::abs(dy)));
}

void CairoPort::StrokeRect(const PMRect& rect) {
  cairo_new_path(cr_);
  cairo_rectangle(cr_, rect.left, rect.top, rect.Width(), rect.Height());
  StrokePath();
}

void CairoPort::FillRect(const PMRect& rect) {
  cairo_new_path(cr_);
  cairo_rectangle(cr_, rect.left, rect.top, rect.Width(), rect.Height());
  cairo_fill(cr_);
}

void CairoPort::CurveTo(PMPoint control1, PMPoint control2, PMPoint end) {
  cairo_curve_to(cr_, control1.x, control1.y, control2.x, control2.y, end.x, end.y);
}

void CairoPort::StrokePath() {
  ApplyLineWidth();
  cairo_stroke(cr_);
}

void CairoPort::SetFontFace(const FontFace& face) {
  cairo_select_font_face(cr_, FontFace::FontName(face.family),
                         face.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         face.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

PMReal CairoPort::TextWidth(const std::string& utf8) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, utf8.c_str(), &extents);
  return extents.x_advance;
}

void CairoPort::ShowText(PMPoint origin, const std::string& utf8) {
  cairo_new_path(cr_);
  cairo_move_to(cr_, origin.x, origin.y);
  cairo_show_text(cr_, utf8.c_str());
  // Showing text leaves a current point at its end, from which a later LineTo would go on.
  cairo_new_path(cr_);
}
