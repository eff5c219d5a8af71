/*
 * Answers questions about a tree of linksets and changes it through host commands. Climbs take one
 * parent at a time from GetParentLinkset, which asks the parent index in the document's own
 * manager and a plain search elsewhere; walks downward read the member lists, and both remember
 * what they met. PrepareItemsForLinkset turns a selection into whole linksets and single page
 * items, while CreateLinksetFromItems runs the create command on its list as given.
 * CheckLinksetSpread compares the members' spreads with the recorded ones.
 */
#include "model/manager/LinksetsManager.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

#include "host/alerts/CAlert.h"
#include "host/command/CmdUtils.h"
#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/data/IUIDRefData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/utils/IBoundsUtils.h"
#include "host/utils/UtilsBoss.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/manager/LinksetsNames.h"
#include "model/manager/LinksetsPlainSearch.h"
#include "model/manager/LinksetsShadowCheck.h"
#include "model/resources/LinksetsStringKeys.h"

namespace {

// Edges closer than this count as equal when bounds are widened.
constexpr PMReal kBoundsTolerance = 1e-8;

bool IsLinkset(const IDataBase* db, UID uid) { return db && db->GetClass(uid) == kLinksetBoss; }

// The objects met on one climb up the parents, so that a climb through
// member lists forming a cycle ends. Climbs are short: the first few are
// searched in place, a longer climb (a hand-made file) goes to a hash set.
class ClimbMemory {
 public:
  explicit ClimbMemory(UID start) { near_[used_++] = start; }
  // False when `uid` was met before on this climb.
  bool Enter(UID uid) {
    // An empty far_ means the climb still fits the array. With the start in slot 0, fifteen
    // parents fill it; the sixteenth new one moves all sixteen entries to far_, and from then on
    // only the set is searched.
    if (far_.empty()) {
      if (std::find(near_.begin(), near_.begin() + used_, uid) != near_.begin() + used_) return false;
      if (used_ < near_.size()) {
        near_[used_++] = uid;
        return true;
      }
      far_.insert(near_.begin(), near_.end());
    }
    return far_.insert(uid).second;
  }

 private:
  std::array<UID, 16> near_{};
  std::size_t used_ = 0;
  std::unordered_set<UID> far_;
};

// Appends `uid` unless the list holds it already.
void QueueOnce(UIDList* list, UID uid) {
  if (!list->Contains(uid)) list->Append(uid);
}

// Removes every occurrence of `uid`.
void RemoveAll(UIDList* list, UID uid) {
  for (int32 at = list->Location(uid); at >= 0; at = list->Location(uid)) list->Remove(at);
}

// The state after meeting a part whose own state is `part` (Same or Other).
int32 Combine(int32 state, int32 part) {
  // None takes over the part, Same with Same stays Same, and Same with Other gives Mixed. Mixed
  // then stays, because no part is ever passed in as Mixed.
  return state == ILinksetsManager::kSpreadStateNone || state == part ? part : ILinksetsManager::kSpreadStateMixed;
}

// Calls `visit` for every member below `linkset`, depth first in member
// order, entering each nested linkset once (so cycles end). The walk keeps
// its own stack instead of the call stack: a hand-made file may nest
// linksets deeper than the call stack reaches.
template <class Visit>
void WalkMembers(IDataBase* db, UID linkset, Visit visit) {
  std::set<UID> entered{linkset};
  std::vector<std::pair<InterfacePtr<ILinksetsItemListData>, int32>> stack;
  stack.emplace_back(InterfacePtr<ILinksetsItemListData>(db, linkset, UseDefaultIID()), 0);
  while (!stack.empty()) {
    // These are references into the stack, so `next` is advanced and `members` read before
    // anything is pushed: emplace_back may move the elements, and neither name may be used after
    // it.
    auto& [members, next] = stack.back();
    if (!members || next >= members->GetCount()) {
      stack.pop_back();
      continue;
    }
    UID member = members->GetItem(next++);
    bool isLinkset = IsLinkset(db, member);
    // The visit comes before the check for a repeat: with A holding B and B holding A, a walk from
    // A reports B and then A, and ends without entering A again.
    visit(member, isLinkset);
    if (isLinkset && entered.insert(member).second)
      stack.emplace_back(InterfacePtr<ILinksetsItemListData>(db, member, UseDefaultIID()), 0);
  }
}

}  // namespace

