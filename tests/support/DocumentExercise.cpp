#include "tests/support/DocumentExercise.h"

#include <algorithm>
#include <functional>

#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/db/DocumentFile.h"
#include "host/db/IDataBase.h"
#include "host/drawing/DrawEventService.h"
#include "host/drawing/RecordingPort.h"
#include "host/drawing/SpreadDrawing.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpreadList.h"
#include "host/session/Session.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/TreeViewRendering.h"
#include "host/widgets/UIDNodeID.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/data/LinksetsInvariants.h"
#include "model/manager/ILinksetsManager.h"
#include "model/manager/ILinksetsUtils.h"
#include "tests/support/IndexedAnswers.h"
#include "ui/resources/LinksetsUIID.h"

namespace {

// Parent and root questions cost a walk of every list each; asking them for
// this many objects and linksets reaches every kind of list a file can hold.
constexpr std::size_t kAskedObjects = 200;
// Enough to show every node of the sample documents and of fuzzed ones.
constexpr int32 kShownRows = 20000;
constexpr int kOpenedNodes = 50;
// As deep as the tree view lays out rows.
constexpr int32 kTreeDepth = 256;

// Where the reads of ReadObject end up, so that none of them is left out.
volatile uint64_t gReadSink = 0;

// Reads everything an object offers to a reader of the document.
void ReadObject(IDataBase* db, UID uid, uint64_t& sink) {
  ObjectSnapshot snapshot = db->Snapshot(uid);
  for (const auto& [implementation, bytes] : snapshot.data) sink += bytes.size();
  if (InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID()); node) {
    sink += node->GetSpreadUID().Get() + node->GetParentUID().Get();
    for (int32 i = 0; i < node->GetChildCount(); ++i) sink += node->GetChildUID(i).Get();
  }
  if (InterfacePtr<IGeometry> geometry(db, uid, UseDefaultIID()); geometry) {
    PMRect bounds = geometry->GetBounds();
    sink += static_cast<uint64_t>(bounds.Width() != 0) + static_cast<uint64_t>(bounds.Height() != 0);
  }
  if (InterfacePtr<IStringData> name(db, uid, UseDefaultIID()); name) sink += name->GetString().GetUTF8().size();
  if (InterfacePtr<IUIDData> spread(db, uid, UseDefaultIID()); spread) sink += spread->GetUID().Get();
  if (InterfacePtr<ILinksetsItemListData> members(db, uid, UseDefaultIID()); members)
    for (int32 i = 0; i < members->GetCount(); ++i) sink += members->GetItem(i).Get() + members->FindItem(UID(i)) + 1;
  if (InterfacePtr<ILinksetsGroupListData> linksets(db, uid, UseDefaultIID()); linksets)
    for (int32 i = 0; i < linksets->GetCount(); ++i) sink += linksets->GetLinksetRef(i).GetUID().Get();
}

// Asks the model every question about the document's linkset tree: for
// objects (page items, linksets, spreads, names that exist nowhere) their
// parent, root and ancestry; for every entry of the document's list its
// items, nested linksets, bounds and copy name.
void AskTheModel(IDataBase* db, uint64_t& sink) {
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, UseDefaultIID());
  InterfacePtr<ILinksetsGroupListData> linksets(db, kDocumentRootUID, UseDefaultIID());
  if (!manager || !linksets) return;
  InterfacePtr<ILinksetsUtils> utils(static_cast<ILinksetsUtils*>(Session::Get().QueryUtils(IID_ILINKSETSUTILS)));
  std::vector<UID> asked = db->AllUIDs();
  if (asked.size() > kAskedObjects) asked.resize(kAskedObjects);
  asked.push_back(db->NextUID());
  asked.push_back(kInvalidUID);
  for (UID uid : asked) {
    UID root = manager->GetRootLinkset(uid);
    sink += manager->GetParentLinkset(uid).Get() + root.Get() + manager->IsInLinkset(root, uid);
    if (utils)
      sink += utils->GetParentLinkset(UIDRef(db, uid)).Get() + utils->GetFirstItemSpread(UIDRef(db, uid)).Get();
  }
  for (int32 i = 0; i < linksets->GetCount() && static_cast<std::size_t>(i) < kAskedObjects; ++i) {
    UID linkset = linksets->GetLinksetRef(i).GetUID();
    UIDList items(db), nested(db);
    manager->CollectLinksetItems(linkset, &items);
    manager->CollectNestedLinksets(linkset, &nested);
    PMRect bounds = manager->GetLinksetBounds(linkset);
    sink += static_cast<uint64_t>(items.Length() + nested.Length()) + static_cast<uint64_t>(bounds.Width() > 0);
    sink += manager->GetCopyLinksetName(linkset).GetUTF8().size();
    sink += manager->FindLinksetByName(manager->GetCopyLinksetName(linkset)).Get();
  }
  sink += manager->GetNewLinksetName().GetUTF8().size();
}

