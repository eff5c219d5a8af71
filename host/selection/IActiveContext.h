// What the user works on now: the front document, its layout selection and
// its layout view. The context follows the session's front document.
//
// When the front document changes (a document is made, opened, brought to the
// front, or the front one is closed), the context's subject (ISubject on the
// same object) broadcasts
//   change     kDocBoss (0xE01)
//   protocol   IID_IACTIVECONTEXT (0x122)
//   changed-by the interface ID of the part that changed, as a pointer-sized
//              value: IID_IDOCUMENT (0xE02) for the document (ChangedByDocument)
// once, after the switch; the context's selection and view have switched
// with the document by then. Nothing is broadcast while the session ends.
#pragma once

#include <cstdint>

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IDocument;
class ILayoutView;
class ISelectionManager;

class IActiveContext : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IACTIVECONTEXT;
  static constexpr ClassID kContextChange = kDocBoss;

  // The changed-by value of a front-document switch, and its reading.
  static void* ChangedByDocument() { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(IID_IDOCUMENT.Get())); }
  static PMIID ChangedByIID(void* changedBy) {
    return PMIID(static_cast<uint32>(reinterpret_cast<std::uintptr_t>(changedBy)));
  }

  // All three are borrowed (no reference added).
  // The front document's document object (UID 1 of its database); nullptr
  // when no document is open. Valid while the document is open.
  virtual IDocument* GetContextDocument() const = 0;
  // The front document's selection (an object of kIntegratorSuiteBoss, whose
  // other interfaces include the suites). With no document open, a selection
  // of no document: it has no layout part, so it offers no concrete suites and
  // selects nothing. Never nullptr.
  virtual ISelectionManager* GetContextSelection() const = 0;
  // The front document's layout view; nullptr when no document is open.
  virtual ILayoutView* GetContextView() const = 0;
};
