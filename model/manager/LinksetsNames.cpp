#include "model/manager/LinksetsNames.h"

#include <string_view>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "model/data/ILinksetsGroupListData.h"

namespace {

// Calls `visit` with the text of every name a search by name can find, in
// list order: the search ends at the first entry without a name.
template <class Visit>
void ForEachFindableName(const IPMUnknown* document, Visit visit) {
  InterfacePtr<ILinksetsGroupListData> linksets(document, UseDefaultIID());
  if (!linksets) return;
  for (int32 i = 0; i < linksets->GetCount(); ++i) {
    InterfacePtr<IStringData> stored(linksets->GetLinksetRef(i), UseDefaultIID());
    if (!stored) return;
    visit(std::string_view(stored->GetString().GetUTF8()));
  }
}

// The number N of a name "<base> N" as Numbered writes it (decimal digits,
// no sign, no leading zero), when it is at most `largest`; otherwise 0.
int64 NumberAfter(std::string_view name, std::string_view base, int64 largest) {
  if (name.size() < base.size() + 2 || name.substr(0, base.size()) != base || name[base.size()] != ' ') return 0;
  const std::string_view digits = name.substr(base.size() + 1);
  if (digits[0] == '0' || digits.size() > 18) return 0;
  int64 number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number <= largest ? number : 0;
}

}  // namespace

PMString LinksetsNames::Numbered(const PMString& base, int64 n) {
  PMString name = base;
  name.Append(" ");
  name.AppendNumber(n);
  return name;
}

PMString LinksetsNames::NewName(const IPMUnknown* document, const PMString& base) {
  // Of the numbers 1 to count + 1, count names take at most count.
  InterfacePtr<ILinksetsGroupListData> linksets(document, UseDefaultIID());
  const int64 largest = (linksets ? linksets->GetCount() : 0) + 1;
  std::vector<bool> taken(static_cast<std::size_t>(largest) + 1);
  ForEachFindableName(document, [&](std::string_view name) {
    taken[static_cast<std::size_t>(NumberAfter(name, base.GetUTF8(), largest))] = true;
  });
  int64 n = 1;
  while (taken[static_cast<std::size_t>(n)]) ++n;
  return Numbered(base, n);
}

PMString LinksetsNames::CopyName(const IPMUnknown* document, const PMString& base) {
  bool baseTaken = false;
  std::vector<bool> taken(kLastCopyNumber);
  ForEachFindableName(document, [&](std::string_view name) {
    if (name == base.GetUTF8()) baseTaken = true;
    taken[static_cast<std::size_t>(NumberAfter(name, base.GetUTF8(), kLastCopyNumber - 1))] = true;
  });
  if (!baseTaken) return base;
  for (int32 n = 2; n < kLastCopyNumber; ++n)
    if (!taken[static_cast<std::size_t>(n)]) return Numbered(base, n);
  return Numbered(base, kLastCopyNumber);
}
