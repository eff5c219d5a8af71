// The host's active context (IActiveContext on kActiveContextBoss) and the
// per-document parts it hands out: each open document has its own selection
// and layout view, and the context shows those of the front document.
#pragma once

#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"

class IDataBase;
class ObjectModel;

class ActiveContext final : public CPMUnknown<IActiveContext> {
 public:
  explicit ActiveContext(IPMUnknown* boss) : CPMUnknown<IActiveContext>(boss) {}

  IDocument* GetContextDocument() const override;
  ISelectionManager* GetContextSelection() const override;
  ILayoutView* GetContextView() const override;

  // Set once by the session, before anything else; the context builds its
  // selections and views from it.
  void SetObjectModel(const ObjectModel* model) { model_ = model; }
  // A document opened: it gets its selection and view.
  void AddDocument(IDataBase* db);
  // A document is closing: its selection and view let it go.
  void RemoveDocument(IDataBase* db);
  // The session's front document changed; broadcasts the switch when
  // `broadcast` is set and the document really changed.
  void SetFrontDocument(IDataBase* db, bool broadcast);

  // The selection of an open document (borrowed), or nullptr.
  ISelectionManager* SelectionOf(const IDataBase* db) const;
  // The layout view of an open document (borrowed), or nullptr.
  ILayoutView* ViewOf(const IDataBase* db) const;
  // Drops removed objects, and items a hidden or locked layer holds, from
  // every document's selection.
  void DropRemovedItems();
  // Lets every selection and view go, while the plug-ins whose code they may
  // hold are still loaded.
  void ReleaseAll();

 private:
  struct DocumentParts {
    IDataBase* db;
    InterfacePtr<ISelectionManager> selection;
    InterfacePtr<ILayoutView> view;
  };
  const DocumentParts* Find(const IDataBase* db) const;

  const ObjectModel* model_ = nullptr;
  std::vector<DocumentParts> documents_;
  IDataBase* front_ = nullptr;
  mutable InterfacePtr<ISelectionManager> noDocumentSelection_;
};
