/*
 * Every search walks the document's list from its first entry and keeps nothing between calls, so
 * an answer holds for the lists as they stand at that moment. The two name makers loop over
 * LinksetByName, so making a name costs one search of the list per number tried.
 */
#include "model/manager/LinksetsPlainSearch.h"

#include <set>

#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/manager/LinksetsNames.h"

UID LinksetsPlainSearch::ParentLinkset(const IPMUnknown* document, UID item) {
  InterfacePtr<ILinksetsGroupListData> linksets(document, UseDefaultIID());
  if (!linksets) return kInvalidUID;
  // A damaged or hand-made file may name one linkset many times; searching it
  // again answers nothing new.
  std::set<UID> searched;
  for (int32 i = 0; i < linksets->GetCount(); ++i) {
    UIDRef entry = linksets->GetLinksetRef(i);
    if (!searched.insert(entry.GetUID()).second) continue;
    InterfacePtr<ILinksetsItemListData> members(entry, UseDefaultIID());
    // A damaged entry ends the search, even if later entries would match.
    if (!members) return kInvalidUID;
    for (int32 m = 0; m < members->GetCount(); ++m)
      if (members->GetItem(m) == item) return entry.GetUID();
  }
  return kInvalidUID;
}

UID LinksetsPlainSearch::LinksetByName(const IPMUnknown* document, const PMString& name) {
  InterfacePtr<ILinksetsGroupListData> linksets(document, UseDefaultIID());
  if (!linksets) return kInvalidUID;
  for (int32 i = 0; i < linksets->GetCount(); ++i) {
    UIDRef entry = linksets->GetLinksetRef(i);
    InterfacePtr<IStringData> stored(entry, UseDefaultIID());
    if (!stored) return kInvalidUID;
    PMString candidate = stored->GetString();
    // Changes the local copy only; the stored name keeps its own flag.
    candidate.SetTranslatable(kFalse);
    if (candidate == name) return entry.GetUID();
  }
  return kInvalidUID;
}

// Gaps are filled: with "Set 1" and "Set 3" taken, the answer is "Set 2".
PMString LinksetsPlainSearch::NewLinksetName(const IPMUnknown* document, const PMString& base) {
  // Ends: each taken number belongs to one of the document's linksets.
  for (int64 n = 1;; ++n) {
    PMString candidate = LinksetsNames::Numbered(base, n);
    if (LinksetByName(document, candidate) == kInvalidUID) return candidate;
  }
}

PMString LinksetsPlainSearch::CopyLinksetName(const IPMUnknown* document, const PMString& base) {
  PMString candidate = base;
  // Each round tests the name built in the round before. With "Set" and "Set 2" taken, n = 2
  // builds "Set 2", n = 3 builds "Set 3", and n = 4 returns it.
  for (int32 n = 2;; ++n) {
    if (LinksetByName(document, candidate) == kInvalidUID) return candidate;
    candidate = LinksetsNames::Numbered(base, n);
    // Returned without a search, which bounds the loop; the caller can get a name already in use.
    if (n == LinksetsNames::kLastCopyNumber) return candidate;
  }
}
