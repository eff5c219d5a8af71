#include "host/db/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>

#include "host/text/StringUtils.h"

namespace {

// Links followed before giving up, as the system's own path lookup does.
constexpr int kMaxLinks = 40;
constexpr long kUsualNameMax = 255;
constexpr int kNameAttempts = 100;
// "." before the name, ".~" after it.
constexpr std::size_t kPrefixOverhead = 3;
// How much of a leftover's start must match the saved bytes' start: the
// length of a document's magic.
constexpr std::size_t kSignatureLength = 8;

std::string Why() { return std::strerror(errno); }

// A file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
  // Closes now; false (with errno) when closing failed.
  bool Close() {
    if (fd_ < 0) return true;
    int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save of `path` writes: `path` itself, or the final target of
// the symbolic links it names (which need not exist yet).
bool FollowLinks(const std::string& path, std::string* target, std::string* why) {
  std::string current = path;
  for (int followed = 0; followed <= kMaxLinks; ++followed) {
    struct stat status;
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      *target = current;
      return true;
    }
    std::vector<char> text(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4095) + 1);
    ssize_t length = ::readlink(current.c_str(), text.data(), text.size());
    if (length < 0) {
      *why = "can't follow the symbolic link " + current + ": " + Why();
      return false;
    }
    std::string link(text.data(), static_cast<std::size_t>(length));
    current = link.front() == '/' || current.find('/') == std::string::npos ? link : FolderOf(current) + "/" + link;
  }
  *why = "can't follow its symbolic links: too many levels of links";
  return false;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True when `name` in `folder` is still the file open as `fd`.
bool StillNamed(int folder, const std::string& name, int fd) {
  struct stat named, open;
  return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
         SameFile(named, open);
}

std::string RandomPart() {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string part;
  for (std::size_t i = 0; i < FileReplacement::kRandomLength; ++i) part += kLetters[pick(random)];
  return part;
}

bool IsTemporaryName(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + FileReplacement::kRandomLength || name.compare(0, prefix.size(), prefix) != 0)
    return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// Makes and locks a new temporary file in `folder`; answers its descriptor
// (or -1, errno set) and its name.
int CreateTemporary(int folder, const std::string& prefix, std::string* name) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    *name = prefix + RandomPart();
    int fd = ::openat(folder, name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    int locked;
    do locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    // A save of the same file tidying up may have taken it for a leftover
    // before the lock was held: then it is gone, and another name is tried.
    if (locked == 0 && StillNamed(folder, *name, fd)) return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// Removes the temporary files of earlier saves (names starting with
// `prefix`) whose writers are gone: nobody holds them locked, and what they
// hold begins as `signature` does (or is shorter and a beginning of it).
void RemoveStaleTemporaries(int folder, const std::string& prefix, const std::vector<uchar>& signature) {
  int listing = ::dup(folder);
  if (listing < 0) return;
  DIR* entries = ::fdopendir(listing);
  if (!entries) {
    ::close(listing);
    return;
  }
  ::rewinddir(entries);
  std::vector<std::string> candidates;
  while (dirent* entry = ::readdir(entries))
    if (IsTemporaryName(entry->d_name, prefix)) candidates.emplace_back(entry->d_name);
  ::closedir(entries);

  for (const std::string& name : candidates) {
    Descriptor fd(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status;
    if (!fd.IsOpen() || ::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;  // its writer is at work
    std::vector<uchar> start(signature.size());
    ssize_t length = ::pread(fd.Get(), start.data(), start.size(), 0);
    if (length < 0 || std::memcmp(start.data(), signature.data(), static_cast<std::size_t>(length)) != 0) continue;
    if (StillNamed(folder, name, fd.Get())) ::unlinkat(folder, name.c_str(), 0);
  }
}

mode_t UsualNewFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string FileReplacement::TemporaryPrefix(const std::string& name, std::size_t nameMax) {
  const std::size_t overhead = kPrefixOverhead + kRandomLength;
  if (name.size() + overhead <= nameMax) return "." + name + ".~";
  std::size_t keep = nameMax > overhead ? nameMax - overhead : 0;
  // Not inside a UTF-8 character: step back over its continuation bytes.
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return "." + name.substr(0, keep) + ".~";
}

bool FileReplacement::Replace(const std::string& path, const std::vector<uchar>& bytes, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = StringUtils::ShownPath(path) + ": " + why;
    return false;
  };
  if (path.find('\0') != std::string::npos) return fail("a path must not contain a NUL character");
  if (path.empty()) return fail("no file name given");
  std::string target, why;
  if (!FollowLinks(path, &target, &why)) return fail(why);
  const std::string name = NameOf(target);
  if (name.empty() || name == "." || name == "..") return fail("is a folder, not a file");
  const std::string about = target == path ? std::string() : " (its link's target " + target + ")";

  Descriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.IsOpen()) return fail("can't save into its folder" + about + ": " + Why());
  struct stat existing;
  const bool exists = ::fstatat(folder.Get(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
  if (exists) {
    if (S_ISDIR(existing.st_mode)) return fail("is a folder, not a document" + about);
    if (!S_ISREG(existing.st_mode)) return fail("is not a regular file" + about + "; nothing was saved");
    if ((existing.st_mode & 0222) == 0 || ::faccessat(folder.Get(), name.c_str(), W_OK, 0) != 0)
      return fail("is read-only" + about + "; nothing was saved");
  }
  long nameMax = ::fpathconf(folder.Get(), _PC_NAME_MAX);
  const std::string prefix =
      TemporaryPrefix(name, static_cast<std::size_t>(nameMax > 0 ? nameMax : kUsualNameMax));

  std::string temp;
  Descriptor file(CreateTemporary(folder.Get(), prefix, &temp));
  if (!file.IsOpen()) return fail("can't write beside it" + about + ": " + Why());
  auto abandon = [&](const std::string& what) {
    std::string reason = what + ": " + Why();
    ::unlinkat(folder.Get(), temp.c_str(), 0);
    return fail(reason);
  };
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(file.Get(), bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return abandon("write failed");
    written += static_cast<std::size_t>(n);
  }
  // The temporary file is private while it is written; the saved document
  // gets the mode of the file it replaces, or the usual mode of a new file.
  if (::fchmod(file.Get(), exists ? existing.st_mode & 07777 : UsualNewFileMode()) != 0)
    return abandon("can't set its permissions");
  if (::fsync(file.Get()) != 0) return abandon("flush failed");
  if (::renameat(folder.Get(), temp.c_str(), folder.Get(), name.c_str()) != 0)
    return abandon("can't replace the file" + about);
  file.Close();
  ::fsync(folder.Get());

  const std::size_t signatureLength = std::min(bytes.size(), kSignatureLength);
  std::vector<uchar> signature(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(signatureLength));
  RemoveStaleTemporaries(folder.Get(), prefix, signature);
  return true;
}
