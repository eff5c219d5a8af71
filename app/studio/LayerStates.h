// The hidden and locked layers of the files the studio closed, kept in the
// user's settings by each file's canonical path, so that a file opened again
// shows its layers as they were left; the file itself keeps neither. A layer
// takes its kept state again only while it has the same UID and name (a
// file changed elsewhere meanwhile shows a layer it can't match as every
// layer shows at first); a file left with every layer shown and unlocked is
// forgotten. Only the files closed most recently are kept (kKeptFiles), so
// the settings don't grow with every file ever opened.
#pragma once

#include <QString>

#include "app/studio/LayerVisibility.h"

class IDataBase;

namespace LayerStates {
// How many files' layer states the settings keep: those of the files closed
// last; an older file's are forgotten.
inline constexpr int kKeptFiles = 100;

// Keeps `layers`, the states of `db`'s layers, for the file at `path`.
void Keep(const QString& path, IDataBase* db, const LayerVisibility& layers);
// The states kept for the file at `path` of the layers `db` has now.
LayerVisibility Restore(const QString& path, IDataBase* db);
}  // namespace LayerStates
