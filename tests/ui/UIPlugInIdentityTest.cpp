// The user-interface plug-in as the host loads it: identity, records,
// strings, menus and layouts.
#include <algorithm>
#include <map>

#include "host/core/ObjectModel.h"
#include "host/plugin/ActionRecord.h"
#include "host/plugin/LocaleIndexRecord.h"
#include "host/plugin/MenuRecord.h"
#include "host/plugin/PanelRecord.h"
#include "host/plugin/WidgetDefinitionRecord.h"
#include "host/text/PMString.h"
#include "model/resources/LinksetsID.h"
#include "tests/support/HostFixture.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/resources/LinksetsUIStringKeys.h"

namespace {

// Compares the loaded user-interface plug-in with fixed expected values, from its version and
// dependencies to its menus and widget layouts. The tests fetch raw resource bytes by type and ID,
// decode them with the matching record class and compare the result. Menus are first joined with
// their actions, and layouts are turned into indented text, so that a mismatch shows as a readable
// difference. Expected IDs are mostly written as numbers, so renumbering a resource or an action
// means changing them here too.
class UIPlugInIdentityTest : public HostFixture {
 protected:
  // EXPECT is used because the ASSERT macros need a function that returns void. The test therefore
  // runs on after a failure, and the plug-in must be loaded before the reference is taken.
  const LoadedPlugIn& UI() {
    const LoadedPlugIn* ui = session_->PlugIns().Find(kLinksetsUIPluginID);
    EXPECT_NE(ui, nullptr);
    return *ui;
  }
  const ResourceRecord* Record(uint32 type, int32 id) { return UI().plugIn->GetResources().Find(type, id); }
  // Gives null when no record has the type. With duplicates it reports a failure for each extra
  // one and returns the last, so a caller still gets something to decode.
  const ResourceRecord* OnlyRecord(uint32 type) {
    const ResourceRecord* found = nullptr;
    for (const ResourceRecord& r : UI().plugIn->GetResources().records)
      if (r.type == type) {
        EXPECT_EQ(found, nullptr) << "one record of type " << type;
        found = &r;
      }
    return found;
  }
  // "Menu path: text, text, ..." for each menu, entries ordered by position.
  std::map<std::string, std::vector<std::string>> Menus() {
    auto menus = MenuRecord::Decode(OnlyRecord(kMenuResourceType)->bytes);
    auto actions = ActionRecord::Decode(OnlyRecord(kActionResourceType)->bytes);
    EXPECT_TRUE(menus && actions);
    std::vector<MenuRecordEntry> entries = menus->entries;
    // The stable sort keeps entries with equal positions in the order of the record, so the
    // expected lists don't depend on the sort's implementation.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const MenuRecordEntry& a, const MenuRecordEntry& b) { return a.position < b.position; });
    std::map<std::string, std::vector<std::string>> result;
    for (const MenuRecordEntry& e : entries) {
      std::string path = e.menuPath;
      std::string text = "-";
      // A path ending in ":-" is a separator: "RtMouseLayout:-" is filed under "RtMouseLayout"
      // with the text "-". The size check keeps a bare ":-" from turning into an empty path.
      if (path.size() > 2 && path.ends_with(":-")) {
        path.resize(path.size() - 2);
      } else {
        auto action = std::find_if(actions->actions.begin(), actions->actions.end(),
                                   [&](const ActionRecordEntry& a) { return a.action == e.action; });
        // An entry whose action isn't in the action record shows as "?", so a dangling ID fails
        // the comparison instead of being dropped.
        text = action == actions->actions.end() ? "?" : PMString(action->nameKey.c_str()).Translated().GetUTF8();
      }
      result[path].push_back(text);
    }
    return result;
  }
};

TEST_F(UIPlugInIdentityTest, VersionAndDependencyRecords) {
  EXPECT_EQ(UI().version.values, (std::array<uint32, 11>{0, 0x181B00, 1, 0, 6, 0, 1, 0, 1, 0x101, 5}));
  EXPECT_EQ(UI().version.BuildNumber(), 5u);
  EXPECT_EQ(UI().version.text, "1.0.0, 06/08/12 19:08:43");
  ASSERT_EQ(UI().dependencies.size(), 1u);
  EXPECT_EQ(UI().dependencies[0].plugin, kLinksetsPluginID);
  EXPECT_EQ(UI().dependencies[0].major, 1u);
  EXPECT_EQ(UI().dependencies[0].minor, 0u);
  EXPECT_EQ(UI().dependencies[0].name, "Linksets");
}

TEST_F(UIPlugInIdentityTest, RefusedWithoutTheModelPlugIn) {
  // The old session is destroyed before the new one is built. Assigning directly would construct
  // the second while the first still exists.
  session_.reset();
  session_ = std::make_unique<Session>();
  std::string error;
  EXPECT_FALSE(session_->PlugIns().LoadFile(std::string(LINKSETS_PLUGIN_DIR) + "/LinksetsUI.so", &error));
  // Compares only what follows the first ": ", leaving the leading part of the message out of the
  // expectation.
  EXPECT_EQ(error.substr(error.find(": ") + 2), "requires plug-in \"Linksets\", which is not loaded");
}

TEST_F(UIPlugInIdentityTest, StringTableTranslatesKeysExactly) {
  // Translation alone leaves the placeholders ^1 and ^2 and the menu ampersand in the text.
  const std::pair<const char*, const char*> texts[] = {
      {kLinksetsUILinksetsMenuKey, "&Linksets"},
      {kLinksetsUITreeNodeContextMenuKey, "Linksets"},
      {kLinksetsUISpreadNodeDescription2Key, "Spread ^1 - ^2"},
      {kLinksetsUIGraphicFrameWithPlaceHolderKey, "graphic frame with place holder"},
      {kLinksetsUIIsIrregularPolyKey, "irregular polygon"},
      {kLinksetsUISeparateGroupAlertKey, "^1 was separate to two linksets. Original ^1 and ^2."},
      {kLinksetsUIDeleteGroupTipKey, "Ungroup Selected Linksets / Unlink Selected Objects"},
  };
  for (const auto& [key, text] : texts) EXPECT_EQ(PMString(key).Translated().GetUTF8(), text) << key;
  auto table = StringTableRecord::Decode(Record(kStringTableResourceType, kLinksetsUIStringsRsrcID)->bytes);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->locale, kEnglishLocale);
  // The count covers the entries whose texts are not compared above.
  EXPECT_EQ(table->entries.size(), 35u);
  auto untranslated =
      StringTableRecord::Decode(Record(kStringTableResourceType, kLinksetsUIUntranslatedStringsRsrcID)->bytes);
  ASSERT_TRUE(untranslated);
  EXPECT_TRUE(untranslated->entries.empty());
}

