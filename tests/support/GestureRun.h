// One run of user gestures on a generated document, each chosen by a source
// of numbers (a seeded generator for the random-gesture test, the fuzzer's
// bytes for the gesture fuzzer): layout selection, menu entries, panel
// buttons, inline renames, tree drags, the host's editing commands (resize,
// duplicate, copy and paste, text edits, arranging, moving to a layer, new,
// renamed, moved and deleted layers among them; host groups of linkset
// members), linksets spanning spreads, spread deletion and page counts,
// master spreads added, duplicated, deleted and pasted onto,
// pages put in and taken out at any page index, spreads added, moved and
// duplicated, cut, copies pasted later (their originals changed, deleted or
// their document closed since) and between two documents, double-clicks in
// the tree, nodes opened and closed, the panel hidden and shown again around
// an edit, switching to, editing, undoing in and closing a second document
// with the panel shown, layers hidden and locked in the layout view, fills
// and strokes, page sizes, text sizes, colours and fonts, undo, redo, save
// and reopen, and
// opening the last saved file again. Every gesture is written to a linksets-host script as it
// is made (flushed line by line, so that a crash leaves the script behind).
// Free of GoogleTest: faults are collected as problems.
//
// Adding a gesture: write a method that makes it through the session as a
// user would and says it in the script (Say), then add a line to the table in
// GestureRun.cpp (its name, its weight among the others, the method).
#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/core/IDs.h"
#include "host/core/InterfacePtr.h"
#include "host/db/UIDList.h"
#include "host/layout/PMRect.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewMgr.h"

class ICommand;
class IControlView;
class IDataBase;
class ITreeViewHierarchyAdapter;
class Session;

class GestureRun {
 public:
  // `pick(count)` answers a number from 0 to count - 1. The script goes to
  // `scriptPath`; saved documents go into `scratchFolder`.
  GestureRun(Session& session, std::function<int(int)> pick, const std::string& scriptPath,
             const std::string& scratchFolder);

  // Closes `replacing` (when given) and makes the generated document: a few
  // spreads with rectangles on two layers, some of them in linksets made
  // through the layout selection, nested where a selection touches members of
  // linksets already made. The panel is shown again at the end; nothing is
  // left on the clipboard.
  void Generate(IDataBase* replacing);
  // Saves, closes and opens the document again: the repair runs on opening
  // and the undo history starts empty, so the round trip starts here afresh.
  void SaveAndOpenAgain();
  // One gesture chosen from the table, with an answer queued for any alert.
  void Step();
  // Records a problem for every broken linkset invariant, every answer of
  // the model's indexes that a search of the lists gives otherwise, and a
  // shown panel whose rows differ from a fresh read (FreshRows), saying
  // after what.
  void CheckInvariants(const std::string& after);
  // Undoes every step since the last opening (the invariants must hold after
  // each), then the content must be the opened one; redoes them all, and the
  // content must be the one before undoing.
  void UndoAndRedoEverything();
  // Ends the script: it saves the document as end.linksets in its folder
  // (the script's first argument, /tmp without one) and prints a dump.
  void EndScript();

  IDataBase* Document() const { return db_; }
  const std::vector<std::string>& Problems() const { return problems_; }
  int Gestures() const { return gestures_; }
  // The name of the gesture the last step made.
  std::string LastGesture() const { return lastGesture_; }

 private:
  using UIDs = std::vector<UID>;
  struct Gesture {
    const char* name;
    int weight;
    void (GestureRun::*make)();
  };
  static const std::vector<Gesture>& Table();

  // Choices.
  int Pick(int count) { return count <= 1 ? 0 : pick_(count); }
  bool Chance(int percent) { return Pick(100) < percent; }
  UID PickOf(const UIDs& from) { return from[static_cast<std::size_t>(Pick(static_cast<int>(from.size())))]; }
  UIDs Some(UIDs from, int most);
  UIDs SomeMostlyWithText();

