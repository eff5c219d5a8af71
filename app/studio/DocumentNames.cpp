/*
 * Works out a document's name afresh on each call from the session's current path, so the untitled
 * numbers are the one thing stored. Asking for a name also maintains that map: a document with a
 * path drops its own entry, and numbering one without a path first sweeps out stale entries.
 */
#include "app/studio/DocumentNames.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

#include <set>

#include "host/session/Session.h"

QString DocumentNames::Of(IDataBase* db) {
  QFileInfo file(QString::fromStdString(session_.PathOf(db)));
  if (file.filePath().isEmpty()) {
    int number = UntitledNumber(db);
    return number == 1 ? QObject::tr("Untitled") : QObject::tr("Untitled %1").arg(number);
  }
  untitled_.erase(session_.NumberOf(db));  // saved: its number is free again
  for (IDataBase* other : session_.Documents()) {
    if (other == db) continue;
    QFileInfo otherFile(QString::fromStdString(session_.PathOf(other)));
    if (otherFile.fileName() == file.fileName())
      return QObject::tr("%1 (%2)").arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
  }
  return file.fileName();
}

int DocumentNames::UntitledNumber(IDataBase* db) {
  // Documents that closed or were saved give their numbers back.
  std::set<int> taken;
  for (auto entry = untitled_.begin(); entry != untitled_.end();) {
    IDataBase* open = session_.ByNumber(entry->first);
    if (!open || !session_.PathOf(open).empty()) {
      entry = untitled_.erase(entry);
      continue;
    }
    taken.insert(entry->second);
    ++entry;
  }
  // An entry already there is left untouched, which is how a document keeps its number from call
  // to call.
  auto [known, added] = untitled_.emplace(session_.NumberOf(db), 0);
  if (added) {
    // With 1 and 3 taken the search stops at 2.
    int number = 1;
    while (taken.count(number)) ++number;
    known->second = number;
  }
  return known->second;
}
