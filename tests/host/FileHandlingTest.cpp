// Documents on disk, handled as a careful editor handles files: opening reads
// only regular files of a size the format allows, header first; saving
// follows symbolic links, refuses read-only files, writes beside the file
// under a name that fits, and tidies away what killed saves left; paths with
// a NUL are refused. Every message names the file.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "host/db/DocumentFile.h"
#include "host/db/FileReplacement.h"
#include "tests/support/HostFixture.h"

namespace {

namespace fs = std::filesystem;

// Saves and opens documents through the session and compares the error text, the file content and
// the names left in the temporary folder with what is expected. SetUp makes one document and its
// encoded bytes, which a saved file has to match. OpenError and SaveError turn an outcome into a
// string, empty on success, so a table of cases can list paths beside messages. Two tests fork a
// child, because a memory limit or a kill must not hit the test process itself.
std::vector<uchar> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uchar>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// The names in `folder`, sorted.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  // Names starting with a dot are listed too, so a temporary file left behind shows up here. The
  // folder gives its entries in no set order, hence the sorting.
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class FileHandlingTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    db_ = NewDocument();
    AddItem(db_, SpreadUID(db_, 0));
    // Encoded once, after the item is added. A test that changed db_ later could no longer compare
    // saved files with these bytes.
    bytes_ = DocumentFile::Encode(*db_);
  }

  // Opens `path`; answers the error, or "" when it opened (and is closed again).
  std::string OpenError(const std::string& path) {
    std::string error;
    const std::size_t open = session_->Documents().size();
    IDataBase* db = session_->OpenDocument(path, &error);
    if (db) {
      session_->CloseDocument(db);
      return "";
    }
    EXPECT_EQ(session_->Documents().size(), open) << "a refused file opens nothing";
    return error;
  }

  std::string SaveError(const std::string& path) {
    std::string error;
    return session_->SaveDocument(db_, path, &error) ? "" : error;
  }

  IDataBase* db_ = nullptr;
  std::vector<uchar> bytes_;
};

