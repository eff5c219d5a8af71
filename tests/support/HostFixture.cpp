/*
 * Gives each test its own session with the plug-in loaded and its own temporary folder, both gone
 * again after the test. Items are made by running the host's command, and arbitrary test code can
 * run as a command too, through a command class registered in SetUp. Documents go to disk and back
 * in two ways: SaveAndReadBack hands over a separate database, while SaveAndReopen opens the file
 * in the session. Most helpers report trouble as non-fatal test failures, so a test carries on
 * after one and may still receive a null pointer.
 */
#include "tests/support/HostFixture.h"

#include <unistd.h>

#include <filesystem>

#include "host/command/Command.h"
#include "host/command/ErrorUtils.h"
#include "host/core/ImplementationRegistry.h"
#include "host/core/ObjectModel.h"
#include "host/data/IStringData.h"
#include "host/db/DocumentFile.h"
#include "host/layout/INewPageItemData.h"
#include "host/layout/ISpreadList.h"
#include "tests/support/DocumentExercise.h"

namespace {

constexpr ClassID kTestCmdBoss{0x7E0001};
constexpr ImplementationID kTestCmdImpl{0x7E0001};

// A command whose change step is whatever the test hands it.
std::function<ErrorCode()> gTestChange;

// The host creates commands by class ID, which leaves no way to pass a function in, so the change
// arrives through gTestChange.
class TestCmd final : public Command {
 public:
  using Command::Command;

 protected:
  // The change's result becomes the global error code, which is how the step reports failure. With
  // no change set, the command fails rather than passing as an empty success.
  void Do() override { ErrorUtils::PMSetGlobalErrorCode(gTestChange ? gTestChange() : kFailure); }
  PMString* CreateName() override {
    InterfacePtr<IStringData> name(this, UseDefaultIID());
    return new PMString(name ? name->GetString() : PMString());
  }
};

}  // namespace

ErrorCode HostFixture::RunAsCommand(const std::string& name, std::function<ErrorCode()> change) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTestCmdBoss));
  InterfacePtr<IStringData> commandName(command, UseDefaultIID());
  commandName->Set(PMString(name));
  // Set just before processing and cleared just after, so the command finds a change only during
  // this call and nothing captured by it outlives the call.
  gTestChange = std::move(change);
  ErrorCode result = CmdUtils::ProcessCommand(command);
  gTestChange = nullptr;
  return result;
}

std::vector<uchar> HostFixture::Content(IDataBase* db) const { return DocumentContent(db); }

void HostFixture::SetUp() {
  session_ = std::make_unique<Session>();
  // The implementation is registered under the same ID that the class entry below pairs with
  // IID_ICOMMAND. The string data beside it holds the name that RunAsCommand sets and CreateName
  // reads.
  session_->Model().Implementations().Register(MakeFactory<TestCmd>(kTestCmdImpl));
  session_->Model().Classes().Add({ClassTableEntry::Kind::kNew,
                                   kTestCmdBoss,
                                   kInvalidClass,
                                   {{IID_ICOMMAND, kTestCmdImpl}, {IID_ISTRINGDATA, kStringDataImpl}}},
                                  nullptr);
  std::vector<std::string> errors;
  session_->LoadPlugIns(LINKSETS_PLUGIN_DIR, &errors);
  for (const std::string& error : errors) ADD_FAILURE() << error;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite, test and process ID together keep folders apart when tests run in parallel processes:
  // test B of suite A in process 42 gets linksets-A-B-42.
  tempDir_ = (std::filesystem::temp_directory_path() / ("linksets-" + std::string(info->test_suite_name()) + "-" +
                                                        info->name() + "-" + std::to_string(::getpid())))
                 .string();
  std::filesystem::create_directories(tempDir_);
}

void HostFixture::TearDown() {
  // The session goes first, while the folder its documents were saved in still exists. Removal
  // takes an error code, so a failure there is ignored instead of throwing.
  session_.reset();
  std::error_code ec;
  std::filesystem::remove_all(tempDir_, ec);
}

IDataBase* HostFixture::NewDocument(const NewDocumentOptions& options) { return session_->NewDocument(options); }

UID HostFixture::SpreadUID(IDataBase* db, int32 index) const {
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, IID_ISPREADLIST);
  return spreads ? spreads->GetNthSpreadUID(index) : kInvalidUID;
}

UID HostFixture::MasterSpreadUID(IDataBase* db, int32 index) const {
  InterfacePtr<ISpreadList> masters(db, kDocumentRootUID, IID_IMASTERSPREADLIST);
  return masters ? masters->GetNthSpreadUID(index) : kInvalidUID;
}

UID HostFixture::AddItem(IDataBase* db, UID parent, PageItemKind kind, PMRect bounds) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewPageItemCmdBoss));
  InterfacePtr<INewPageItemData> data(command, UseDefaultIID());
  PageItemSpec item;
  item.kind = kind;
  item.bounds = bounds;
  data->Set(item);
  // The item list carries the parent in and the new item out, so it is read again only after the
  // command has run.
  command->SetItemList(UIDList(UIDRef(db, parent)));
  EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
  return command->GetItemList()->At(0);
}

std::unique_ptr<IDataBase> HostFixture::SaveAndReadBack(IDataBase* db) {
  // Counts across all tests of the process, so repeated calls write read-back-1, read-back-2 and
  // so on without overwriting an earlier file.
  static int counter = 0;
  std::string path = TempPath("read-back-" + std::to_string(++counter) + ".linksets");
  std::string error;
  EXPECT_TRUE(session_->SaveDocument(db, path, &error)) << error;
  std::unique_ptr<IDataBase> read = DocumentFile::Open(path, session_->Model(), nullptr, &error);
  EXPECT_NE(read, nullptr) << error;
  return read;
}

std::string HostFixture::TempPath(const std::string& name) const { return tempDir_ + "/" + name; }

IDataBase* HostFixture::SaveAndReopen(IDataBase* db) {
  static int counter = 0;
  std::string path = TempPath("reopen-" + std::to_string(++counter) + ".linksets");
  std::string error;
  EXPECT_TRUE(session_->SaveDocument(db, path, &error)) << error;
  // The document passed in is not closed here, so both it and the reopened one are available to
  // compare.
  IDataBase* reopened = session_->OpenDocument(path, &error);
  EXPECT_NE(reopened, nullptr) << error;
  return reopened;
}
