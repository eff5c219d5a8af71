/*
 * Builds a panel from its layout when an action asks for it and takes it down again, keeping the
 * bytes of its view between showings. Show finds the action among the decoded panel records,
 * builds the widgets, restores the stored view, attaches observers and reads the trees; Hide
 * detaches and then stores the view. Both work on shown_, in showing order, while storedViews_
 * outlasts a hide. The lookups and Resize see only what shown_ holds, and the re-reads walk down
 * each shown panel to its tree views.
 */
#include "host/widgets/PanelManager.h"

#include <algorithm>

#include "host/core/HostObject.h"
#include "host/db/BufferStream.h"
#include "host/notify/IObserver.h"
#include "host/session/Session.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/IPanelInfo.h"
#include "host/db/IDataBase.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/UIDNodeID.h"
#include "host/widgets/WLocaleSetting.h"
#include "host/widgets/WidgetBuilder.h"
#include "host/widgets/WidgetObservers.h"

namespace {

// Show and Hide both find the view's slot here, so the bytes one writes are read back through the
// same kind of slot; nullptr means the view's state isn't kept.
const HostObject::Slot* ViewSlot(IControlView* panel) {
  HostObject* object = GetHostObject(panel);
  if (!object) return nullptr;
  for (const HostObject::Slot& slot : object->Slots())
    if (slot.interfaceID == IID_ICONTROLVIEW && slot.factory->IsPersistent()) return &slot;
  return nullptr;
}

// Whether `node` names an object `db` no longer holds.
bool Removed(IDataBase* db, const NodeID& node) {
  const UIDNodeID* uidNode = UIDNodeID::From(node);
  return uidNode && uidNode->GetUID() != kInvalidUID && !db->IsValidUID(uidNode->GetUID());
}

// The selection is asked too, since a selected node may have no row, as below a collapsed parent.
bool NamesRemoved(IControlView* treeView, ITreeViewMgr* rows, IDataBase* db) {
  for (int32 row = 0; row < rows->GetRowCount(); ++row)
    if (Removed(db, rows->GetRowNode(row))) return true;
  InterfacePtr<ITreeViewController> selection(treeView, UseDefaultIID());
  if (!selection) return false;
  const NodeIDList selected = selection->GetSelectedItems();
  return std::any_of(selected.begin(), selected.end(), [&](const NodeID& node) { return Removed(db, node); });
}

// A tree view reads its tree when its panel is shown, and after undo and
// redo; with `removedFrom`, only when it names an object that went.
void ReadTrees(IControlView* widget, int depth, IDataBase* removedFrom = nullptr) {
  if (depth > WidgetDefinition::kMaxDepth) return;
  if (InterfacePtr<ITreeViewMgr> rows(widget, UseDefaultIID()); rows) {
    // A tree view ends the descent: what lies inside it are its rows' widgets, which ChangeRoot
    // itself sees to.
    if (!removedFrom || NamesRemoved(widget, rows, removedFrom)) rows->ChangeRoot(kTrue);
    return;
  }
  InterfacePtr<IPanelControlData> children(widget, UseDefaultIID());
  for (int32 i = 0; children && i < children->Length(); ++i)
    ReadTrees(children->GetWidget(i), depth + 1, removedFrom);
}

}  // namespace

PanelManager::~PanelManager() { HideAll(); }

void PanelManager::RereadTrees() {
  for (const Shown& shown : shown_) ReadTrees(shown.panel, 0);
}

void PanelManager::RereadTreesNamingRemoved(IDataBase* db) {
  // Passed on, a null `db` would make ReadTrees read every tree again instead of none.
  if (!db) return;
  for (const Shown& shown : shown_) ReadTrees(shown.panel, 0, db);
}

std::vector<PanelRecordEntry> PanelManager::Panels() const {
  std::vector<PanelRecordEntry> panels;
  for (const LoadedPlugIn& p : Session::Get().PlugIns().PlugIns())
    for (const ResourceRecord& r : p.plugIn->GetResources().records)
      if (r.type == kPanelResourceType)
        if (auto record = PanelRecord::Decode(r.bytes))
          panels.insert(panels.end(), record->panels.begin(), record->panels.end());
  return panels;
}

