/*
 * Runs CheckDocument on each named file and turns the result into report lines and an exit status.
 * Both loops finish one file, closing its document, before they go on to the next, so an
 * unreadable file does not stop the rest. The status only rises, through std::max: a 1 after a 2
 * leaves it at 2. Repair does no mending of its own; it saves the document that the opening has
 * already changed.
 */
#include "app/check/CheckCommands.h"

#include <sys/stat.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "app/check/DocumentCheck.h"
#include "host/core/HostIDs.h"
#include "host/session/Session.h"
#include "host/text/StringUtils.h"

namespace {

// The message about `path` without the path in front.
std::string Reason(const std::string& message, const std::string& path) {
  // The report line already begins with the path. Only a match at position 0 is cut, so for a file
  // shown as a.doc, "a.doc: bad header" becomes "bad header".
  const std::string prefix = StringUtils::ShownPath(path) + ": ";
  return message.rfind(prefix, 0) == 0 ? message.substr(prefix.size()) : message;
}

void PrintChanges(const std::vector<std::string>& changes, std::ostream& out) {
  for (const std::string& change : changes) out << "  " << change << "\n";
}

// "in/a.doc" gives "a.doc"; a path without a slash is returned whole.
std::string NameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// True when both paths name one existing file (through links too).
bool SameFile(const std::string& a, const std::string& b) {
  // Device and inode together identify a file however its path is spelled. A target that does not
  // exist yet fails stat and so counts as a different file.
  struct stat first, second;
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

bool CheckCommands::PlugInsRepairOnOpening(Session& session) {
  // Tests only that some responder is registered for the signal after opening, not what it does.
  return !session.Services().Providers(kAfterOpenDocSignalResponderService).empty();
}

int CheckCommands::Check(Session& session, const std::vector<std::string>& files, std::ostream& out) {
  int status = kAllSound;
  std::size_t sound = 0, repaired = 0, unreadable = 0;
  for (const std::string& path : files) {
    DocumentCheck check = CheckDocument(session, path);
    if (!check.opened) {
      out << path << ": unreadable: " << Reason(check.unreadable, path) << "\n";
      status = std::max(status, kUnreadable);
      ++unreadable;
    } else if (check.changes.empty()) {
      out << path << ": sound\n";
      ++sound;
    } else {
      out << path << ": the repair on opening would change it:\n";
      PrintChanges(check.changes, out);
      status = std::max(status, kWouldRepair);
      ++repaired;
    }
    if (check.opened) session.CloseDocument(check.opened);
    out.flush();
  }
  // Each file adds to exactly one of the three counts, so they sum to the number of files.
  if (files.size() > 1)
    out << Counted(files.size(), "document", "documents") << ": " << sound << " sound, " << repaired
        << " would be repaired, " << unreadable << " unreadable\n";
  return status;
}

int CheckCommands::Repair(Session& session, const std::vector<std::string>& files, const std::string& folder,
                          bool inPlace, std::ostream& out, std::ostream& err) {
  int status = kAllSound;
  std::set<std::string> written;
  for (const std::string& path : files) {
    DocumentCheck check = CheckDocument(session, path);
    const std::string target = inPlace ? path : folder + "/" + NameOf(path);
    if (!check.opened) {
      err << path << ": unreadable: " << Reason(check.unreadable, path) << "; not repaired\n";
      status = std::max(status, kUnreadable);
    } else if (check.changes.empty()) {
      out << path << ": sound, nothing to repair\n";
    } else if (!inPlace && SameFile(path, target)) {
      err << path << ": not written: " << target << " is the file itself (repair it with --in-place)\n";
      status = std::max(status, kNotWritten);
    } else if (!written.insert(target).second) {
      // Two inputs can share a name: a/x.doc and b/x.doc both lead to x.doc in the folder. The
      // later one is refused, so it can't overwrite the earlier repair.
      err << path << ": not written: " << target << " holds the repair of a file named before it\n";
      status = std::max(status, kNotWritten);
    } else if (std::string error; !session.SaveDocument(check.opened, target, &error)) {
      err << path << ": repaired, but not written: " << error << "\n";
      status = std::max(status, kNotWritten);
    } else {
      out << path << (inPlace ? ": repaired in place:\n" : ": repaired into " + target + ":\n");
      PrintChanges(check.changes, out);
    }
    // Closed only after the save above, which needs the document open.
    if (check.opened) session.CloseDocument(check.opened);
    // Flushing both streams after each file keeps reports and problems in file order when they go
    // to the same place.
    out.flush();
    err.flush();
  }
  return status;
}