LinksetsManager::LinksetsManager(IPMUnknown* boss)
    : CPMUnknown<ILinksetsManager>(boss), parentIndex_(::GetDataBase(boss)) {}

IDataBase* LinksetsManager::DataBase() const { return ::GetDataBase(Boss()); }

bool LinksetsManager::HasIndex() const {
  if (hasIndex_ < 0) hasIndex_ = ::GetUID(Boss()) == kDocumentRootUID ? 1 : 0;
  return hasIndex_ == 1;
}

UID LinksetsManager::GetParentLinkset(UID item) const {
  if (!HasIndex()) return LinksetsPlainSearch::ParentLinkset(Boss(), item);
  const UID parent = parentIndex_.ParentOf(item);
  if constexpr (LinksetsShadowCheck::kEnabled)
    LinksetsShadowCheck::ExpectSame("the parent of", std::to_string(item.Get()), std::to_string(parent.Get()),
                                    std::to_string(LinksetsPlainSearch::ParentLinkset(Boss(), item).Get()));
  return parent;
}

UID LinksetsManager::GetRootLinkset(UID item) const {
  // Climb to the top-most linkset; in a cycle the climb ends at the last
  // linkset reached before one repeats.
  UID top = item;
  ClimbMemory seen(item);
  for (UID parent = GetParentLinkset(top); parent != kInvalidUID; parent = GetParentLinkset(top)) {
    if (!seen.Enter(parent)) break;
    top = parent;
  }
  // `top` is still the item itself when it had no parent. A linkset without parent is thus its own
  // root, while a page item in no linkset gives kInvalidUID; item 9 in linkset 5 in linkset 3
  // gives 3.
  return IsLinkset(DataBase(), top) ? top : kInvalidUID;
}

bool16 LinksetsManager::IsInLinkset(UID linkset, UID item) const {
  ClimbMemory seen(item);
  for (UID parent = GetParentLinkset(item); parent != kInvalidUID; parent = GetParentLinkset(parent)) {
    // Compared before the memory is asked: the memory starts with `item`, so a cycle leading back
    // to it would otherwise give kFalse when `linkset` is the item itself.
    if (parent == linkset) return kTrue;
    if (!seen.Enter(parent)) return kFalse;
  }
  return kFalse;
}

// Needs at least one item, which CreateLinksetFromItems makes sure of. A linkset gives its
// recorded spread, a page item the one it lies on; later items are not looked at.
UIDRef LinksetsManager::CreateTarget(const UIDList& items) const {
  IDataBase* db = items.GetDataBase();
  UID first = items.At(0);
  UID spread = kInvalidUID;
  if (IsLinkset(db, first)) {
    if (InterfacePtr<IUIDData> recorded(db, first, UseDefaultIID()); recorded) spread = recorded->GetUID();
  } else if (InterfacePtr<IHierarchy> hierarchy(db, first, UseDefaultIID()); hierarchy) {
    spread = hierarchy->GetSpreadUID();
  }
  if (spread == kInvalidUID) return ::GetUIDRef(Boss());
  return UIDRef(db, spread);
}

UID LinksetsManager::CreateLinksetFromItems(const UIDList& items) {
  if (items.Length() <= 0) return kInvalidUID;
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kLinksetsCreateGroupCmdBoss));
  if (!command) return kInvalidUID;
  command->SetItemList(items);
  InterfacePtr<IUIDRefData> target(command, UseDefaultIID());
  if (!target) return kInvalidUID;
  target->Set(CreateTarget(items));
  if (CmdUtils::ProcessCommand(command) != kSuccess) return kInvalidUID;
  // The command hands back its result in the same list that carried the items in. Any count but
  // one is treated as failure, even though the command reported success.
  const UIDList* made = command->GetItemList();
  if (!made || made->Length() != 1) return kInvalidUID;
  return made->At(0);
}

