// Random sequences of user gestures from fixed seeds on a generated document:
// layout selection, menu entries, panel buttons, inline renames, tree drags,
// the host's editing commands, spread deletion, undo, redo, save and reopen.
// After every step the linkset invariants hold; at the end undoing everything
// gives back the start exactly and redoing everything the end. A failing seed
// prints a linksets-host script that repeats its gestures.
#include <algorithm>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>

#include "host/command/ErrorUtils.h"
#include "host/data/IPointData.h"
#include "host/dragdrop/DragGesture.h"
#include "host/dragdrop/IDragDropSource.h"
#include "host/dragdrop/IDragDropTarget.h"
#include "host/layout/ILayerList.h"
#include "host/layout/ISpread.h"
#include "host/widgets/InLineEdit.h"
#include "host/widgets/MouseEvent.h"
#include "host/widgets/WidgetEvents.h"
#include "tests/ui/ActionFixture.h"

namespace {

constexpr int kSteps = 150;
constexpr const char* kAnswers[] = {"Yes", "No", "OK", "Cancel"};
constexpr const char* kNames[] = {"A", "B", "Linkset 1", "Linkset 2", "Header"};

class RandomGesturesTest : public ActionFixture, public ::testing::WithParamInterface<uint32> {
 protected:
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  bool Chance(int percent) { return Pick(100) < percent; }
  template <class T>
  T PickOf(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(Pick(static_cast<int>(from.size())))];
  }
  // Up to `most` distinct entries of `from`, in random order.
  UIDs Some(UIDs from, int most) {
    std::shuffle(from.begin(), from.end(), random_);
    from.resize(std::min<std::size_t>(from.size(), static_cast<std::size_t>(1 + Pick(most))));
    return from;
  }

  // The script: a lookup of objects by UID, then one line per gesture.
  void Say(const std::string& line) { script_ << line << "\n"; }
  static std::string O(UID uid) { return "O(" + std::to_string(uid.Get()) + ")"; }
  static std::string Os(const UIDs& uids) {
    std::string text = "[";
    for (UID uid : uids) text += (text.size() > 1 ? ", " : "") + O(uid);
    return text + "]";
  }
  std::string Script() const {
    return "// linksets-host run this.js\n"
           "function O(u) {\n"
           "  var found = null;\n"
           "  function walk(items) { items.forEach(function (i) { if (i.uid === u) found = i; walk(i.children); }); }\n"
           "  doc.spreads.concat(doc.masterSpreads).forEach(function (s) { if (s.uid === u) found = s; "
           "walk(s.items); });\n"
           "  doc.linksets.forEach(function (l) { if (l.uid === u) found = l; });\n"
           "  return found;\n"
           "}\n"
           "function tryIt(f) { try { f(); } catch (e) { print(e.message); } }\n" +
           script_.str() + "print(doc.dump());\n";
  }

  // Objects of the document.
  UIDs OfClass(ClassID cls) const {
    UIDs uids;
    for (UID uid : db_->AllUIDs())
      if (db_->Model().Classes().IsA(db_->GetClass(uid), cls)) uids.push_back(uid);
    return uids;
  }
  UIDs Spreads() const {
    UIDs uids;
    for (int32 i = 0; SpreadUID(db_, i) != kInvalidUID; ++i) uids.push_back(SpreadUID(db_, i));
    return uids;
  }
  UIDs Children(UID parent) const {
    UIDs uids;
    InterfacePtr<IHierarchy> node(db_, parent, UseDefaultIID());
    for (int32 i = 0; node && i < node->GetChildCount(); ++i) uids.push_back(node->GetChildUID(i));
    return uids;
  }
  // Page items below `parent`, at every depth.
  void Below(UID parent, UIDs* items) const {
    for (UID child : Children(parent)) {
      items->push_back(child);
      Below(child, items);
    }
  }
  UIDs ItemsOf(UID spread) const {
    UIDs items;
    Below(spread, &items);
    return items;
  }
  UIDs AllItems() const {
    UIDs items;
    for (UID spread : Spreads()) Below(spread, &items);
    return items;
  }
  UIDs Linksets() const { return OfClass(kLinksetBoss); }
  UIDs Groups() const {
    UIDs groups;
    for (UID item : AllItems())
      if (db_->Model().Classes().IsA(db_->GetClass(item), kGroupItemBoss)) groups.push_back(item);
    return groups;
  }
  // Tree nodes a user can press on: linksets and the page items they hold.
  UIDs Draggable() const {
    UIDs nodes = Linksets();
    for (UID linkset : Linksets())
      for (UID member : Members(linkset))
        if (db_->GetClass(member) != kLinksetBoss) nodes.push_back(member);
    return nodes;
  }
  // Opens every spread and linkset node, so that every row exists.
  void ShowAllRows() {
    for (UID spread : Spreads()) Rows()->ExpandNode(N(spread));
    for (UID linkset : Linksets()) Rows()->ExpandNode(N(linkset));
    Say("doc.spreads.forEach(function (s) { app.panel.expand(s); }); "
        "doc.linksets.forEach(function (l) { app.panel.expand(l); });");
  }

