// A save killed at any point leaves the file it replaces whole: child
// processes save a large document over an existing file and are killed
// (SIGKILL) at many points of the save; the file then opens as the old
// content, or as the new one once the save got far enough, never as anything
// else, and what a killed save leaves behind never takes the document's name.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "host/db/DocumentFile.h"
#include "tests/support/HandMadeDocument.h"
#include "tests/support/HostFixture.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kItems = 2000;
constexpr int kRoundsPerSchedule = 30;

std::vector<uchar> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uchar>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The temporary files beside the document (everything in its folder but it).
std::vector<fs::path> LeftOvers(const fs::path& document) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(document.parent_path()))
    if (entry.path() != document) found.push_back(entry.path());
  return found;
}

class CrashSafeSaveTest : public HostFixture {
 protected:
  // A large document whose items differ by `seed`, so two of them differ in
  // every object's bytes.
  std::unique_ptr<HandMadeDocument> LargeDocument(int seed) {
    auto doc = std::make_unique<HandMadeDocument>(*session_, 2);
    std::vector<UID> members;
    for (int i = 0; i < kItems; ++i) {
      UID item = doc->AddItem(doc->Spread(i % 2), i % 7 == seed ? PageItemKind::kTextFrame : PageItemKind::kOval);
      if (i % 100 == 0) members.push_back(item);
    }
    UID linkset = doc->AddLinkset("Set " + std::to_string(seed), doc->Spread(0));
    doc->SetMembers(linkset, members);
    doc->SetMembers(doc->Spread(0), {linkset});
    doc->SetLinksets({linkset});
    return doc;
  }

  // How a killed save ended.
  struct Outcome {
    bool finished;  // the child said the save returned
    std::vector<uchar> file;
    std::size_t leftOvers;
  };

  // Forks a child that saves `db` over `path`; `killWhen` decides, once the
  // child is about to save, when to kill it.
  Outcome KillSave(IDataBase* db, const std::string& path, const std::function<void(pid_t)>& killWhen) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      char mark = 'S';
      (void)!write(fds[1], &mark, 1);
      std::string error;
      mark = session_->SaveDocument(db, path, &error) ? 'D' : 'F';
      (void)!write(fds[1], &mark, 1);
      _exit(0);
    }
    close(fds[1]);
    char mark = 0;
    EXPECT_EQ(read(fds[0], &mark, 1), 1);
    killWhen(child);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    Outcome outcome{false, {}, 0};
    while (read(fds[0], &mark, 1) == 1) {
      EXPECT_NE(mark, 'F') << "the save itself failed";
      if (mark == 'D') outcome.finished = true;
    }
    close(fds[0]);
    outcome.file = ReadFile(path);
    outcome.leftOvers = LeftOvers(fs::path(path)).size();
    return outcome;
  }
};

TEST_F(CrashSafeSaveTest, KilledSavesLeaveTheOldFileOrTheNewOne) {
  const fs::path folder = fs::path(tempDir_) / "saves";
  fs::create_directories(folder);
  const std::string path = (folder / "document.linksets").string();
  auto first = LargeDocument(0), second = LargeDocument(3);
  IDataBase* docs[2] = {first->Database(), second->Database()};
  const std::vector<uchar> contents[2] = {DocumentFile::Encode(*docs[0]), DocumentFile::Encode(*docs[1])};
  ASSERT_NE(contents[0], contents[1]);

  std::string error;
  Clock::time_point start = Clock::now();
  ASSERT_TRUE(session_->SaveDocument(docs[0], path, &error)) << error;
  const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  int inFile = 0;  // which content the file holds now

  std::mt19937 random(20240611);
  // Two schedules: after a delay spread over the whole save (encoding,
  // writing, flushing, renaming), and just after its temporary file appears,
  // while it is being written.
  const std::function<void(pid_t)> schedules[2] = {
      [&](pid_t) {
        std::uniform_int_distribution<long> delay(0, saveTime.count() * 3);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
      },
      [&](pid_t child) {
        std::uniform_int_distribution<long> delay(0, 300);
        while (LeftOvers(fs::path(path)).empty()) {
          if (waitpid(child, nullptr, WNOHANG) == child) return;
          std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
      },
  };
  int kept = 0, replaced = 0, killedWhileWriting = 0;
  for (int schedule = 0; schedule < 2; ++schedule)
    for (int round = 0; round < kRoundsPerSchedule; ++round) {
      SCOPED_TRACE("schedule " + std::to_string(schedule) + ", round " + std::to_string(round));
      const int saving = 1 - inFile;
      Outcome outcome = KillSave(docs[saving], path, schedules[schedule]);
      if (outcome.finished) {
        ASSERT_EQ(outcome.file, contents[saving]) << "a finished save holds the new content";
      } else {
        ASSERT_TRUE(outcome.file == contents[inFile] || outcome.file == contents[saving])
            << "the file holds neither the old content nor the new one";
      }
      if (outcome.file == contents[saving]) {
        inFile = saving;
        ++replaced;
      } else {
        ++kept;
      }
      if (outcome.leftOvers > 0) ++killedWhileWriting;
      IDataBase* reopened = session_->OpenDocument(path, &error);
      ASSERT_NE(reopened, nullptr) << error;
      EXPECT_EQ(DocumentFile::Encode(*reopened), contents[inFile]);
      session_->CloseDocument(reopened);
      for (const fs::path& left : LeftOvers(fs::path(path))) {
        EXPECT_EQ(left.filename().string().rfind(".document.linksets.", 0), 0u) << left;
        fs::remove(left);
      }
    }
  std::cout << "[ killed   ] save of " << contents[0].size() << " bytes in " << saveTime.count() << " us; " << kept
            << " kills kept the old file, " << replaced << " found the new one, " << killedWhileWriting
            << " left a temporary file\n";
  EXPECT_GT(kept, 0);
  EXPECT_GT(replaced, 0);
  EXPECT_GT(killedWhileWriting, 0) << "no kill landed while the temporary file was written";
}

}  // namespace