ErrorCode LinksetsManager::DropLinksets(const UIDList& linksets) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kLinksetsDropGroupCmdBoss));
  if (!command) return kFailure;
  command->SetItemList(linksets);
  return CmdUtils::ProcessCommand(command) == kSuccess ? kSuccess : kFailure;
}

UID LinksetsManager::FindLinksetByName(const PMString& name) const {
  return LinksetsPlainSearch::LinksetByName(Boss(), name);
}

PMString LinksetsManager::GetNewLinksetName() const {
  PMString base(kLinksetsLinksetKey);
  base.Translate();
  PMString name = LinksetsNames::NewName(Boss(), base);
  if constexpr (LinksetsShadowCheck::kEnabled)
    LinksetsShadowCheck::ExpectSame("the new name", "", name.GetUTF8(),
                                    LinksetsPlainSearch::NewLinksetName(Boss(), base).GetUTF8());
  return name;
}

PMString LinksetsManager::GetCopyLinksetName(UID linkset) const {
  InterfacePtr<IStringData> name(DataBase(), linkset, IID_ISTRINGDATA);
  if (!name) return PMString();
  PMString base = name->GetString();
  base.Append(PMString(kLinksetsBreakCopyKey).Translated());
  base.SetTranslatable(kFalse);
  PMString copy = LinksetsNames::CopyName(Boss(), base);
  if constexpr (LinksetsShadowCheck::kEnabled)
    LinksetsShadowCheck::ExpectSame("the copy name of", std::to_string(linkset.Get()), copy.GetUTF8(),
                                    LinksetsPlainSearch::CopyLinksetName(Boss(), base).GetUTF8());
  return copy;
}

void LinksetsManager::CollectLinksetItems(UID linkset, UIDList* items) const {
  if (!items || !items->GetDataBase()) return;
  // Nothing filters repeats here: a page item listed in two of the nested linksets is appended
  // twice.
  WalkMembers(items->GetDataBase(), linkset, [&](UID member, bool isLinkset) {
    if (!isLinkset) items->Append(member);
  });
}

void LinksetsManager::CollectNestedLinksets(UID linkset, UIDList* linksets) const {
  if (!linksets || !linksets->GetDataBase()) return;
  WalkMembers(linksets->GetDataBase(), linkset, [&](UID member, bool isLinkset) {
    if (isLinkset) linksets->Insert(member);
  });
}

PMRect LinksetsManager::GetLinksetBounds(UID linkset) const {
  PMRect answer;
  UIDList items(DataBase());
  CollectLinksetItems(linkset, &items);
  if (items.IsEmpty()) return answer;
  InterfacePtr<IBoundsUtils> boundsUtils(UtilsBoss::QueryUtils<IBoundsUtils>());
  if (!boundsUtils) return answer;
  // One item at a time, through one list kept for the whole loop.
  UIDList one(DataBase());
  for (int32 i = 0; i < items.Length(); ++i) {
    one.Clear();
    one.Append(items[i]);
    PMRect item = boundsUtils->GetBounds(one, 0, 0);
    if (i == 0) {
      answer = item;
      continue;
    }
    // Each side moves only when the item reaches further by more than the tolerance: with left at
    // 10, an item at 9.999999999 changes nothing, one at 9.9 moves it to 9.9.
    if (answer.left - kBoundsTolerance > item.left) answer.left = item.left;
    if (answer.top - kBoundsTolerance > item.top) answer.top = item.top;
    if (answer.right + kBoundsTolerance < item.right) answer.right = item.right;
    if (answer.bottom + kBoundsTolerance < item.bottom) answer.bottom = item.bottom;
  }
  return answer;
}

