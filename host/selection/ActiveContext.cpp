/*
 * Gives each open document its own selection and layout view, bound to each other, and answers the
 * context queries from those of the front document. AddDocument makes and binds the pair,
 * SetFrontDocument picks which pair is shown, and RemoveDocument unbinds the pair before dropping
 * it. SetObjectModel has to come first, since a null model yields no selection or view.
 */
#include "host/selection/ActiveContext.h"

#include <algorithm>

#include "host/core/HostImplementation.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/notify/ISubject.h"
#include "host/selection/LayoutView.h"
#include "host/selection/SelectionManager.h"

namespace {
// The object's own reference goes only after the query, since until then nothing else holds it.
// The result is empty without a model or an object.
template <class T>
InterfacePtr<T> NewInterface(const ObjectModel* model, ClassID cls) {
  HostObject* object = model ? model->NewObject(cls) : nullptr;
  if (!object) return InterfacePtr<T>();
  InterfacePtr<T> result(static_cast<T*>(object->Query(T::kDefaultIID)));
  object->Release();
  return result;
}
}  // namespace

const ActiveContext::DocumentParts* ActiveContext::Find(const IDataBase* db) const {
  for (const DocumentParts& parts : documents_)
    if (parts.db == db) return &parts;
  return nullptr;
}

IDocument* ActiveContext::GetContextDocument() const {
  if (!front_) return nullptr;
  // The database holds the document object while it is open.
  InterfacePtr<IDocument> document(front_, kDocumentRootUID, UseDefaultIID());
  return document.get();
}

// A front document that is not in the list gets the shared no-document selection, just as no front
// document does; GetContextView returns nullptr in both cases.
ISelectionManager* ActiveContext::GetContextSelection() const {
  if (const DocumentParts* parts = Find(front_); parts && front_) return parts->selection.get();
  // Made on first use, so that it carries the suites of the plug-ins loaded by then.
  if (!noDocumentSelection_) noDocumentSelection_ = NewInterface<ISelectionManager>(model_, kIntegratorSuiteBoss);
  return noDocumentSelection_.get();
}

ILayoutView* ActiveContext::GetContextView() const {
  const DocumentParts* parts = Find(front_);
  return parts && front_ ? parts->view.get() : nullptr;
}

void ActiveContext::AddDocument(IDataBase* db) {
  if (!db || Find(db)) return;
  DocumentParts parts{db, NewInterface<ISelectionManager>(model_, kIntegratorSuiteBoss),
                      NewInterface<ILayoutView>(model_, kLayoutViewBoss)};
  // Both parts exist before either is bound, because each is handed the other.
  auto* view = FindHostImplementation<LayoutView>(parts.view.get(), kLayoutViewImpl);
  auto* selection = FindHostImplementation<SelectionManager>(parts.selection.get(), kSelectionManagerImpl);
  if (view) view->Bind(db, selection);
  if (selection) selection->BindDocument(db, parts.view.get());
  documents_.push_back(std::move(parts));
}

void ActiveContext::RemoveDocument(IDataBase* db) {
  auto found = std::find_if(documents_.begin(), documents_.end(), [db](const DocumentParts& p) { return p.db == db; });
  if (found == documents_.end()) return;
  // Whoever still holds the selection or view finds them detached.
  if (auto* selection = FindHostImplementation<SelectionManager>(found->selection.get(), kSelectionManagerImpl))
    selection->Unbind();
  if (auto* view = FindHostImplementation<LayoutView>(found->view.get(), kLayoutViewImpl)) view->Bind(nullptr, nullptr);
  documents_.erase(found);
}

void ActiveContext::SetFrontDocument(IDataBase* db, bool broadcast) {
  if (db == front_) return;
  // Set before the broadcast, so that observers asking the context get the new document. A switch
  // made without a broadcast is not announced later: a repeated call with the same `db` returns
  // above.
  front_ = db;
  if (!broadcast) return;
  InterfacePtr<ISubject> subject(this, UseDefaultIID());
  if (subject) subject->Change(kContextChange, IID_IACTIVECONTEXT, ChangedByDocument());
}

ISelectionManager* ActiveContext::SelectionOf(const IDataBase* db) const {
  const DocumentParts* parts = Find(db);
  return parts ? parts->selection.get() : nullptr;
}

ILayoutView* ActiveContext::ViewOf(const IDataBase* db) const {
  const DocumentParts* parts = Find(db);
  return parts ? parts->view.get() : nullptr;
}

void ActiveContext::DropRemovedItems() {
  // A selection observer may open or close documents: walk a copy.
  std::vector<InterfacePtr<ISelectionManager>> selections;
  // The copies also keep a selection alive when its document is removed during the walk.
  for (const DocumentParts& parts : documents_) selections.push_back(parts.selection);
  for (const auto& selection : selections)
    if (auto* manager = FindHostImplementation<SelectionManager>(selection.get(), kSelectionManagerImpl))
      manager->DropUnselectableItems();
}

// Each RemoveDocument erases the entry it is given, so the loop ends. Nothing is broadcast, and a
// later GetContextSelection would make a no-document selection again, so this comes last.
void ActiveContext::ReleaseAll() {
  while (!documents_.empty()) RemoveDocument(documents_.back().db);
  noDocumentSelection_.reset();
  front_ = nullptr;
}
