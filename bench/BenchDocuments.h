// Documents of a chosen size for the benchmarks, built once per size: page
// items spread over several spreads, linksets of ten items nested up to six
// levels deep, named and listed as the model's create command leaves them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/HostTypes.h"
#include "host/db/UIDList.h"

class IDataBase;
class Session;

struct BenchShape {
  int32 items = 100;
  int32 spreads = 2;
  int32 linksets = 10;  // linksets of the bottom level; parents come on top
  int32 depth = 6;      // nesting levels, the bottom one included
};

// The shape used for a benchmark of `items` page items.
BenchShape ShapeFor(int32 items);

// One session with both plug-ins loaded, for the whole benchmark run; ends
// the run when either plug-in is missing.
Session& BenchSession();

// A new front document of `shape`, with an empty undo history.
IDataBase* BuildDocument(const BenchShape& shape);

// The file bytes of a document of `shape` (built once per shape).
const std::vector<unsigned char>& DocumentBytes(const BenchShape& shape);

// Writes file bytes to the benchmarks' scratch file and answers its path;
// a write that fails ends the run.
std::string WriteScratchFile(const std::vector<unsigned char>& bytes);
// Opens a document file in the session (the plug-ins' repair on opening
// runs); the caller closes it.
IDataBase* OpenFile(const std::string& path);
// Both: opens a document from file bytes.
IDataBase* OpenBytes(const std::vector<unsigned char>& bytes);

// The document of `items` page items, opened once for the whole run and made
// the front document on every call. A benchmark leaves it as it found it
// (undoing what it did), so that the next one finds the opened state.
IDataBase* OpenedDocument(int32 items);

// Page items of the first spread that lie in no linkset, and the linksets of
// the document in their stored order.
UIDList FreeItemsOfFirstSpread(IDataBase* db);
// The first ten of them.
UIDList TenFreeItems(IDataBase* db);
UIDRef FirstSpread(IDataBase* db);
UIDList AllLinksets(IDataBase* db);
// The members of a linkset or the top-level linksets of a spread.
UIDList MembersOf(IDataBase* db, UID owner);
// Of the first spread's linksets of the bottom level (those of page items),
// the middle one in the document's list: at the larger sizes it lies six
// levels deep, and a search of the lists for one of its members does not end
// at the first entry but about a quarter of the way through.
UID MiddleLinkset(IDataBase* db);