// Rewrites `items` in place and unlinks in one command at the end. The failures inside the loop
// return before that command, so the linksets stay as they were, though `items` may already have
// been changed.
bool16 LinksetsManager::PrepareItemsForLinkset(UIDList* items, UIDRef target) {
  IDataBase* db = items ? items->GetDataBase() : nullptr;
  if (!db) return kFalse;
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, UseDefaultIID());
  if (!manager) return kFalse;
  UIDList toUnlink(db);
  // Shared by all the linksets resolved below, so the user is asked at most once for the whole
  // selection.
  int32 answer = kNotAsked;
  const UID targetUID = target.GetUID();

  for (int32 i = 0; i < items->Length(); ++i) {
    UID item = items->At(i);
    if (IsLinkset(db, item)) {
      // A nil target disables both checks against it.
      if (targetUID != kInvalidUID && (item == targetUID || manager->IsInLinkset(item, targetUID))) {
        CAlert::WarningAlert(PMString(kLinksetsParentCantMovedAlertKey));
        return kFalse;
      }
      if (manager->GetParentLinkset(item) != kInvalidUID) QueueOnce(&toUnlink, item);
      continue;
    }
    UID root = manager->GetRootLinkset(item);
    if (root == kInvalidUID) {
      InterfacePtr<IHierarchy> hierarchy(db, item, UseDefaultIID());
      if (!hierarchy) break;
      if (db->GetClass(hierarchy->GetParentUID()) == kGroupItemBoss) {
        CAlert::WarningAlert(PMString(kLinksetsItemInGroupAlertKey));
        return kFalse;
      }
      continue;
    }
    InterfacePtr<ILinksetsItemListData> rootMembers(db, root, UseDefaultIID());
    if (!rootMembers) break;
    // Resolving starts at the root, not at the item's own linkset, so that nested linksets which
    // are wholly chosen can add up to the outer one.
    manager->ResolveWholeLinkset(root, items, &answer, &toUnlink);
    // Replaced by a linkset: the entry that moved into place i comes next.
    if (!items->Contains(item)) --i;
  }

  if (toUnlink.IsEmpty()) return kTrue;
  InterfacePtr<ICommand> unlink(CmdUtils::CreateCommand(kLinksetsUnlinkFromGroupCmdBoss));
  if (!unlink) return kFalse;
  unlink->SetItemList(toUnlink);
  return CmdUtils::ProcessCommand(unlink) == kSuccess ? kTrue : kFalse;
}

bool16 LinksetsManager::ResolveWholeLinkset(UID linkset, UIDList* items, int32* answer, UIDList* toUnlink) {
  Visited visited;
  return Resolve(linkset, items, answer, toUnlink, &visited);
}

// Returns kTrue when the linkset has taken its members' place in `items`. Take linkset 5 with
// members 7 and 8 and only 7 chosen: on "Yes" 5 replaces 7; on "No" 7 stays, is queued for
// unlinking, and the result is kFalse. With both chosen, 5 replaces them without a question.
bool16 LinksetsManager::Resolve(UID linkset, UIDList* items, int32* answer, UIDList* toUnlink, Visited* visited) {
  IDataBase* db = items ? items->GetDataBase() : nullptr;
  if (!db || !answer || !toUnlink) return kFalse;
  // A linkset met again below itself (a cycle) stands for nothing.
  if (!visited->insert(linkset).second) return kFalse;
  UIDList inside(db), outside(db);
  InterfacePtr<ILinksetsItemListData> members(db, linkset, UseDefaultIID());
  if (!members) return kFalse;

  auto leftOut = [&](UID member) {
    if (*answer == kNotAsked) {
      int16 pressed = CAlert::ModalAlert(PMString(kLinksetsHaveToUseWholeGroupAlertKey), PMString("Yes"),
                                         PMString("No"), kNullString, 2, 2);
      *answer = pressed == 2 ? kSplit : kWhole;
    }
    outside.Append(member);
  };
  for (int32 i = 0; i < members->GetCount(); ++i) {
    UID member = members->GetItem(i);
    if (IsLinkset(db, member)) {
      // A nested linkset that is not wholly selected is left out as much as
      // an unselected page item is.
      if (visited->count(member)) continue;
      // Resolving the nested linkset first puts its own UID into `items` when it is whole, which
      // is what the removal at the end looks up.
      if (Resolve(member, items, answer, toUnlink, visited))
        inside.Append(member);
      else
        leftOut(member);
    } else if (items->Contains(member)) {
      inside.Append(member);
    } else {
      leftOut(member);
    }
  }

  if (!outside.IsEmpty() && *answer != kWhole) {
    // Each member is queued once, so that the unlink command reaches every
    // entry queued after it.
    for (UID member : inside.UIDs()) QueueOnce(toUnlink, member);
    return kFalse;
  }
  for (UID member : inside.UIDs()) items->Remove(items->Location(member));
  items->Append(linkset);
  return kTrue;
}

