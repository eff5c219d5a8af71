/*
 * Plays random user gestures on a document through the host session and writes each of them as
 * script lines that repeat it. Generate builds the starting document; Step draws one gesture from
 * the weighted table, lets it act and write its lines, then adds an expect line with the text of
 * State, which the script compares with its own state(). The gestures share db_, the optional
 * second document other_, the save counter saves_ and opened_, the content that undoing everything
 * has to give back. Objects appear in the script by UID, so run and script must create things in
 * the same order. Choices are drawn one after another, so an added or dropped draw gives the later
 * ones another meaning.
 */
#include "tests/support/GestureRun.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>

#include "host/actions/MenuManager.h"
#include "host/command/CmdUtils.h"
#include "host/command/ErrorUtils.h"
#include "host/command/ICommandSequence.h"
#include "host/core/ObjectModel.h"
#include "host/data/IIntData.h"
#include "host/data/IPointData.h"
#include "host/data/IRectData.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/data/IUIDRefData.h"
#include "host/db/IDataBase.h"
#include "host/dragdrop/DragGesture.h"
#include "host/dragdrop/IDragDropSource.h"
#include "host/dragdrop/IDragDropTarget.h"
#include "host/layout/IFrameType.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/IItemPaint.h"
#include "host/layout/ILayerList.h"
#include "host/layout/ItemsBelow.h"
#include "host/layout/IMasterSpreadName.h"
#include "host/layout/INewPageItemData.h"
#include "host/layout/IPageSize.h"
#include "host/layout/LayerContents.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/ITextStyle.h"
#include "host/selection/ActiveContext.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"
#include "host/session/ISession.h"
#include "host/session/Session.h"
#include "host/widgets/IButtonStateData.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/InLineEdit.h"
#include "host/widgets/MouseEvent.h"
#include "host/widgets/TreeViewPath.h"
#include "host/widgets/UIDNodeID.h"
#include "host/widgets/WidgetEvents.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/data/LinksetsInvariants.h"
#include "model/suite/ILinksetsLayoutSelectionSuite.h"
#include "tests/support/DocumentExercise.h"
#include "tests/support/FreshRows.h"
#include "tests/support/IndexedAnswers.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/resources/LinksetsUIStringKeys.h"

namespace {

// Step queues one of these before each gesture, for an alert the gesture may raise, and hands the
// script the same text.
constexpr const char* kAnswers[] = {"Yes", "No", "OK", "Cancel"};
// RenameInline gives these to linksets and EditText writes them into text frames. The list is
// short, so names soon repeat and a rename often meets a linkset already called that.
constexpr const char* kNames[] = {"A", "B", "Linkset 1", "Linkset 2", "Header"};
// Layer names the layer gestures give; the blank one is refused.
constexpr const char* kLayerNames[] = {"Layer 1", "Layer 2", "Back", "Front", " "};
// The arrangements as the script names them, in the order of StackingOrder::Arrangement.
constexpr const char* kArrangements[] = {"front", "forward", "backward", "back", "forwardPastOverlap",
                                         "backwardPastOverlap"};
// Generate's script line says "spreads: 3" in plain text, so a change of this number has to be
// made there too, or run and script start from different documents.
constexpr int32 kGeneratedSpreads = 3;
// The gestures that add spreads stop at this many: more make every gesture
// slower and reach nothing new.
constexpr std::size_t kMostSpreads = 6;

// Turns an object's UID into the node under which the tree's rows, selection and adapter are asked
// about it.
NodeID N(UID uid) { return UIDNodeID::Create(uid); }

// A line of the script with numbers written in full, so that the script
// moves and sizes by exactly what the run did (six digits would round the
// bounds of items resized a few times).
std::ostringstream ScriptLine() {
  // With max_digits10 (17 for an IEEE double) the script reads back the very same value: 0.1 is
  // written as 0.10000000000000001. Whole numbers such as 400 still come out without a fraction.
  std::ostringstream line;
  line.precision(std::numeric_limits<double>::max_digits10);
  return line;
}

// The menus a gesture opens: the layout's context menu, the panel's menu and
// the tree-node context menu, each with the widget it is opened from.
enum class From { kLayout, kPanel, kTree };

// Only the layout and panel paths are used to build a menu or choose from it here; ChooseFromMenu
// reaches the tree's menu by a right click and the open context menu instead.
std::string MenuPath(From from) {
  switch (from) {
    case From::kLayout:
      return "RtMouseLayout";
    case From::kPanel:
      return kLinksetsUIPanelPopupMenuNameKey;
    case From::kTree:
      return kLinksetsUITreeNodeContextMenuKey;
  }
  // Reached only by a value outside the three enumerators. Without it the function could end
  // without returning a string.
  return {};
}

}  // namespace

// An existing script at scriptPath is emptied, so each run starts its own. The scratch folder is
// used only by the gestures that save and reopen the document; the script has its own folder
// variable.
GestureRun::GestureRun(Session& session, std::function<int(int)> pick, const std::string& scriptPath,
                       const std::string& scratchFolder)
    : session_(session), pick_(std::move(pick)), script_(scriptPath, std::ios::trunc), scratchFolder_(scratchFolder) {
  // The script's helpers come before the first gesture, since later lines call O, tryIt and
  // expect. O searches spreads, master spreads and linksets anew at each call, so no script object
  // has to outlive an undo or a reopening. state() must build the same text as State() below, down
  // to spaces and separators; a change to one needs the same change to the other. The variable doc
  // is not declared here but by Generate's first line.
  script_ << "// linksets-host run this.js\n"
             "function O(u) {\n"
             "  var found = null;\n"
             "  function walk(items) { items.forEach(function (i) { if (i.uid === u) found = i; walk(i.children); }); "
             "}\n"
             "  doc.spreads.concat(doc.masterSpreads).forEach(function (s) { if (s.uid === u) found = s; "
             "walk(s.items); });\n"
             "  doc.linksets.forEach(function (l) { if (l.uid === u) found = l; });\n"
             "  return found;\n"
             "}\n"
             "// What the document and the selections hold, as one line (the run writes its own after each gesture).\n"
             "function state() {\n"
             "  var line = \"linksets\";\n"
             "  doc.linksets.forEach(function (l) { line += \" \" + l.uid + \":\" + l.members.map(function (m) { return m.uid; }).join(\",\"); });\n"
             "  doc.spreads.forEach(function (s) {\n"
             "    line += \" | spread \" + s.uid + \":\";\n"
             "    function walk(items) { items.forEach(function (i) { line += \" \" + i.uid; walk(i.children); }); }\n"
             "    walk(s.items);\n"
             "  });\n"
             "  line += \" | selected:\" + app.selection.map(function (i) { return \" \" + i.uid; }).join(\"\");\n"
             "  // A selected node whose object is gone answers null: \"-\".\n"
             "  if (app.panel.visible) line += \" | tree:\" + app.panel.selectedNodes.map(function (n) { return n ? \" \" + n.uid : \" -\"; }).join(\"\");\n"
             "  return line;\n"
             "}\n"
             "// Says once where the script first goes otherwise than the run did (as it will after a mend).\n"
             "var departed = false;\n"
             "function expect(run, gesture) {\n"
             "  if (departed || state() === run) return;\n"
             "  departed = true;\n"
             "  print(\"the script departs from the run after gesture \" + gesture + \":\\n  run:    \" + run + \"\\n  script: \" + state());\n"
             "}\n"
             "function tryIt(f) { try { f(); } catch (e) { print(e.message); } }\n"
             "// Where the documents go: the folder given after the script, else /tmp.\n"
             "var folder = args.length > 0 ? args[0] : \"/tmp\";\n";
  // Flushed at once, as Say does after each line, so that the file holds what was written even
  // when the process ends abruptly.
  script_.flush();
}

// The gestures and how often each is chosen, relative to the others.
const std::vector<GestureRun::Gesture>& GestureRun::Table() {
  // Built once, at the first call. The weights add up to 268, so "undo" with weight 10 takes 10 of
  // the 268 values Step can draw. A new entry changes that total and with it the gesture a given
  // draw leads to, which matters for kept inputs that replay recorded picks.
  static const std::vector<Gesture> table = {
      {"select on the layout", 20, &GestureRun::SelectOnLayout},
      {"choose from a menu", 20, &GestureRun::ChooseFromMenu},
      {"select in the tree", 10, &GestureRun::SelectInTree},
      {"press a panel button", 10, &GestureRun::PressButton},
      {"rename inline", 10, &GestureRun::RenameInline},
      {"drag tree nodes", 10, &GestureRun::DragTreeNodes},
      {"drag the layout selection", 10, &GestureRun::DragLayoutSelection},
      {"group", 10, &GestureRun::GroupItems},
      {"ungroup", 10, &GestureRun::UngroupItems},
      {"delete items", 10, &GestureRun::DeleteItems},
      {"move to a spread", 5, &GestureRun::MoveToSpread},
      {"move by an offset", 5, &GestureRun::MoveBy},
      {"delete a spread", 3, &GestureRun::DeleteSpread},
      {"group members of a linkset", 5, &GestureRun::GroupLinksetMembers},
      {"link a group's member", 5, &GestureRun::LinkGroupMember},
      {"create across spreads", 5, &GestureRun::CreateAcrossSpreads},
      {"switch documents", 5, &GestureRun::SwitchDocuments},
      {"close the other document", 2, &GestureRun::CloseOtherDocument},
      {"resize", 5, &GestureRun::ResizeItems},
      {"duplicate", 5, &GestureRun::DuplicateItems},
      {"copy and paste", 5, &GestureRun::CopyAndPaste},
      {"edit a text", 5, &GestureRun::EditText},
      {"undo", 10, &GestureRun::UndoStep},
      {"redo", 10, &GestureRun::RedoStep},
      {"save and open again", 3, &GestureRun::SaveAndOpenAgain},
      {"arrange", 5, &GestureRun::ArrangeItems},
      {"move to a layer", 5, &GestureRun::MoveToLayer},
      {"rename a layer", 3, &GestureRun::RenameLayer},
      {"add a layer", 2, &GestureRun::AddLayer},
      {"move a layer", 3, &GestureRun::MoveLayer},
      {"delete a layer", 1, &GestureRun::DeleteLayer},
      {"set a page count", 2, &GestureRun::SetPageCount},
      {"insert a page", 2, &GestureRun::InsertPage},
      {"remove a page", 3, &GestureRun::RemovePage},
      {"duplicate a spread", 2, &GestureRun::DuplicateSpread},
      {"add a spread", 1, &GestureRun::AddSpread},
      {"move a spread", 2, &GestureRun::MoveSpread},
      {"cut", 3, &GestureRun::CutItems},
      {"paste the clipboard", 3, &GestureRun::PasteClipboard},
      {"copy between documents", 3, &GestureRun::CopyBetweenDocuments},
      {"double-click in the tree", 4, &GestureRun::DoubleClickInTree},
      {"open or close a node", 4, &GestureRun::ExpandOrCollapse},
      {"hide and show the panel", 2, &GestureRun::HideAndShowPanel},
      {"undo or redo in the other document", 2, &GestureRun::StepOtherDocument},
      {"open the saved file again", 1, &GestureRun::OpenSavedAgain},
      {"hide or lock a layer", 3, &GestureRun::HideOrLockLayer},
      {"paint items", 4, &GestureRun::PaintItems},
      {"set the page size", 1, &GestureRun::SetPageSize},
      {"a master spread", 3, &GestureRun::UseMasterSpread},
      {"size text", 3, &GestureRun::SizeText},
      {"colour text or give it a font", 3, &GestureRun::StyleText},
  };
  // The table is static, so the reference handed out stays valid after the call.
  return table;
}