// Counts, up to `limit`, the rows the tree would show with `extra` opened
// too, the way the tree view lays them out (a node repeating one on its path
// is not opened again; the depth ends at kTreeDepth).
void CountRows(ITreeViewHierarchyAdapter* adapter, ITreeViewMgr* rows, const NodeID& extra, const NodeID& parent,
               int32 level, std::vector<NodeID>* path, int32* count, int32 limit) {
  const int32 children = adapter->CountChildren(parent);
  for (int32 i = 0; i < children && *count < limit; ++i) {
    NodeID child = adapter->GetChildAt(parent, i);
    if (!child.IsValid()) continue;
    ++*count;
    const bool opened = rows->IsNodeExpanded(child) || child == extra;
    if (!opened || level + 1 >= kTreeDepth || std::find(path->begin(), path->end(), child) != path->end()) continue;
    path->push_back(child);
    CountRows(adapter, rows, extra, child, level + 1, path, count, limit);
    path->pop_back();
  }
}

// Reads the Linksets panel's tree for the front document: opens up to
// kOpenedNodes spreads and linksets, each only when the tree then shows at
// most kShownRows rows, and reads every shown row. (The tree shows a list
// entry as often as its list names it and opening a node opens each of its
// rows, so a hand-made file can make the opened tree far larger than the
// file.)
void ReadThePanel(Session& session, IDataBase* db, uint64_t& sink) {
  InterfacePtr<IPanelControlData> panel(session.Panels().ShownPanel(kLinksetsUIPanelActionID), UseDefaultIID());
  IControlView* tree = panel ? panel->FindWidget(kLinksetsUITreeViewWidgetID) : nullptr;
  InterfacePtr<ITreeViewMgr> rows(tree, UseDefaultIID());
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(tree, UseDefaultIID());
  if (!rows || !adapter) return;
  const ClassRegistry& classes = db->Model().Classes();
  int opened = 0;
  for (UID uid : db->AllUIDs()) {
    if (opened == kOpenedNodes) break;
    ClassID cls = db->GetClass(uid);
    if (cls != kLinksetBoss && !classes.IsA(cls, kSpreadBoss)) continue;
    const NodeID node = UIDNodeID::Create(uid);
    std::vector<NodeID> path;
    int32 count = 0;
    CountRows(adapter, rows, node, adapter->GetRoot(), 0, &path, &count, kShownRows + 1);
    if (count > kShownRows) continue;
    rows->ExpandNode(node);
    ++opened;
  }
  sink += TreeViewRendering::ShownText(tree).size();
  for (int32 row = 0; row < rows->GetRowCount(); ++row) sink += static_cast<uint64_t>(rows->GetRowLevel(row));
}

// Draws every spread and master spread, with the draw-event handlers (the
// linkset outlines), into a port that records what is stroked.
void DrawEverySpread(Session& session, IDataBase* db, uint64_t& sink) {
  for (PMIID list : {IID_ISPREADLIST, IID_IMASTERSPREADLIST}) {
    InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, list);
    for (int32 i = 0; spreads && i < spreads->GetSpreadCount(); ++i) {
      RecordingPort port;
      SpreadDrawingOptions options;
      options.beforeDrawEvent = [&](UID item) { port.SetItem(item); };
      SpreadDrawing::Draw(db, spreads->GetNthSpreadUID(i), &port, &session.DrawEvents().Dispatcher(), options);
      sink += port.Strokes().size();
    }
  }
}

// The model's answers from its indexes against the plain search of the
// lists, at one moment of the exercise.
void CheckIndexedAnswers(IDataBase* db, const std::string& when, std::vector<std::string>& problems) {
  for (const std::string& fault : IndexedAnswerFaults(db, kAskedObjects)) problems.push_back(when + ": " + fault);
}

