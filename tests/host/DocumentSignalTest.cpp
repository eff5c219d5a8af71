// Document signals reach the responders registered for them; what responders
// change on opening belongs to the opened document.
#include <functional>

#include "host/command/ErrorUtils.h"
#include "host/core/ImplementationRegistry.h"
#include "host/layout/IHierarchy.h"
#include "host/service/IDocumentSignalData.h"
#include "host/service/IResponder.h"
#include "host/service/ISignalMgr.h"
#include "tests/support/HostFixture.h"

namespace {

// Registers two test responders for the six document signals and records what they hear while the
// session makes, saves, opens and closes documents. The responders are created by the host, so
// they share state with the tests through globals: gHeard and gFailedTold take the results,
// gFailing and gFirstAction steer the behaviour. SetUp resets these globals and then adds the
// classes to the session's model, which must happen before a test makes its first document. The
// last test uses gFirstAction to change a document while it is being opened.
constexpr ClassID kFirstResponderBoss{0x7E0101};
constexpr ClassID kSecondResponderBoss{0x7E0102};
constexpr ImplementationID kTestProviderImpl{0x7E0101};
constexpr ImplementationID kFirstResponderImpl{0x7E0102};
constexpr ImplementationID kSecondResponderImpl{0x7E0103};

const std::vector<ServiceID> kDocumentSignals = {
    kAfterNewDocSignalResponderService,   kAfterOpenDocSignalResponderService, kBeforeCloseDocSignalResponderService,
    kBeforeSaveDocSignalResponderService, kAfterSaveDocSignalResponderService, kFailedSaveDocSignalResponderService,
};

// The defaulted comparison includes the database pointer, so the expected lists also check which
// document was signalled, not just the signal and its order.
struct Heard {
  int responder;
  uint32 signal;
  IDataBase* db;
  friend bool operator==(const Heard&, const Heard&) = default;
};
std::vector<Heard> gHeard;
std::vector<int> gFailedTold;
// The responder that fails every signal (0: none).
int gFailing = 0;
// What the first responder does besides listening.
std::function<void(ISignalMgr*)> gFirstAction;

class TestProvider final : public CServiceProvider {
 public:
  using CServiceProvider::CServiceProvider;
  // An empty ID, since HasMultipleIDs answers true and the real ones come from GetServiceIDs.
  ServiceID GetServiceID() override { return ServiceID(); }
  bool16 HasMultipleIDs() const override { return kTrue; }
  void GetServiceIDs(std::vector<ServiceID>& ids) override {
    ids.insert(ids.end(), kDocumentSignals.begin(), kDocumentSignals.end());
  }
};

// The number is a template argument because the factory makes responders from their type; two
// numbers give two types with separate implementation IDs.
template <int kNumber>
class TestResponder final : public CResponder {
 public:
  using CResponder::CResponder;
  void Respond(ISignalMgr* signalMgr) override {
    InterfacePtr<IDocumentSignalData> data(signalMgr, UseDefaultIID());
    // Recorded before the action and the failure below, so a failing responder still appears in
    // the list. A signal without document data is recorded with a null database.
    gHeard.push_back({kNumber, signalMgr->GetServiceID().Get(), data ? data->GetDocument().GetDataBase() : nullptr});
    // The number is tested first, so the second responder never runs the action.
    if (kNumber == 1 && gFirstAction) gFirstAction(signalMgr);
    if (kNumber == gFailing) ErrorUtils::PMSetGlobalErrorCode(kFailure);
  }
  void SignalFailed(ISignalMgr*) override { gFailedTold.push_back(kNumber); }
};

class DocumentSignalTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The globals outlive a test, so what an earlier one left must be cleared.
    gHeard.clear();
    gFailedTold.clear();
    gFirstAction = nullptr;
    gFailing = 0;
    // The base SetUp has to run first, as it provides the session whose registries are filled
    // here.
    ImplementationRegistry& implementations = session_->Model().Implementations();
    implementations.Register(MakeFactory<TestProvider>(kTestProviderImpl));
    implementations.Register(MakeFactory<TestResponder<1>>(kFirstResponderImpl));
    implementations.Register(MakeFactory<TestResponder<2>>(kSecondResponderImpl));
    // Both classes share the provider, and so the list of signals, and differ in their responder.
    // The tests expect the first one added to be called first.
    for (auto [cls, responder] :
         {std::pair{kFirstResponderBoss, kFirstResponderImpl}, std::pair{kSecondResponderBoss, kSecondResponderImpl}})
      session_->Model().Classes().Add({ClassTableEntry::Kind::kNew,
                                       cls,
                                       kInvalidClass,
                                       {{IID_ISERVICEPROVIDER, kTestProviderImpl}, {IID_IRESPONDER, responder}}},
                                      nullptr);
  }
  void TearDown() override {
    // The action may hold references to locals of a test that has ended, so it is dropped before
    // the base tear-down can cause another signal.
    gFirstAction = nullptr;
    HostFixture::TearDown();
  }
  // What the first responder heard.
  std::vector<uint32> FirstHeard() const {
    std::vector<uint32> signals;
    for (const Heard& h : gHeard)
      if (h.responder == 1) signals.push_back(h.signal);
    return signals;
  }
};