  // The script.
  void Say(const std::string& line);
  static std::string O(UID uid);
  static std::string Os(const UIDs& uids);
  void Fail(const std::string& problem) { problems_.push_back(problem); }
  // The linksets and their members, the items of each spread and the layout
  // and tree selections, as the script's state() writes them: after each
  // gesture the script compares, and says where it first departs from the run.
  std::string State() const;

  // Objects of the document.
  UIDs Spreads() const;
  UIDs MasterSpreads() const;
  // Whether a master spread has that name.
  bool MasterNamed(const std::string& name) const;
  UIDs Children(UID parent) const;
  void Below(UID parent, UIDs* items) const;
  UIDs ItemsOf(UID spread) const;
  // The origin of the spread `item` lies on (script coordinates are the spread's).
  PMPoint SpreadOrigin(UID item) const;
  UIDs AllItems() const;
  UIDs Linksets() const;
  UIDs Members(UID linkset) const;
  UIDs Groups() const;
  UIDs Draggable() const;
  // The top-level page items of the other document's spread.
  UIDs OtherItems() const;
  // The document's layers, bottom first; a layer's name; the first layer with a name (kInvalidUID: none).
  UIDs Layers() const;
  std::string LayerName(UID layer) const;
  UID LayerNamed(const std::string& name) const;
  UIDList List(const UIDs& uids) const;

  // The panel and the selection, as a user reaches them.
  IControlView* Widget(WidgetID id) const;
  IControlView* TreeView() const;
  InterfacePtr<ITreeViewMgr> Rows() const;
  InterfacePtr<ITreeViewController> TreeSelection() const;
  void ShowAllRows();
  void SelectItems(const UIDs& items);
  // Selects those of `nodes` the tree holds, as the script's selectNodes
  // does, and answers them.
  UIDs SelectNodes(const UIDs& nodes);
  NodeID FirstSelectedInTreeOrder() const;
  void Press(WidgetID button);
  void Host(ClassID cls, const UIDs& items, const std::function<void(ICommand*)>& setUp = nullptr);

  // The gestures.
  void SelectOnLayout();
  void SelectInTree();
  void ChooseFromMenu();
  void PressButton();
  void RenameInline();
  void DragTreeNodes();
  void DragLayoutSelection();
  void GroupItems();
  void UngroupItems();
  void DeleteItems();
  void MoveToSpread();
  void MoveBy();
  void DeleteSpread();
  void GroupLinksetMembers();
  void LinkGroupMember();
  void CreateAcrossSpreads();
  void SwitchDocuments();
  void CloseOtherDocument();
  void ResizeItems();
  void DuplicateItems();
  void CopyAndPaste();
  void EditText();
  void ArrangeItems();
  void MoveToLayer();
  void RenameLayer();
  void AddLayer();
  void MoveLayer();
  void DeleteLayer();
  void SetPageCount();
  void InsertPage();
  void RemovePage();
  void DuplicateSpread();
  void AddSpread();
  void MoveSpread();
  void CutItems();
  void PasteClipboard();
  void CopyBetweenDocuments();
  void DoubleClickInTree();
  void ExpandOrCollapse();
  void HideAndShowPanel();
  void StepOtherDocument();
  void OpenSavedAgain();
  void HideOrLockLayer();
  void PaintItems();
  void SetPageSize();
  void SizeText();
  void StyleText();
  void UseMasterSpread();
  void UndoStep();
  void RedoStep();

  Session& session_;
  std::function<int(int)> pick_;
  std::ofstream script_;
  std::string scratchFolder_;
  IDataBase* db_ = nullptr;
  // A second document the switching gestures bring to the front; null when none is open.
  IDataBase* other_ = nullptr;
  std::vector<unsigned char> opened_;
  std::vector<std::string> problems_;
  int saves_ = 0;
  int gestures_ = 0;
  std::string lastGesture_;
};
