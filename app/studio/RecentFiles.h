// The documents the user opened or saved last, newest first, kept in the
// user's settings (so every run of the studio sees them): File > Open Recent.
#pragma once

#include <QString>
#include <QStringList>

namespace RecentFiles {
constexpr int kMaxCount = 10;
QStringList List();
// Puts `path` first (as an absolute path), once.
void Add(const QString& path);
void Clear();
}  // namespace RecentFiles
