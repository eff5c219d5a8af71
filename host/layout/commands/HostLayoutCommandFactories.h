// The factories of the host's layout commands that observers follow, one per
// file of this folder; LayoutCommandFactories() registers them.
#pragma once

#include <vector>

#include "host/core/ImplementationFactory.h"

namespace layout_commands {
ImplementationFactory NewSpreadCmdFactory();
ImplementationFactory NewMasterSpreadCmdFactory();
// The command's item list grows while it is scanned by index, so a group emptied by an appended
// inner group is found too.
ImplementationFactory DeletePageItemCmdFactory();
ImplementationFactory GroupCmdFactory();
ImplementationFactory UngroupCmdFactory();
// Page indexes clamp to the destination: an item on page 2 lands on page 1 of a two-page spread.
ImplementationFactory MoveToSpreadCmdFactory();
// A vector, since one template makes two commands, for spreads and for master spreads; both
// elements need registering.
std::vector<ImplementationFactory> DeleteSpreadCmdFactories();
ImplementationFactory MovePageItemsCmdFactory();
// The index counts after removal: moving A to 2 in A B C D gives B C A D.
ImplementationFactory MoveSpreadCmdFactory();
ImplementationFactory DuplicateSpreadCmdFactory();
ImplementationFactory ResizePageItemsCmdFactory();
ImplementationFactory EditTextCmdFactory();
ImplementationFactory DuplicatePageItemsCmdFactory();
ImplementationFactory PastePageItemsCmdFactory();
ImplementationFactory ArrangePageItemsCmdFactory();
ImplementationFactory MoveToLayerCmdFactory();
ImplementationFactory RenameLayerCmdFactory();
ImplementationFactory DeleteLayerCmdFactory();
ImplementationFactory MoveLayerCmdFactory();
ImplementationFactory SetPageCountCmdFactory();
ImplementationFactory InsertPageCmdFactory();
ImplementationFactory RemovePageCmdFactory();
ImplementationFactory SetItemPaintCmdFactory();
ImplementationFactory SetPageSizeCmdFactory();
ImplementationFactory SetTextSizeCmdFactory();
ImplementationFactory SetTextStyleCmdFactory();
}  // namespace layout_commands
