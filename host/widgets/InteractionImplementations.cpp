/*
 * Supplies two tables that work together: factories that make the implementations by ID, and
 * add-in entries that put those IDs on widget classes under an interface ID. An ID named by an
 * entry here has its factory in the first table, so the two must change together.
 */
#include "host/widgets/InteractionImplementations.h"

#include "host/widgets/InLineEditEditingAttributes.h"
#include "host/widgets/InLineEditObserver.h"
#include "host/widgets/TreeNodeEventHandler.h"
#include "host/widgets/TreeViewEventHandler.h"

std::vector<ImplementationFactory> InteractionImplementationFactories() {
  // The editing attributes get a persistent factory because they have settings to store through
  // ReadWrite.
  return {MakeFactory<TreeViewEventHandler>(kTreeViewEventHandlerImpl),
          MakeFactory<TreeNodeEventHandler>(kTreeNodeEventHandlerImpl),
          MakePersistentFactory<InLineEditEditingAttributes>(kInLineEditEditingAttributesImpl),
          MakeFactory<InLineEditObserver>(kInLineEditObserverImpl)};
}

std::vector<ClassTableEntry> InteractionClassAddIns() {
  using Kind = ClassTableEntry::Kind;
  return {
      {Kind::kAddIn, kTreeViewWidgetBoss, kInvalidClass, {{IID_IEVENTHANDLER, kTreeViewEventHandlerImpl}}},
      {Kind::kAddIn, kTreeNodeWidgetBoss, kInvalidClass, {{IID_IEVENTHANDLER, kTreeNodeEventHandlerImpl}}},
      {Kind::kAddIn,
       kInLineEditTextWidgetBoss,
       kInvalidClass,
       {{IID_IINLINEEDITEDITINGATTRIBUTES, kInLineEditEditingAttributesImpl},
        {IID_IOBSERVER, kInLineEditObserverImpl}}},
  };
}
