// The concrete-suite lookup (interface 0x19E on a selection object): the
// concrete sides of a suite for each part of the current selection.
//
// A selection of a document has one layout part, whose concrete side is an
// object of the layout concrete-suite class 0x2C61 (carrying the layout
// target 0x17F and the suites plug-ins add to that class). It is there even
// when nothing is selected. A selection of no document has no part.
#pragma once

#include <memory>
#include <vector>

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/core/InterfacePtr.h"

// Interfaces of concrete sides, each holding one reference.
using ConcreteSuiteList = std::vector<InterfacePtr<IPMUnknown>>;

class IConcreteSuiteLookup : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ICONCRETESUITELOOKUP;
  // A new list, which the caller frees, of interface `suiteIID` of each part's
  // concrete side that has it, in part order (the layout part first). Empty
  // when no part has the suite. Read afresh on every call.
  virtual std::unique_ptr<ConcreteSuiteList> CreateConcreteSuiteList(PMIID suiteIID) const = 0;
};
