// A subject's broadcast while its observers attach, detach and broadcast
// again from within their updates: the attachments there when a broadcast
// starts are told in their order, one detached meanwhile is not told, one
// made meanwhile is told from the next broadcast on.
#include <functional>
#include <string>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/notify/ISubject.h"
#include "host/session/Session.h"
#include "tests/support/HostFixture.h"
#include "tests/support/StandaloneObserver.h"

namespace {

// Two protocols, so a test can attach an observer for one and show that a broadcast for the other
// passes it by.
constexpr PMIID kToldProtocol{0xE7A301};
constexpr PMIID kOtherProtocol{0xE7A302};
constexpr ClassID kChange{0xE7A303};

// Writes its name to the log when told, and does its action the first time.
class NamedObserver final : public StandaloneObserver {
 public:
  // The observers of a case write to one shared log, so its letters give the order across them.
  // The log is not owned and has to outlive the observer.
  NamedObserver(char name, std::string* log) : name_(name), log_(log) {}
  void Update(const ClassID&, ISubject*, const PMIID&, void*) override {
    *log_ += name_;
    // The action is taken out before it runs. When it broadcasts again and this observer is told a
    // second time, it finds none and doesn't recurse without end.
    if (action_) std::exchange(action_, nullptr)();
  }
  std::function<void()> action_;

 private:
  char name_;
  std::string* log_;
};

class SubjectTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The fixture holds this reference itself and gives it back in TearDown.
    widget_ = session_->Model().NewObject(kGenericPanelWidgetBoss);
    subject_ = InterfacePtr<ISubject>(widget_, UseDefaultIID());
    ASSERT_TRUE(subject_);
  }
  void TearDown() override {
    // Lets go of the interface before the object, and of both before the host is taken down.
    subject_.reset();
    widget_->Release();
    HostFixture::TearDown();
  }

  HostObject* widget_ = nullptr;
  InterfacePtr<ISubject> subject_;
};

