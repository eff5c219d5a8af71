// Documents of a chosen size for the benchmarks, built once per size: page
// items spread over several spreads, linksets of ten items nested up to six
// levels deep, all made through the host's and the model's commands.
#pragma once

#include <memory>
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

// One session with both plug-ins loaded, for the whole benchmark run.
Session& BenchSession();

// A new front document of `shape`, with an empty undo history.
IDataBase* BuildDocument(const BenchShape& shape);

// The file bytes of a document of `shape` (built once per shape).
const std::vector<unsigned char>& DocumentBytes(const BenchShape& shape);

// Opens a document from file bytes; the caller closes it.
IDataBase* OpenBytes(const std::vector<unsigned char>& bytes);

// Page items of the first spread that lie in no linkset, and the linksets of
// the document in their stored order.
UIDList FreeItemsOfFirstSpread(IDataBase* db);
UIDRef FirstSpread(IDataBase* db);
UIDList AllLinksets(IDataBase* db);