  // A host command on `items`, as the script bindings run it.
  void Host(ClassID cls, const UIDs& items, const std::function<void(ICommand*)>& setUp = nullptr) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
    ASSERT_TRUE(command);
    command->SetItemList(List(items));
    if (setUp) setUp(command);
    CmdUtils::ProcessCommand(command);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  }

  // The gestures.
  void SelectOnLayout() {
    UIDs items = ItemsOf(PickOf(Spreads()));
    if (items.empty()) return;
    UIDs chosen = Some(items, 3);
    SelectItems(chosen);
    Say("app.select(" + Os(chosen) + ");");
  }
  void SelectInTree() {
    UIDs chosen = Some(Draggable(), 3);
    SelectNodes(chosen);
    Say("app.panel.selectNodes(" + Os(chosen) + ");");
  }
  void ChooseFromMenu() {
    const From from = static_cast<From>(Pick(3));
    std::vector<std::string> texts;
    if (from == From::kTree) {
      session_->Menus().CloseContextMenu();
      WidgetEvents::Send(TreeView(), MouseEvent(MouseEvent::kRButtonDn, {}));
      const ShownContextMenu* shown = session_->Menus().OpenContextMenu();
      if (!shown) return;
      for (const MenuItem& item : shown->items)
        if (!item.separator) texts.push_back(item.text);
      if (texts.empty()) return;
      std::string text = PickOf(texts);
      session_->Menus().ChooseFromContextMenu(text);
      Say("app.invoke(\"" + text + "\", \"tree\");");
      return;
    }
    for (const MenuItem& item : session_->Menus().BuildMenu(MenuPath(from), {}, WidgetFor(from)))
      if (!item.separator) texts.push_back(item.text);
    if (texts.empty()) return;
    std::string text = PickOf(texts);
    Invoke(text, from);
    Say("app.invoke(\"" + text + "\", \"" + (from == From::kLayout ? "layout" : "panel") + "\");");
  }
  void PressButton() {
    const bool create = Chance(50);
    Press(create ? kLinksetsUICreateButtonWidgetID : kLinksetsUIDeleteButtonWidgetID);
    Say(std::string("app.panel.press(\"") + (create ? "create" : "delete") + "\");");
  }
  // Selects the linkset's node as a click does and commits an inline edit.
  void RenameInline() {
    UIDs linksets = Linksets();
    if (linksets.empty()) return;
    UID linkset = PickOf(linksets);
    std::string name = kNames[Pick(static_cast<int>(std::size(kNames)))];
    ShowAllRows();
    if (!TreeSelection()->IsSelected(N(linkset)))
      WidgetEvents::Send(Rows()->GetNodeWidget(N(linkset)), MouseEvent(MouseEvent::kLButtonDn, {}));
    InterfacePtr<IPanelControlData> row(Rows()->GetNodeWidget(N(linkset)), UseDefaultIID());
    ASSERT_TRUE(row);
    EXPECT_TRUE(InLineEdit::EditAndCommit(row->FindWidget(kLinksetsUINodeNameWidgetID), PMString(name)));
    Say("app.panel.rename(" + O(linkset) + ", \"" + name + "\");");
  }
  void DragTreeNodes() {
    ShowAllRows();
    UIDs chosen = Some(Draggable(), 2);
    if (chosen.empty()) return;
    SelectNodes(chosen);
    Say("app.panel.selectNodes(" + Os(chosen) + ");");
    NodeIDList selected = TreeSelection()->GetSelectedItems();
    if (selected.empty()) return;
    IControlView* over = nullptr;
    std::string target;
    switch (Pick(4)) {
      case 0:
        over = Widget(kLinksetsUIDeleteButtonWidgetID);
        target = "\"delete\"";
        break;
      case 1:
        over = Widget(kLinksetsUICreateButtonWidgetID);
        target = "\"create\"";
        break;
      default: {
        UIDs targets = Draggable();
        UIDs spreads = Spreads();
        targets.insert(targets.end(), spreads.begin(), spreads.end());
        UID onto = PickOf(targets);
        over = Rows()->GetNodeWidget(N(onto));
        target = O(onto);
      }
    }
    InterfacePtr<IDragDropSource> source(Rows()->GetNodeWidget(selected.front()), UseDefaultIID());
    InterfacePtr<IDragDropTarget> onto(over, UseDefaultIID());
    ASSERT_TRUE(source && onto);
    DragGesture::Drag(source, {}, {{onto.get(), {}}});
    Say("app.panel.dragNodes(" + target + ");");
  }
  void DragLayoutSelection() {
    UIDs selected = Context()->GetContextSelection()->GetSelectedPageItems().UIDs();
    UIDs linksets = Linksets();
    if (selected.empty() || linksets.empty()) return;
    ShowAllRows();
    UID onto = PickOf(linksets);
    InterfacePtr<IDragDropSource> source(DragGesture::QueryPageItemSource(UIDRef(db_, selected.front()), false));
    InterfacePtr<IDragDropTarget> target(Rows()->GetNodeWidget(N(onto)), UseDefaultIID());
    ASSERT_TRUE(source && target);
    DragGesture::Drag(source, {}, {{target.get(), {}}});
    Say("app.dragSelection(" + O(onto) + ");");
  }
  void GroupItems() {
    std::vector<UID> parents = Spreads();
    UIDs groups = Groups();
    parents.insert(parents.end(), groups.begin(), groups.end());
    UIDs children = Children(PickOf(parents));
    if (children.size() < 2) return;
    UIDs chosen = Some(children, 3);
    if (chosen.size() < 2) chosen = {children[0], children[1]};
    Host(kGroupCmdBoss, chosen);
    Say("tryIt(function () { doc.group(" + Os(chosen) + "); });");
  }
  void UngroupItems() {
    UIDs groups = Groups();
    if (groups.empty()) return;
    UID group = PickOf(groups);
    Host(kUngroupCmdBoss, {group});
    Say("tryIt(function () { doc.ungroup(" + O(group) + "); });");
  }
  void DeleteItems() {
    UIDs items = AllItems();
    if (items.empty()) return;
    UIDs chosen = Some(items, 2);
    Host(kDeletePageItemCmdBoss, chosen);
    Say("tryIt(function () { doc.deleteItems(" + Os(chosen) + "); });");
  }
  void MoveToSpread() {
    UID from = PickOf(Spreads()), to = PickOf(Spreads());
    UIDs top = Children(from);
    if (top.empty()) return;
    UIDs chosen = Some(top, 2);
    Host(kMoveToSpreadCmdBoss, chosen,
         [&](ICommand* command) { InterfacePtr<IUIDRefData>(command, IID_ITARGETSPREADDATA)->Set(UIDRef(db_, to)); });
    Say("tryIt(function () { doc.moveItems(" + Os(chosen) + ", " + O(to) + "); });");
  }
  void MoveBy() {
    UIDs items = AllItems();
    if (items.empty()) return;
    UIDs chosen = Some(items, 2);
    const double dx = 400.0 * (Pick(7) - 3), dy = 20.0 * (Pick(5) - 2);
    Host(kMovePageItemsCmdBoss, chosen, [&](ICommand* command) {
      InterfacePtr<IPointData>(command, UseDefaultIID())->Set({dx, dy});
    });
    std::ostringstream line;
    line << "tryIt(function () { doc.moveItemsBy(" << Os(chosen) << ", " << dx << ", " << dy << "); });";
    Say(line.str());
  }
  void DeleteSpread() {
    UIDs spreads = Spreads();
    if (spreads.size() < 2) return;
    UID spread = PickOf(spreads);
    Host(kDeleteSpreadCmdBoss, {spread});
    Say("tryIt(function () { doc.deleteSpreads([" + O(spread) + "]); });");
  }
  void UndoStep() {
    session_->Processor().Undo(db_);
    Say("doc.undo();");
  }
  void RedoStep() {
    session_->Processor().Redo(db_);
    Say("doc.redo();");
  }
  // Saves, closes and opens the file again: the repair runs on opening and
  // the undo history starts empty, so the round trip starts here afresh.
  void SaveAndOpenAgain() {
    std::string path = TempPath("gestures-" + std::to_string(++saves_) + ".linksets");
    std::string error;
    ASSERT_TRUE(session_->SaveDocument(db_, path, &error)) << error;
    session_->CloseDocument(db_);
    db_ = session_->OpenDocument(path, &error);
    ASSERT_NE(db_, nullptr) << error;
    start_ = Content(db_);
    Say("doc.save(\"/tmp/gestures-" + std::to_string(saves_) + ".linksets\"); doc.close(); doc = app.open(\"/tmp/gestures-" +
        std::to_string(saves_) + ".linksets\");");
  }

  void Step() {
    const std::string answer = kAnswers[Pick(static_cast<int>(std::size(kAnswers)))];
    session_->Alerts().QueueAnswer(answer);
    Say("app.alerts.answer(\"" + answer + "\");");
    switch (Pick(17)) {
      case 0:
      case 1:
        SelectOnLayout();
        break;
      case 2:
      case 3:
        ChooseFromMenu();
        break;
      case 4:
        SelectInTree();
        break;
      case 5:
        PressButton();
        break;
      case 6:
        RenameInline();
        break;
      case 7:
        DragTreeNodes();
        break;
      case 8:
        DragLayoutSelection();
        break;
      case 9:
        GroupItems();
        break;
      case 10:
        UngroupItems();
        break;
      case 11:
        DeleteItems();
        break;
      case 12:
        Chance(50) ? MoveToSpread() : MoveBy();
        break;
      case 13:
        if (Chance(30)) DeleteSpread();
        break;
      case 14:
        UndoStep();
        break;
      case 15:
        RedoStep();
        break;
      case 16:
        if (Chance(25)) SaveAndOpenAgain();
        break;
    }
    session_->Alerts().Clear();
    Say("app.alerts.clear();");
  }

  // A few spreads with rectangles on two layers, some of them in linksets
  // made through the layout selection, nested where a selection touches
  // members of linksets already made.
  void Generate() {
    session_->CloseDocument(db_);
    db_ = NewDocument({.spreads = 3, .layers = {"Layer 1", "Layer 2"}});
    Say("var doc = app.newDocument({spreads: 3, layers: [\"Layer 1\", \"Layer 2\"]});\napp.panel.show();");
    InterfacePtr<ILayerList> layers(db_, kDocumentRootUID, UseDefaultIID());
    for (int32 s = 0; s < 3; ++s) {
      for (int i = 0, count = 3 + Pick(3); i < count; ++i) {
        const int layer = Pick(2);
        const double x = 20.0 + 90 * i, y = 20.0 + 40 * Pick(10);
        PMRect bounds{x, y, x + 60, y + 30};
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewPageItemCmdBoss));
        PageItemSpec item;
        // The script gives bounds in the spread's coordinates, the command in the pasteboard's.
        const PMPoint origin = InterfacePtr<ISpread>(db_, SpreadUID(db_, s), UseDefaultIID())->GetOrigin();
        item.bounds = bounds.Offset(origin.x, origin.y);
        item.layer = layers->GetNthLayerUID(layer);
        InterfacePtr<INewPageItemData>(command, UseDefaultIID())->Set(item);
        command->SetItemList(UIDList(UIDRef(db_, SpreadUID(db_, s))));
        ASSERT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
        std::ostringstream line;
        line << "doc.spreads[" << s << "].addItem({type: \"rectangle\", bounds: [" << bounds.left << ", " << bounds.top
             << ", " << bounds.right << ", " << bounds.bottom << "], layer: \"Layer " << layer + 1 << "\"});";
        Say(line.str());
      }
    }
    for (int i = 0; i < 6; ++i) {
      UIDs chosen = Some(ItemsOf(PickOf(Spreads())), 3);
      SelectItems(chosen);
      Press(kLinksetsUICreateButtonWidgetID);
      Say("app.select(" + Os(chosen) + ");\napp.panel.press(\"create\");");
    }
  }

  std::mt19937 random_;
  std::ostringstream script_;
  std::vector<uchar> start_;
  int saves_ = 0;
};