// One step is: queue an alert answer, choose and make one gesture, clear the alerts, then write
// the state the script should have reached. The script gets its lines in the same order, so both
// sides meet an alert with the same answer waiting.
void GestureRun::Step() {
  const std::string answer = kAnswers[Pick(static_cast<int>(std::size(kAnswers)))];
  session_.Alerts().QueueAnswer(answer);
  Say("app.alerts.answer(\"" + answer + "\");");
  int total = 0;
  for (const Gesture& gesture : Table()) total += gesture.weight;
  // Walks the table taking off each weight until the rest falls inside an entry. A draw of 45
  // passes the first two gestures (45 - 20 - 20 = 5) and lands in "select in the tree", whose
  // weight is 10.
  int chosen = Pick(total);
  for (const Gesture& gesture : Table()) {
    if (chosen >= gesture.weight) {
      chosen -= gesture.weight;
      continue;
    }
    // Set before the call, so that it already names the gesture while that gesture is at work.
    lastGesture_ = gesture.name;
    (this->*gesture.make)();
    // Without this the loop would go on with what is left of chosen and could make further
    // gestures in the same step.
    break;
  }
  // Counted before the expect line is written, so the number in that line includes the gesture
  // just made.
  ++gestures_;
  // An answer that the gesture did not use must not wait for the next one; the script clears its
  // own queue for the same reason.
  session_.Alerts().Clear();
  Say("app.alerts.clear();");
  // The state stands between quotes without escaping. That works because State is made of digits,
  // fixed words and separators only; whatever is added to it has to keep to that.
  Say("expect(\"" + State() + "\", " + std::to_string(gestures_) + ");");
}

// What the script's state() says, from the run's side.
std::string GestureRun::State() const {
  // A document with spread 8 holding items 12 and 15, both in linkset 40, and item 12 selected
  // gives "linksets 40:12,15 | spread 8: 12 15 | selected: 12". Items on master spreads are left
  // out, here as in the script.
  std::string line = "linksets";
  InterfacePtr<ILinksetsGroupListData> listed(db_, kDocumentRootUID, UseDefaultIID());
  // Follows the document's own list, so a changed order of linksets counts as a difference too,
  // not only a changed set.
  for (int32 i = 0; listed && i < listed->GetCount(); ++i) {
    const UID linkset = listed->GetLinksetRef(i).GetUID();
    line += " " + std::to_string(linkset.Get()) + ":";
    const UIDs members = Members(linkset);
    for (std::size_t m = 0; m < members.size(); ++m) line += (m ? "," : "") + std::to_string(members[m].Get());
  }
  // ItemsOf gives parents before their children, the order of the script's walk; the two texts
  // agree only while both orders do.
  for (UID spread : Spreads()) {
    line += " | spread " + std::to_string(spread.Get()) + ":";
    for (UID item : ItemsOf(spread)) line += " " + std::to_string(item.Get());
  }
  line += " | selected:";
  const UIDList selected = session_.SessionInterface()->GetActiveContext()->GetContextSelection()->GetSelectedPageItems();
  for (UID item : selected.UIDs()) line += " " + std::to_string(item.Get());
  // TreeView gives null while the panel is hidden, and the whole part is then left out, as the
  // script does when app.panel.visible is false. Nodes that are not UID nodes are passed over.
  if (TreeView()) {
    line += " | tree:";
    for (const NodeID& node : TreeSelection()->GetSelectedItems())
      if (const UIDNodeID* uidNode = UIDNodeID::From(node))
        line += db_->IsValidUID(uidNode->GetUID()) ? " " + std::to_string(uidNode->GetUID().Get()) : " -";
  }
  return line;
}

// Makes three kinds of check: the linkset invariants, the indexed answers against the lists, and
// the panel's rows against a fresh read. The text in after opens each message, so a failure tells
// which step it followed.
void GestureRun::CheckInvariants(const std::string& after) {
  for (const std::string& broken : LinksetsInvariants::Check(db_)) Fail(after + ": " + broken);
  for (const std::string& fault : IndexedAnswerFaults(db_)) Fail(after + ": " + fault);
  // The second document is checked as well, whichever of the two was changed, so that a change
  // reaching into the wrong one is noticed.
  if (other_) {
    for (const std::string& broken : LinksetsInvariants::Check(other_)) Fail(after + ", the other document: " + broken);
    for (const std::string& fault : IndexedAnswerFaults(other_)) Fail(after + ", the other document: " + fault);
  }
  // One comparison is enough for the panel, as there is a single tree; while the panel is hidden
  // there is no tree view and nothing to compare.
  if (IControlView* tree = TreeView())
    if (const std::string stale = FreshRows::Difference(tree); !stale.empty()) Fail(after + ": the panel's " + stale);
}

// Takes the document back to its opened content and forward again, comparing the encoded content
// at both ends and checking the invariants after each single step. It leaves the document as it
// found it when undo and redo are exact.
void GestureRun::UndoAndRedoEverything() {
  const std::vector<uchar> end = DocumentContent(db_);
  // Steps undone by the gestures and not redone stay out: redoing brings
  // back exactly the steps undone here.
  int undone = 0;
  // Ends when Undo answers false. The count goes up only after a successful undo and its check, so
  // it is the exact number of steps to redo.
  for (; session_.Processor().Undo(db_); ++undone) CheckInvariants("undoing everything");
  Say("var undone = 0; while (doc.undo()) ++undone;");
  // SaveAndOpenAgain and OpenSavedAgain set opened_ anew, because the reopened document is then
  // the state that undoing everything should reach.
  if (DocumentContent(db_) != opened_) Fail("undoing everything does not give back the opened document");
  for (int i = 0; i < undone; ++i) {
    if (!session_.Processor().Redo(db_)) Fail("redo refused after undoing everything");
    CheckInvariants("redoing everything");
  }
  // The script counts its own undos and redoes as many, so it comes back to its own end even if it
  // has departed from the run.
  Say("while (undone-- > 0) doc.redo();");
  if (DocumentContent(db_) != end) Fail("redoing everything does not give back the end");
}

// Closes the script with a saved file and a printed dump, so that its end result can be looked at
// after the run. This one call writes two script lines.
void GestureRun::EndScript() { Say("doc.save(folder + \"/end.linksets\");\nprint(doc.dump());"); }

// A few page items, mostly with a text frame among them (the generated
// document has none until a text is edited); none when there are none.
GestureRun::UIDs GestureRun::SomeMostlyWithText() {
  // Drawn from the spreads' items at every depth, so a chosen item may be a group that merely has
  // a text frame somewhere below it.
  const UIDs items = AllItems();
  if (items.empty()) return {};
  UIDs chosen = Some(items, 3);
  // The frame is added to the up to three items already chosen, which makes four at most. It is
  // left out when it is among them, so no item is listed twice.
  if (const std::vector<UID> frames = ItemsBelow::TextFrames(db_, items); !frames.empty() && Chance(70))
    if (const UID frame = PickOf(frames); std::find(chosen.begin(), chosen.end(), frame) == chosen.end())
      chosen.push_back(frame);
  return chosen;
}

// Returns between one and most of the given objects in random order. It shuffles its own copy by
// swapping each place, from the last down, with one drawn at or before it, then cuts off the tail.
// An empty list stays empty, and callers test for that either before or after.
GestureRun::UIDs GestureRun::Some(UIDs from, int most) {
  for (std::size_t i = from.size(); i > 1; --i)
    std::swap(from[i - 1], from[static_cast<std::size_t>(Pick(static_cast<int>(i)))]);
  // With 5 objects, most 3 and a draw of 1, two remain. With a single object the smaller size
  // wins, whatever is drawn.
  from.resize(std::min<std::size_t>(from.size(), static_cast<std::size_t>(1 + Pick(most))));
  return from;
}

// Each call is flushed, so the script on disk holds the gestures said so far even when a later one
// brings the process down. The text may hold several lines.
void GestureRun::Say(const std::string& line) {
  script_ << line << "\n";
  script_.flush();
}

// Writes a call of the script's function O: UID 12 becomes O(12), looked up when the script gets
// there.
std::string GestureRun::O(UID uid) { return "O(" + std::to_string(uid.Get()) + ")"; }

// Writes a script array: 12 and 15 become [O(12), O(15)], and no objects become []. The size test
// puts a comma before each entry except the first, when only the bracket is there.
std::string GestureRun::Os(const UIDs& uids) {
  std::string text = "[";
  for (UID uid : uids) text += (text.size() > 1 ? ", " : "") + O(uid);
  return text + "]";
}

// Objects of the document.
GestureRun::UIDs GestureRun::Spreads() const {
  // In the order of the document's spread list and without master spreads, so gestures that pick
  // from here leave the masters alone; UseMasterSpread takes care of those.
  UIDs uids;
  InterfacePtr<ISpreadList> spreads(db_, kDocumentRootUID, IID_ISPREADLIST);
  for (int32 i = 0; spreads && i < spreads->GetSpreadCount(); ++i) uids.push_back(spreads->GetNthSpreadUID(i));
  return uids;
}

GestureRun::UIDs GestureRun::MasterSpreads() const {
  UIDs uids;
  InterfacePtr<ISpreadList> masters(db_, kDocumentRootUID, IID_IMASTERSPREADLIST);
  for (int32 i = 0; masters && i < masters->GetSpreadCount(); ++i) uids.push_back(masters->GetNthSpreadUID(i));
  return uids;
}

// Compares the whole name, case included. UseMasterSpread asks this before adding one, because
// there a command that is refused counts as a failure.
bool GestureRun::MasterNamed(const std::string& name) const {
  for (UID master : MasterSpreads()) {
    PMString existing;
    if (InterfacePtr<IMasterSpreadName> named(db_, master, UseDefaultIID()); named) named->GetName(&existing);
    if (existing.GetUTF8() == name) return true;
  }
  return false;
}

