#include "app/studio/LayerStates.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/layout/ILayerList.h"

namespace {

// The settings' group, one key per file: its canonical path, percent-encoded
// (a key's slashes would make groups).
const char* kGroup = "layerStates";
// The keys of the group, the file closed last first (a key written by a
// studio that kept no such list counts as older than every listed one).
const char* kRecent = "layerStatesRecent";

QString KeyOf(const QString& path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return canonical.isEmpty() ? QString()
                             : QString::fromLatin1(QUrl::toPercentEncoding(canonical)).prepend(kGroup + QString('/'));
}

// Puts `key` first in the list of kept files (or takes it out), and forgets
// the files beyond kKeptFiles.
void NoteKept(QSettings& settings, const QString& key, bool kept) {
  settings.beginGroup(kGroup);
  QStringList inGroup = settings.childKeys();
  settings.endGroup();
  for (QString& child : inGroup) child.prepend(kGroup + QString('/'));
  QStringList recent;
  for (const QString& listed : settings.value(kRecent).toStringList())
    if (listed != key && inGroup.contains(listed)) recent.append(listed);
  for (const QString& child : inGroup)
    if (child != key && !recent.contains(child)) recent.append(child);
  if (kept) recent.prepend(key);
  while (recent.size() > LayerStates::kKeptFiles) settings.remove(recent.takeLast());
  settings.setValue(kRecent, recent);
}

QString NameOf(IDataBase* db, UID layer) {
  InterfacePtr<IStringData> name(db, layer, UseDefaultIID());
  return name ? QString::fromStdString(name->GetString().GetUTF8()) : QString();
}

}  // namespace

void LayerStates::Keep(const QString& path, IDataBase* db, const LayerVisibility& layers) {
  const QString key = KeyOf(path);
  if (key.isEmpty()) return;
  QVariantList kept;
  InterfacePtr<ILayerList> list(db, kDocumentRootUID, UseDefaultIID());
  for (int32 i = 0; list && i < list->GetLayerCount(); ++i) {
    const UID layer = list->GetNthLayerUID(i);
    if (layers.IsShown(layer) && !layers.IsLocked(layer)) continue;
    kept.append(QVariantMap{{"uid", static_cast<qulonglong>(layer.Get())},
                            {"name", NameOf(db, layer)},
                            {"hidden", !layers.IsShown(layer)},
                            {"locked", layers.IsLocked(layer)}});
  }
  QSettings settings("linksets", "linksets-studio");
  if (kept.isEmpty())
    settings.remove(key);
  else
    settings.setValue(key, kept);
  NoteKept(settings, key, !kept.isEmpty());
}

LayerVisibility LayerStates::Restore(const QString& path, IDataBase* db) {
  LayerVisibility layers;
  const QString key = KeyOf(path);
  InterfacePtr<ILayerList> list(db, kDocumentRootUID, UseDefaultIID());
  if (key.isEmpty() || !list) return layers;
  const QVariantList kept = QSettings("linksets", "linksets-studio").value(key).toList();
  for (const QVariant& entry : kept) {
    const QVariantMap state = entry.toMap();
    const UID layer(static_cast<uint32>(state.value("uid").toULongLong()));
    if (list->GetLayerIndex(layer) < 0 || NameOf(db, layer) != state.value("name").toString()) continue;
    layers.SetShown(layer, !state.value("hidden").toBool());
    layers.SetLocked(layer, state.value("locked").toBool());
  }
  return layers;
}