TEST_F(UIPlugInIdentityTest, PanelFlagOnTheDocumentIsTheHostsBooleanData) {
  const ResolvedClass* doc = session_->Model().Classes().Resolve(kDocBoss);
  ASSERT_NE(doc, nullptr);
  const InterfaceEntry* flag = doc->Find(IID_ILINKSETSUIPANELMADESELECTION);
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->implementation, kLinksetsUIPanelMadeSelectionImpl);
  // The flag has an implementation ID of its own, but both IDs must lead to the same registered
  // implementation.
  EXPECT_EQ(session_->Model().Implementations().Find(kLinksetsUIPanelMadeSelectionImpl),
            session_->Model().Implementations().Find(kBoolDataImpl));
}

TEST_F(UIPlugInIdentityTest, ActionsAreTheFiveMenuActions) {
  auto actions = ActionRecord::Decode(OnlyRecord(kActionResourceType)->bytes);
  ASSERT_TRUE(actions);
  std::vector<uint32> ids;
  for (const ActionRecordEntry& a : actions->actions) {
    ids.push_back(a.action.Get());
    EXPECT_EQ(a.component, kLinksetsUIActionComponentBoss);
    EXPECT_EQ(a.shortcutArea, "KBSCE Other");
    EXPECT_EQ(a.kind, 0u);
    EXPECT_EQ(a.enablingFlags, 1u);
    EXPECT_EQ(a.selectionInterface, kInvalidInterfaceID);
    EXPECT_EQ(a.shortcutEditorVisible, 1u);
  }
  // The IDs are compared in record order, so reordering the actions fails here even when the set
  // is unchanged.
  EXPECT_EQ(ids, (std::vector<uint32>{0x181B0B, 0x181B0C, 0x181B0D, 0x181B0E, 0x181B0F}));
}