// Gives the direct children only, copied out of the hierarchy, so a caller can change the document
// and still hold its list. An object without a hierarchy gives an empty list.
GestureRun::UIDs GestureRun::Children(UID parent) const {
  UIDs uids;
  InterfacePtr<IHierarchy> node(db_, parent, UseDefaultIID());
  for (int32 i = 0; node && i < node->GetChildCount(); ++i) uids.push_back(node->GetChildUID(i));
  return uids;
}

// Page items below `parent`, at every depth.
void GestureRun::Below(UID parent, UIDs* items) const {
  // A child is added before what lies below it, which keeps the order equal to that of the walk in
  // the script's state().
  for (UID child : Children(parent)) {
    items->push_back(child);
    Below(child, items);
  }
}

// Hierarchy bounds are in the pasteboard's coordinates, while the script gives them in the
// spread's; taking this origin off turns one into the other. An item for which no spread is found
// gives a default point.
PMPoint GestureRun::SpreadOrigin(UID item) const {
  InterfacePtr<IHierarchy> node(db_, item, UseDefaultIID());
  InterfacePtr<ISpread> spread(db_, node ? node->GetSpreadUID() : kInvalidUID, UseDefaultIID());
  return spread ? spread->GetOrigin() : PMPoint{};
}

GestureRun::UIDs GestureRun::ItemsOf(UID spread) const {
  UIDs items;
  Below(spread, &items);
  return items;
}

// Items on master spreads are not among these, so the gestures that draw from here work on
// ordinary spreads only. Groups are listed together with their members.
GestureRun::UIDs GestureRun::AllItems() const {
  UIDs items;
  for (UID spread : Spreads()) Below(spread, &items);
  return items;
}

// Found by class among the document's objects and not through its linkset list, so the order can
// differ from the one State writes. Only the exact class counts.
GestureRun::UIDs GestureRun::Linksets() const {
  UIDs uids;
  for (UID uid : db_->AllUIDs())
    if (db_->GetClass(uid) == kLinksetBoss) uids.push_back(uid);
  return uids;
}

GestureRun::UIDs GestureRun::Members(UID linkset) const { return LinksetsInvariants::ListOf(db_, linkset); }

// Classes derived from the group class count as groups too, unlike in Linksets, which compares for
// the exact class.
GestureRun::UIDs GestureRun::Groups() const {
  UIDs groups;
  for (UID item : AllItems())
    if (db_->Model().Classes().IsA(db_->GetClass(item), kGroupItemBoss)) groups.push_back(item);
  return groups;
}

// Tree nodes a user can press on: linksets and the page items they hold.
GestureRun::UIDs GestureRun::Draggable() const {
  // Nested linksets are skipped as members because Linksets has already given them. A page item
  // comes once for each linkset that holds it, so the list can name it more than once.
  UIDs nodes = Linksets();
  for (UID linkset : Linksets())
    for (UID member : Members(linkset))
      if (db_->GetClass(member) != kLinksetBoss) nodes.push_back(member);
  return nodes;
}

// The place of a layer in this list is the index MoveLayer works with.
GestureRun::UIDs GestureRun::Layers() const {
  UIDs uids;
  InterfacePtr<ILayerList> layers(db_, kDocumentRootUID, UseDefaultIID());
  for (int32 i = 0; layers && i < layers->GetLayerCount(); ++i) uids.push_back(layers->GetNthLayerUID(i));
  return uids;
}

// A layer without string data gives an empty name. The script addresses layers by these names and
// not by UID, so gestures must write the name the layer has at that point of the script.
std::string GestureRun::LayerName(UID layer) const {
  InterfacePtr<IStringData> name(db_, layer, UseDefaultIID());
  return name ? name->GetString().GetUTF8() : std::string();
}

// Gives the first layer with exactly this name, or kInvalidUID, which AddLayer reads as "the name
// is free".
UID GestureRun::LayerNamed(const std::string& name) const {
  for (UID layer : Layers())
    if (LayerName(layer) == name) return layer;
  return kInvalidUID;
}

// Only the top items of the first spread, which is what other.spreads[0].items means in the
// script. The caller must have made sure that other_ is set.
GestureRun::UIDs GestureRun::OtherItems() const {
  UIDs items;
  const UID spread = InterfacePtr<ISpreadList>(other_, kDocumentRootUID, IID_ISPREADLIST)->GetNthSpreadUID(0);
  InterfacePtr<IHierarchy> node(other_, spread, UseDefaultIID());
  for (int32 i = 0; node && i < node->GetChildCount(); ++i) items.push_back(node->GetChildUID(i));
  return items;
}

// The list is tied to db_, so UIDs of the other document don't belong in it; the gestures that use
// other_ build their lists themselves.
UIDList GestureRun::List(const UIDs& uids) const {
  UIDList list(db_);
  for (UID uid : uids) list.Append(uid);
  return list;
}

// The panel and the selection.
IControlView* GestureRun::Widget(WidgetID id) const {
  // Null when the panel is hidden or has no such widget, so callers either test the result or run
  // only while the panel is shown.
  InterfacePtr<IPanelControlData> panel(session_.Panels().ShownPanel(kLinksetsUIPanelActionID), UseDefaultIID());
  return panel ? panel->FindWidget(id) : nullptr;
}

IControlView* GestureRun::TreeView() const { return Widget(kLinksetsUITreeViewWidgetID); }

// Gives an empty pointer while the panel is hidden. Most callers use it without a test, so the
// panel has to be shown when they run.
InterfacePtr<ITreeViewMgr> GestureRun::Rows() const { return InterfacePtr<ITreeViewMgr>(TreeView(), UseDefaultIID()); }

InterfacePtr<ITreeViewController> GestureRun::TreeSelection() const {
  return InterfacePtr<ITreeViewController>(TreeView(), UseDefaultIID());
}

// Opens every spread and linkset node, so that every row exists.
void GestureRun::ShowAllRows() {
  // Gestures that ask for a node's row widget call this first, since a node below a closed one has
  // no row. The nodes stay open afterwards, and the script line opens the same ones.
  for (UID spread : Spreads()) Rows()->ExpandNode(N(spread));
  for (UID linkset : Linksets()) Rows()->ExpandNode(N(linkset));
  Say("doc.spreads.forEach(function (s) { app.panel.expand(s); }); "
      "doc.linksets.forEach(function (l) { app.panel.expand(l); });");
}

// As the script's select: the layout view shows the items' spread.
void GestureRun::SelectItems(const UIDs& items) {
  // Replaces the selection and does not add to it, so the items given are the whole layout
  // selection afterwards.
  session_.SessionInterface()->GetActiveContext()->GetContextSelection()->SelectPageItems(
      List(items), ISelectionManager::kReplace, ISelectionManager::kScrollIntoView);
}

// As a click (and shift-clicks) in the tree: the path to each node is opened
// first, so that every selected node is shown (coming back to the document
// after another was in front shows only those). Nodes the tree does not hold
// are left out; the script's selectNodes refuses them.
GestureRun::UIDs GestureRun::SelectNodes(const UIDs& nodes) {
  // Works in three passes: finds the path to each node, opens what is closed on those paths, then
  // sets the selection in one call. The nodes found are returned, and callers write those in the
  // script instead of the ones they asked for.
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(TreeView(), UseDefaultIID());
  UIDs held;
  std::vector<NodeIDList> paths;
  for (UID uid : nodes) {
    NodeIDList path;
    // A node without a path is dropped here without a failure, so the result can be shorter than
    // the list given, or empty.
    if (adapter && TreeViewPath::PathTo(adapter, N(uid), &path)) {
      held.push_back(uid);
      paths.push_back(path);
    }
  }
  // Nodes can share ancestors, so each is tested right before it is opened, and one opened for an
  // earlier path is not opened twice.
  for (const NodeIDList& path : paths)
    for (const NodeID& above : path)
      if (!Rows()->IsNodeExpanded(above)) Rows()->ExpandNode(above);
  NodeIDList selected;
  for (UID uid : held) selected.push_back(N(uid));
  TreeSelection()->SetSelection(selected, kTrue);
  return held;
}

// Of the selected nodes, the one whose row comes first (the one a drag
// presses on); the first selected when none is shown.
NodeID GestureRun::FirstSelectedInTreeOrder() const {
  // Needs at least one selected node, because the fallback takes the first of the list;
  // DragTreeNodes returns before this when the selection is empty.
  const NodeIDList selected = TreeSelection()->GetSelectedItems();
  // The selection list need not be in row order, so the rows are searched from the top and the
  // first selected one wins.
  for (int32 row = 0; row < Rows()->GetRowCount(); ++row)
    if (std::find(selected.begin(), selected.end(), Rows()->GetRowNode(row)) != selected.end())
      return Rows()->GetRowNode(row);
  return selected.front();
}

// Presses the button whatever is selected and whatever comes of it; only a button that can't be
// found is a failure, so the panel has to be shown.
void GestureRun::Press(WidgetID button) {
  InterfacePtr<IButtonStateData> state(Widget(button), UseDefaultIID());
  if (!state) return Fail("no button " + std::to_string(button.Get()) + " on the panel");
  state->Press();
}

