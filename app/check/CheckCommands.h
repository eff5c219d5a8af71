// The commands `linksets-host check FILE...` and `linksets-host repair
// FILE... (-o FOLDER | --in-place)`: what they print and the exit status.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class Session;

namespace CheckCommands {

// Exit statuses of both commands; the highest that applies to any file.
constexpr int kAllSound = 0;         // check: every document is sound; repair: all done
constexpr int kWouldRepair = 1;      // check: opening would repair some document
constexpr int kNotWritten = 1;       // repair: a repaired document could not be written
constexpr int kUnreadable = 2;       // a file can't be read as a document

// Tells per file whether it can be read and what the repair on opening
// would change, on `out`; writes nothing.
int Check(Session& session, const std::vector<std::string>& files, std::ostream& out);

// Writes the repaired documents: into `folder` under their own names, or,
// with `inPlace`, over the files themselves (each saved atomically). A sound
// document is not written. Reports on `out`, problems on `err`.
int Repair(Session& session, const std::vector<std::string>& files, const std::string& folder, bool inPlace,
           std::ostream& out, std::ostream& err);

// Whether the loaded plug-ins repair documents when they are opened (else
// neither command can tell anything).
bool PlugInsRepairOnOpening(Session& session);

}  // namespace CheckCommands
