/*
 * Runs one drag at a time through the phases idle, adding content, tracking and dropping.
 * StartDrag lets the source promise flavors per item, MoveOver asks a newly entered target whether
 * it accepts, and Drop hands the drop to the target that did. Source and target share data through
 * handlers made on first request and kept per flavor until the drag ends. A refused start, a drop,
 * a cancel and destruction all finish in EndDrag, which tells an accepting target that the drag
 * left and empties the shared state.
 */
#include "host/dragdrop/DragDropController.h"

#include <map>
#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/dragdrop/IDataExchangeHandler.h"
#include "host/dragdrop/IDragDropController.h"
#include "host/dragdrop/IDragDropSource.h"
#include "host/dragdrop/IDragDropTarget.h"
#include "host/session/Session.h"

namespace {

const CursorSpec kDragCursor{kDragCursorRsrcID, kInvalidPlugin, {}};
const CursorSpec kNoDropCursor{kNoDropCursorRsrcID, kInvalidPlugin, {}};

class DragDropController final : public CPMUnknown<IDragDropController> {
 public:
  using CPMUnknown<IDragDropController>::CPMUnknown;

  // The map keeps its own reference and the caller gets another, which it must release. A flavor
  // without a handler is not remembered, so a further request searches the classes again.
  IDataExchangeHandler* QueryHandler(PMFlavor flavor) override {
    if (phase_ == Phase::kIdle || !flavor.IsValid()) return nullptr;
    auto known = handlers_.find(flavor);
    if (known == handlers_.end()) {
      InterfacePtr<IDataExchangeHandler> made = MakeHandler(flavor);
      if (!made) return nullptr;
      known = handlers_.emplace(flavor, std::move(made)).first;
    }
    known->second->AddRef();
    return known->second.get();
  }

  void SetSourceHandler(IDataExchangeHandler* handler) override {
    if (phase_ == Phase::kIdle) return;
    // The reference is added before the old handler is let go, so setting the same handler again
    // can't destroy it.
    if (handler) handler->AddRef();
    sourceHandler_.reset(handler);
  }

  IDataExchangeHandler* QuerySourceHandler() const override {
    if (sourceHandler_) sourceHandler_->AddRef();
    return sourceHandler_.get();
  }

  DragItemID AddDragItem() override {
    if (phase_ != Phase::kAddingContent) return kInvalidDragItem;
    promises_.emplace_back();
    // IDs start at 1: the first item is entry 0 and answers 1, which PromiseFlavor turns back into
    // the index.
    return static_cast<DragItemID>(promises_.size());
  }

  bool16 PromiseFlavor(DragItemID item, PMFlavor flavor) override {
    if (item < 1 || item > static_cast<DragItemID>(promises_.size()) || !flavor.IsValid()) return kFalse;
    promises_[static_cast<std::size_t>(item - 1)].push_back(flavor);
    return kTrue;
  }

  // One item promising the target flavor is enough here. An invalid source flavor means no
  // restriction. The handler must already exist and hold data, as none is made for the test.
  bool16 InternalizeDrag(PMFlavor sourceFlavor, PMFlavor targetFlavor) override {
    if (phase_ == Phase::kIdle || !targetFlavor.IsValid()) return kFalse;
    if (sourceFlavor.IsValid() && sourceFlavor != targetFlavor) return kFalse;
    bool promised = false;
    for (const auto& item : promises_)
      for (PMFlavor flavor : item) promised = promised || flavor == targetFlavor;
    if (!promised) return kFalse;
    auto handler = handlers_.find(targetFlavor);
    return handler != handlers_.end() && !handler->second->IsEmpty() ? kTrue : kFalse;
  }

  void SetTrackingCursorFeedback(const CursorSpec& cursor) override {
    if (phase_ != Phase::kIdle) cursor_ = cursor;
  }
  CursorSpec GetTrackingCursorFeedback() const override { return cursor_; }

  bool16 StartDrag(IDragDropSource* source, const MouseEvent& press) override {
    if (phase_ != Phase::kIdle || !source || !source->WillDrag(press)) return kFalse;
    phase_ = Phase::kAddingContent;
    source->AddRef();
    source_.reset(source);
    cursor_ = kDragCursor;
    bool16 added = source->DoAddDragContent(this);
    bool promisesSomething = false;
    for (const auto& item : promises_) promisesSomething = promisesSomething || !item.empty();
    // The source may have cancelled the drag from inside DoAddDragContent; the phase is then idle
    // and EndDrag returns at once.
    if (!added || !promisesSomething || phase_ != Phase::kAddingContent) {
      EndDrag();
      return kFalse;
    }
    phase_ = Phase::kTracking;
    return kTrue;
  }

