// Selection helpers on the utilities object (interface 0x16103).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IDataBase;
class ISelectionManager;

class ISelectionUtils : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISELECTIONUTILS;
  // The active context's selection with a reference for the caller; never
  // nullptr (with no document open, the selection of no document).
  virtual ISelectionManager* QueryActiveSelection() const = 0;
  // The selection of an open document, whether it is in front or not, with a
  // reference for the caller; nullptr for a database that is not open. For
  // observers that watch one document's selection.
  virtual ISelectionManager* QueryDocumentSelection(const IDataBase* db) const = 0;
};
