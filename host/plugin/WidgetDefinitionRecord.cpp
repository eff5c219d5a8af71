/*
 * Flattens a tree of widgets into bytes and rebuilds it. Write and Read both recurse in the same
 * order, with a widget's own fields first, then its observers, then each child complete with its
 * descendants, so no offsets or end marks are needed. Encode and Decode start them at the root.
 */
#include "host/plugin/WidgetDefinitionRecord.h"

#include "host/plugin/ResourceBytes.h"

namespace {

void Write(const WidgetDefinition& w, ResourceWriter& out) {
  out.U32(w.widgetClass.Get()).U32(w.widgetID.Get());
  out.I32(w.frame.left).I32(w.frame.top).I32(w.frame.right).I32(w.frame.bottom);
  out.U32(w.flags).Text(w.text).Text(w.tip).Text(w.menuName);
  out.I32(w.fontID).I32(w.highlightFontID);
  out.U32(static_cast<uint32>(w.autoAttachObservers.size()));
  for (PMIID iid : w.autoAttachObservers) out.U32(iid.Get());
  out.U32(static_cast<uint32>(w.children.size()));
  for (const WidgetDefinition& child : w.children) Write(child, out);
}

bool Read(ResourceReader& in, WidgetDefinition* w, int depth) {
  // The root has depth 0, so 32 levels may be nested below it. The limit bounds the recursion,
  // whose depth the record's bytes would otherwise decide.
  if (depth > WidgetDefinition::kMaxDepth) return false;
  auto cls = in.U32();
  auto id = in.U32();
  auto left = in.I32();
  auto top = in.I32();
  auto right = in.I32();
  auto bottom = in.I32();
  auto flags = in.U32();
  auto text = in.Text();
  auto tip = in.Text();
  auto menu = in.Text();
  auto font = in.I32();
  auto highlight = in.I32();
  auto observers = in.U32();
  if (!cls || !id || !left || !top || !right || !bottom || !flags || !text || !tip || !menu || !font || !highlight ||
      !observers)
    return false;
  w->widgetClass = ClassID(*cls);
  w->widgetID = WidgetID(*id);
  w->frame = {*left, *top, *right, *bottom};
  w->flags = *flags;
  w->text = *text;
  w->tip = *tip;
  w->menuName = *menu;
  w->fontID = *font;
  w->highlightFontID = *highlight;
  // Nothing is reserved from the count, so one that is too large simply ends in a failed read.
  for (uint32 i = 0; i < *observers; ++i) {
    auto iid = in.U32();
    if (!iid) return false;
    w->autoAttachObservers.emplace_back(*iid);
  }
  auto children = in.U32();
  if (!children) return false;
  for (uint32 i = 0; i < *children; ++i) {
    WidgetDefinition child;
    if (!Read(in, &child, depth + 1)) return false;
    w->children.push_back(std::move(child));
  }
  return true;
}

}  // namespace

std::vector<uchar> WidgetDefinition::Encode() const {
  ResourceWriter writer;
  Write(*this, writer);
  return writer.Take();
}

std::optional<WidgetDefinition> WidgetDefinition::Decode(const std::vector<uchar>& bytes) {
  ResourceReader reader(bytes);
  WidgetDefinition root;
  // On failure the root may be partly filled; it is dropped here and never reaches the caller.
  if (!Read(reader, &root, 0) || !reader.AtEnd()) return std::nullopt;
  return root;
}
