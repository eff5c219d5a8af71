// The panels' open rows of the files closed in this session: a file opened
// again (or reverted) shows the rows of its panels opened as they were when
// it closed, where its objects are still there. Kept in memory only: the
// document file holds nothing of the window.
#pragma once

#include <QHash>
#include <QString>

#include <vector>

#include "host/db/UID.h"

class PanelDock;

class ClosedFilePanels {
 public:
  // Notes the open rows of `panels`, which show the document of `path`
  // about to close.
  void Keep(const QString& path, const std::vector<PanelDock*>& panels);
  // Opens the rows noted for `path` in `panels`, which show its document
  // just opened.
  void Restore(const QString& path, const std::vector<PanelDock*>& panels);

 private:
  static QString Key(const QString& path);

  QHash<QString, std::vector<std::vector<UID>>> open_;  // by panel, in the order of the docks
};