// Runs `change`, a model operation that makes one undo step when it
// succeeds; then undo must give back the content before it exactly, redo the
// content after it, and undo again the content before. After each the
// model's indexed answers agree with its lists.
void ChangeAndUndo(Session& session, IDataBase* db, const std::string& what, const std::function<bool()>& change,
                   std::vector<std::string>& problems) {
  const std::vector<uchar> before = DocumentContent(db);
  const bool changed = change();
  CheckIndexedAnswers(db, "after " + what, problems);
  if (!changed) {
    if (DocumentContent(db) != before) problems.push_back(what + " failed but changed the document");
    return;
  }
  const std::vector<uchar> after = DocumentContent(db);
  if (after == before) return;  // a change of nothing leaves no undo step
  if (!session.Processor().Undo(db)) return problems.push_back(what + " left no undo step");
  CheckIndexedAnswers(db, "after undoing " + what, problems);
  if (DocumentContent(db) != before) return problems.push_back("undo of " + what + " does not give back the document");
  if (!session.Processor().Redo(db)) return problems.push_back("redo of " + what + " is refused");
  CheckIndexedAnswers(db, "after redoing " + what, problems);
  if (DocumentContent(db) != after) return problems.push_back("redo of " + what + " does not give back its change");
  session.Processor().Undo(db);
  CheckIndexedAnswers(db, "after undoing " + what + " again", problems);
}

// The model's changes that a user makes on any document: ungrouping every
// linkset at once, and making a linkset of the first page items of a spread.
void ChangeWithTheModel(Session& session, IDataBase* db, std::vector<std::string>& problems) {
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, UseDefaultIID());
  InterfacePtr<ILinksetsGroupListData> linksets(db, kDocumentRootUID, UseDefaultIID());
  if (!manager || !linksets) return;
  UIDList all = *linksets->GetLinksets();
  if (!all.IsEmpty())
    ChangeAndUndo(
        session, db, "ungrouping all linksets", [&] { return manager->DropLinksets(all) == kSuccess; }, problems);
  for (UID uid : db->AllUIDs()) {
    if (!db->Model().Classes().IsA(db->GetClass(uid), kSpreadBoss)) continue;
    InterfacePtr<IHierarchy> spread(db, uid, UseDefaultIID());
    UIDList items(db);
    for (int32 i = 0; spread && i < spread->GetChildCount() && items.Length() < 3; ++i)
      items.Append(spread->GetChildUID(i));
    if (items.IsEmpty()) continue;
    ChangeAndUndo(
        session, db, "making a linkset", [&] { return manager->CreateLinksetFromItems(items) != kInvalidUID; },
        problems);
    break;
  }
}

}  // namespace

std::vector<uchar> DocumentContent(IDataBase* db) {
  std::vector<uchar> bytes = DocumentFile::Encode(*db);
  std::fill(bytes.begin() + 12, bytes.begin() + 16, 0);
  bytes.resize(bytes.size() - 4);
  return bytes;
}

ExerciseReport ExerciseDocumentFile(Session& session, const std::string& path, const std::string& scratchPath) {
  ExerciseReport report;
  // The panel shows the front document, which the opened one becomes.
  const bool panelWasShown = session.Panels().IsShown(kLinksetsUIPanelActionID);
  if (!panelWasShown) session.Panels().Show(kLinksetsUIPanelActionID);
  struct HideAgain {
    Session& session;
    bool hide;
    ~HideAgain() {
      if (hide) session.Panels().Hide(kLinksetsUIPanelActionID);
    }
  } hideAgain{session, !panelWasShown};
  const std::size_t openBefore = session.Documents().size();
  IDataBase* db = session.OpenDocument(path, &report.openError);
  if (!db) {
    if (report.openError.empty()) report.problems.push_back("a refused file gave no reason");
    if (session.Documents().size() != openBefore) report.problems.push_back("a refused file left a document open");
    return report;
  }
  report.openError.clear();
  for (const std::string& broken : LinksetsInvariants::Check(db)) report.problems.push_back("opened: " + broken);

  uint64_t sink = 0;
  for (UID uid : db->AllUIDs()) ReadObject(db, uid, sink);
  AskTheModel(db, sink);
  CheckIndexedAnswers(db, "after opening", report.problems);
  ReadThePanel(session, db, sink);
  DrawEverySpread(session, db, sink);
  gReadSink = sink;
  ChangeWithTheModel(session, db, report.problems);
  for (const std::string& broken : LinksetsInvariants::Check(db))
    report.problems.push_back("after the model's changes and their undo: " + broken);
  ReadThePanel(session, db, sink);

  const std::vector<uchar> content = DocumentFile::Encode(*db);
  std::string error;
  if (!session.SaveDocument(db, scratchPath, &error)) {
    report.problems.push_back("saving failed: " + error);
  } else if (IDataBase* reopened = session.OpenDocument(scratchPath, &error); !reopened) {
    report.problems.push_back("the saved file is refused: " + error);
  } else {
    if (DocumentFile::Encode(*reopened) != content)
      report.problems.push_back("the saved file opens with other content");
    session.CloseDocument(reopened);
  }
  session.CloseDocument(db);
  if (session.Documents().size() != openBefore) report.problems.push_back("closing left documents open");
  return report;
}