// A host command on `items`, as the script bindings run it.
void GestureRun::Host(ClassID cls, const UIDs& items, const std::function<void(ICommand*)>& setUp) {
  // A refusal by the command is an accepted outcome here, so its result is not looked at; the
  // script's counterpart is tryIt, which prints the message and goes on. Only a command that can't
  // be created is a failure.
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
  if (!command) return Fail("no host command " + std::to_string(cls.Get()));
  command->SetItemList(List(items));
  // Runs after the item list is set and before processing, which is the caller's moment to fill in
  // the command's other data.
  if (setUp) setUp(command);
  CmdUtils::ProcessCommand(command);
  // A refused command may leave the global error code set. It is put back so that the next gesture
  // starts without the error of this one.
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

// The gestures.
void GestureRun::SelectOnLayout() {
  // Takes the items of a single spread; CreateAcrossSpreads covers selections over two. An empty
  // spread ends the gesture with no script line, as nothing was done.
  UIDs items = ItemsOf(PickOf(Spreads()));
  if (items.empty()) return;
  UIDs chosen = Some(items, 3);
  SelectItems(chosen);
  Say("app.select(" + Os(chosen) + ");");
}

void GestureRun::SelectInTree() {
  // With nothing to draw from, this sets an empty tree selection, and the script's line with []
  // does the same.
  UIDs chosen = SelectNodes(Some(Draggable(), 3));
  Say("app.panel.selectNodes(" + Os(chosen) + ");");
}

void GestureRun::ChooseFromMenu() {
  // The cast relies on From having exactly three enumerators counted from 0. A fourth menu needs a
  // larger number here as well as a path in MenuPath.
  const From from = static_cast<From>(Pick(3));
  std::vector<std::string> texts;
  if (from == From::kTree) {
    // A context menu left open earlier is closed first, so that the one asked for below is the one
    // this right click opens.
    session_.Menus().CloseContextMenu();
    WidgetEvents::Send(TreeView(), MouseEvent(MouseEvent::kRButtonDn, {}));
    const ShownContextMenu* shown = session_.Menus().OpenContextMenu();
    // Null when the click opened no menu. The gesture then ends without a script line, as it does
    // when the menu holds nothing but separators.
    if (!shown) return;
    for (const MenuItem& item : shown->items)
      if (!item.separator) texts.push_back(item.text);
    if (texts.empty()) return;
    // Kept as a copy of its own, so the script line can still use it after choosing, whatever
    // becomes of the shown menu.
    const std::string text = texts[static_cast<std::size_t>(Pick(static_cast<int>(texts.size())))];
    session_.Menus().ChooseFromContextMenu(text);
    Say("app.invoke(\"" + text + "\", \"tree\");");
    return;
  }
  // The panel's menu is built and chosen from with the panel as its widget, the layout's menu with
  // none. Both calls below must get the same one, so that the item is chosen in the menu it was
  // read from.
  IPMUnknown* widget = from == From::kPanel ? session_.Panels().ShownPanel(kLinksetsUIPanelActionID) : nullptr;
  for (const MenuItem& item : session_.Menus().BuildMenu(MenuPath(from), {}, widget))
    if (!item.separator) texts.push_back(item.text);
  // The chance is the same for each item, whatever its state; only separators are left out.
  if (texts.empty()) return;
  const std::string text = texts[static_cast<std::size_t>(Pick(static_cast<int>(texts.size())))];
  session_.Menus().Choose(MenuPath(from), text, {}, widget);
  Say("app.invoke(\"" + text + "\", \"" + (from == From::kLayout ? "layout" : "panel") + "\");");
}

void GestureRun::PressButton() {
  // Selects nothing first, so the button works on whatever earlier gestures left selected.
  const bool create = Chance(50);
  Press(create ? kLinksetsUICreateButtonWidgetID : kLinksetsUIDeleteButtonWidgetID);
  Say(std::string("app.panel.press(\"") + (create ? "create" : "delete") + "\");");
}

// Selects the linkset's node as a click does and commits an inline edit.
void GestureRun::RenameInline() {
  UIDs linksets = Linksets();
  if (linksets.empty()) return;
  UID linkset = PickOf(linksets);
  std::string name = kNames[Pick(static_cast<int>(std::size(kNames)))];
  // The linkset's row must exist before its widget can be asked for, and it may lie below a closed
  // node.
  ShowAllRows();
  // The press is left out for a node already selected, so the other selected nodes stay selected
  // in that case.
  if (!TreeSelection()->IsSelected(N(linkset)))
    WidgetEvents::Send(Rows()->GetNodeWidget(N(linkset)), MouseEvent(MouseEvent::kLButtonDn, {}));
  // Asked for after the press and not kept from before it, so a row remade by the press can't
  // leave an old widget in use.
  InterfacePtr<IPanelControlData> row(Rows()->GetNodeWidget(N(linkset)), UseDefaultIID());
  if (!row) return Fail("no row for linkset " + std::to_string(linkset.Get()));
  if (!InLineEdit::EditAndCommit(row->FindWidget(kLinksetsUINodeNameWidgetID), PMString(name)))
    Fail("the name of linkset " + std::to_string(linkset.Get()) + " can't be edited");
  Say("app.panel.rename(" + O(linkset) + ", \"" + name + "\");");
}

void GestureRun::DragTreeNodes() {
  // A drag needs a row for the pressed node and one for the target, which is drawn below from the
  // whole document.
  ShowAllRows();
  UIDs chosen = SelectNodes(Some(Draggable(), 2));
  if (chosen.empty()) return;
  Say("app.panel.selectNodes(" + Os(chosen) + ");");
  // Read back from the tree instead of taken from chosen, because the press has to start on a node
  // the controller really holds selected.
  NodeIDList selected = TreeSelection()->GetSelectedItems();
  if (selected.empty()) return;
  IControlView* over = nullptr;
  std::string target;
  // The delete and create buttons get one draw in four each, and a tree node gets the other two.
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
      // Spreads can't be dragged but can be dropped on, so they join the targets only. A dragged
      // node can be drawn as its own target too.
      targets.insert(targets.end(), spreads.begin(), spreads.end());
      UID onto = PickOf(targets);
      over = Rows()->GetNodeWidget(N(onto));
      target = O(onto);
    }
  }
  // The drag starts on the topmost selected row, while the drag source decides what is carried
  // along.
  InterfacePtr<IDragDropSource> source(Rows()->GetNodeWidget(FirstSelectedInTreeOrder()), UseDefaultIID());
  InterfacePtr<IDragDropTarget> onto(over, UseDefaultIID());
  if (!source || !onto) return Fail("a tree drag found no source or no target");
  DragGesture::Drag(source, {}, {{onto.get(), {}}});
  Say("app.panel.dragNodes(" + target + ");");
}

void GestureRun::DragLayoutSelection() {
  // Uses the layout selection that earlier gestures left. Without one, or without a linkset to
  // drop on, nothing happens and nothing is written.
  UIDs selected =
      session_.SessionInterface()->GetActiveContext()->GetContextSelection()->GetSelectedPageItems().UIDs();
  UIDs linksets = Linksets();
  if (selected.empty() || linksets.empty()) return;
  ShowAllRows();
  UID onto = PickOf(linksets);
  // The source is made for the first selected item, while the script line speaks of the selection
  // as a whole.
  InterfacePtr<IDragDropSource> source(DragGesture::QueryPageItemSource(UIDRef(db_, selected.front()), false));
  InterfacePtr<IDragDropTarget> target(Rows()->GetNodeWidget(N(onto)), UseDefaultIID());
  if (!source || !target) return Fail("a layout drag found no source or no target");
  DragGesture::Drag(source, {}, {{target.get(), {}}});
  Say("app.dragSelection(" + O(onto) + ");");
}

void GestureRun::GroupItems() {
  // Picking a spread or a group first and then among its direct children makes sure that the
  // chosen items share one parent.
  UIDs parents = Spreads();
  UIDs groups = Groups();
  parents.insert(parents.end(), groups.begin(), groups.end());
  UIDs children = Children(PickOf(parents));
  if (children.size() < 2) return;
  UIDs chosen = Some(children, 3);
  // Some may return a single item, which makes no group. With a draw of 0 for the size, the first
  // two children are taken instead; the test above made sure there are two.
  if (chosen.size() < 2) chosen = {children[0], children[1]};
  Host(kGroupCmdBoss, chosen);
  Say("tryIt(function () { doc.group(" + Os(chosen) + "); });");
}

void GestureRun::UngroupItems() {
  UIDs groups = Groups();
  if (groups.empty()) return;
  // Groups are gathered at every depth, so this can be a group inside another one.
  UID group = PickOf(groups);
  Host(kUngroupCmdBoss, {group});
  Say("tryIt(function () { doc.ungroup(" + O(group) + "); });");
}

void GestureRun::DeleteItems() {
  UIDs items = AllItems();
  if (items.empty()) return;
  // Items come from every depth, so a group can be chosen together with one of its own members;
  // the command has to cope with both in one list.
  UIDs chosen = Some(items, 2);
  Host(kDeletePageItemCmdBoss, chosen);
  Say("tryIt(function () { doc.deleteItems(" + Os(chosen) + "); });");
}

void GestureRun::MoveToSpread() {
  // The two picks are independent, so items may be moved to the spread they are already on. Only
  // top items are taken, never the members of a group.
  UID from = PickOf(Spreads()), to = PickOf(Spreads());
  UIDs top = Children(from);
  if (top.empty()) return;
  UIDs chosen = Some(top, 2);
  Host(kMoveToSpreadCmdBoss, chosen,
       [&](ICommand* command) { InterfacePtr<IUIDRefData>(command, IID_ITARGETSPREADDATA)->Set(UIDRef(db_, to)); });
  Say("tryIt(function () { doc.moveItems(" + Os(chosen) + ", " + O(to) + "); });");
}

void GestureRun::MoveBy() {
  UIDs items = AllItems();
  if (items.empty()) return;
  UIDs chosen = Some(items, 2);
  // The draws are centred on zero: dx runs from -1200 to 1200 in steps of 400 and dy from -40 to
  // 40 in steps of 20. A draw of 5 for dx gives 800, which can carry an item far outside its page.
  const double dx = 400.0 * (Pick(7) - 3), dy = 20.0 * (Pick(5) - 2);
  Host(kMovePageItemsCmdBoss, chosen,
       [&](ICommand* command) { InterfacePtr<IPointData>(command, UseDefaultIID())->Set({dx, dy}); });
  std::ostringstream line = ScriptLine();
  line << "tryIt(function () { doc.moveItemsBy(" << Os(chosen) << ", " << dx << ", " << dy << "); });";
  Say(line.str());
}

void GestureRun::DeleteSpread() {
  UIDs spreads = Spreads();
  // One spread has to stay, also because many gestures pick from Spreads without testing for an
  // empty list.
  if (spreads.size() < 2) return;
  UID spread = PickOf(spreads);
  Host(kDeleteSpreadCmdBoss, {spread});
  Say("tryIt(function () { doc.deleteSpreads([" + O(spread) + "]); });");
}

// Page members of one linkset that share a parent in the hierarchy, grouped
// (with a free item now and then, which asks first).
void GestureRun::GroupLinksetMembers() {
  UIDs linksets = Linksets();
  if (linksets.empty()) return;
  const UID linkset = PickOf(linksets);
  UIDs members;
  // Nested linksets are no page items, and a member whose object is gone can't be grouped, so
  // neither is taken.
  for (UID member : Members(linkset))
    if (db_->GetClass(member) != kLinksetBoss && db_->IsValidUID(member)) members.push_back(member);
  if (members.empty()) return;
  InterfacePtr<IHierarchy> first(db_, members[0], UseDefaultIID());
  if (!first) return;
  UIDs siblings;
  // The first member's parent sets the measure, and members with another parent are dropped. For
  // members A and B on a spread and C inside a group, with A first, only A and B remain.
  for (UID member : members)
    if (InterfacePtr<IHierarchy> node(db_, member, UseDefaultIID()); node && node->GetParentUID() == first->GetParentUID())
      siblings.push_back(member);
  UIDs chosen = Some(siblings, 3);
  // Adds at most one item from outside the linkset, the first child of the same parent that is no
  // member of it. It has to share the parent like the others.
  if (Chance(30))
    for (UID other : Children(first->GetParentUID()))
      if (std::find(members.begin(), members.end(), other) == members.end()) {
        chosen.push_back(other);
        break;
      }
  // One member without a free item beside it is no group, so the gesture ends without a script
  // line.
  if (chosen.size() < 2) return;
  Host(kGroupCmdBoss, chosen);
  Say("tryIt(function () { doc.group(" + Os(chosen) + "); });");
}

