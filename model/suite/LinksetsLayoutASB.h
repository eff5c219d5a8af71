// The abstract side of the layout selection suite, on the host's
// integrator-suite class 0x1A4 (the selection object): forwards every
// operation to the concrete sides of the current selection's parts.
#pragma once

#include <boost/function.hpp>

#include "host/core/CPMUnknown.h"
#include "model/suite/ILinksetsLayoutSelectionSuite.h"

class LinksetsLayoutASB final : public CPMUnknown<ILinksetsLayoutSelectionSuite> {
 public:
  explicit LinksetsLayoutASB(IPMUnknown* boss) : CPMUnknown<ILinksetsLayoutSelectionSuite>(boss) {}

  // False without a concrete side.
  bool16 HasLayoutTarget() override;
  // One unnamed command sequence over the concrete sides; 0 without a
  // concrete side, else the last side's answer, which is left as the global
  // error code.
  ErrorCode CreateLinkset() override;
  bool16 HasSelectedItems() override;
  // The single concrete side's items; a list built from UIDRef::gNull when
  // there are none or several.
  UIDList GetSelectedItems() override;

  // A suite operation bound to be called on a concrete side. Calling an empty
  // one throws boost::bad_function_call.
  using BoolOperation = boost::function<bool16(ILinksetsLayoutSelectionSuite*)>;
  using ErrorOperation = boost::function<ErrorCode(ILinksetsLayoutSelectionSuite*)>;

  // Calls `operation` on the concrete sides from the last to the first and
  // answers true at the first that answers true; false when none does or
  // there is none.
  bool16 ProcessOnConcreteSuites(const BoolOperation& operation) const;
  // Calls `operation` on the concrete sides from the last to the first while
  // they answer 0, inside one unnamed command sequence (opened only when there
  // is a side), posting each answer as the global error code. Answers the last
  // answer; 0 without a concrete side.
  ErrorCode ProcessOnConcreteSuites(const ErrorOperation& operation) const;

  // The only concrete side, with a reference for the caller; nullptr when
  // there are none or several.
  ILinksetsLayoutSelectionSuite* GetSingleConcreteSuite() const;
};
