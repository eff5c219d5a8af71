/*
 * Runs each question as a modal Qt dialog and reduces the outcome to a path, a choice or a bool.
 * These functions change no document: the caller acts on the answer. Backing out gives the answer
 * that loses nothing, which is an empty path, kCancel or false.
 */
#include "app/studio/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {
const char* kFilter = "Linksets documents (*.linksets *.lnk);;All files (*)";
}  // namespace

QString FileDialogs::WithExtension(const QString& path) {
  // The suffix is whatever follows the last dot: "plan" becomes "plan.linksets", while "plan.lnk"
  // and also "plan.v2" stay as they are. An empty path stays empty instead of turning into a bare
  // extension.
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + "." + kExtension;
}

QString FileDialogs::AskOpenPath(QWidget* parent, const QString& folder) {
  QFileDialog dialog(parent, QObject::tr("Open Document"), folder, QObject::tr(kFilter));
  dialog.setObjectName("openDialog");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                 : QString();
}

QString FileDialogs::AskSavePath(QWidget* parent, const QString& suggested) {
  // A suggestion without a folder resolves against the current working directory.
  QFileDialog dialog(parent, QObject::tr("Save Document"), QFileInfo(suggested).absolutePath(), QObject::tr(kFilter));
  dialog.setObjectName("saveDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(kExtension);
  dialog.selectFile(QFileInfo(suggested).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return WithExtension(dialog.selectedFiles().first());
}

FileDialogs::SaveChoice FileDialogs::AskSaveChanges(QWidget* parent, const QString& name) {
  QMessageBox box(QMessageBox::Warning, QObject::tr("Close Document"),
                  QObject::tr("Save the changes to %1 before closing?").arg(name), QMessageBox::NoButton, parent);
  box.setInformativeText(QObject::tr("Changes you don't save are lost."));
  QPushButton* save = box.addButton(QObject::tr("&Save"), QMessageBox::AcceptRole);
  QPushButton* dontSave = box.addButton(QObject::tr("Do&n't Save"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QObject::tr("&Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  // Makes Escape and closing the box count as Cancel.
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return SaveChoice::kSave;
  if (box.clickedButton() == dontSave) return SaveChoice::kDontSave;
  // Whatever isn't an explicit Save or Don't Save ends here, so unsaved changes are never given up
  // by default.
  return SaveChoice::kCancel;
}

bool FileDialogs::AskRevert(QWidget* parent, const QString& name) {
  QMessageBox box(QMessageBox::Warning, QObject::tr("Revert Document"),
                  QObject::tr("Revert %1 to its saved version?").arg(name), QMessageBox::NoButton, parent);
  box.setInformativeText(QObject::tr("The changes since it was saved are lost; they can't be undone."));
  QPushButton* revert = box.addButton(QObject::tr("&Revert"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QObject::tr("&Cancel"), QMessageBox::RejectRole);
  // Unlike in AskSaveChanges, the default button is Cancel: pressing Enter by reflex must not
  // throw away changes that can't be brought back.
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == revert;
}