// A host group's member alone on the layout, linked into a linkset chosen in
// the tree (the refusal keeps it with its group).
void GestureRun::LinkGroupMember() {
  UIDs groups = Groups(), linksets = Linksets();
  if (groups.empty() || linksets.empty()) return;
  UIDs children = Children(PickOf(groups));
  if (children.empty()) return;
  const UID member = PickOf(children), onto = PickOf(linksets);
  ShowAllRows();
  // Ends before the layout selection is touched and before the script selects anything, so both
  // sides stay alike when the tree does not hold the linkset.
  if (SelectNodes({onto}).empty()) return;
  // Comes after the tree selection, and the script line keeps that order.
  SelectItems({member});
  Say("app.panel.selectNodes([" + O(onto) + "]);\napp.select([" + O(member) + "]);");
  if (Chance(50)) {
    // The item is chosen by its text, which stands in the run and in the script line; a renamed
    // menu item has to be changed in both.
    session_.Menus().Choose(MenuPath(From::kLayout), "Link to Linkset", {}, nullptr);
    Say("app.invoke(\"Link to Linkset\", \"layout\");");
  } else {
    session_.Menus().Choose(MenuPath(From::kLayout), "Create New Linkset", {}, nullptr);
    Say("app.invoke(\"Create New Linkset\", \"layout\");");
  }
}

// A linkset of items on two spreads.
void GestureRun::CreateAcrossSpreads() {
  const UIDs spreads = Spreads();
  if (spreads.size() < 2) return;
  const UID one = PickOf(spreads), two = PickOf(spreads);
  const UIDs first = ItemsOf(one), second = ItemsOf(two);
  // Both picks can give the same spread, and the gesture then does nothing. The items are picked
  // only after this test, so neither list can be empty there.
  if (one == two || first.empty() || second.empty()) return;
  const UIDs chosen = {PickOf(first), PickOf(second)};
  SelectItems(chosen);
  session_.Menus().Choose(MenuPath(From::kLayout), "Create New Linkset", {}, nullptr);
  Say("app.select(" + Os(chosen) + ");\napp.invoke(\"Create New Linkset\", \"layout\");");
}

// Another document in front with the panel shown (made the first time, with
// a linkset whose UID the first document's objects may share), a button
// pressed there, and back.
void GestureRun::SwitchDocuments() {
  // The first visit makes the document, three items and a linkset; later ones only bring it to the
  // front. The script declares its variable other in the first case and relies on it in the
  // second.
  if (!other_) {
    other_ = session_.NewDocument({.spreads = 1});
    const UID spread = InterfacePtr<ISpreadList>(other_, kDocumentRootUID, IID_ISPREADLIST)->GetNthSpreadUID(0);
    UIDs made;
    for (int i = 0; i < 3; ++i) {
      InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewPageItemCmdBoss));
      PageItemSpec item;
      const PMPoint origin = InterfacePtr<ISpread>(other_, spread, UseDefaultIID())->GetOrigin();
      // The three rectangles start at 20, 110 and 200 and are 60 wide, in the spread's
      // coordinates. The offset moves them to where the spread lies on the pasteboard; the script
      // line gives the bounds without it.
      item.bounds = PMRect{20.0 + 90 * i, 20, 80.0 + 90 * i, 50}.Offset(origin.x, origin.y);
      InterfacePtr<INewPageItemData>(command, UseDefaultIID())->Set(item);
      command->SetItemList(UIDList(UIDRef(other_, spread)));
      if (CmdUtils::ProcessCommand(command) != kSuccess) return Fail("an item of the other document can't be made");
      // The list went in holding the spread and comes out holding the new item, so it must be read
      // after processing.
      made.push_back(command->GetItemList()->At(0));
    }
    // Only two of the three items go into the linkset, so the third stays a free one. The list is
    // made for other_, because List would tie it to db_.
    UIDList pair(other_);
    pair.Append(made[0]);
    pair.Append(made[1]);
    session_.SessionInterface()->GetActiveContext()->GetContextSelection()->SelectPageItems(
        pair, ISelectionManager::kReplace, ISelectionManager::kDontScroll);
    InterfacePtr<ILinksetsLayoutSelectionSuite> suite(
        session_.SessionInterface()->GetActiveContext()->GetContextSelection(), UseDefaultIID());
    // The linkset is made through the selection, and that belongs to the new document only while
    // it is in front.
    if (suite) suite->CreateLinkset();
    Say("var other = app.newDocument({spreads: 1});\n"
        "[0, 1, 2].forEach(function (i) { other.spreads[0].addItem({type: \"rectangle\", "
        "bounds: [20 + 90 * i, 20, 80 + 90 * i, 50]}); });\n"
        "app.select([other.spreads[0].items[0], other.spreads[0].items[1]]);\napp.createLinkset();");
  } else {
    session_.SetFrontDocument(other_);
    Say("app.activeDocument = other;");
  }
  // Pressed while the other document is in front, so it acts on that document and on what is
  // selected there.
  if (Chance(50)) {
    Press(kLinksetsUIDeleteButtonWidgetID);
    Say("app.panel.press(\"delete\");");
  }
  // The other gestures take it that db_ is in front, so this comes back to it on both branches.
  session_.SetFrontDocument(db_);
  Say("app.activeDocument = doc;");
}

// The other document closed with the panel shown, from the front or behind.
void GestureRun::CloseOtherDocument() {
  if (!other_) return;
  // Half of the closings are made from the front, the rest while the document lies behind db_.
  if (Chance(50)) {
    session_.SetFrontDocument(other_);
    Say("app.activeDocument = other;");
  }
  session_.CloseDocument(other_);
  // Cleared so that the gestures that need a second document pass and SwitchDocuments makes a new
  // one at its next turn.
  other_ = nullptr;
  session_.SetFrontDocument(db_);
  Say("other.close();\napp.activeDocument = doc;");
}

void GestureRun::ResizeItems() {
  UIDs items = AllItems();
  if (items.empty()) return;
  UIDs chosen = Some(items, 3);
  PMRect from;
  // The union starts from the first item's bounds. Starting from the default rectangle could draw
  // the origin in and make the box too large.
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const PMRect r = InterfacePtr<IGeometry>(db_, chosen[i], UseDefaultIID())->GetBounds();
    from = i == 0 ? r : from.Union(r);
  }
  constexpr double kScales[] = {0.5, 1, 1.5, 2};
  // Width and height are scaled apart while the left top corner stays. For items from 20 to 80 and
  // from 110 to 170 the box is 150 wide; a scale of 0.5 makes it 75, so its right edge moves to
  // 95.
  const double width = from.Width() * kScales[Pick(4)], height = from.Height() * kScales[Pick(4)];
  // The command takes pasteboard coordinates and the script the spread's, so the script line has
  // this origin taken off each edge. The first chosen item decides which spread's origin is used.
  const PMPoint origin = SpreadOrigin(chosen[0]);
  const PMRect to{from.left, from.top, from.left + width, from.top + height};
  Host(kResizePageItemsCmdBoss, chosen,
       [&](ICommand* command) { InterfacePtr<IRectData>(command, UseDefaultIID())->Set(to); });
  std::ostringstream line = ScriptLine();
  line << "tryIt(function () { doc.resizeItems(" << Os(chosen) << ", [" << to.left - origin.x << ", "
       << to.top - origin.y << ", " << to.right - origin.x << ", " << to.bottom - origin.y << "]); });";
  Say(line.str());
}

void GestureRun::DuplicateItems() {
  UIDs items = AllItems();
  if (items.empty()) return;
  UIDs chosen = Some(items, 4);
  // Both offsets run from 0 to 30 in steps of 10, so a duplicate can lie exactly on its original.
  const double dx = 10.0 * Pick(4), dy = 10.0 * Pick(4);
  Host(kDuplicatePageItemsCmdBoss, chosen,
       [&](ICommand* command) { InterfacePtr<IPointData>(command, UseDefaultIID())->Set({dx, dy}); });
  std::ostringstream line = ScriptLine();
  line << "tryIt(function () { doc.duplicateItems(" << Os(chosen) << ", " << dx << ", " << dy << "); });";
  Say(line.str());
}

void GestureRun::CopyAndPaste() {
  UIDs items = AllItems();
  if (items.empty()) return;
  UIDs chosen = Some(items, 4);
  // What is copied stays on the clipboard after this gesture, and PasteClipboard and
  // UseMasterSpread can paste it again later.
  session_.Clipboard().Copy(List(chosen));
  // Any ordinary spread can be drawn, so items may be pasted back where they came from.
  const UID onto = PickOf(Spreads());
  const double dx = 20.0 * Pick(3), dy = 20.0 * Pick(3);
  Host(kPastePageItemsCmdBoss, {onto},
       [&](ICommand* command) { InterfacePtr<IPointData>(command, UseDefaultIID())->Set({dx, dy}); });
  std::ostringstream line = ScriptLine();
  line << "tryIt(function () { doc.copy(" << Os(chosen) << "); doc.paste(" << O(onto) << ", " << dx << ", " << dy
       << "); });";
  Say(line.str());
}

// Edits a text frame, first making one when the document has none.
void GestureRun::EditText() {
  UIDs frames;
  for (UID item : AllItems())
    if (InterfacePtr<IFrameType> type(db_, item, UseDefaultIID());
        type && type->GetFrameTypeCode() == IFrameType::kTextFrame)
      frames.push_back(item);
  if (frames.empty()) {
    // The new frame is needed at once by the edit below. Making it must succeed, so a refusal is a
    // failure, and its script line stands outside tryIt.
    const UID spread = PickOf(Spreads());
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewPageItemCmdBoss));
    PageItemSpec item;
    item.kind = PageItemKind::kTextFrame;
    const PMPoint origin = InterfacePtr<ISpread>(db_, spread, UseDefaultIID())->GetOrigin();
    // Generate's rectangles end at 410 at the lowest (20 + 40 * 9 + 30), so the frame starts below
    // the places it gives them.
    item.bounds = PMRect{20, 440, 220, 480}.Offset(origin.x, origin.y);
    InterfacePtr<INewPageItemData>(command, UseDefaultIID())->Set(item);
    command->SetItemList(UIDList(UIDRef(db_, spread)));
    if (CmdUtils::ProcessCommand(command) != kSuccess) return Fail("a text frame can't be made");
    frames.push_back(command->GetItemList()->At(0));
    Say(O(spread) + ".addItem({type: \"textFrame\", bounds: [20, 440, 220, 480]});");
  }
  const UID frame = PickOf(frames);
  // One of the linkset names serves as text, so the script needs no escaping inside the quotes.
  const std::string text = kNames[Pick(static_cast<int>(std::size(kNames)))];
  Host(kEditTextCmdBoss, {frame}, [&](ICommand* command) {
    InterfacePtr<IStringData>(command, UseDefaultIID())->Set(PMString(text));
  });
  Say("tryIt(function () { doc.setText(" + O(frame) + ", \"" + text + "\"); });");
}

