// The questions the File menu asks: which file to open, where to save (the
// document's own name and folder to start from; a name typed without an
// extension gets ".linksets"), whether to save changes before closing, and
// whether to revert.
#pragma once

#include <QString>

class QWidget;

namespace FileDialogs {
// The document extension Save As adds and proposes; ".lnk" files open too.
inline const QString kExtension = "linksets";

// `path` with ".linksets" added when its file name has no extension.
QString WithExtension(const QString& path);
// Empty when the user cancelled.
QString AskOpenPath(QWidget* parent, const QString& folder);
QString AskSavePath(QWidget* parent, const QString& suggested);

enum class SaveChoice { kSave, kDontSave, kCancel };
// "Save the changes to NAME before closing?" with Save, Don't Save and Cancel.
SaveChoice AskSaveChanges(QWidget* parent, const QString& name);
// "Revert NAME to its saved version?"; true for Revert.
bool AskRevert(QWidget* parent, const QString& name);
}  // namespace FileDialogs
