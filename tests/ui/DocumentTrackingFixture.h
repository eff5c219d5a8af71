// A document with linksets, edited with the host's own commands the way a
// user does, for the tests of the UI plug-in's document tracking: the
// observers are attached by the plug-in's responder when the document is made.
#pragma once

#include <string>
#include <vector>

#include "host/alerts/AlertService.h"
#include "host/data/IPointData.h"
#include "host/data/IUIDListData.h"
#include "host/layout/IGeometry.h"
#include "host/layout/ISpread.h"
#include "host/selection/ISelectionManager.h"
#include "host/utils/ISelectionUtils.h"
#include "host/utils/UtilsBoss.h"
#include "tests/model/LinksetModelFixture.h"

class DocumentTrackingFixture : public LinksetModelFixture {
 protected:
  // A host command of class `cls` over `items`, processed; answers its result.
  // `prepare` may set the command's parameters first.
  ErrorCode RunHost(ClassID cls, const UIDs& items, const std::function<void(ICommand*)>& prepare = {},
                    UIDs* itemsAfter = nullptr) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
    EXPECT_TRUE(command) << std::hex << cls.Get();
    if (!command) return kFailure;
    command->SetItemList(List(items));
    if (prepare) prepare(command);
    ErrorCode result = CmdUtils::ProcessCommand(command);
    if (itemsAfter) *itemsAfter = command->GetItemList() ? command->GetItemList()->UIDs() : UIDs{};
    return result;
  }
  // The host's Group command; answers the new group (kInvalidUID when refused).
  UID HostGroup(const UIDs& items, ErrorCode* result = nullptr) {
    UIDs after;
    ErrorCode error = RunHost(kGroupCmdBoss, items, {}, &after);
    if (result) *result = error;
    return error == kSuccess && !after.empty() ? after[0] : kInvalidUID;
  }
  ErrorCode HostUngroup(const UIDs& groups) { return RunHost(kUngroupCmdBoss, groups); }
  ErrorCode HostDeleteItems(const UIDs& items) { return RunHost(kDeletePageItemCmdBoss, items); }
  ErrorCode HostMoveToSpread(const UIDs& items, UID spread) {
    return RunHost(kMoveToSpreadCmdBoss, items, [&](ICommand* command) {
      InterfacePtr<IUIDRefData>(command, IID_ITARGETSPREADDATA)->Set(UIDRef(db_, spread));
    });
  }
  ErrorCode HostMoveBy(const UIDs& items, PMPoint offset) {
    return RunHost(kMovePageItemsCmdBoss, items,
                   [&](ICommand* command) { InterfacePtr<IPointData>(command, UseDefaultIID())->Set(offset); });
  }
  ErrorCode HostDeleteSpreads(const UIDs& spreads) { return RunHost(kDeleteSpreadCmdBoss, spreads); }

  UID SpreadOfItem(UID item) const {
    InterfacePtr<IHierarchy> hierarchy(db_, item, UseDefaultIID());
    return hierarchy ? hierarchy->GetSpreadUID() : kInvalidUID;
  }
  UIDs Children(UID node) const {
    InterfacePtr<IHierarchy> hierarchy(db_, node, UseDefaultIID());
    UIDs children;
    for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) children.push_back(hierarchy->GetChildUID(i));
    return children;
  }
  // The horizontal distance from spread 1 to spread `index`.
  PMReal SpreadOffset(int32 index) const {
    InterfacePtr<ISpread> first(db_, SpreadUID(db_, 0), UseDefaultIID());
    InterfacePtr<ISpread> other(db_, SpreadUID(db_, index), UseDefaultIID());
    return other->GetOrigin().x - first->GetOrigin().x;
  }

  // The document's layout selection.
  InterfacePtr<ISelectionManager> Selection() const {
    InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
    return InterfacePtr<ISelectionManager>(utils->QueryDocumentSelection(db_));
  }
  // Replaces the selection, as a click or marquee on the layout does.
  void Select(const UIDs& items) {
    Selection()->SelectPageItems(List(items), ISelectionManager::kReplace, ISelectionManager::kDontScroll);
  }
  UIDs Selected() const { return Selection()->GetSelectedPageItems().UIDs(); }

  AlertService& Alerts() { return session_->Alerts(); }
  // The translated texts of the alerts shown so far.
  std::vector<std::string> AlertTexts() {
    std::vector<std::string> texts;
    for (const AlertRecord& record : Alerts().Log()) texts.push_back(record.text);
    return texts;
  }
};