void GestureRun::ArrangeItems() {
  UIDs items = AllItems();
  if (items.empty()) return;
  const UIDs chosen = Some(items, 3);
  // The command gets the index and the script the word at that index. An entry out of order would
  // let the two arrange differently, which the next expect lines would report.
  const int how = Pick(static_cast<int>(std::size(kArrangements)));
  Host(kArrangePageItemsCmdBoss, chosen,
       [&](ICommand* command) { InterfacePtr<IIntData>(command, UseDefaultIID())->Set(how); });
  Say("tryIt(function () { doc.arrangeItems(" + Os(chosen) + ", \"" + kArrangements[how] + "\"); });");
}

void GestureRun::MoveToLayer() {
  // Takes only items directly on a spread, not the members of groups, and a layer they may already
  // be on.
  const UIDs top = Children(PickOf(Spreads()));
  const UIDs layers = Layers();
  if (top.empty() || layers.empty()) return;
  const UIDs chosen = Some(top, 2);
  const UID layer = PickOf(layers);
  Host(kMoveToLayerCmdBoss, chosen,
       [&](ICommand* command) { InterfacePtr<IUIDData>(command, UseDefaultIID())->Set(layer); });
  // The layer's name can be read after the command, because moving items does not rename a layer.
  Say("tryIt(function () { doc.moveItemsToLayer(" + Os(chosen) + ", \"" + LayerName(layer) + "\"); });");
}

// Scripts name layers by name; the host and the script both refuse a name
// another layer has, and the blank name.
void GestureRun::RenameLayer() {
  const UID layer = PickOf(Layers());
  const std::string name = kLayerNames[Pick(static_cast<int>(std::size(kLayerNames)))];
  // Read before the command, since afterwards LayerName may give the new name, while the script
  // has to find the layer by the old one.
  const std::string was = LayerName(layer);
  Host(kRenameLayerCmdBoss, {layer},
       [&](ICommand* command) { InterfacePtr<IStringData>(command, UseDefaultIID())->Set(PMString(name)); });
  Say("tryIt(function () { doc.renameLayer(\"" + was + "\", \"" + name + "\"); });");
}

void GestureRun::AddLayer() {
  const std::string name = kLayerNames[Pick(static_cast<int>(std::size(kLayerNames)))];
  // A taken name and one of spaces alone are left out beforehand. This gesture expects success and
  // reports a refusal as a failure, unlike RenameLayer, which lets the host refuse them.
  if (LayerNamed(name) != kInvalidUID || name.find_first_not_of(' ') == std::string::npos) return;
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewLayerCmdBoss));
  InterfacePtr<IStringData>(command, UseDefaultIID())->Set(PMString(name));
  command->SetItemList(UIDList(UIDRef(db_, kDocumentRootUID)));
  if (CmdUtils::ProcessCommand(command) != kSuccess) return Fail("a layer can't be made");
  Say("doc.addLayer(\"" + name + "\");");
}

void GestureRun::MoveLayer() {
  const UIDs layers = Layers();
  const UID layer = PickOf(layers);
  // Draws a position from 0 to the last one, so that the target stays inside the list.
  const int to = Pick(static_cast<int>(layers.size()));
  // To its own place the host refuses and the script does nothing: the same.
  Host(kMoveLayerCmdBoss, {layer}, [&](ICommand* command) { InterfacePtr<IIntData>(command, UseDefaultIID())->Set(to); });
  Say("tryIt(function () { doc.moveLayer(\"" + LayerName(layer) + "\", " + std::to_string(to) + "); });");
}

// As the script's deleteLayer: the layer's items through the host's delete
// command, then the layer, as one step; never the only layer (the script
// refuses it).
void GestureRun::DeleteLayer() {
  const UIDs layers = Layers();
  if (layers.size() < 2) return;
  const UID layer = PickOf(layers);
  // Read while the layer still exists; the script line at the end needs it.
  const std::string name = LayerName(layer);
  const std::vector<UID> items = LayerContents::TopItems(db_, layer);
  ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
  sequence->SetName(PMString("Delete Layer"));
  ErrorCode code = kSuccess;
  // A layer without items needs no delete command, and an empty list is not given to one.
  if (!items.empty()) {
    InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeletePageItemCmdBoss));
    remove->SetItemList(List(items));
    code = CmdUtils::ProcessCommand(remove);
  }
  // The layer goes only when its items could be deleted. If that was refused, its code is kept and
  // handed to the end of the sequence.
  if (code == kSuccess) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDeleteLayerCmdBoss));
    command->SetItemList(UIDList(UIDRef(db_, layer)));
    code = CmdUtils::ProcessCommand(command);
  }
  // The order matters: the outcome is set before the sequence ends, so that its end finds a
  // failure in the global code, and it is cleared after that, so that the next gesture does not
  // start with it.
  ErrorUtils::PMSetGlobalErrorCode(code);
  CmdUtils::EndCommandSequence(sequence);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  Say("tryIt(function () { doc.deleteLayer(\"" + name + "\"); });");
}

// A spread's pages from one to four: taking pages that hold items is
// refused by the host and by the script alike, and the count it has does
// nothing in either.
void GestureRun::SetPageCount() {
  const UID spread = PickOf(Spreads());
  const int count = 1 + Pick(4);
  Host(kSetPageCountCmdBoss, {spread},
       [&](ICommand* command) { InterfacePtr<IIntData>(command, UseDefaultIID())->Set(count); });
  Say("tryIt(function () { doc.setPageCount(" + O(spread) + ", " + std::to_string(count) + "); });");
}

void GestureRun::InsertPage() {
  const UID spread = PickOf(Spreads());
  // One more than the number of pages, because a page can go in after the last: with 2 pages the
  // index is 0, 1 or 2.
  const int index = Pick(InterfacePtr<ISpread>(db_, spread, UseDefaultIID())->GetNumPages() + 1);
  Host(kInsertPageCmdBoss, {spread},
       [&](ICommand* command) { InterfacePtr<IIntData>(command, UseDefaultIID())->Set(index); });
  Say("tryIt(function () { doc.insertPage(" + O(spread) + ", " + std::to_string(index) + "); });");
}

// The host refuses a page that holds items, and a spread's only page.
void GestureRun::RemovePage() {
  const UID spread = PickOf(Spreads());
  // Here the index has to be that of an existing page: with 2 pages it is 0 or 1.
  const int index = Pick(InterfacePtr<ISpread>(db_, spread, UseDefaultIID())->GetNumPages());
  Host(kRemovePageCmdBoss, {spread},
       [&](ICommand* command) { InterfacePtr<IIntData>(command, UseDefaultIID())->Set(index); });
  Say("tryIt(function () { doc.removePage(" + O(spread) + ", " + std::to_string(index) + "); });");
}

void GestureRun::DuplicateSpread() {
  const UIDs spreads = Spreads();
  // Only ordinary spreads count towards the limit; master spreads have their own in
  // UseMasterSpread.
  if (spreads.size() >= kMostSpreads) return;
  const UID spread = PickOf(spreads);
  Host(kDuplicateSpreadCmdBoss, {spread});
  Say("tryIt(function () { doc.duplicateSpread(" + O(spread) + "); });");
}

void GestureRun::AddSpread() {
  if (Spreads().size() >= kMostSpreads) return;
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
  command->SetItemList(UIDList(UIDRef(db_, kDocumentRootUID)));
  if (CmdUtils::ProcessCommand(command) != kSuccess) return Fail("a spread can't be added");
  Say("doc.addSpread();");
}

void GestureRun::MoveSpread() {
  const UIDs spreads = Spreads();
  const UID spread = PickOf(spreads);
  // Positions run from 0 to the last spread's, the spread's own place among them.
  const int to = Pick(static_cast<int>(spreads.size()));
  Host(kMoveSpreadCmdBoss, {spread}, [&](ICommand* command) { InterfacePtr<IIntData>(command, UseDefaultIID())->Set(to); });
  Say("tryIt(function () { doc.moveSpread(" + O(spread) + ", " + std::to_string(to) + "); });");
}

// As the studio's Cut without its remade linksets: the items on the
// clipboard, then deleted (two steps here).
void GestureRun::CutItems() {
  const UIDs items = AllItems();
  if (items.empty()) return;
  const UIDs chosen = Some(items, 3);
  // The items are deleted only when the copy succeeded. In the script a copy that throws leaves
  // the function before deleteItems, which comes to the same.
  if (session_.Clipboard().Copy(List(chosen))) Host(kDeletePageItemCmdBoss, chosen);
  Say("tryIt(function () { doc.copy(" + Os(chosen) + "); doc.deleteItems(" + Os(chosen) + "); });");
}

// What the clipboard holds from an earlier copy or cut: its originals may
// have changed, gone or left with their document since.
void GestureRun::PasteClipboard() {
  if (session_.Clipboard().IsEmpty()) return;
  const UID onto = PickOf(Spreads());
  const double dx = 20.0 * Pick(3), dy = 20.0 * Pick(3);
  Host(kPastePageItemsCmdBoss, {onto},
       [&](ICommand* command) { InterfacePtr<IPointData>(command, UseDefaultIID())->Set({dx, dy}); });
  std::ostringstream line = ScriptLine();
  line << "tryIt(function () { doc.paste(" << O(onto) << ", " << dx << ", " << dy << "); });";
  Say(line.str());
}