TEST_F(UIPlugInIdentityTest, MenusListTheirEntriesByPosition) {
  // Within a menu the order counts. "Ungroup All Linksets" appears in the panel's popup alone, and
  // the layout menu's entries follow a separator.
  EXPECT_EQ(Menus(),
            (std::map<std::string, std::vector<std::string>>{
                {"RtMouseLayout", {"-", "Create New Linkset", "Link to Linkset", "Unlink Objects", "Ungroup"}},
                {"kLinksetsUIPanelPopupMenuNameKey",
                 {"Create New Linkset", "Link to Linkset", "Unlink Objects", "Ungroup", "Ungroup All Linksets"}},
                {"#QV#181BkLinksetsUITreeNodeContextMenuKey", {"Unlink Objects"}},
            }));
}

TEST_F(UIPlugInIdentityTest, PanelRecordAndLocaleIndex) {
  auto panels = PanelRecord::Decode(OnlyRecord(kPanelResourceType)->bytes);
  ASSERT_TRUE(panels);
  ASSERT_EQ(panels->panels.size(), 1u);
  // Compares the whole entry at once, so a change to any compared field fails. Its resource ID
  // 3100 is the one the locale index below maps to layout 3101.
  EXPECT_EQ(panels->panels[0],
            (PanelRecordEntry{kLinksetsUIPluginID, 3100, PanelRecordEntry::kResizable, ActionID(0x181B0A),
                              "Main:&Window:kLinksetsUILinksetsMenuKey", 600.0, 0, 0x534E5043}));
  auto index = LocaleIndexRecord::Decode(OnlyRecord(kLocaleIndexResourceType)->bytes);
  ASSERT_TRUE(index);
  // Both locales must lead to the same resources, so the second one also gets the English layouts
  // and strings.
  for (uint32 locale : {kEnglishLocale, 0x139u}) {
    EXPECT_EQ(index->Resolve(kWidgetResourceType, 3100, locale), 3101);
    EXPECT_EQ(index->Resolve(kWidgetResourceType, 5000, locale), 5001);
    EXPECT_EQ(index->Resolve(kWidgetResourceType, 5100, locale), 5101);
    EXPECT_EQ(index->Resolve(kStringTableResourceType, 2000, locale), 2001);
    EXPECT_EQ(index->Resolve(kStringTableResourceType, 2100, locale), 2101);
  }
  // The type is part of the lookup: 2000 is known as a string table but not as a widget resource.
  EXPECT_EQ(index->Resolve(kWidgetResourceType, 2000, kEnglishLocale), std::nullopt);
}

