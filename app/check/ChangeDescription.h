// What opening a document changed, in words a user reads: the objects that
// differ between the document as its file holds it and as the opening left
// it (the plug-ins' repair), each described through the host's layout
// interfaces and the linkset model's public interfaces.
#pragma once

#include <string>
#include <vector>

class IDataBase;

namespace ChangeDescription {

// One line per object that the opening changed, deleted or made, in UID
// order, such as `linkset 12 "Linkset 1": drops the member missing object 40`;
// empty when both hold the same objects with the same data.
std::vector<std::string> Describe(IDataBase* stored, IDataBase* opened);

}  // namespace ChangeDescription
