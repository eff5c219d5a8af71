/*
 * Turns each question to the selection into calls on its concrete sides. The list of sides is
 * asked for anew on every call, so no selection state is kept here. Yes-or-no questions stop at
 * the first true and creation stops at the first failure, while the selected items are answered
 * only by a single side.
 */
#include "model/suite/LinksetsLayoutASB.h"

#include <boost/bind/bind.hpp>

#include "host/command/CmdUtils.h"
#include "host/command/ErrorUtils.h"
#include "host/core/InterfacePtr.h"
#include "host/selection/IConcreteSuiteLookup.h"

using boost::placeholders::_1;

namespace {
// The cast is unchecked: it relies on the list having been made for
// IID_ILINKSETSLAYOUTSELECTIONSUITE. No reference is added.
ILinksetsLayoutSelectionSuite* SuiteAt(const ConcreteSuiteList& list, std::size_t index) {
  return static_cast<ILinksetsLayoutSelectionSuite*>(list[index].get());
}
}  // namespace

bool16 LinksetsLayoutASB::HasLayoutTarget() {
  return ProcessOnConcreteSuites(BoolOperation(boost::bind(&ILinksetsLayoutSelectionSuite::HasLayoutTarget, _1)));
}

ErrorCode LinksetsLayoutASB::CreateLinkset() {
  return ProcessOnConcreteSuites(ErrorOperation(boost::bind(&ILinksetsLayoutSelectionSuite::CreateLinkset, _1)));
}

bool16 LinksetsLayoutASB::HasSelectedItems() {
  return ProcessOnConcreteSuites(BoolOperation(boost::bind(&ILinksetsLayoutSelectionSuite::HasSelectedItems, _1)));
}

UIDList LinksetsLayoutASB::GetSelectedItems() {
  InterfacePtr<ILinksetsLayoutSelectionSuite> single(GetSingleConcreteSuite());
  return single ? single->GetSelectedItems() : UIDList(UIDRef::gNull);
}

bool16 LinksetsLayoutASB::ProcessOnConcreteSuites(const BoolOperation& operation) const {
  InterfacePtr<IConcreteSuiteLookup> lookup(this, UseDefaultIID());
  if (!lookup) return kFalse;
  std::unique_ptr<ConcreteSuiteList> sides = lookup->CreateConcreteSuiteList(IID_ILINKSETSLAYOUTSELECTIONSUITE);
  // Counts down safely with an unsigned index: three sides give 2, 1, 0, and an empty list ends at
  // once.
  for (std::size_t i = sides->size(); i-- > 0;)
    if (operation(SuiteAt(*sides, i))) return kTrue;
  return kFalse;
}

ErrorCode LinksetsLayoutASB::ProcessOnConcreteSuites(const ErrorOperation& operation) const {
  InterfacePtr<IConcreteSuiteLookup> lookup(this, UseDefaultIID());
  if (!lookup) return kSuccess;
  std::unique_ptr<ConcreteSuiteList> sides = lookup->CreateConcreteSuiteList(IID_ILINKSETSLAYOUTSELECTIONSUITE);
  if (sides->empty()) return kSuccess;
  ErrorCode result = kSuccess;
  CmdUtils::SequenceContext sequence;
  for (std::size_t i = sides->size(); i-- > 0 && result == kSuccess;) {
    result = operation(SuiteAt(*sides, i));
    // Set while `sequence` is still open, so the code is in place when the sequence closes at the
    // return.
    ErrorUtils::PMSetGlobalErrorCode(result);
  }
  return result;
}

ILinksetsLayoutSelectionSuite* LinksetsLayoutASB::GetSingleConcreteSuite() const {
  InterfacePtr<IConcreteSuiteLookup> lookup(this, UseDefaultIID());
  if (!lookup) return nullptr;
  std::unique_ptr<ConcreteSuiteList> sides = lookup->CreateConcreteSuiteList(IID_ILINKSETSLAYOUTSELECTIONSUITE);
  if (sides->size() != 1) return nullptr;
  ILinksetsLayoutSelectionSuite* single = SuiteAt(*sides, 0);
  // `sides` goes away at the return, so the caller needs a reference of its own; GetSelectedItems
  // hands it to an InterfacePtr.
  single->AddRef();
  return single;
}
