// The panels of the loaded plug-ins' panel records, shown and hidden the way
// the Window menu does. A panel exists for the panel utilities only while it
// is shown: showing builds it from its layout and attaches the observers the
// layout names (AutoAttach); hiding detaches them (AutoDetach) and takes it
// out of reach. The view's stored state (its frame) is kept from one showing
// to the next.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/plugin/PanelRecord.h"
#include "host/widgets/IControlView.h"

class PanelManager {
 public:
  PanelManager() = default;
  ~PanelManager();
  PanelManager(const PanelManager&) = delete;
  PanelManager& operator=(const PanelManager&) = delete;

  // Every panel the loaded plug-ins offer, in loading order.
  std::vector<PanelRecordEntry> Panels() const;

  // Shows the panel whose record names `showAction`; true when it is shown
  // (also when it already was). False with a message when there is no such
  // panel or its layout can't be built.
  bool Show(ActionID showAction, std::string* error = nullptr);
  // Hides it; nothing happens for a panel that isn't shown.
  void Hide(ActionID showAction);
  bool IsShown(ActionID showAction) const;
  // Every shown tree view reads its tree again, keeping its selection: after
  // undo and redo, which tell the host's own changes to nobody.
  void RereadTrees();
  // The shown tree views whose rows or selection name an object that `db`
  // no longer holds read their tree again, keeping what is still in it:
  // after a step that deleted objects without telling the tree's owner (a
  // host group's member that is in no linkset).
  void RereadTreesNamingRemoved(IDataBase* db);
  // Hides every panel (before the documents and plug-ins go).
  void HideAll();

  // The shown panel's top widget (borrowed), or nullptr.
  IControlView* ShownPanel(ActionID showAction) const;
  // The shown panel whose top widget has `widgetID` (borrowed), or nullptr.
  IControlView* FindPanel(WidgetID widgetID) const;
  // Asks the panel for `size` (width, height); it takes the size its view
  // accepts (a panel that isn't resizable keeps its size). Answers the size taken, or nullopt when it isn't shown.
  std::optional<PMPoint> Resize(ActionID showAction, PMPoint size);

 private:
  struct Shown {
    ActionID action;
    InterfacePtr<IControlView> panel;
    std::vector<PMIID> observers;
  };

  std::vector<Shown> shown_;
  std::map<ActionID, std::vector<uchar>> storedViews_;
};
