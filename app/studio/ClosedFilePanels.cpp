/*
 * Remembers each closed file's open panel rows under a normalised path, matching panels by
 * position, so Keep and Restore need them in the same order.
 */
#include "app/studio/ClosedFilePanels.h"

#include <QFileInfo>

#include "app/studio/PanelDock.h"

QString ClosedFilePanels::Key(const QString& path) {
  QFileInfo file(path);
  // canonicalFilePath resolves symbolic links but is empty for a missing file, hence the absolute
  // path.
  return file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
}

void ClosedFilePanels::Keep(const QString& path, const std::vector<PanelDock*>& panels) {
  if (path.isEmpty()) return;
  std::vector<std::vector<UID>> open;
  for (PanelDock* panel : panels) open.push_back(panel->OpenNodes());
  open_.insert(Key(path), std::move(open));
}

void ClosedFilePanels::Restore(const QString& path, const std::vector<PanelDock*>& panels) {
  auto kept = open_.constFind(Key(path));
  if (path.isEmpty() || kept == open_.constEnd()) return;
  for (std::size_t i = 0; i < panels.size() && i < kept->size(); ++i) panels[i]->OpenNodes((*kept)[i]);
  // Each note serves one reopening.
  open_.erase(kept);
}
