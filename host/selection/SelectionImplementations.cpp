/*
 * Registers the selection classes with the host and defines the small adapters that reach them.
 * The utilities keep no state: they ask the current session's context on each call and add a
 * reference where the caller is to own the result. The suite lookup instead finds the selection
 * manager on its own object and queries that manager's concrete sides.
 */
#include "host/selection/SelectionImplementations.h"

#include "host/core/HostImplementation.h"
#include "host/db/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/selection/ActiveContext.h"
#include "host/selection/IConcreteSuiteLookup.h"
#include "host/selection/LayoutTarget.h"
#include "host/selection/LayoutView.h"
#include "host/selection/SelectionManager.h"
#include "host/session/Session.h"
#include "host/utils/ILayoutUtils.h"
#include "host/utils/IRefreshUtils.h"
#include "host/utils/ISelectionUtils.h"

namespace {

class ConcreteSuiteLookup final : public CPMUnknown<IConcreteSuiteLookup> {
 public:
  using CPMUnknown<IConcreteSuiteLookup>::CPMUnknown;
  // ConcreteSides may make the layout part during this call, so the first lookup on a document's
  // selection can create an object. The reference from QueryInterface passes to the list entry,
  // and sides without the suite are skipped, so the list can be shorter than the number of parts.
  std::unique_ptr<ConcreteSuiteList> CreateConcreteSuiteList(PMIID suiteIID) const override {
    auto list = std::make_unique<ConcreteSuiteList>();
    const auto* selection = FindHostImplementation<SelectionManager>(this, kSelectionManagerImpl);
    if (!selection) return list;
    for (IPMUnknown* side : selection->ConcreteSides())
      if (IPMUnknown* suite = side->QueryInterface(suiteIID)) list->emplace_back(suite);
    return list;
  }
};

class LayoutUtils final : public CPMUnknown<ILayoutUtils> {
 public:
  using CPMUnknown<ILayoutUtils>::CPMUnknown;
  // The context lends its view, so a reference is added for the caller to release.
  ILayoutView* QueryFrontLayoutView() const override {
    ILayoutView* view = Session::Get().Context().GetContextView();
    if (view) view->AddRef();
    return view;
  }
};

class SelectionUtils final : public CPMUnknown<ISelectionUtils> {
 public:
  using CPMUnknown<ISelectionUtils>::CPMUnknown;
  ISelectionManager* QueryActiveSelection() const override {
    return Retained(Session::Get().Context().GetContextSelection());
  }
  // Gives nullptr for a database that is not open, whereas QueryActiveSelection falls back to the
  // selection of no document.
  ISelectionManager* QueryDocumentSelection(const IDataBase* db) const override {
    return Retained(Session::Get().Context().SelectionOf(db));
  }

 private:
  static ISelectionManager* Retained(ISelectionManager* selection) {
    if (selection) selection->AddRef();
    return selection;
  }
};

class RefreshUtils final : public CPMUnknown<IRefreshUtils> {
 public:
  using CPMUnknown<IRefreshUtils>::CPMUnknown;
  // Reaches the view of the given document, whether or not it is in front. A document without a
  // view is passed over.
  void InvalidateViews(const IDocument* document) const override {
    if (ILayoutView* view = Session::Get().Context().ViewOf(::GetDataBase(document))) view->Invalidate();
  }
};

}  // namespace

// Each entry ties an implementation ID to its class. FindHostImplementation is called with these
// IDs and casts to these classes elsewhere, so the pairs have to agree.
std::vector<ImplementationFactory> SelectionImplementationFactories() {
  return {
      MakeFactory<ActiveContext>(kActiveContextImpl),
      MakeFactory<SelectionManager>(kSelectionManagerImpl),
      MakeFactory<ConcreteSuiteLookup>(kConcreteSuiteLookupImpl),
      MakeFactory<LayoutTarget>(kLayoutTargetImpl),
      MakeFactory<LayoutView>(kLayoutViewImpl),
      MakeFactory<LayoutUtils>(kLayoutUtilsImpl),
      MakeFactory<SelectionUtils>(kSelectionUtilsImpl),
      MakeFactory<RefreshUtils>(kRefreshUtilsImpl),
  };
}
