// Saving and opening document files; damaged files are refused whole.
#include <filesystem>
#include <fstream>

#include "host/db/DocumentFile.h"
#include "host/layout/IHierarchy.h"
#include "tests/support/HostFixture.h"

namespace {

class DocumentFileTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    db_ = NewDocument({.spreads = 2});
    AddItem(db_, SpreadUID(db_, 0), PageItemKind::kTextFrame);
    AddItem(db_, SpreadUID(db_, 1), PageItemKind::kOval);
    bytes_ = DocumentFile::Encode(*db_);
  }
  // Opens `bytes` as a file; answers the error (empty when it opened).
  std::string OpenBytes(const std::vector<uchar>& bytes) {
    std::string path = TempPath("damaged.lnk");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    std::string error;
    std::size_t open = session_->Documents().size();
    IDataBase* db = session_->OpenDocument(path, &error);
    if (db) {
      session_->CloseDocument(db);
      return "";
    }
    EXPECT_EQ(session_->Documents().size(), open) << "a refused file must open nothing";
    return error;
  }

  IDataBase* db_ = nullptr;
  std::vector<uchar> bytes_;
};

TEST_F(DocumentFileTest, ReopenedDocumentIsIdentical) {
  IDataBase* reopened = SaveAndReopen(db_);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(DocumentFile::Encode(*reopened), bytes_);
  EXPECT_FALSE(reopened->IsModified());
  EXPECT_FALSE(session_->HistoryFor(reopened)->CanUndo());
}

TEST_F(DocumentFileTest, DamagedFilesAreRefusedWithAClearError) {
  struct Case {
    const char* name;
    std::function<void(std::vector<uchar>&)> damage;
    const char* error;
  };
  const Case cases[] = {
      {"empty file", [](auto& b) { b.clear(); }, "bad magic"},
      {"wrong magic", [](auto& b) { b[0] = 'X'; }, "bad magic"},
      {"truncated header", [](auto& b) { b.resize(12); }, "truncated"},
      {"wrong version", [](auto& b) { b[8] = 9; }, "unsupported document format version 9"},
      {"flipped byte", [](auto& b) { b[b.size() / 2] ^= 0x40; }, "checksum mismatch"},
      {"truncated body", [](auto& b) { b.resize(b.size() - 9); }, "checksum mismatch"},
      {"absurd object count",
       [](auto& b) {
         b[16] = b[17] = b[18] = 0xFF;
         DocumentFile::RepairChecksum(b);
       },
       "object count"},
      {"absurd data length",
       [](auto& b) {
         // The first object's first implementation length (after UID, class, count, ID).
         b[20 + 12 + 4 + 2] = 0x7F;
         DocumentFile::RepairChecksum(b);
       },
       "runs past the end"},
      {"unknown class",
       [](auto& b) {
         b[24] = 0x77;
         b[25] = 0x77;
         DocumentFile::RepairChecksum(b);
       },
       "unknown class"},
  };
  for (const Case& c : cases) {
    std::vector<uchar> bytes = bytes_;
    c.damage(bytes);
    std::string error = OpenBytes(bytes);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
}

TEST_F(DocumentFileTest, MissingFileIsReported) {
  std::string error;
  EXPECT_EQ(session_->OpenDocument(TempPath("none.lnk"), &error), nullptr);
  EXPECT_NE(error.find("can't be opened"), std::string::npos) << error;
}

TEST_F(DocumentFileTest, FailedSaveKeepsThePreviousFile) {
  std::string path = TempPath("kept.lnk");
  std::string error;
  ASSERT_TRUE(session_->SaveDocument(db_, path, &error)) << error;
  std::vector<uchar> saved = bytes_;
  // A folder in the way of the rename makes the save fail after writing.
  std::string blocked = TempPath("blocked.lnk");
  std::filesystem::create_directories(blocked + "/inside");
  EXPECT_FALSE(session_->SaveDocument(db_, blocked, &error));
  EXPECT_NE(error.find("can't replace the file"), std::string::npos) << error;
  EXPECT_FALSE(session_->SaveDocument(db_, TempPath("no/such/folder.lnk"), &error));
  // Neither failure left a temporary file behind or touched the saved one.
  for (const auto& entry : std::filesystem::directory_iterator(tempDir_))
    EXPECT_EQ(entry.path().filename().string().rfind(".", 0), std::string::npos) << entry.path();
  IDataBase* reopened = session_->OpenDocument(path, &error);
  ASSERT_NE(reopened, nullptr) << error;
  EXPECT_EQ(DocumentFile::Encode(*reopened), saved);
}

}  // namespace
