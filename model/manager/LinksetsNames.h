// Default names of new linksets ("Linkset 1", "Linkset 2", ...) and of copies
// ("Linkset 1 copy", "Linkset 1 copy 2", ... "Linkset 1 copy 999"), chosen
// in one pass over the document's names: the names a search by name can find
// (those before the first entry without a name) are read once, the numbers
// they take are marked, and the first number left is the answer. The same
// answer as trying each number with a search by name, without the search per
// number.
#pragma once

#include "host/core/IPMUnknown.h"
#include "host/text/PMString.h"

namespace LinksetsNames {

// The copy names end with this number, which is answered even when taken.
constexpr int32 kLastCopyNumber = 999;

// `base`, one blank and `n` in decimal.
PMString Numbered(const PMString& base, int64 n);
// "<base> N" with the smallest N >= 1 that no findable name of `document`'s
// linksets is.
PMString NewName(const IPMUnknown* document, const PMString& base);
// `base` when free, else "<base> N" with the smallest free N from 2 to 998,
// else "<base> 999".
PMString CopyName(const IPMUnknown* document, const PMString& base);

}  // namespace LinksetsNames