// The other document's items pasted into this one (onto its active layer),
// or some of this one's into the other.
void GestureRun::CopyBetweenDocuments() {
  if (!other_) return;
  const double dx = 20.0 * Pick(3), dy = 20.0 * Pick(3);
  // Host builds its item list for db_, so pasting into either document needs this variant, which
  // takes the target database. It accepts a refusal and clears the error code in the same way.
  auto paste = [&](IDataBase* into, UID spread) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kPastePageItemsCmdBoss));
    InterfacePtr<IPointData>(command, UseDefaultIID())->Set({dx, dy});
    command->SetItemList(UIDList(UIDRef(into, spread)));
    CmdUtils::ProcessCommand(command);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  };
  std::ostringstream line = ScriptLine();
  if (Chance(50)) {
    const UIDs items = OtherItems();
    if (items.empty()) return;
    // Made for other_, since these are its items; List would read their UIDs as objects of db_.
    UIDList list(other_);
    for (UID item : items) list.Append(item);
    const UID onto = PickOf(Spreads());
    if (session_.Clipboard().Copy(list)) paste(db_, onto);
    line << "tryIt(function () { other.copy(other.spreads[0].items); doc.paste(" << O(onto) << ", " << dx << ", "
         << dy << "); });";
  } else {
    const UIDs items = AllItems();
    // Returning here leaves line unwritten, so a gesture that did nothing adds nothing to the
    // script.
    if (items.empty()) return;
    const UIDs chosen = Some(items, 4);
    // The first spread of the other document is the target, which the script names by its index 0,
    // as O searches only doc.
    if (session_.Clipboard().Copy(List(chosen)))
      paste(other_, InterfacePtr<ISpreadList>(other_, kDocumentRootUID, IID_ISPREADLIST)->GetNthSpreadUID(0));
    line << "tryIt(function () { doc.copy(" << Os(chosen) << "); other.paste(0, " << dx << ", " << dy << "); });";
  }
  Say(line.str());
}

// Selects on the layout what the selected nodes hold (first selecting some
// now and then).
void GestureRun::DoubleClickInTree() {
  if (Chance(50)) {
    const UIDs chosen = SelectNodes(Some(Draggable(), 3));
    Say("app.panel.selectNodes(" + Os(chosen) + ");");
  }
  // Sent to the tree as a whole and not to a row, so it concerns the nodes that are selected at
  // this moment, from this gesture or an earlier one.
  WidgetEvents::Send(TreeView(), MouseEvent(MouseEvent::kButtonDblClk, {}));
  Say("app.panel.doubleClick();");
}

void GestureRun::ExpandOrCollapse() {
  UIDs nodes = Spreads();
  const UIDs linksets = Linksets();
  nodes.insert(nodes.end(), linksets.begin(), linksets.end());
  const UID node = PickOf(nodes);
  // The node's present state is not asked for, so a closed node may be closed again and an open
  // one opened again.
  if (Chance(50)) {
    Rows()->CollapseNode(N(node));
    Say("app.panel.collapse(" + O(node) + ");");
  } else {
    Rows()->ExpandNode(N(node));
    Say("app.panel.expand(" + O(node) + ");");
  }
}

// The panel hidden, the document changed (or not) meanwhile, and shown
// again: it reads the tree afresh, opening the nodes it kept open.
void GestureRun::HideAndShowPanel() {
  session_.Panels().Hide(kLinksetsUIPanelActionID);
  Say("app.panel.hide();");
  // Whatever runs in between must do without the panel, because Rows and TreeSelection find no
  // tree while it is hidden. These three only touch the document. The fourth draw changes nothing
  // at all.
  switch (Pick(4)) {
    case 0:
      DeleteItems();
      break;
    case 1:
      MoveBy();
      break;
    case 2:
      UndoStep();
      break;
    default:
      break;
  }
  std::string error;
  // The gestures that follow need the tree, so a panel that does not come back is reported here
  // and not later as a missing widget.
  if (!session_.Panels().Show(kLinksetsUIPanelActionID, &error)) return Fail("the panel can't be shown again: " + error);
  Say("app.panel.show();");
}

void GestureRun::StepOtherDocument() {
  if (!other_) return;
  // db_ stays in front meanwhile, so this steps a document that lies behind it. With nothing to
  // undo or redo the call just has no effect on either side.
  if (Chance(50)) {
    session_.Processor().Undo(other_);
    Say("other.undo();");
  } else {
    session_.Processor().Redo(other_);
    Say("other.redo();");
  }
}

// The file saved last opened again in the document's place, its changes
// since dropped.
void GestureRun::OpenSavedAgain() {
  if (saves_ == 0) return;
  // Must be built exactly as in SaveAndOpenAgain, where saves_ is the number of the latest file.
  // Without a save yet there is no file to open.
  const std::string name = "/gestures-" + std::to_string(saves_) + ".linksets";
  session_.CloseDocument(db_);
  std::string error;
  db_ = session_.OpenDocument(scratchFolder_ + name, &error);
  // db_ is null after a refusal, so nothing below may read it.
  if (!db_) return Fail("the saved document is refused when opened again: " + error);
  // From here on, undoing everything leads back to this saved content and no longer to the one
  // opened before.
  opened_ = DocumentContent(db_);
  Say("doc.close(); doc = app.open(folder + \"" + name + "\");");
}

// A layer hidden or shown, locked or unlocked in the document's layout view,
// as the studio's eye and padlock do: the selection lets the layer's items
// go, and the gestures after it select around them.
void GestureRun::HideOrLockLayer() {
  ILayoutView* view = session_.Context().ViewOf(db_);
  if (!view) return Fail("the document has no layout view");
  const UID layer = PickOf(Layers());
  const bool hide = Chance(50);
  // Turns the present state over, so drawing the same layer twice shows or unlocks it again.
  if (hide)
    view->SetLayerShown(layer, !view->IsLayerShown(layer));
  else
    view->SetLayerLocked(layer, !view->IsLayerLocked(layer));
  // The script sets the whole list and not one layer, so the names are gathered after the change.
  // With "Layer 1" hidden already and "Layer 2" hidden now, both are written; with none left the
  // list is [].
  std::string names;
  for (UID each : Layers())
    if (hide ? !view->IsLayerShown(each) : view->IsLayerLocked(each))
      names += (names.empty() ? "\"" : ", \"") + LayerName(each) + "\"";
  Say(std::string(hide ? "doc.hiddenLayers" : "doc.lockedLayers") + " = [" + names + "];");
}

// A fill or stroke given to a few items (a group's: its members'), as the
// script's setFill and setStroke give it; the script refuses items none of
// which has a paint (buttons), and the run gives them none.
void GestureRun::PaintItems() {
  const UIDs items = AllItems();
  if (items.empty()) return;
  const UIDs chosen = Some(items, 3);
  // True for an item with a paint of its own or with one somewhere below it. It goes down the
  // hierarchy by calling itself, and the depth limit of 1000 ends it if damaged data makes the
  // hierarchy run in a circle.
  std::function<bool(UID, int)> holdsPaint = [&](UID item, int depth) {
    if (InterfacePtr<IItemPaint>(db_, item, UseDefaultIID())) return true;
    for (UID child : depth < 1000 ? Children(item) : UIDs())
      if (holdsPaint(child, depth + 1)) return true;
    return false;
  };
  // One paintable item among the chosen is enough to go on; the others stay in the list for the
  // command to pass over.
  if (std::none_of(chosen.begin(), chosen.end(), [&](UID item) { return holdsPaint(item, 0); })) return;
  struct Choice {
    const char* text;
    IItemPaint::Paint paint;
  };
  // Each entry pairs the script's word with the paint the command gets, so that one draw gives
  // both. "null" goes with a default paint, which is another value than none.
  const Choice kPaints[] = {{"null", IItemPaint::Paint{}},
                            {"\"none\"", IItemPaint::Paint::None()},
                            {"\"#ff0000\"", IItemPaint::Paint::Colour(0xFF, 0, 0)},
                            {"\"#1a2b3c\"", IItemPaint::Paint::Colour(0x1A, 0x2B, 0x3C)}};
  const Choice& choice = kPaints[Pick(static_cast<int>(std::size(kPaints)))];
  const bool fill = Chance(50);
  Host(kSetItemPaintCmdBoss, chosen, [&](ICommand* command) {
    InterfacePtr<IItemPaint> data(command, UseDefaultIID());
    // The same paint is put into both parts, and the part number set below tells the command which
    // one is meant.
    data->SetFill(choice.paint);
    data->SetStroke(choice.paint);
    InterfacePtr<IIntData>(command, UseDefaultIID())->Set(fill ? IItemPaint::kFillPart : IItemPaint::kStrokePart);
  });
  Say(std::string("tryIt(function () { doc.") + (fill ? "setFill(" : "setStroke(") + Os(chosen) + ", " + choice.text +
      "); });");
}

// A text size for the text frames among and below some items: sizes at the
// ends of the range and past it (refused, as by the script), items without
// text among them or alone (refused too when none holds a text frame).
void GestureRun::SizeText() {
  const UIDs chosen = SomeMostlyWithText();
  if (chosen.empty()) return;
  // The script is given these sizes as they stand, while the command takes tenths: 10.5 becomes
  // 105. Rounding before the cast keeps a product just below a whole number from losing a tenth.
  constexpr double kSizes[] = {4, 10.5, 12, 36, 288, 300};
  const double size = kSizes[Pick(static_cast<int>(std::size(kSizes)))];
  Host(kSetTextSizeCmdBoss, chosen, [&](ICommand* command) {
    InterfacePtr<IIntData>(command, UseDefaultIID())->Set(static_cast<int32>(std::lround(size * 10)));
  });
  std::ostringstream line = ScriptLine();
  line << "tryIt(function () { doc.setTextSize(" << Os(chosen) << ", " << size << "); });";
  Say(line.str());
}

