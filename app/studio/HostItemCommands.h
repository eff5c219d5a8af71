// Making and shaping page items and layers with the host's commands, as the
// studio's tools do: each is one host command, so each is one undo step
// (observers follow the host edits and may refuse them: then nothing changed).
#pragma once

#include <functional>
#include <string>

#include "host/core/HostTypes.h"
#include "host/db/UIDList.h"
#include "host/layout/LayoutBuilder.h"

class IDataBase;

namespace HostItemCommands {
// Makes the item on `parent` (a spread or a group) through the host's
// new-page-item command; the new item, or kInvalidUID when the command failed
// (it was rolled back).
UID NewItem(IDataBase* db, UID parent, const PageItemSpec& item);
// Adds a layer named `name` on top of the document's layers; the new layer or
// kInvalidUID.
UID NewLayer(IDataBase* db, const std::string& name);
// Names `layer` ("Rename Layer"); 1 (nothing changed) for a name of only
// spaces.
ErrorCode RenameLayer(IDataBase* db, UID layer, const std::string& name);
// Puts the top-level items among `items` (a member inside a group goes with
// its group's top-level item) on `layer` ("Move to Layer"); 1 when there is
// nothing to move there.
ErrorCode MoveToLayer(const UIDList& items, UID layer);
// Whether MoveToLayer would put anything on `layer`.
bool CanMoveToLayer(const UIDList& items, UID layer);

// Moves and scales `items` so that their combined bounds become `bounds`
// ("Resize"); 1 without running anything for an empty list.
ErrorCode Resize(const UIDList& items, const PMRect& bounds);
// Gives the text frame `frame` the text ("Edit Text").
ErrorCode SetText(const UIDRef& frame, const std::string& utf8);
// Copies `items` with everything inside them, moved by `offset`
// ("Duplicate"); the copies, or an empty list when nothing was copied.
UIDList Duplicate(const UIDList& items, PMPoint offset);
// Puts `items` on the session's clipboard (no undo step: no document
// changes); false, keeping what it held, for an empty list.
bool Copy(const UIDList& items);
bool CanPaste();
// Puts `items` on the session's clipboard and deletes them as Delete does,
// in one step ("Cut"); when the delete fails (rolled back), the clipboard
// holds what it held before. 1 for an empty list.
ErrorCode Cut(const UIDList& items);
// What runs after a paste made its copies, in the paste's step: given every
// page item copy (at every depth, in the clipboard's order); false fails the
// step, which is then rolled back.
using AfterPaste = std::function<bool(const UIDList& everyCopy)>;
// Pastes the clipboard onto `spread`, moved by `offset` from the place the
// items were copied from ("Paste"), then runs `after` when given; the copies,
// or an empty list.
UIDList Paste(IDataBase* db, UID spread, PMPoint offset, const AfterPaste& after = {});
// Where a paste onto `spread` goes: on the copied place, or (when the
// originals were copied from that same spread and are still there, where
// they would lie under the copies) a little beside it.
PMPoint PasteOffset(IDataBase* db, UID spread);
// How far beside its original Edit > Duplicate puts a copy.
inline constexpr PMPoint kDuplicateOffset{12, 12};
}  // namespace HostItemCommands