TEST_F(SubjectTest, ABroadcastTellsTheAttachmentsThereWhenItStarted) {
  struct Case {
    const char* what;
    // What A (or B) does the first time it is told; the observers are A, B,
    // C in that order, and D is ready to be attached.
    std::function<void(ISubject*, NamedObserver* a, NamedObserver* b, NamedObserver* c, NamedObserver* d)> during;
    const char* first;   // told in the first broadcast
    const char* second;  // told in the next one
  };
  // Letters stand in the order of telling. In "B broadcasts again" A and B are told, B's nested
  // broadcast tells A, B and C, and the outer one then goes on to C: ABABCC.
  const std::vector<Case> cases = {
      {"nothing", nullptr, "ABC", "ABC"},
      {"A detaches B",
       [](ISubject* s, auto* a, auto* b, auto*, auto*) {
         // B was attached when the broadcast started, but its turn had not come when A detached
         // it, so it is skipped at once.
         a->action_ = [=] { s->DetachObserver(b, kToldProtocol, IID_IOBSERVER); };
       },
       "AC", "AC"},
      {"A detaches itself",
       [](ISubject* s, auto* a, auto*, auto*, auto*) {
         a->action_ = [=] { s->DetachObserver(a, kToldProtocol, IID_IOBSERVER); };
       },
       "ABC", "BC"},
      {"A attaches D",
       [](ISubject* s, auto* a, auto*, auto*, auto* d) {
         a->action_ = [=] { s->AttachObserver(d, kToldProtocol, IID_IOBSERVER); };
       },
       "ABC", "ABCD"},
      {"A detaches and attaches itself again",
       [](ISubject* s, auto* a, auto*, auto*, auto*) {
         // Attaching again puts A at the end, so the next broadcast gives BCA.
         a->action_ = [=] {
           s->DetachObserver(a, kToldProtocol, IID_IOBSERVER);
           s->AttachObserver(a, kToldProtocol, IID_IOBSERVER);
         };
       },
       "ABC", "BCA"},
      {"A detaches B and attaches it again",
       [](ISubject* s, auto* a, auto* b, auto*, auto*) {
         // The new attachment doesn't inherit the old one's turn: B is not told in the running
         // broadcast, although it is attached again when its place comes up.
         a->action_ = [=] {
           s->DetachObserver(b, kToldProtocol, IID_IOBSERVER);
           EXPECT_FALSE(s->IsAttached(ISubject::kRegularAttachment, b, kToldProtocol, IID_IOBSERVER));
           s->AttachObserver(b, kToldProtocol, IID_IOBSERVER);
         };
       },
       "AC", "ACB"},
      {"B broadcasts again",
       [](ISubject* s, auto*, auto* b, auto*, auto*) { b->action_ = [=] { s->Change(kChange, kToldProtocol); }; },
       "ABABCC", "ABC"},
      {"B detaches C and broadcasts again",
       [](ISubject* s, auto*, auto* b, auto* c, auto*) {
         // C is gone for the nested broadcast and also for the outer one that resumes after it.
         b->action_ = [=] {
           s->DetachObserver(c, kToldProtocol, IID_IOBSERVER);
           s->Change(kChange, kToldProtocol);
         };
       },
       "ABAB", "AB"},
      {"B broadcasts again and A detaches C then",
       [](ISubject* s, auto* a, auto* b, auto* c, auto*) {
         // A has had its turn in the outer broadcast, so the action set here first runs in the
         // nested one.
         b->action_ = [=] {
           a->action_ = [=] { s->DetachObserver(c, kToldProtocol, IID_IOBSERVER); };
           s->Change(kChange, kToldProtocol);
         };
       },
       "ABAB", "AB"},
      {"A attaches B again",
       [](ISubject* s, auto* a, auto* b, auto*, auto*) {
         // A second attachment with the same observer, protocol and IID adds nothing, so B is
         // still told once.
         a->action_ = [=] { s->AttachObserver(b, kToldProtocol, IID_IOBSERVER); };
       },
       "ABC", "ABC"},
      {"A attaches D for another protocol",
       [](ISubject* s, auto* a, auto*, auto*, auto* d) {
         a->action_ = [=] { s->AttachObserver(d, kOtherProtocol, IID_IOBSERVER); };
       },
       "ABC", "ABC"},
  };
  for (const Case& c : cases) {
    std::string log;
    NamedObserver a('A', &log), b('B', &log), cObserver('C', &log), d('D', &log);
    // The order of this list is the order of telling. D stays unattached until a case attaches it.
    for (NamedObserver* o : {&a, &b, &cObserver}) subject_->AttachObserver(o, kToldProtocol, IID_IOBSERVER);
    if (c.during) c.during(subject_, &a, &b, &cObserver, &d);
    subject_->Change(kChange, kToldProtocol);
    EXPECT_EQ(log, c.first) << c.what;
    log.clear();
    // The actions are used up by now, so this broadcast shows what attachments the first one left.
    subject_->Change(kChange, kToldProtocol);
    EXPECT_EQ(log, c.second) << c.what;
    log.clear();
    subject_->Change(kChange, kOtherProtocol);
    // The expected log hangs on the case's text: the one whose name contains "another protocol"
    // attached D there. Renaming that case changes what is expected.
    EXPECT_EQ(log, std::string(std::string(c.what).find("another protocol") != std::string::npos ? "D" : "")) << c.what;
    for (NamedObserver* o : {&a, &b, &cObserver, &d})
      for (PMIID protocol : {kToldProtocol, kOtherProtocol}) {
        // The observers are locals of this round while the subject lives on, so none may stay
        // attached. Detaching one that was not attached has to be accepted too.
        subject_->DetachObserver(o, protocol, IID_IOBSERVER);
        EXPECT_FALSE(subject_->IsAttached(ISubject::kRegularAttachment, o, protocol, IID_IOBSERVER)) << c.what;
      }
  }
}

}  // namespace
