// The answers of drag-and-drop checks: whether dragged data can give a
// flavor (DataExchangeResponse), and whether a target takes a drag
// (TargetResponse).
#pragma once

#include "host/core/HostTypes.h"
#include "host/core/IDs.h"

namespace DragDrop {

// What the dragged data answered when asked for a flavor: whether it can give
// it, and which flavor that is.
class DataExchangeResponse {
 public:
  DataExchangeResponse() = default;
  DataExchangeResponse(bool16 canDo, PMFlavor flavor) : canDo_(canDo), flavor_(flavor) {}
  bool16 CanDo() const { return canDo_; }
  PMFlavor GetFlavor() const { return flavor_; }

 private:
  bool16 canDo_ = kFalse;
  PMFlavor flavor_ = kNoFlavor;
};

// A target's answer to a drag over it. A target that accepts builds the
// answer from the data's DataExchangeResponse for the flavor it will take; the
// drop then goes to that target.
class TargetResponse {
 public:
  TargetResponse() = default;
  explicit TargetResponse(const DataExchangeResponse& response)
      : accepts_(response.CanDo()), flavor_(response.CanDo() ? response.GetFlavor() : kNoFlavor) {}
  bool16 CanDo() const { return accepts_; }
  // The flavor the target will take; kNoFlavor when it refuses.
  PMFlavor GetFlavor() const { return flavor_; }

 private:
  bool16 accepts_ = kFalse;
  PMFlavor flavor_ = kNoFlavor;
};

// The refusal.
inline const TargetResponse kWontAcceptTargetResponse{};

// Why a target's drop operation is called: the user let go over it.
enum CommandType : int32 { kDropCommand = 1 };

}  // namespace DragDrop