// "class widget [l t r b] text|tip" per widget, children indented.
void Describe(const WidgetDefinition& w, int depth, std::string* out) {
  *out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
  // Large enough for the longest line: two IDs of 8 hex digits and four numbers of up to 11
  // characters come to 67 with the punctuation.
  char line[128];
  std::snprintf(line, sizeof line, "%X %X [%d %d %d %d]", w.widgetClass.Get(), w.widgetID.Get(), w.frame.left,
                w.frame.top, w.frame.right, w.frame.bottom);
  *out += line;
  if (!w.text.empty()) *out += " text=" + w.text;
  if (!w.tip.empty()) *out += " tip=" + w.tip;
  if (!w.menuName.empty()) *out += " menu=" + w.menuName;
  // A font ID of 0 counts as no fonts, and the highlight font is then left out as well.
  if (w.fontID) *out += " fonts=" + std::to_string(w.fontID) + "/" + std::to_string(w.highlightFontID);
  // Observers print in decimal while class and widget IDs print in hex: 1579786 is 0x181B0A.
  for (PMIID iid : w.autoAttachObservers) *out += " observer=" + std::to_string(iid.Get());
  *out += "\n";
  // Children follow their parent in stored order, two spaces deeper per level, so a reordering
  // shows up in the text.
  for (const WidgetDefinition& child : w.children) Describe(child, depth + 1, out);
}

// Returns a word for a missing or undecodable record, so the comparison fails with a readable
// message instead of a null access.
std::string DescribeLayout(const ResourceRecord* record) {
  if (!record) return "missing";
  auto layout = WidgetDefinition::Decode(record->bytes);
  if (!layout) return "damaged";
  std::string out;
  Describe(*layout, 0, &out);
  return out;
}

TEST_F(UIPlugInIdentityTest, LayoutsNestWidgetsWithTheirFrames) {
  // Frames are printed as stored, not added up: the strip at [0 322 240 340] holds children whose
  // top is 1.
  EXPECT_EQ(DescribeLayout(Record(kWidgetResourceType, 3101)),
            "181B1E 181B02 [0 0 240 340] text=#QV#181BkLinksetsUIPanelTitleKey menu=kLinksetsUIPanelPopupMenuNameKey "
            "observer=1579786 observer=1579787\n"
            "  2D80 0 [-2 0 242 320]\n"
            "    181B14 181B00 [2 2 242 319]\n"
            "  2D80 0 [0 322 240 340]\n"
            "    6A0 181B05 [165 1 195 16] tip=#QV#181BkLinksetsUICreateNewGroupTipKey\n"
            "    6A0 181B01 [195 1 225 16] tip=#QV#181BkLinksetsUIDeleteGroupTipKey\n");
  EXPECT_EQ(DescribeLayout(Record(kWidgetResourceType, 5001)),
            "181B15 181B06 [0 0 224 20]\n"
            "  2D80 181B03 [0 0 224 20]\n"
            "    2D82 61E [2 4 18 18]\n"
            "    2D81 181B04 [25 0 224 18] fonts=257/258\n");
  // Differs from layout 5001 in two places: the root's widget ID, 181B07 for 181B06, and the class
  // of the last widget, 181B16 for 2D81.
  EXPECT_EQ(DescribeLayout(Record(kWidgetResourceType, 5101)),
            "181B15 181B07 [0 0 224 20]\n"
            "  2D80 181B03 [0 0 224 20]\n"
            "    2D82 61E [2 4 18 18]\n"
            "    181B16 181B04 [25 0 224 18] fonts=257/258\n");
}

TEST_F(UIPlugInIdentityTest, DamagedWidgetDefinitionsAreRefused) {
  std::vector<uchar> bytes = Record(kWidgetResourceType, 3101)->bytes;
  // One byte too few and, below, one too many: a definition must use up its bytes exactly. The
  // bytes are fetched again in between because this copy has been shortened.
  bytes.pop_back();
  EXPECT_FALSE(WidgetDefinition::Decode(bytes));
  bytes = Record(kWidgetResourceType, 3101)->bytes;
  bytes.push_back(0);
  EXPECT_FALSE(WidgetDefinition::Decode(bytes));
  WidgetDefinition deep;
  // Each pass wraps the previous tree in a new parent, so the result has kMaxDepth + 2 levels
  // counting the innermost widget.
  for (int i = 0; i < WidgetDefinition::kMaxDepth + 1; ++i) {
    WidgetDefinition parent;
    parent.children.push_back(deep);
    deep = parent;
  }
  EXPECT_FALSE(WidgetDefinition::Decode(deep.Encode()));
}

}  // namespace
