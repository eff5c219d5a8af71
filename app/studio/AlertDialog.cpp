/*
 * Builds a message box from an alert request, runs it modally and turns the clicked button into a
 * 1-based number, matching the order of the request's buttons.
 */
#include "app/studio/AlertDialog.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

AlertAnswer AlertDialog::Ask(QWidget* parent, const AlertRequest& request) {
  QMessageBox box(parent);
  box.setObjectName(kObjectName);
  box.setWindowTitle(QObject::tr("Linksets Studio"));
  box.setText(QString::fromStdString(request.text));
  box.setIcon(request.kind == "modal" ? QMessageBox::Question : QMessageBox::Warning);

  std::vector<QPushButton*> buttons;
  QPushButton* escape = nullptr;
  for (const std::string& text : request.buttons) {
    QString label = QString::fromStdString(text);
    // Compared with the exact text, so a label in another wording gets the accept role. If several
    // match, the last becomes the escape button.
    bool cancels = text == "Cancel" || text == "No";
    QPushButton* button = box.addButton(label, cancels ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    if (cancels) escape = button;
    buttons.push_back(button);
  }
  if (buttons.empty()) buttons.push_back(box.addButton(QMessageBox::Ok));
  // From 1-based to an index: 2 gives 1, while 0 or less gives 0. A number past the last button
  // falls back to the first.
  std::size_t preset = static_cast<std::size_t>(std::max(1, request.defaultButton)) - 1;
  if (preset >= buttons.size()) preset = 0;
  box.setDefaultButton(buttons[preset]);
  box.setEscapeButton(escape ? escape : buttons[preset]);

  QCheckBox* dontShow = nullptr;
  if (request.offersDontShowAgain) {
    dontShow = new QCheckBox(QObject::tr("Don't show again"));
    dontShow->setObjectName(kDontShowAgainName);
    box.setCheckBox(dontShow);  // the box takes it
  }
  box.exec();

  AlertAnswer answer;
  // The default's number stands unless a listed button was clicked.
  answer.button = static_cast<int32>(preset) + 1;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) answer.button = static_cast<int32>(i) + 1;
  answer.dontShowAgain = dontShow && dontShow->isChecked();
  return answer;
}
