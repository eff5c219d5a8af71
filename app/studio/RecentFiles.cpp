/*
 * Keeps the recent documents as one string list in QSettings, which is read, reordered and written
 * back whole on each addition.
 */
#include "app/studio/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const char* kKey = "recentFiles";
}  // namespace

QStringList RecentFiles::List() { return QSettings("linksets", "linksets-studio").value(kKey).toStringList(); }

void RecentFiles::Add(const QString& path) {
  QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList list = List();
  // Removing the old entry first moves a reopened document to the front instead of listing it
  // twice.
  list.removeAll(absolute);
  list.prepend(absolute);
  while (list.size() > kMaxCount) list.removeLast();
  QSettings("linksets", "linksets-studio").setValue(kKey, list);
}

void RecentFiles::Clear() { QSettings("linksets", "linksets-studio").remove(kKey); }
