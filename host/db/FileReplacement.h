// Replacing a file's content the way a careful editor saves: the new bytes go
// to a temporary file beside the file, are flushed and renamed over it, so a
// failed or killed save never damages the earlier file.
//
// - A symbolic link is followed: its target gets the new content (the
//   temporary file lies beside the target), and the link stays a link.
// - A read-only file, or one that is not a regular file, is refused.
// - Hard links: the renamed file is a new file, so other hard links to the
//   earlier one keep the earlier content.
// - The temporary file is named "." + the file's name + ".~" + six random
//   letters or digits, the name cut short where the folder's name limit asks,
//   so it fits wherever the file's own name does. While it is written, its
//   writer holds a lock on it.
// - After a save, leftovers of earlier saves of the same file that were
//   killed part-way are removed: files of that pattern that nobody holds
//   locked and that begin as the saved bytes begin (the format's magic).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/core/HostTypes.h"

namespace FileReplacement {

// Replaces the content of `path` by `bytes` (creating the file when there is
// none). False with a message naming `path` when it can't; the file is then
// as it was.
bool Replace(const std::string& path, const std::vector<uchar>& bytes, std::string* error);

// The start of the temporary names of file `name` in a folder whose names
// are at most `nameMax` bytes long: "." + name (cut short, at a character
// boundary, when needed) + ".~".
std::string TemporaryPrefix(const std::string& name, std::size_t nameMax);

// Length of the random part that follows the prefix.
constexpr std::size_t kRandomLength = 6;

}  // namespace FileReplacement