TEST_F(FileHandlingTest, OnlyRegularFilesOfASizeTheFormatAllowsAreRead) {
  const std::string fifo = TempPath("fifo.linksets");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socketPath = TempPath("socket.linksets");
  int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::string folder = TempPath("folder.linksets");
  fs::create_directories(folder);
  // Sparse: they take no room on disk.
  const std::string tooLarge = TempPath("too-large.linksets");
  WriteFile(tooLarge, "");
  // One byte over the limit: 4294967295 + 1 = 4294967296, the two sizes named in the expected
  // message.
  fs::resize_file(tooLarge, DocumentFile::kMaxFileSize + 1);

  struct Case {
    const char* name;
    std::string path;
    std::string error;
  };
  const Case cases[] = {
      {"a FIFO (would wait for a writer for ever)", fifo, fifo + ": is a FIFO, not a document"},
      {"an endless device", "/dev/zero", "/dev/zero: is a character device, not a document"},
      {"a socket", socketPath, socketPath + ": is a socket, not a document"},
      {"a folder", folder, folder + ": is a folder, not a document"},
      {"larger than the format allows", tooLarge,
       tooLarge + ": is too large for a Linksets document (4294967296 bytes; the format allows at most 4294967295)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OpenError(c.path), c.error);
  }
  ::close(listening);
}

// A large file of something else is refused for its header before the rest
// of it is read: a child limited to far less memory than the file's size
// refuses it.
TEST_F(FileHandlingTest, TheHeaderIsCheckedBeforeTheRestIsRead) {
  const std::string sparse = TempPath("sparse.linksets");
  WriteFile(sparse, "");
  fs::resize_file(sparse, 1ull << 30);
  // The limit set below holds for the child alone; the parent keeps its memory and judges the
  // outcome by the exit status.
  pid_t child = ::fork();
  if (child == 0) {
    struct rlimit limit;
    ::getrlimit(RLIMIT_DATA, &limit);
    std::ifstream status("/proc/self/status");
    std::string line;
    unsigned long dataKB = 0;
    while (std::getline(status, line))
      if (line.rfind("VmData:", 0) == 0) dataKB = std::stoul(line.substr(7));
    // Allows 256 MiB beyond what the process already uses, the kilobytes shifted by 10 into bytes.
    // With 100000 kB in use the limit is 102400000 + 268435456 = 370835456 bytes, too little to
    // hold the 1 GiB file.
    limit.rlim_cur = (dataKB << 10) + (256ul << 20);
    ::setrlimit(RLIMIT_DATA, &limit);
    std::string error;
    IDataBase* db = session_->OpenDocument(sparse, &error);
    // The exit code carries the result, as a failed expectation in the child would not be counted
    // in the parent. _exit also keeps the child from running the fixture's teardown on the shared
    // folder.
    _exit(!db && error == sparse + ": not a Linksets document (bad magic at offset 0)" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the child failed or ran out of memory (status " << status << ")";
}

TEST_F(FileHandlingTest, SavingOntoASymbolicLinkReplacesItsTarget) {
  fs::create_directories(TempPath("real"));
  fs::create_directories(TempPath("links"));
  const std::string target = TempPath("real/document.linksets");
  WriteFile(target, "the earlier content");
  ::chmod(target.c_str(), 0640);
  // A link to a link, relative, from another folder.
  fs::create_symlink("../real/document.linksets", TempPath("links/first.linksets"));
  // A relative link is resolved from the folder that holds it, not from the working folder. So
  // this one leads to links/first.linksets, and that one up and across to real/document.linksets.
  fs::create_symlink("first.linksets", TempPath("links/second.linksets"));
  ASSERT_EQ(SaveError(TempPath("links/second.linksets")), "");

  EXPECT_TRUE(fs::is_symlink(TempPath("links/second.linksets")));
  EXPECT_TRUE(fs::is_symlink(TempPath("links/first.linksets")));
  EXPECT_EQ(ReadFile(target), bytes_) << "the link's target holds the saved document";
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640)) << "and keeps its permissions";
  // The save writes beside the target and not beside the link, so both folders are checked for
  // leftovers.
  EXPECT_EQ(Names(TempPath("real")), std::vector<std::string>{"document.linksets"}) << "no temporary file is left";
  EXPECT_EQ(Names(TempPath("links")), (std::vector<std::string>{"first.linksets", "second.linksets"}));

  // A link whose target does not exist yet: the target is made.
  fs::create_symlink("real/new.linksets", TempPath("dangling.linksets"));
  ASSERT_EQ(SaveError(TempPath("dangling.linksets")), "");
  EXPECT_TRUE(fs::is_symlink(TempPath("dangling.linksets")));
  EXPECT_EQ(ReadFile(TempPath("real/new.linksets")), bytes_);

  // Links in a loop are refused.
  fs::create_symlink("loop-b.linksets", TempPath("loop-a.linksets"));
  fs::create_symlink("loop-a.linksets", TempPath("loop-b.linksets"));
  EXPECT_EQ(SaveError(TempPath("loop-a.linksets")),
            TempPath("loop-a.linksets") + ": can't follow its symbolic links: too many levels of links");
}

TEST_F(FileHandlingTest, ReadOnlyAndOtherFilesThatCantBeReplacedAreRefused) {
  const std::string readOnly = TempPath("read-only.linksets");
  // Renaming a new file over this one needs write permission on the folder only, so the system
  // would not stop it. The save has to look at the file's own permission, and this content shows
  // that it did.
  WriteFile(readOnly, "kept");
  ::chmod(readOnly.c_str(), 0444);
  const std::string fifo = TempPath("fifo.linksets");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = TempPath("folder.linksets");
  fs::create_directories(folder);
  fs::create_symlink("read-only.linksets", TempPath("link-to-read-only.linksets"));

  struct Case {
    const char* name;
    std::string path;
    std::string error;
  };
  const Case cases[] = {
      {"read-only", readOnly, readOnly + ": is read-only; nothing was saved"},
      {"a link to a read-only file", TempPath("link-to-read-only.linksets"),
       TempPath("link-to-read-only.linksets") + ": is read-only (its link's target " + tempDir_ +
           "/read-only.linksets); nothing was saved"},
      {"a FIFO", fifo, fifo + ": is not a regular file; nothing was saved"},
      {"a folder", folder, folder + ": is a folder, not a document"},
      {"a path ending in a slash", tempDir_ + "/", tempDir_ + "/: is a folder, not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SaveError(c.path), c.error);
  }
  EXPECT_EQ(ReadFile(readOnly), std::vector<uchar>({'k', 'e', 'p', 't'}));
  EXPECT_EQ(fs::status(readOnly).permissions(), fs::perms(0444));
  for (const std::string& name : Names(tempDir_)) EXPECT_NE(name[0], '.') << "left behind: " << name;
}

TEST_F(FileHandlingTest, NamesAsLongAsTheFolderAllowsSave) {
  struct Case {
    const char* name;
    std::string file;
  };
  // Filled two bytes at a time to 246 bytes, or 123 characters. The nine bytes of ".linksets"
  // bring the name to exactly 255.
  std::string accented;
  while (accented.size() < 246) accented += "\xC3\xA9";  // é
  const Case cases[] = {
      {"254 bytes", std::string(245, 'n') + ".linksets"},
      {"255 bytes, the limit", std::string(246, 'n') + ".linksets"},
      {"two-byte characters up to the limit", accented + ".linksets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_LE(c.file.size(), 255u);
    const std::string path = TempPath(c.file);
    ASSERT_EQ(SaveError(path), "");
    EXPECT_EQ(ReadFile(path), bytes_);
    EXPECT_EQ(OpenError(path), "");
    // Removed so that the check after the loop finds nothing but temporaries, if there are some.
    fs::remove(path);
  }
  EXPECT_TRUE(Names(tempDir_).empty()) << "no temporary file is left";
}

TEST_F(FileHandlingTest, TemporaryNamesFitAndCutAtACharacterBoundary) {
  EXPECT_EQ(FileReplacement::TemporaryPrefix("a.linksets", 255), ".a.linksets.~");
  const std::string longName(250, 'n');
  // The limit covers the whole temporary name, so the prefix leaves room for the random part that
  // is added to it.
  EXPECT_EQ(FileReplacement::TemporaryPrefix(longName, 255).size() + FileReplacement::kRandomLength, 255u);
  // "é" is two bytes; a cut inside one steps back before it.
  const std::string accented = "ab\xC3\xA9\xC3\xA9";
  // The leading dot, ".~" and the six random characters take 9 bytes. The 4 left hold "ab" and one
  // "é" exactly.
  EXPECT_EQ(FileReplacement::TemporaryPrefix(accented, 9 + 4), ".ab\xC3\xA9.~");
  // With 3 bytes left the cut would fall in the middle of the first "é", so the name stops after
  // "ab".
  EXPECT_EQ(FileReplacement::TemporaryPrefix(accented, 9 + 3), ".ab.~");
}

TEST_F(FileHandlingTest, ASaveRemovesOnlyItsOwnStaleTemporaries) {
  const std::string path = TempPath("doc.linksets");
  ASSERT_EQ(SaveError(path), "");
  const std::string magic(reinterpret_cast<const char*>(bytes_.data()), 8);
  WriteFile(TempPath(".doc.linksets.~Killed"), magic + "half a document");
  WriteFile(TempPath(".doc.linksets.~Early0"), "");  // killed before it wrote anything
  // Shorter than the eight bytes of the magic, yet the save removes it: a write may be cut off
  // that early. The next file has a fitting name but other content, and stays.
  WriteFile(TempPath(".doc.linksets.~LNKSDO"), "LNKSD");
  WriteFile(TempPath(".doc.linksets.~Ours12"), "something the user keeps");
  // Starts with the magic, but what follows ".~" is longer than the six random characters of a
  // temporary name, so it stays.
  WriteFile(TempPath(".doc.linksets.~long-name"), magic);
  WriteFile(TempPath(".other.linksets.~Killed"), magic);
  fs::create_directories(TempPath(".doc.linksets.~Folder"));
  // One whose writer is still at work holds its lock.
  WriteFile(TempPath(".doc.linksets.~Active"), magic);
  // A flock lock belongs to this open file and not to the process, so the save below meets it as
  // if another process held it. Closing the descriptor gives the lock up, and the next save
  // removes the file.
  int active = ::open(TempPath(".doc.linksets.~Active").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(active, LOCK_EX), 0);

  ASSERT_EQ(SaveError(path), "");
  EXPECT_EQ(Names(tempDir_), (std::vector<std::string>{".doc.linksets.~Active", ".doc.linksets.~Folder",
                                                       ".doc.linksets.~Ours12", ".doc.linksets.~long-name",
                                                       ".other.linksets.~Killed", "doc.linksets"}));
  ::close(active);
  ASSERT_EQ(SaveError(path), "");
  EXPECT_FALSE(fs::exists(TempPath(".doc.linksets.~Active"))) << "its writer is gone now";
}

// What a save killed while it writes leaves behind goes with the next save.
TEST_F(FileHandlingTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
  const std::string path = TempPath("large.linksets");
  ASSERT_EQ(SaveError(path), "");
  // Large enough that writing it takes a while.
  std::vector<uchar> large = bytes_;
  // The padding follows the real document bytes, so the temporary file starts with the magic by
  // which the next save knows it.
  large.resize(64u << 20, 0x55);
  pid_t child = ::fork();
  if (child == 0) {
    std::string error;
    FileReplacement::Replace(path, large, &error);
    _exit(0);
  }
  // The document itself is the one name expected, so a second one is the child's temporary file.
  auto leftOver = [&] { return Names(tempDir_).size() > 1; };
  // Bounds the waiting in case the child fails before it makes a file.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!leftOver() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // Checked after the child has been killed and waited for, so a failure here leaves no process
  // running. Had the child finished first, its file would have taken the document's name and
  // nothing would be left over.
  ASSERT_TRUE(leftOver()) << "the kill came too late to leave a temporary file";
  EXPECT_EQ(ReadFile(path), bytes_) << "the killed save left the document as it was";

  ASSERT_EQ(SaveError(path), "");
  EXPECT_EQ(Names(tempDir_), std::vector<std::string>{"large.linksets"});
}

TEST_F(FileHandlingTest, PathsWithANulCharacterAreRefused) {
  const std::string good = TempPath("good.linksets");
  ASSERT_EQ(SaveError(good), "");
  // The length is given because the constructor would otherwise stop at the NUL and add nothing.
  // System calls stop there as well, so without the refusal the path would reach good.linksets
  // itself.
  const std::string withNul = good + std::string("\0junk", 5);
  EXPECT_EQ(OpenError(withNul), good + "\\0junk: a path must not contain a NUL character");
  EXPECT_EQ(SaveError(withNul), good + "\\0junk: a path must not contain a NUL character");
  // Thirteen bytes: three letters, the NUL and the nine of ".linksets". The message shows the NUL
  // as a backslash and a zero.
  EXPECT_EQ(SaveError(TempPath(std::string("new\0.linksets", 13))),
            TempPath("new\\0.linksets") + ": a path must not contain a NUL character");
  EXPECT_EQ(Names(tempDir_), std::vector<std::string>{"good.linksets"});
}

}  // namespace