TEST_P(RandomGesturesTest, InvariantsHoldAndUndoRedoRoundTripsAreExact) {
  random_.seed(GetParam());
  Generate();
  ASSERT_FALSE(HasFailure()) << Script();
  // The round trip compares from the last reopen on; the generated document
  // is saved and opened first, so its building steps are not part of it.
  SaveAndOpenAgain();
  ExpectInvariants();
  int steps = 0;
  for (; steps < kSteps && !HasFailure(); ++steps) {
    Step();
    ExpectInvariants();
  }
  ASSERT_FALSE(HasFailure()) << "seed " << GetParam() << " failed at step " << steps << "; to repeat:\n" << Script();

  const std::vector<uchar> end = Content(db_);
  // Steps undone by the gestures and not redone stay out: redoing brings
  // back exactly the steps undone here.
  int undone = 0;
  for (; session_->Processor().Undo(db_); ++undone) ExpectInvariants();
  Say("var undone = 0; while (doc.undo()) ++undone;");
  EXPECT_TRUE(Content(db_) == start_) << "undoing everything gives back the start; to repeat:\n" << Script();
  for (int i = 0; i < undone; ++i) {
    EXPECT_TRUE(session_->Processor().Redo(db_));
    ExpectInvariants();
  }
  Say("while (undone-- > 0) doc.redo();");
  EXPECT_TRUE(Content(db_) == end) << "redoing everything gives back the end; to repeat:\n" << Script();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGesturesTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