bool PanelManager::Show(ActionID showAction, std::string* error) {
  if (IsShown(showAction)) return true;
  std::string ignored;
  if (!error) error = &ignored;
  std::vector<PanelRecordEntry> panels = Panels();
  // When two records name the same action, the first in loading order is taken.
  auto entry =
      std::find_if(panels.begin(), panels.end(), [&](const PanelRecordEntry& p) { return p.showAction == showAction; });
  if (entry == panels.end()) {
    *error = "no panel is shown by action " + std::to_string(showAction.Get());
    return false;
  }
  auto definition = WidgetBuilder::FindDefinition(
      {WLocaleSetting::GetLocale(), entry->plugin, kWidgetResourceType, entry->layoutResourceID}, error);
  if (!definition) return false;
  InterfacePtr<IControlView> panel(
      static_cast<IControlView*>(WidgetBuilder::Build(*definition, IID_ICONTROLVIEW, error)));
  if (!panel) return false;
  if (InterfacePtr<IPanelInfo> info(panel, UseDefaultIID()); info) {
    info->SetResizable((entry->flags & PanelRecordEntry::kResizable) ? kTrue : kFalse);
    info->SetShowAction(showAction);
  }
  // Restored before any observer is attached, so observers start on a view that has its earlier
  // state.
  if (auto stored = storedViews_.find(showAction); stored != storedViews_.end())
    if (const HostObject::Slot* slot = ViewSlot(panel)) {
      BufferReadStream in(stored->second);
      slot->factory->readWrite(GetHostObject(panel)->Instance(*slot), &in, slot->implementation);
    }
  // Entered before the observers attach, so one that looks for its panel finds it.
  shown_.push_back({showAction, panel, definition->autoAttachObservers});
  WidgetObservers::AutoAttach(panel);
  for (PMIID iid : definition->autoAttachObservers)
    if (InterfacePtr<IObserver> observer(panel, iid); observer) observer->AutoAttach();
  ReadTrees(panel, 0);
  return true;
}

void PanelManager::Hide(ActionID showAction) {
  auto found = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.action == showAction; });
  if (found == shown_.end()) return;
  // Taken out of shown_ before the observers run: a Hide of the same action from one of them finds
  // nothing, while `gone` still holds the panel for the steps below.
  Shown gone = std::move(*found);
  shown_.erase(found);
  for (PMIID iid : gone.observers)
    if (InterfacePtr<IObserver> observer(gone.panel, iid); observer) observer->AutoDetach();
  WidgetObservers::AutoDetach(gone.panel);
  // Stored after the detaching, so what observers change in the view on their way out is kept too.
  if (const HostObject::Slot* slot = ViewSlot(gone.panel)) {
    BufferWriteStream out;
    slot->factory->readWrite(GetHostObject(gone.panel)->Instance(*slot), &out, slot->implementation);
    storedViews_[showAction] = out.Take();
  }
}

bool PanelManager::IsShown(ActionID showAction) const { return ShownPanel(showAction) != nullptr; }

void PanelManager::HideAll() {
  while (!shown_.empty()) Hide(shown_.back().action);
}

IControlView* PanelManager::ShownPanel(ActionID showAction) const {
  for (const Shown& s : shown_)
    if (s.action == showAction) return s.panel.get();
  return nullptr;
}

IControlView* PanelManager::FindPanel(WidgetID widgetID) const {
  for (const Shown& s : shown_)
    if (s.panel->GetWidgetID() == widgetID) return s.panel.get();
  return nullptr;
}

std::optional<PMPoint> PanelManager::Resize(ActionID showAction, PMPoint size) {
  IControlView* panel = ShownPanel(showAction);
  if (!panel) return std::nullopt;
  PMRect frame = panel->GetFrame();
  InterfacePtr<IPanelInfo> info(panel, UseDefaultIID());
  // A panel without IPanelInfo counts as resizable.
  if (info && !info->IsResizable()) return PMPoint{frame.Width(), frame.Height()};
  PMPoint taken = panel->ConstrainDimensions(size);
  // The top left corner stays: a panel at 10, 20 that takes 200 by 300 gets the frame 10, 20, 210,
  // 320.
  panel->SetFrame({frame.left, frame.top, frame.left + taken.x, frame.top + taken.y});
  return taken;
}
