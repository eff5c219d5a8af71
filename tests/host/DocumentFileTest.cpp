// Saving and opening document files; damaged files are refused whole.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "host/core/HostIDs.h"
#include "host/db/DocumentFile.h"
#include "host/layout/IHierarchy.h"
#include "tests/support/DocumentExercise.h"
#include "tests/support/HandMadeDocument.h"
#include "tests/support/HostFixture.h"
#include "tests/support/SampleDocuments.h"

namespace {

// Encodes a document of two spreads with one item on each, damages copies of the bytes and opens
// them through the session. OpenBytes is the common path: it writes the file, tries to open it and
// checks that a refusal leaves the number of open documents unchanged. Damage that must get past
// the checksum is followed by RepairChecksum, since otherwise the checksum would be the reason for
// refusal. The later tests cover the saving side: permissions, and keeping the old file when a
// save fails.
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
    std::string path = TempPath("damaged.linksets");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is opened for reading.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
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
  // Equal bytes mean that UIDs, the next UID and the order of objects survive the round trip too.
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
  // The offsets follow the file's layout: magic at 0, version at 8, next UID at 12, object count
  // at 16, objects from 20, and the checksum in the last four bytes. Cutting to 12 bytes thus
  // keeps magic and version but loses the rest. The wrong version is reported without a repaired
  // checksum, so the version is checked first.
  const Case cases[] = {
      {"empty file", [](auto& b) { b.clear(); }, "bad magic"},
      {"wrong magic", [](auto& b) { b[0] = 'X'; }, "bad magic"},
      {"truncated header", [](auto& b) { b.resize(12); }, "truncated"},
      {"wrong version", [](auto& b) { b[8] = 9; }, "unsupported document format version 9"},
      {"flipped byte", [](auto& b) { b[b.size() / 2] ^= 0x40; }, "checksum mismatch"},
      {"truncated body", [](auto& b) { b.resize(b.size() - 9); }, "checksum mismatch"},
      {"absurd object count",
       [](auto& b) {
         // Numbers are stored low byte first, so the count becomes at least 0xFFFFFF, or
         // 16,777,215 objects.
         b[16] = b[17] = b[18] = 0xFF;
         DocumentFile::RepairChecksum(b);
       },
       "object count"},
      {"absurd data length",
       [](auto& b) {
         // The first object's first implementation length (after UID, class, count, ID).
         b[20 + 12 + 4 + 2] = 0x7F;
         // The changed byte is at 38, the third of the length stored at 36, so the length becomes
         // at least 0x7F0000, or 8,323,072 bytes.
         DocumentFile::RepairChecksum(b);
       },
       "runs past the end"},
      {"unknown class",
       [](auto& b) {
         // The first object starts at 20 with a four-byte UID, so its class begins at 24.
         b[24] = 0x77;
         b[25] = 0x77;
         DocumentFile::RepairChecksum(b);
       },
       "unknown class"},
      {"an object's UID equal to the stored next UID",
       [last = db_->NextUID().Get() - 1](auto& b) {
         // The page item made last has the highest UID; it becomes the next UID stored.
         for (int i = 0; i < 4; ++i) b[12 + i] = static_cast<uchar>(last >> (8 * i));
         // A highest UID of 0x0105, for example, is stored as 05 01 00 00. UIDs in a file must lie
         // below the next UID, so that object is refused.
         DocumentFile::RepairChecksum(b);
       },
       "bad or repeated UID"},
      {"data between the last object and the checksum",
       [](auto& b) {
         // Inserting before the last four bytes keeps the checksum at the end, where the repair
         // expects it.
         b.insert(b.end() - 4, {0, 0, 0, 0});
         DocumentFile::RepairChecksum(b);
       },
       "trailing data"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that damage doesn't add up.
    std::vector<uchar> bytes = bytes_;
    c.damage(bytes);
    std::string error = OpenBytes(bytes);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
}

// Sets the page count stored for the spread or master spread `uid` in file
// bytes (the checksum is left as it is).
void SetStoredPageCount(std::vector<uchar>& bytes, UID uid, uint32 pages) {
  auto u32 = [&](std::size_t at) {
    uint32 value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32>(bytes[at + i]) << (8 * i);
    return value;
  };
  std::size_t at = 20;  // after the magic, version, next UID and count
  for (uint32 object = 0, count = u32(16); object < count; ++object) {
    const uint32 objectUID = u32(at), parts = u32(at + 8);
    at += 12;
    for (uint32 part = 0; part < parts; ++part) {
      const uint32 implementation = u32(at), length = u32(at + 4);
      at += 8;
      if (objectUID == uid.Get() && implementation == kSpreadImpl.Get())  // origin x, y, then the count
        for (int i = 0; i < 4; ++i) bytes[at + 16 + i] = static_cast<uchar>(pages >> (8 * i));
      at += length;
    }
  }
}

// Whatever order the objects are put back in, the fault told is the first in
// the file's order: a master spread's UID comes before the spreads', and it
// is put back after them.
TEST_F(DocumentFileTest, TheFirstDamagedObjectInTheFileIsTold) {
  const UID master = MasterSpreadUID(db_, 0), spread = SpreadUID(db_, 0);
  ASSERT_LT(master, spread);
  struct Case {
    std::vector<UID> damaged;
    UID told;
  };
  const Case cases[] = {{{spread}, spread}, {{master}, master}, {{spread, master}, master}};
  for (const Case& c : cases) {
    std::vector<uchar> bytes = bytes_;
    for (UID uid : c.damaged) SetStoredPageCount(bytes, uid, 5000);
    DocumentFile::RepairChecksum(bytes);
    const std::string error = OpenBytes(bytes);
    EXPECT_NE(error.find("absurd page count"), std::string::npos) << error;
    EXPECT_NE(error.find("(object " + std::to_string(c.told.Get()) + " at offset"), std::string::npos) << error;
  }
}

// A refusal names the file, what is wrong and where.
void ExpectClearRefusal(const std::string& error, const std::string& path, const std::string& what) {
  // Finding the prefix at position 0 is a "starts with" test.
  EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << what << ": " << error;
  EXPECT_TRUE(error.find("offset") != std::string::npos || error.find("UID") != std::string::npos)
      << what << ": " << error;
}

TEST_F(DocumentFileTest, EveryFlippedByteIsRefused) {
  for (std::size_t offset = 0; offset < bytes_.size(); ++offset)
    for (uchar mask : {uchar{0x01}, uchar{0xFF}}) {
      // The masks change the lowest bit and then all eight. The loop includes the checksum's own
      // bytes, and nothing is repaired here.
      std::vector<uchar> bytes = bytes_;
      bytes[offset] ^= mask;
      ExpectClearRefusal(OpenBytes(bytes), TempPath("damaged.linksets"),
                         "byte " + std::to_string(offset) + " ^ " + std::to_string(mask));
    }
}

TEST_F(DocumentFileTest, EveryTruncationIsRefused) {
  for (std::size_t length = 0; length < bytes_.size(); ++length) {
    // Lengths run from 0 to one byte short of the whole file, so the intact file is not among
    // them.
    std::vector<uchar> bytes(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(length));
    ExpectClearRefusal(OpenBytes(bytes), TempPath("damaged.linksets"), "cut to " + std::to_string(length));
  }
}

TEST_F(DocumentFileTest, OtherFormatVersionsAreRefused) {
  struct Case {
    uint32 version;
    const char* error;
  };
  // The value 0x100 has a zero low byte, so it shows that the version is read as a full four-byte
  // number. The largest value shows that it is reported unsigned.
  const Case cases[] = {
      {0, "unsupported document format version 0 at offset 8"},
      {2, "unsupported document format version 2 at offset 8"},
      {0x100, "unsupported document format version 256 at offset 8"},
      {0xFFFFFFFF, "unsupported document format version 4294967295 at offset 8"},
  };
  for (const Case& c : cases) {
    std::vector<uchar> bytes = bytes_;
    for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<uchar>(c.version >> (8 * i));
    DocumentFile::RepairChecksum(bytes);  // the version, not the checksum, is the reason
    std::string error = OpenBytes(bytes);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// Behind a repaired checksum a changed byte reaches the decoding of objects
// and lists: the file is refused with a clear message, or it opens as a
// document that can be read through, saved and opened again unchanged. The
// document holds nested linksets, a host group and items on a master spread.
TEST_F(DocumentFileTest, ChangedBytesBehindARepairedChecksumAreRefusedOrSound) {
  const std::string path = TempPath("changed.linksets");
  std::vector<uchar> sample;
  {
    HandMadeDocument doc(*session_, 2);
    auto found = std::find_if(SampleDocuments().begin(), SampleDocuments().end(),
                              [](const SampleDocument& s) { return s.name == "nested-linksets"; });
    // Stops the test here if the sample is missing, because the iterator is dereferenced next.
    ASSERT_NE(found, SampleDocuments().end());
    found->build(doc);
    sample = DocumentFile::Encode(*doc.Database());
  }
  // The loop leaves out the last four bytes, since repairing the checksum would overwrite a change
  // there. Each pass raises one of the two counters, so together they come to the sample's size
  // less 4.
  int refused = 0, opened = 0;
  // Every byte inverted: the exercise behind each change is costly.
  for (std::size_t offset = 0; offset + 4 < sample.size(); ++offset)
    for (uchar mask : {uchar{0xFF}}) {
      std::vector<uchar> bytes = sample;
      bytes[offset] ^= mask;
      // Comes after the change, as the checksum has to match the changed bytes.
      DocumentFile::RepairChecksum(bytes);
      std::ofstream(path, std::ios::binary | std::ios::trunc)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      const std::string what = "byte " + std::to_string(offset) + " ^ " + std::to_string(mask);
      ExerciseReport report = ExerciseDocumentFile(*session_, path, TempPath("scratch.linksets"));
      for (const std::string& problem : report.problems) ADD_FAILURE() << what << ": " << problem;
      // An empty open error means the file opened; faults found while using it were reported just
      // above.
      if (report.openError.empty()) {
        ++opened;
      } else {
        ++refused;
        ExpectClearRefusal(report.openError, path, what);
      }
    }
  std::cout << "[ changed  ] " << sample.size() << " bytes: " << refused << " refused, " << opened << " opened\n";
  EXPECT_GT(refused, 0);
  EXPECT_GT(opened, 0) << "some bytes (coordinates, text) may take any value";
  EXPECT_TRUE(session_->Documents().size() == 1) << "only the fixture's own document is open";
}

TEST_F(DocumentFileTest, MissingFileIsReported) {
  std::string error;
  EXPECT_EQ(session_->OpenDocument(TempPath("none.linksets"), &error), nullptr);
  EXPECT_NE(error.find("can't be opened"), std::string::npos) << error;
}

TEST_F(DocumentFileTest, SavingOverAFileKeepsItsPermissions) {
  std::string path = TempPath("shared.linksets");
  std::string error;
  ASSERT_TRUE(session_->SaveDocument(db_, path, &error)) << error;
  struct stat fresh;
  ASSERT_EQ(::stat(path.c_str(), &fresh), 0);
  // The umask can be read only by setting it, so it is set to 0 and put back at once. With a umask
  // of 022 the expected mode is 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(fresh.st_mode & 07777, 0666u & ~mask) << "a new document gets the usual mode of a new file";
  // A mode unlike the one a new file gets under a common umask, so that a save which recreated the
  // file with default permissions would be noticed.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(session_->SaveDocument(db_, path, &error)) << error;
  struct stat replaced;
  ASSERT_EQ(::stat(path.c_str(), &replaced), 0);
  EXPECT_EQ(replaced.st_mode & 07777, 0640u);
}

TEST_F(DocumentFileTest, FailedSaveKeepsThePreviousFile) {
  std::string path = TempPath("kept.linksets");
  std::string error;
  ASSERT_TRUE(session_->SaveDocument(db_, path, &error)) << error;
  // The encoding from SetUp still describes the file, because the document has not changed since.
  std::vector<uchar> saved = bytes_;
  // A file size limit below the document's makes writing the temporary file
  // fail part-way.
  {
    struct rlimit before;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit small = before;
    // Lowers the soft limit alone; with the hard limit untouched, the old value can be restored
    // without special rights.
    small.rlim_cur = 100;
    // By default this signal ends the process. When it is ignored, the write past 100 bytes
    // returns an error that the save can report.
    auto* handler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // An EXPECT, not an ASSERT: the test must go on to restore the limit and the handler even if
    // this check fails.
    EXPECT_FALSE(session_->SaveDocument(db_, path, &error));
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, handler);
    EXPECT_NE(error.find("kept.linksets: write failed"), std::string::npos) << error;
  }
  std::string blocked = TempPath("blocked.linksets");
  // Makes the target path itself a folder, and one with something in it.
  std::filesystem::create_directories(blocked + "/inside");
  EXPECT_FALSE(session_->SaveDocument(db_, blocked, &error));
  EXPECT_NE(error.find("blocked.linksets: is a folder"), std::string::npos) << error;
  EXPECT_FALSE(session_->SaveDocument(db_, TempPath("no/such/folder.linksets"), &error));
  // Neither failure left a temporary file behind or touched the saved one.
  for (const auto& entry : std::filesystem::directory_iterator(tempDir_))
    EXPECT_EQ(entry.path().filename().string().rfind(".", 0), std::string::npos) << entry.path();
  IDataBase* reopened = session_->OpenDocument(path, &error);
  ASSERT_NE(reopened, nullptr) << error;
  // The first file still opens and has its old content after the three failed saves.
  EXPECT_EQ(DocumentFile::Encode(*reopened), saved);
}

}  // namespace
