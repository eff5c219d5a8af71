#include "model/commands/LinksetsCopyGroupCmd.h"

#include <map>
#include <set>

#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/data/IUIDListData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "model/commands/LinksetsCommandFrame.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/data/LinksetsInvariants.h"
#include "model/resources/LinksetsStringKeys.h"

using namespace LinksetsCommandFrame;

namespace {

// Deeper than any real linkset tree; ends walks over damaged member lists.
constexpr int kMaxDepth = 1000;

class LinksetCopier {
 public:
  LinksetCopier(const UIDList& originals, const UIDList& copies)
      : from_(originals.GetDataBase()),
        to_(copies.GetDataBase()),
        originals_(originals.UIDs()),
        fromManager_(DocumentManager(from_)),
        toManager_(DocumentManager(to_)),
        documentList_(to_, kDocumentRootUID, UseDefaultIID()) {
    for (int32 i = 0; i < originals.Length(); ++i) copyOf_.emplace(originals[i], copies[i]);
  }

  bool IsReady() const { return fromManager_ && toManager_ && documentList_; }

  // The linksets of `from` whose page items were all copied and whose parent
  // was not (the outermost whole ones), each once, in the order their first
  // copied item comes.
  std::vector<UID> OutermostWhole() {
    std::vector<UID> outermost;
    std::set<UID> seen;
    for (UID original : originals_) {
      UID linkset = fromManager_->GetParentLinkset(original);
      UID top = kInvalidUID;
      for (int depth = 0; linkset != kInvalidUID && depth < kMaxDepth; ++depth) {
        if (!IsWhole(linkset)) break;
        top = linkset;
        linkset = fromManager_->GetParentLinkset(linkset);
      }
      if (top != kInvalidUID && seen.insert(top).second) outermost.push_back(top);
    }
    return outermost;
  }

  // Makes the copy of `original` (a whole linkset) with every linkset nested
  // in it; `parent` is the copy it goes into, kInvalidUID for a top-level
  // copy on `spread`. kInvalidUID on failure.
  UID CopyTree(UID original, UID parent, UID spread, int depth = 0) {
    InterfacePtr<ILinksetsItemListData> members(from_, original, UseDefaultIID());
    InterfacePtr<IStringData> originalName(from_, original, UseDefaultIID());
    if (depth > kMaxDepth || !members || !originalName) return kInvalidUID;

    const UID copy = to_->NewObject(kLinksetBoss);
    InterfacePtr<IStringData> name(to_, copy, UseDefaultIID());
    InterfacePtr<IUIDData> recordedSpread(to_, copy, UseDefaultIID());
    if (!name || !recordedSpread) return kInvalidUID;
    // Named after the original first, so that the copy name is found among
    // the names of the document the copy is in.
    name->Set(originalName->GetString());
    PMString copyName = toManager_->GetCopyLinksetName(copy);
    copyName.SetTranslatable(kFalse);
    name->Set(copyName);
    recordedSpread->Set(spread);
    documentList_->AddLinkset(copy);
    InterfacePtr<ILinksetsItemListData> holder(to_, parent != kInvalidUID ? parent : spread, UseDefaultIID());
    if (!holder) return kInvalidUID;
    holder->AddItems(UIDList(UIDRef(to_, copy)));

    InterfacePtr<ILinksetsItemListData> copyMembers(to_, copy, UseDefaultIID());
    if (!copyMembers) return kInvalidUID;
    for (int32 i = 0; i < members->GetCount(); ++i) {
      const UID member = members->GetItem(i);
      if (IsLinkset(from_, member)) {
        if (CopyTree(member, copy, spread, depth + 1) == kInvalidUID) return kInvalidUID;
      } else {
        copyMembers->AddItems(UIDList(UIDRef(to_, copyOf_.at(member))));
      }
    }
    return copy;
  }

  // The spread the copies of `linkset`'s page items lie on.
  UID SpreadOfCopies(UID linkset) const {
    UIDList items(from_);
    fromManager_->CollectLinksetItems(linkset, &items);
    InterfacePtr<IHierarchy> first(to_, copyOf_.at(items[0]), UseDefaultIID());
    return first ? first->GetSpreadUID() : kInvalidUID;
  }

 private:
  // True when `linkset` has page items and every one of them was copied
  // where a member may lie: not inside a host group. (A paste of items
  // copied inside a group that they have left since makes their copies
  // inside a copy of that group.)
  bool IsWhole(UID linkset) {
    if (auto known = whole_.find(linkset); known != whole_.end()) return known->second;
    UIDList items(from_);
    fromManager_->CollectLinksetItems(linkset, &items);
    bool whole = !items.IsEmpty();
    for (UID item : items.UIDs()) {
      const auto copy = copyOf_.find(item);
      whole = whole && copy != copyOf_.end() && LinksetsInvariants::HostGroupOf(to_, copy->second) == kInvalidUID;
    }
    whole_[linkset] = whole;
    return whole;
  }

  IDataBase* from_;
  IDataBase* to_;
  std::vector<UID> originals_;
  std::map<UID, UID> copyOf_;
  std::map<UID, bool> whole_;
  InterfacePtr<ILinksetsManager> fromManager_;
  InterfacePtr<ILinksetsManager> toManager_;
  InterfacePtr<ILinksetsGroupListData> documentList_;
};

}  // namespace

void LinksetsCopyGroupCmd::Do() { Report(Copy()); }

ErrorCode LinksetsCopyGroupCmd::Copy() {
  const UIDList* copies = GetItemList();
  InterfacePtr<IUIDListData> originalsData(this, UseDefaultIID());
  if (!copies || !copies->GetDataBase() || !originalsData || !originalsData->GetItemList()) return kFailure;
  const UIDList& originals = *originalsData->GetItemList();
  IDataBase* to = copies->GetDataBase();
  UIDList made(to);
  if (originals.IsEmpty() || !originals.GetDataBase()) {
    SetItemList(made);
    return kSuccess;
  }
  if (originals.Length() != copies->Length()) return kFailure;

  LinksetCopier copier(originals, *copies);
  if (!copier.IsReady()) return kFailure;
  for (UID linkset : copier.OutermostWhole()) {
    const UID spread = copier.SpreadOfCopies(linkset);
    const UID copy = spread != kInvalidUID ? copier.CopyTree(linkset, kInvalidUID, spread) : kInvalidUID;
    if (copy == kInvalidUID) return kFailure;
    made.Append(copy);
  }
  SetItemList(made);
  return kSuccess;
}

void LinksetsCopyGroupCmd::DoNotify() { BroadcastItemList(this); }

PMString* LinksetsCopyGroupCmd::CreateName() { return NewName(kLinksetsCopyGroupCmdNameKey); }
