/*
 * Answers the in-place editor's questions by climbing from the name widget to its tree node and
 * tree view, with no state of its own. The two answers are independent: the kind of the node is
 * checked in the front document's database, the selection in the tree's controller.
 */
#include "ui/panel/LinksetsUITextInLineEditEditingAttributes.h"

#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/widgets/ITreeNodeIDData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/IWidgetParent.h"
#include "host/widgets/UIDNodeID.h"
#include "model/resources/LinksetsID.h"
#include "ui/panel/LinksetsUIFrontDocument.h"

namespace {
// Interface `iid` of the nearest parent of `widget` that has it.
template <class T>
InterfacePtr<T> Parent(const IPMUnknown* widget, PMIID iid) {
  // A widget without a parent interface yields null, as does a search that finds nothing, so
  // callers need one null test.
  InterfacePtr<IWidgetParent> parent(widget, UseDefaultIID());
  return InterfacePtr<T>(parent ? static_cast<T*>(parent->QueryParentFor(iid)) : nullptr);
}
}  // namespace

bool16 LinksetsUITextInLineEditEditingAttributes::IsNameEditable() const {
  InterfacePtr<ITreeNodeIDData> node = Parent<ITreeNodeIDData>(this, IID_ITREENODEIDDATA);
  const UIDNodeID* uidNode = node ? UIDNodeID::From(node->Get()) : nullptr;
  IDataBase* db = LinksetsUIFrontDataBase();
  // The class is looked up only once both the node and the database are known to exist.
  return uidNode && db && db->GetClass(uidNode->GetUID()) == kLinksetBoss ? kTrue : kFalse;
}

bool16 LinksetsUITextInLineEditEditingAttributes::MayStartEditing() const {
  InterfacePtr<ITreeNodeIDData> node = Parent<ITreeNodeIDData>(this, IID_ITREENODEIDDATA);
  InterfacePtr<ITreeViewController> tree = Parent<ITreeViewController>(this, IID_ITREEVIEWCONTROLLER);
  return node && tree && tree->IsSelected(node->Get()) ? kTrue : kFalse;
}