int32 LinksetsManager::CheckLinksetSpread(UID linkset, UIDList* movedItems, UIDList* movedLinksets,
                                          UIDList* strayItems) {
  Visited visited;
  return CheckSpread(linkset, movedItems, movedLinksets, strayItems, &visited);
}

// Each page item is compared with the spread recorded on the linkset that lists it directly, so a
// nested linkset is judged by its own record, not by the outer one.
int32 LinksetsManager::CheckSpread(UID linkset, UIDList* movedItems, UIDList* movedLinksets, UIDList* strayItems,
                                   Visited* visited) {
  int32 state = kSpreadStateNone;
  IDataBase* db = DataBase();
  if (!db || !db->IsValidUID(linkset) || !visited->insert(linkset).second) return state;
  InterfacePtr<IUIDData> spread(db, linkset, UseDefaultIID());
  InterfacePtr<ILinksetsItemListData> members(db, linkset, UseDefaultIID());
  if (!spread || !members) return state;

  UIDList elsewhere(db);
  for (int32 i = 0; i < members->GetCount(); ++i) {
    UID member = members->GetItem(i);
    if (!IsLinkset(db, member)) {
      InterfacePtr<IHierarchy> hierarchy(db, member, UseDefaultIID());
      if (!hierarchy) break;
      UID memberSpread = hierarchy->GetSpreadUID();
      // Page items met here go off this list, moved or not, so what remains there was not reached
      // through the linkset.
      if (movedItems) RemoveAll(movedItems, member);
      if (memberSpread != spread->GetUID()) {
        elsewhere.Append(member);
        state = Combine(state, kSpreadStateOther);
      } else {
        state = Combine(state, kSpreadStateSame);
      }
      continue;
    }
    UIDList sub(db);
    // `sub` is kept apart because the outcome decides what is passed up: a nested linkset that
    // moved as a whole is reported alone and `sub` is dropped, otherwise the deeper moved linksets
    // are reported.
    switch (CheckSpread(member, movedItems, &sub, strayItems, visited)) {
      case kSpreadStateNone:
        if (movedLinksets) movedLinksets->Append(sub);
        break;
      case kSpreadStateSame:
        state = Combine(state, kSpreadStateSame);
        if (movedLinksets) movedLinksets->Append(sub);
        break;
      case kSpreadStateOther:
        state = Combine(state, kSpreadStateOther);
        elsewhere.Append(member);
        if (movedLinksets) movedLinksets->Append(member);
        break;
      default:
        state = kSpreadStateMixed;
        if (movedLinksets) movedLinksets->Append(sub);
        break;
    }
  }
  // Strays exist only in a mixed linkset. With 20 recorded and members on 20, 20 and 30, the last
  // is a stray; with all three on 30 the state is Other and none is reported, since the linkset
  // moved as a whole.
  if (state == kSpreadStateMixed && strayItems) strayItems->Append(elsewhere);
  return state;
}
