// Opens a document file the way a user would, then uses all of it: reads every
// object's persistent data, hierarchy, bounds and linkset lists, asks the
// model's manager about its linkset tree (its indexed answers compared with a
// plain search of the lists, then and after every change, undo and redo),
// reads the whole tree of the
// Linksets panel (shown for the purpose when it is hidden), draws every
// spread with the draw-event handlers, ungroups every
// linkset and makes a new one (each undone and redone), saves it and opens
// the saved file again. Opening runs the repair of the user-interface
// plug-in, when it is loaded. Shared by the fuzzer, the replay of kept
// regression inputs and the tests of damaged and hostile documents.
#pragma once

#include <string>
#include <vector>

class IDataBase;
class Session;

struct ExerciseReport {
  // Why the file was refused; empty when it opened.
  std::string openError;
  // Faults found: a refused file that left a document open, an opened
  // document that breaks the linkset invariants, an undo that
  // does not give back the document, a save that failed, a saved file that
  // opens with other content. Empty when sound.
  std::vector<std::string> problems;
};

// Uses `scratchPath` for the saved copy. Every document it opens is closed
// again before it returns.
ExerciseReport ExerciseDocumentFile(Session& session, const std::string& path, const std::string& scratchPath);

// The document's objects as its file holds them, without the next-UID counter
// (undo never takes it back) and the checksum: equal contents are equal
// documents.
std::vector<unsigned char> DocumentContent(IDataBase* db);
