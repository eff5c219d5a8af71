/*
 * Provides two menu actions that share one page size dialog: one creates a document of the chosen
 * size, the other resizes the front document through a host command. Both do nothing until the
 * dialog is accepted, then finish any text editing before touching the host, and refresh the
 * window last. The window's Refreshed signal in turn updates the enabled state of the setup
 * action.
 */
#include "app/studio/DocumentSetup.h"

#include <QAction>

#include "app/studio/PageSizeDialog.h"
#include "app/studio/StudioTools.h"
#include "app/studio/StudioWindow.h"
#include "host/command/CmdUtils.h"
#include "host/command/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IPointData.h"
#include "host/session/Session.h"

DocumentSetup::DocumentSetup(Session& session, StudioWindow& window)
    : QObject(&window),
      session_(session),
      window_(window),
      new_(new QAction(tr("New with &Page Size..."), this)),
      setup_(new QAction(tr("&Document Setup..."), this)) {
  new_->setObjectName("fileNewWithPageSize");
  new_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
  setup_->setObjectName("fileDocumentSetup");
  setup_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
  connect(new_, &QAction::triggered, this, &DocumentSetup::NewWithPageSize);
  connect(setup_, &QAction::triggered, this, &DocumentSetup::ChangePageSize);
  connect(&window, &StudioWindow::Refreshed, this, &DocumentSetup::Refresh);
  // Sets the first enabled state without waiting for the window's next Refreshed signal.
  Refresh();
}

void DocumentSetup::Refresh() { setup_->setEnabled(session_.FrontDocument() != nullptr); }

void DocumentSetup::NewWithPageSize() {
  PageSizeDialog dialog(tr("New Document"), PageDimensions{}, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  // Comes after the dialog is accepted, so cancelling leaves a text edit in progress as it was.
  window_.Tools().FinishTextEditing();
  NewDocumentOptions options;
  options.pageWidth = dialog.Size().width;
  options.pageHeight = dialog.Size().height;
  session_.NewDocument(options);
  window_.Refresh();
}

void DocumentSetup::ChangePageSize() {
  IDataBase* db = session_.FrontDocument();
  if (!db) return;
  PageSizeDialog dialog(tr("Document Setup"), PageSizeOf(db), &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  const PageDimensions now = PageSizeOf(db), wanted = dialog.Size();
  // Accepting an unchanged size runs no command and so adds no undo step; changing either
  // dimension alone is enough to go on.
  if (wanted.width == now.width && wanted.height == now.height) return;  // nothing to change
  window_.Tools().FinishTextEditing();
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetPageSizeCmdBoss));
  InterfacePtr<IPointData> size(command, UseDefaultIID());
  if (!command || !size) return;
  size->Set({wanted.width, wanted.height});
  // The page size belongs to the whole document, so the command is given the document's root
  // object rather than a page.
  command->SetItemList(UIDList(UIDRef(db, kDocumentRootUID)));
  CmdUtils::ProcessCommand(command);  // a refusal the host explains comes up through the window's watch
  window_.Refresh();
}
