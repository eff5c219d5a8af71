/*
 * Gathers subject notifications and the command processor's end-of-step and replay calls into one
 * stream of signals. Each source ends in Note, which records the news and arms a single zero
 * timer, however many pieces arrive before it fires; Tell then empties the record and emits. The
 * subjects are given a raw listener pointer, so the destructor must detach it, while the
 * processor's callbacks expire through a weak pointer.
 */
#include "app/studio/HostWatch.h"

#include <QTimer>

#include <utility>

#include "host/notify/IObserver.h"
#include "host/notify/ISubject.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ISelectionManager.h"
#include "host/session/Session.h"

// An observer outside every host object: it answers no interfaces and counts
// no references; it tells the watch.
class HostWatch::Listener final : public IObserver {
 public:
  explicit Listener(HostWatch& watch) : watch_(watch) {}
  IPMUnknown* QueryInterface(PMIID) const override { return nullptr; }
  void AddRef() const override {}
  void Release() const override {}
  void Update(const ClassID&, ISubject*, const PMIID& protocol, void*) override {
    if (protocol == IID_IACTIVECONTEXT) watch_.FollowFrontSelection();
    watch_.Note(false);
  }
  void AutoAttach() override {}
  void AutoDetach() override {}
  void SetAttachIID(const PMIID&) override {}
  PMIID GetAttachIID() const override { return IID_IOBSERVER; }
  void SetEnabled(bool16) override {}
  bool16 IsEnabled() const override { return kTrue; }
  void LazyUpdate(ISubject*, const PMIID&, const LazyNotificationData*) override {}

 private:
  HostWatch& watch_;
};

HostWatch::HostWatch(Session& session, QObject* parent)
    : QObject(parent),
      session_(session),
      listener_(std::make_unique<Listener>(*this)),
      self_(std::make_shared<HostWatch*>(this)) {
  context_ = InterfacePtr<ISubject>(session_.ActiveContextInterface(), UseDefaultIID());
  if (context_) context_->AttachObserver(listener_.get(), IID_IACTIVECONTEXT, IID_IOBSERVER);
  FollowFrontSelection();
  std::weak_ptr<HostWatch*> weak = self_;
  // These callbacks stay with the processor, so they capture no plain this: once self_ dies with
  // the watch, lock() yields null and a late call does nothing.
  session_.Processor().AddStepEndListener([weak] {
    if (auto watch = weak.lock()) (*watch)->StepEnded(false);
  });
  session_.Processor().AddReplayListener([weak](IDataBase*) {
    if (auto watch = weak.lock()) (*watch)->StepEnded(true);
  });
}

HostWatch::~HostWatch() {
  if (selection_) selection_->DetachObserver(listener_.get(), IID_ISELECTIONMANAGER, IID_IOBSERVER);
  if (context_) context_->DetachObserver(listener_.get(), IID_IACTIVECONTEXT, IID_IOBSERVER);
}

void HostWatch::FollowFrontSelection() {
  if (selection_) selection_->DetachObserver(listener_.get(), IID_ISELECTIONMANAGER, IID_IOBSERVER);
  IActiveContext* context = session_.ActiveContextInterface();
  selection_ = InterfacePtr<ISubject>(context ? context->GetContextSelection() : nullptr, UseDefaultIID());
  if (selection_) selection_->AttachObserver(listener_.get(), IID_ISELECTIONMANAGER, IID_IOBSERVER);
}

void HostWatch::StepEnded(bool replayed) {
  // The processor keeps the last failure's reason until a command succeeds;
  // an undo or redo (told right after its step end) is no failure.
  const std::string& why = session_.Processor().LastFailureMessage();
  // A successful step leaves an earlier reason standing, so a failure followed by a success in one
  // batch is still told; of several reasons the last wins.
  if (replayed)
    refusal_.clear();
  else if (!why.empty())
    refusal_ = QString::fromStdString(why);
  Note(true);
}

void HostWatch::Note(bool documentChanged) {
  ++news_;
  // Sticky within a batch: Note(true) then Note(false) still reports a changed document, with
  // news_ up by two and one Tell queued.
  documentChanged_ = documentChanged_ || documentChanged;
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, &HostWatch::Tell);
}

void HostWatch::Tell() {
  // Cleared even if the check below returns early, so that the Note at the command's end can arm
  // the timer again; the other records are kept until then.
  pending_ = false;
  // A command still runs (its alert's dialog turns the event loop): the news
  // go out with its end.
  if (session_.Processor().IsBusy() || session_.Processor().IsReplaying()) return;
  // Both records are taken before emitting: a slot may run a command, whose news belong to the
  // next batch and must not be wiped here.
  bool documentChanged = documentChanged_;
  documentChanged_ = false;
  QString refusal = std::exchange(refusal_, QString());
  emit HostChanged(documentChanged);
  if (!refusal.isEmpty()) emit Refused(refusal);
}