// A text colour (one of its own, or the drawing's dark grey again) or a font
// (some of its family, bold and italic; each frame keeps the rest) for the
// text frames among and below some items, as doc.setTextColor and
// doc.setFont give them (refused too when none holds a text frame).
void GestureRun::StyleText() {
  const UIDs chosen = SomeMostlyWithText();
  if (chosen.empty()) return;
  // One draw decides between the two halves of the gesture: a colour, which returns from inside
  // the branch, or a font.
  if (Chance(50)) {
    struct Choice {
      const char* text;
      ITextStyle::Colour colour;
    };
    const Choice kColours[] = {{"null", ITextStyle::Colour{}},
                               {"\"#ff0000\"", ITextStyle::Colour::Of(0xFF, 0, 0)},
                               {"\"#1a2b3c\"", ITextStyle::Colour::Of(0x1A, 0x2B, 0x3C)}};
    const Choice& choice = kColours[Pick(static_cast<int>(std::size(kColours)))];
    Host(kSetTextStyleCmdBoss, chosen, [&](ICommand* command) {
      InterfacePtr<ITextStyle>(command, UseDefaultIID())->SetColour(choice.colour);
      InterfacePtr<IIntData>(command, UseDefaultIID())->Set(ITextStyle::kColourPart);
    });
    return Say("tryIt(function () { doc.setTextColor(" + Os(chosen) + ", " + choice.text + "); });");
  }
  // Indexed by the same number that is cast to FontFace::Family, so the order and the count must
  // match that type, or the script names another family than the run sets.
  constexpr const char* kFamilies[] = {"sans", "serif", "mono"};
  FontFace font;
  std::string fields;
  // Draws from 1 to 7 and reads the number as three bits: 1 for family, 2 for bold, 4 for italic.
  // A 5 sets family and italic and leaves bold alone; 0 can't come up, so something is set.
  const int32 parts = 1 + Pick(7);  // some of family, bold and italic, at least one
  if (parts & 1) {
    const int family = Pick(FontFace::kFamilyCount);
    font.family = static_cast<FontFace::Family>(family);
    fields += std::string("family: \"") + kFamilies[family] + "\"";
  }
  if (parts & 2) {
    font.bold = Chance(50);
    // The comma goes in only when a field stands before it: parts 6 can give "bold: true, italic:
    // false" with no comma in front.
    fields += std::string(fields.empty() ? "" : ", ") + "bold: " + (font.bold ? "true" : "false");
  }
  if (parts & 4) {
    font.italic = Chance(50);
    fields += std::string(fields.empty() ? "" : ", ") + "italic: " + (font.italic ? "true" : "false");
  }
  // Translates the bits drawn here into the command's own part flags. The two need not have equal
  // values, so parts is not passed on as it is.
  const int32 given = (parts & 1 ? ITextStyle::kFamilyPart : 0) | (parts & 2 ? ITextStyle::kBoldPart : 0) |
                      (parts & 4 ? ITextStyle::kItalicPart : 0);
  Host(kSetTextStyleCmdBoss, chosen, [&](ICommand* command) {
    // The font carries default values in the fields that were not drawn. Only the parts given
    // beside it tell the command which fields count.
    InterfacePtr<ITextStyle>(command, UseDefaultIID())->SetFont(font);
    InterfacePtr<IIntData>(command, UseDefaultIID())->Set(given);
  });
  Say("tryIt(function () { doc.setFont(" + Os(chosen) + ", {" + fields + "}); });");
}

// Every page another size (the items keep their places on their pages); the
// size it has makes no step, in the script and here.
void GestureRun::SetPageSize() {
  constexpr PMPoint kSizes[] = {{612, 792}, {400, 600}, {842, 595}, {300, 300}};
  const PMPoint size = kSizes[Pick(static_cast<int>(std::size(kSizes)))];
  const PageDimensions now = PageSizeOf(db_);
  // Returns before the command and before the script line, so a size already in use leaves no
  // trace on either side.
  if (size.x == now.width && size.y == now.height) return;
  // The size belongs to the document as a whole, so the item is the document's root and not a
  // spread.
  Host(kSetPageSizeCmdBoss, {kDocumentRootUID},
       [&](ICommand* command) { InterfacePtr<IPointData>(command, UseDefaultIID())->Set(size); });
  std::ostringstream line = ScriptLine();
  line << "tryIt(function () { doc.setPageSize(" << size.x << ", " << size.y << "); });";
  Say(line.str());
}

// Master spreads: one added (a few at most), duplicated with its items and
// their linksets, deleted, or the clipboard pasted onto one.
void GestureRun::UseMasterSpread() {
  const UIDs masters = MasterSpreads();
  switch (Pick(4)) {
    case 0: {
      // Gives B-Master, C-Master or D-Master, drawn from 0 to 2.
      const std::string name = std::string(1, static_cast<char>('B' + Pick(3))) + "-Master";
      // Four masters are the most this gesture lets come about. A name in use is passed over
      // because a refusal below would count as a failure.
      if (masters.size() >= 4 || MasterNamed(name)) return;
      InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewMasterSpreadCmdBoss));
      PMString text(name);
      // Marks the name as plain text, so that it is kept as written and not taken for the key of a
      // translated string.
      text.SetTranslatable(kFalse);
      InterfacePtr<IStringData>(command, UseDefaultIID())->Set(text);
      command->SetItemList(UIDList(UIDRef(db_, kDocumentRootUID)));
      if (CmdUtils::ProcessCommand(command) != kSuccess) return Fail("a master spread can't be added");
      Say("doc.addMasterSpread(\"" + name + "\");");
      return;
    }
    case 1: {
      // The limit holds for duplicates as well, since each adds one more master.
      if (masters.empty() || masters.size() >= 4) return;
      const UID master = PickOf(masters);
      Host(kDuplicateSpreadCmdBoss, {master});
      Say("tryIt(function () { doc.duplicateSpread(" + O(master) + "); });");
      return;
    }
    case 2: {
      // Deleting can take the last master, so this test is needed here and in the cases around it
      // before one is picked.
      if (masters.empty()) return;
      const UID master = PickOf(masters);
      Host(kDeleteMasterSpreadCmdBoss, {master});
      Say("tryIt(function () { doc.deleteSpreads([" + O(master) + "]); });");
      return;
    }
    default: {
      // The clipboard is filled by the gestures that copy or cut, so early in a run this case
      // often has nothing to paste.
      if (masters.empty() || session_.Clipboard().IsEmpty()) return;
      const UID master = PickOf(masters);
      const double dx = 20.0 * Pick(3), dy = 20.0 * Pick(3);
      Host(kPastePageItemsCmdBoss, {master},
           [&](ICommand* command) { InterfacePtr<IPointData>(command, UseDefaultIID())->Set({dx, dy}); });
      std::ostringstream line = ScriptLine();
      line << "tryIt(function () { doc.paste(" << O(master) << ", " << dx << ", " << dy << "); });";
      Say(line.str());
    }
  }
}

void GestureRun::UndoStep() {
  // The answer is not looked at: with nothing left to undo, the run and the script both stay as
  // they are.
  session_.Processor().Undo(db_);
  Say("doc.undo();");
}

void GestureRun::RedoStep() {
  session_.Processor().Redo(db_);
  Say("doc.redo();");
}

void GestureRun::SaveAndOpenAgain() {
  // Counted up before the name is built, so each save gets a file of its own and OpenSavedAgain
  // finds the latest one by this number.
  ++saves_;
  const std::string path = scratchFolder_ + "/gestures-" + std::to_string(saves_) + ".linksets";
  std::string error;
  // The document is closed only after it was saved; on a failure it stays open in db_ and the run
  // can go on with it.
  if (!session_.SaveDocument(db_, path, &error)) return Fail("saving failed: " + error);
  session_.CloseDocument(db_);
  db_ = session_.OpenDocument(path, &error);
  if (!db_) return Fail("the saved document is refused: " + error);
  // The reopened document is a new starting point for UndoAndRedoEverything, so the content to
  // come back to is taken from it.
  opened_ = DocumentContent(db_);
  Say("doc.save(folder + \"/gestures-" + std::to_string(saves_) + ".linksets\"); doc.close(); doc = app.open(folder + "
      "\"/gestures-" + std::to_string(saves_) + ".linksets\");");
}

// Closes what an earlier run left, empties the clipboard and builds a document of three spreads,
// two layers, up to fifteen rectangles and some linksets, saying each step to the script. The
// panel is shown again at the end, which the gestures rely on. Null for replacing means there is
// no earlier document to close.
void GestureRun::Generate(IDataBase* replacing) {
  if (replacing) session_.CloseDocument(replacing);
  if (other_) session_.CloseDocument(other_);
  other_ = nullptr;
  // Each run starts with nothing copied, as a new session does, so that
  // pastes of the clipboard repeat alone (a kept fuzzer input, a script).
  session_.Clipboard() = PageItemClipboard();
  // Built with the panel hidden, so that the panel reads the tree once, when
  // it is shown again, and not after every step of the building.
  session_.Panels().Hide(kLinksetsUIPanelActionID);
  db_ = session_.NewDocument({.spreads = kGeneratedSpreads, .layers = {"Layer 1", "Layer 2"}});
  Say("var doc = app.newDocument({spreads: 3, layers: [\"Layer 1\", \"Layer 2\"]});");
  // Kept for the whole building, as no layer is added or moved meanwhile; index 0 is "Layer 1" and
  // index 1 is "Layer 2".
  InterfacePtr<ILayerList> layers(db_, kDocumentRootUID, UseDefaultIID());
  for (int32 s = 0; s < kGeneratedSpreads; ++s) {
    const UID spread = Spreads()[static_cast<std::size_t>(s)];
    // The count is drawn once, when the loop starts, and gives three to five items for each
    // spread.
    for (int i = 0, count = 3 + Pick(3); i < count; ++i) {
      const int layer = Pick(2);
      // Each item has a column of its own, so items of one spread don't overlap: item 1 runs from
      // 110 to 170 across, item 2 starts at 200. The height on the page is drawn, from 20 to 380
      // in steps of 40.
      const double x = 20.0 + 90 * i, y = 20.0 + 40 * Pick(10);
      PMRect bounds{x, y, x + 60, y + 30};
      InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewPageItemCmdBoss));
      PageItemSpec item;
      // The script gives bounds in the spread's coordinates, the command in the pasteboard's.
      const PMPoint origin = InterfacePtr<ISpread>(db_, spread, UseDefaultIID())->GetOrigin();
      item.bounds = bounds.Offset(origin.x, origin.y);
      // A fresh document has both layers, so the drawn index 0 or 1 is in range.
      item.layer = layers->GetNthLayerUID(layer);
      InterfacePtr<INewPageItemData>(command, UseDefaultIID())->Set(item);
      command->SetItemList(UIDList(UIDRef(db_, spread)));
      if (CmdUtils::ProcessCommand(command) != kSuccess) return Fail("a generated page item can't be made");
      std::ostringstream line = ScriptLine();
      // Writes the bounds as they were before the offset, and the layer by name: index 0 becomes
      // "Layer 1".
      line << "doc.spreads[" << s << "].addItem({type: \"rectangle\", bounds: [" << bounds.left << ", " << bounds.top
           << ", " << bounds.right << ", " << bounds.bottom << "], layer: \"Layer " << layer + 1 << "\"});";
      Say(line.str());
    }
  }
  // Six times, up to three items of one spread are selected and linked. Each spread has at least
  // three items, so a choice is never empty. An item may be chosen again in a later round, when a
  // linkset already holds it.
  for (int i = 0; i < 6; ++i) {
    UIDs chosen = Some(ItemsOf(PickOf(Spreads())), 3);
    SelectItems(chosen);
    // Asked for in each round, after the new selection is in place.
    InterfacePtr<ILinksetsLayoutSelectionSuite> suite(
        session_.SessionInterface()->GetActiveContext()->GetContextSelection(), UseDefaultIID());
    if (!suite) return Fail("the layout selection has no linkset suite");
    suite->CreateLinkset();
    Say("app.select(" + Os(chosen) + ");\napp.createLinkset();");
  }
  std::string error;
  if (!session_.Panels().Show(kLinksetsUIPanelActionID, &error)) return Fail("the panel can't be shown: " + error);
  Say("app.panel.show();");
}