  DragDrop::TargetResponse MoveOver(IDragDropTarget* target, const PMPoint& where) override {
    if (phase_ != Phase::kTracking) return DragDrop::kWontAcceptTargetResponse;
    if (target != target_.get()) {
      LeaveTarget();
      if (target) {
        target->AddRef();
        target_.reset(target);
        // The answer is kept while the pointer stays on this target. The cursor is set after the
        // accept test and before the enter call, so a cursor the target chooses lasts only when
        // set from enter or within.
        response_ = target->HandleCouldAcceptTypes(DataObjectIterator(promises_), source_.get(), this);
        cursor_ = response_.CanDo() ? kDragCursor : kNoDropCursor;
        if (response_.CanDo()) target->HandleDoDragEnter();
      }
    }
    if (target_ && response_.CanDo()) target_->HandleDoDragWithin(where);
    return response_;
  }

  bool16 Drop(ErrorCode* result) override {
    if (result) *result = kFailure;
    if (phase_ != Phase::kTracking) return kFalse;
    bool16 dropped = kFalse;
    // The local reference keeps the target alive if the command ends the drag. A command that
    // fails still counts as dropped; its code goes out through `result`.
    if (InterfacePtr<IDragDropTarget> target = target_; target && response_.CanDo()) {
      phase_ = Phase::kDropping;
      ErrorCode code = target->HandleProcessDragDropCommand(this, DragDrop::kDropCommand);
      if (result) *result = code;
      dropped = kTrue;
    }
    EndDrag();
    return dropped;
  }

  void CancelDrag() override { EndDrag(); }
  bool16 IsDragging() const override { return phase_ != Phase::kIdle ? kTrue : kFalse; }

  ~DragDropController() override { EndDrag(); }

 private:
  enum class Phase { kIdle, kAddingContent, kTracking, kDropping };

  // A new handler object of the lowest class whose handler answers `flavor`.
  static InterfacePtr<IDataExchangeHandler> MakeHandler(PMFlavor flavor) {
    const ObjectModel& model = Session::Get().Model();
    for (ClassID cls : model.Classes().AllClasses()) {
      const ResolvedClass* resolved = model.Classes().Resolve(cls);
      if (!resolved || !resolved->Find(IID_IDATAEXCHANGEHANDLER)) continue;
      HostObject* object = model.NewObject(cls);
      if (!object) continue;
      InterfacePtr<IDataExchangeHandler> handler(
          static_cast<IDataExchangeHandler*>(object->Query(IID_IDATAEXCHANGEHANDLER)));
      // The handler pointer holds its own reference, so a matching object outlives this release
      // and a mismatched one goes with the pointer.
      object->Release();
      if (handler && handler->GetFlavor() == flavor) return handler;
    }
    return {};
  }

  void LeaveTarget() {
    // State is reset before the target is told, so a CancelDrag from its leave call finds no
    // target to tell again.
    InterfacePtr<IDragDropTarget> target = std::move(target_);
    bool accepted = response_.CanDo();
    response_ = DragDrop::kWontAcceptTargetResponse;
    cursor_ = kDragCursor;
    if (target && accepted) target->HandleDoDragLeave();
  }

  void EndDrag() {
    if (phase_ == Phase::kIdle) return;
    // The target is told while the phase is still active, so its leave code can still query
    // handlers.
    LeaveTarget();
    phase_ = Phase::kIdle;
    // The handlers go last: they hold the dragged data.
    source_.reset();
    sourceHandler_.reset();
    promises_.clear();
    handlers_.clear();
    cursor_ = {};
  }

  Phase phase_ = Phase::kIdle;
  InterfacePtr<IDragDropSource> source_;
  InterfacePtr<IDataExchangeHandler> sourceHandler_;
  std::map<PMFlavor, InterfacePtr<IDataExchangeHandler>> handlers_;
  std::vector<std::vector<PMFlavor>> promises_;
  InterfacePtr<IDragDropTarget> target_;
  DragDrop::TargetResponse response_;
  CursorSpec cursor_;
};

}  // namespace

ImplementationFactory DragDropControllerFactory() { return MakeFactory<DragDropController>(kDragDropControllerImpl); }
