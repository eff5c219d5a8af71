/*
 * Asks through a modal warning box and returns true only if the Delete button itself was clicked,
 * so Escape counts as a no.
 */
#include "app/studio/DeleteQuestion.h"

#include <QMessageBox>
#include <QObject>
#include <QPushButton>

bool DeleteQuestion::Ask(QWidget* parent, const QString& title, const QString& what, int items,
                         const QString& followingText, const char* objectName) {
  // The count picks between two whole sentences: 1 gives "the page item on it", 3 gives "the 3
  // page items on it".
  QMessageBox box(QMessageBox::Warning, title,
                  items == 1 ? QObject::tr("Delete %1 and the page item on it?").arg(what)
                             : QObject::tr("Delete %1 and the %2 page items on it?").arg(what).arg(items),
                  QMessageBox::NoButton, parent);
  box.setObjectName(objectName);
  box.setInformativeText(followingText);
  QPushButton* remove = box.addButton(QObject::tr("&Delete"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QObject::tr("&Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == remove;
}