TEST_F(DocumentSignalTest, MakingSavingOpeningAndClosingSignalTheDocument) {
  IDataBase* db = NewDocument();
  // Making a document sends one signal, heard by both responders in order.
  EXPECT_EQ(gHeard, (std::vector<Heard>{{1, 0xE0C, db}, {2, 0xE0C, db}}));

  gHeard.clear();
  std::string path = TempPath("signals.linksets"), error;
  ASSERT_TRUE(session_->SaveDocument(db, path, &error)) << error;
  // A successful save sends two signals, one before writing and one after it.
  EXPECT_EQ(FirstHeard(), (std::vector<uint32>{0xE10, 0xE12}));

  gHeard.clear();
  EXPECT_FALSE(session_->SaveDocument(db, TempPath("missing/folder/x.linksets"), &error));
  // The first signal is the same as for a good save, as the failure is not yet known; the second
  // is then 0xE14 in place of 0xE12.
  EXPECT_EQ(FirstHeard(), (std::vector<uint32>{0xE10, 0xE14}));

  gHeard.clear();
  IDataBase* opened = session_->OpenDocument(path, &error);
  ASSERT_NE(opened, nullptr) << error;
  EXPECT_EQ(gHeard, (std::vector<Heard>{{1, 0xE0F, opened}, {2, 0xE0F, opened}}));

  gHeard.clear();
  session_->CloseDocument(opened);
  EXPECT_EQ(gHeard, (std::vector<Heard>{{1, 0xE19, opened}, {2, 0xE19, opened}}));
  EXPECT_FALSE(session_->IsOpen(opened));

  gHeard.clear();
  EXPECT_EQ(session_->OpenDocument(TempPath("no-such-file.linksets"), &error), nullptr);
  EXPECT_TRUE(gHeard.empty()) << "a file that can't be read opens nothing and signals nothing";
}

TEST_F(DocumentSignalTest, ResponderFailingTheSignalStopsItAndTellsTheEarlierOnes) {
  IDataBase* db = NewDocument();
  std::string error;
  gHeard.clear();
  gFailing = 2;
  EXPECT_TRUE(session_->SaveDocument(db, TempPath("a.linksets"), &error)) << "a failed signal does not stop saving";
  // Saving sends two signals and responder 2 fails both, so responder 1, called before it, is told
  // twice.
  EXPECT_EQ(gFailedTold, (std::vector<int>{1, 1}));
  // Two signals times two responders: the failing one is the last in order, so nobody is skipped.
  EXPECT_EQ(gHeard.size(), 4u);

  gHeard.clear();
  gFailedTold.clear();
  gFailing = 1;
  session_->CloseDocument(db);
  EXPECT_FALSE(session_->IsOpen(db));
  EXPECT_EQ(gHeard, (std::vector<Heard>{{1, 0xE19, db}})) << "responders after the failing one are not called";
  // Responder 1 failed as the first in line, so there was no earlier one to tell.
  EXPECT_TRUE(gFailedTold.empty());
  // The code set by the responder does not stay behind after closing.
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

TEST_F(DocumentSignalTest, ChangesOnOpeningLeaveNoUndoAndMarkTheDocumentModified) {
  IDataBase* db = NewDocument();
  UID spread = SpreadUID(db, 0);
  std::string path = TempPath("repair.linksets"), error;
  ASSERT_TRUE(session_->SaveDocument(db, path, &error)) << error;

  // Opened untouched: unmodified, nothing to undo.
  IDataBase* plain = session_->OpenDocument(path, &error);
  ASSERT_NE(plain, nullptr) << error;
  EXPECT_FALSE(plain->IsModified());
  EXPECT_FALSE(session_->HistoryFor(plain)->CanUndo());

  // A repair on opening: one command without an undo step of its own, one
  // with the default undoability.
  gFirstAction = [&](ISignalMgr* signalMgr) {
    // The action runs for every signal the first responder hears. Without this test the save
    // further down would run it too and change the source document.
    if (signalMgr->GetServiceID() != kAfterOpenDocSignalResponderService) return;
    InterfacePtr<IDocumentSignalData> data(signalMgr, UseDefaultIID());
    IDataBase* opened = data->GetDocument().GetDataBase();
    // The spread's UID comes from the source document and is valid here because saving and opening
    // keep UIDs.
    InterfacePtr<IHierarchy> onSpread(opened, spread, UseDefaultIID());
    InterfacePtr<ICommand> quiet(CmdUtils::CreateCommand(kDeleteCmdBoss));
    quiet->SetUndoability(ICommand::kAutoUndo);
    quiet->SetItemList(UIDList(UIDRef(opened, onSpread->GetChildUID(0))));
    // A failing check inside the action is still counted against the running test.
    EXPECT_EQ(CmdUtils::ProcessCommand(quiet), kSuccess);
    AddItem(opened, spread);
  };
  // The action needs a first child to delete, and the file saved earlier had no items added, so
  // two are added and the file is saved again.
  AddItem(db, spread);
  AddItem(db, spread);
  ASSERT_TRUE(session_->SaveDocument(db, path, &error)) << error;
  IDataBase* repaired = session_->OpenDocument(path, &error);
  ASSERT_NE(repaired, nullptr) << error;
  EXPECT_TRUE(repaired->IsModified());
  EXPECT_FALSE(session_->HistoryFor(repaired)->CanUndo());
  // Both commands succeeded, yet neither left a step, not even the one with default undoability.
  EXPECT_FALSE(session_->Processor().Undo(repaired));
  InterfacePtr<IHierarchy> items(repaired, spread, UseDefaultIID());
  // Two items were saved, one was deleted and one added on opening: 2 - 1 + 1 = 2. The refused
  // undo changed nothing.
  EXPECT_EQ(items->GetChildCount(), 2);
}

}  // namespace
