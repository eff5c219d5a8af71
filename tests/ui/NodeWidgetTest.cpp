// The panel's node widgets: layouts, names, fonts and expanders as the
// widget manager fills them, and the text excerpts of text frames.
#include "host/layout/IPathGeometry.h"
#include "tests/ui/PanelFixture.h"

namespace {

using NodeWidgetTest = PanelFixture;

// Stands for a node that is neither a spread, a linkset nor a page item, to show how the widget
// manager treats a type it doesn't know.
class OtherNode final : public NodeIDClass {
 public:
  NodeType GetNodeType() const override { return 0x7E01; }
  bool Equals(const NodeIDClass&) const override { return true; }
  std::string Describe() const override { return "other"; }
};

TEST_F(NodeWidgetTest, SpreadsAreNumberedInTheSpreadFont) {
  TreeNodeView third = Describe(s3_);
  EXPECT_EQ(third.label, "Spread 3");
  EXPECT_EQ(third.widgetType, kLinksetsUINodeWidgetID);
  EXPECT_EQ(third.fontID, 268);
  // Spread rows use font 268 highlighted or not, whereas linkset and page item rows change from
  // 257 to 258.
  EXPECT_EQ(third.hiliteFontID, 268);
  EXPECT_FALSE(third.expanderShown) << "a spread without linksets has no expander";
}

TEST_F(NodeWidgetTest, MasterSpreadShowsItsOwnName) {
  UID master = MasterSpreadUID(db_, 0);
  // The linkset is there for the expander: a spread without one shows none.
  Create({Rect(master)}, master);
  TreeNodeView node = Describe(master);
  EXPECT_EQ(node.label, "A-Master");
  EXPECT_EQ(node.fontID, 268);
  EXPECT_TRUE(node.expanderShown);
}

TEST_F(NodeWidgetTest, LinksetShowsItsNameInTheEditableLayoutWithFontsUntouched) {
  UID linkset = Create({Rect(s1_)}, s1_);
  ASSERT_EQ(Rename({linkset}, "Header"), kSuccess);
  TreeNodeView node = Describe(linkset);
  EXPECT_EQ(node.label, "Header");
  EXPECT_EQ(node.widgetType, kLinksetsUIGroupNodeWidgetID);
  EXPECT_EQ(node.fontID, 257) << "as the layout declares";
  EXPECT_EQ(node.hiliteFontID, 258);
  EXPECT_TRUE(node.expanderShown);
  InterfacePtr<ITreeViewWidgetMgr> widgets(TreeView(), UseDefaultIID());
  // The description doesn't tell which class the name widget has, so a node widget is built
  // directly and searched for it.
  InterfacePtr<IControlView> widget(widgets->CreateNodeWidget(N(linkset)));
  InterfacePtr<IPanelControlData> inside(widget, UseDefaultIID());
  IControlView* name = inside->FindWidget(kLinksetsUINodeNameWidgetID);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(GetHostObject(name)->GetClass(), kLinksetsUIInLineEditTextWidgetBoss) << "built from resource 5100";
  EXPECT_EQ(Describe(Create({}, s2_)).expanderShown, false) << "an empty linkset has no expander";
}

TEST_F(NodeWidgetTest, PageItemsAreDescribedByFrameTypeClassAndShape) {
  struct Case {
    const char* name;
    PageItemKind kind;
    const char* label;
  } cases[] = {
      {"graphic frame", PageItemKind::kGraphicFrame, "<graphic frame>"},
      {"empty graphic frame", PageItemKind::kEmptyGraphicFrame, "<empty graphic frame>"},
      {"place holder", PageItemKind::kPlaceholderFrame, "<graphic frame with place holder>"},
      {"point", PageItemKind::kPoint, "<point>"},
      {"line", PageItemKind::kLine, "<line>"},
      {"square", PageItemKind::kSquare, "<square>"},
      {"rectangle", PageItemKind::kRectangle, "<rectangle>"},
      {"circle", PageItemKind::kCircle, "<circle>"},
      {"oval", PageItemKind::kOval, "<oval>"},
      {"regular polygon", PageItemKind::kPolygon, "<regular polygon>"},
      {"irregular polygon", PageItemKind::kPath, "<irregular polygon>"},
      {"button, not a spline or group", PageItemKind::kButton, ""},
  };
  for (const Case& c : cases) {
    const bool even = c.kind == PageItemKind::kSquare || c.kind == PageItemKind::kCircle;
    // Squares and circles get bounds of 50 by 50, the other kinds 100 by 50, because the label
    // depends on whether the sides are equal.
    UID item = NewItem(s1_, c.kind, "", even ? PMRect{10, 10, 60, 60} : PMRect{10, 10, 110, 60});
    TreeNodeView node = Describe(item);
    EXPECT_EQ(node.label, c.label) << c.name;
    EXPECT_EQ(node.widgetType, kLinksetsUINodeWidgetID) << c.name;
    EXPECT_EQ(node.fontID, 257) << c.name;
    EXPECT_EQ(node.hiliteFontID, 258) << c.name;
    EXPECT_FALSE(node.expanderShown) << c.name;
  }
  UID storyless = NewItem(s1_, PageItemKind::kRectangle);
  // Only the frame code changes and the item has no text to quote, so the label falls back to the
  // general one.
  SetFrameCode(storyless, IFrameType::kTextFrameWithoutStory);
  EXPECT_EQ(Label(storyless), "<text frame>");
  UIDs members;
  UID group = Group(s1_, 2, &members);
  EXPECT_EQ(Label(group), "<group>");
  EXPECT_TRUE(Describe(group).expanderShown);
  UID unclassified = NewItem(s1_, PageItemKind::kRectangle);
  RunAsCommand("Open path", [&] {
    // The item was made as a rectangle, but the label follows the path it has now, and these three
    // points fit none of the shapes named above.
    InterfacePtr<IPathGeometry>(db_, unclassified, UseDefaultIID())->SetPath({{0, 0}, {5, 9}, {7, 1}}, false, false);
    return kSuccess;
  });
  EXPECT_EQ(Label(unclassified), "<undefined page item>");
}

TEST_F(NodeWidgetTest, TextFramesShowTheBeginningOfTheirText) {
  const std::string forty(40, 'x');
  std::string thirtyThreeWithSymbols;
  // Each round adds a letter and two symbols, 99 characters in all. The label keeps 32 letters, a
  // to z and then a to f, and cuts the 33rd. If symbols counted towards the limit, it would end
  // after 11 letters.
  for (int i = 0; i < 33; ++i) thirtyThreeWithSymbols += std::string(1, static_cast<char>('a' + i % 26)) + "\u00A9+";
  struct Case {
    const char* name;
    std::string text;
    std::string label;
  } cases[] = {
      {"letters, punctuation and a space", "Hello, world", "<Hello, world>"},
      {"40 letters", forty, "<" + std::string(32, 'x') + ">"},
      {"symbols dropped uncounted", thirtyThreeWithSymbols, "<abcdefghijklmnopqrstuvwxyzabcdef>"},
      {"numbers of every kind", "\u00BD 42 \u2167", "<\u00BD 42 \u2167>"},
      {"tabs and breaks stay", "a\tb\nc", "<a\tb\nc>"},
      {"three characters", "abc", "<abc>"},
      {"two characters", "ab", "<text frame>"},
      {"a single letter", "A", "<text frame>"},
      {"only symbols", "\u00A9\u00AE+=$", "<text frame>"},
      {"no characters", "", "<text frame>"},
  };
  // The excerpt needs at least three characters: "abc" is shown, while "ab" gives the general
  // label, as does a text of which nothing remains once its symbols are dropped.
  for (const Case& c : cases) EXPECT_EQ(Label(NewItem(s1_, PageItemKind::kTextFrame, c.text)), c.label) << c.name;
}

TEST_F(NodeWidgetTest, NodeOfAnotherTypeGetsNoWidgetTypeAndThePlainLayout) {
  InterfacePtr<ITreeViewWidgetMgr> widgets(TreeView(), UseDefaultIID());
  const NodeID other(std::make_shared<OtherNode>());
  // The unknown type has no widget ID, yet creating, indenting and filling a widget for it must
  // still work, as the checks below show.
  EXPECT_EQ(widgets->GetNodeWidgetType(other), kInvalidWidgetID);
  InterfacePtr<IControlView> widget(widgets->CreateNodeWidget(other));
  ASSERT_TRUE(widget);
  EXPECT_EQ(widget->GetWidgetID(), kLinksetsUINodeWidgetID) << "built from resource 5000";
  EXPECT_EQ(widgets->GetLevelIndent(other), 10.0);
  EXPECT_EQ(widgets->FillNodeWidget(other, widget, 0), kTrue);
}

TEST_F(NodeWidgetTest, ShownRowsAreIndentedByLevelAndOpenOnRequest) {
  UID a = Rect(s1_);
  UID linkset = Create({a}, s1_);
  // Creating the linkset has opened the spread but not the linkset, and the item has a row only
  // once the linkset is open too.
  Rows()->ExpandNode(N(linkset));
  EXPECT_EQ(TreeViewRendering::ShownText(TreeView()),
            "- Spread 1\n"
            "  - Linkset 1\n"
            "      <rectangle>\n"
            "  Spread 2\n"
            "  Spread 3\n");
  // The spread is at level 0, the linkset at 1 and the item at 2, so 2 times 10 gives 20.
  EXPECT_EQ(Rows()->GetNodeWidget(N(a))->GetFrame().left, 20.0) << "two levels of 10 points";
  Rows()->CollapseNode(N(s1_));
  EXPECT_EQ(TreeViewRendering::ShownText(TreeView()), "+ Spread 1\n  Spread 2\n  Spread 3\n");
}

// What the studio reads: each shown row's own node widget, as the tree last
// filled it, answers what a widget made afresh for its node does, through
// renames, nesting, unlinking and undo.
TEST_F(NodeWidgetTest, EachShownRowReadsAsItsNodeIsDescribed) {
  UID a = Rect(s1_), b = NewItem(s1_, PageItemKind::kTextFrame, "Headline"), c = Rect(s2_);
  UID inner = Create({a, b}, s1_);
  UID outer = Create({inner}, s1_);
  Create({c}, s2_);
  ExpandAll();
  // Compares each row's widget with one made afresh for the same node, so a row that a change
  // failed to refill shows up as a difference. The rows are fetched anew on each call because
  // unlinking and undo can change their number.
  auto expectRowsAsDescribed = [&](const char* when) {
    InterfacePtr<ITreeViewMgr> rows = Rows();
    // Without rows the loop would check nothing and pass, so an empty tree counts as a failure.
    ASSERT_GT(rows->GetRowCount(), 0) << when;
    for (int32 row = 0; row < rows->GetRowCount(); ++row) {
      TreeNodeView shown = TreeViewRendering::DescribeRow(TreeView(), row);
      TreeNodeView fresh = TreeViewRendering::DescribeNode(TreeView(), rows->GetRowNode(row));
      EXPECT_TRUE(shown.node == fresh.node) << when << ", row " << row;
      EXPECT_EQ(shown.label, fresh.label) << when << ", row " << row;
      EXPECT_EQ(shown.widgetType, fresh.widgetType) << when << ", row " << row;
      EXPECT_EQ(shown.fontID, fresh.fontID) << when << ", row " << row;
      EXPECT_EQ(shown.hiliteFontID, fresh.hiliteFontID) << when << ", row " << row;
      EXPECT_EQ(shown.expanderShown, fresh.expanderShown) << when << ", row " << row;
      EXPECT_EQ(shown.expanded, fresh.expanded) << when << ", row " << row;
    }
    // The row count is one past the last valid row, and asking for it must give an empty
    // description.
    EXPECT_TRUE(TreeViewRendering::DescribeRow(TreeView(), rows->GetRowCount()).label.empty()) << "past the rows";
  };
  expectRowsAsDescribed("opened");
  ASSERT_EQ(Rename({outer}, "Outer"), kSuccess);
  expectRowsAsDescribed("renamed");
  ASSERT_EQ(Unlink({b}), kSuccess);
  expectRowsAsDescribed("unlinked");
  // Each command is a step of its own, so this undo links b again and the next one takes back the
  // rename.
  ASSERT_TRUE(session_->Processor().Undo(db_));
  expectRowsAsDescribed("undone");
  ASSERT_TRUE(session_->Processor().Undo(db_));
  expectRowsAsDescribed("undone twice");
}

}  // namespace
