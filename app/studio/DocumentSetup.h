// The page size in the File menu: New with Page Size... (Ctrl+Shift+N) asks
// the size of a new document's pages first (PageSizeDialog, Letter at
// first), and Document Setup... (Ctrl+Alt+P) changes the front document's
// through the host's set-page-size command, one undo step "Page Size"
// (every item keeps its place from its page's top left corner). Object
// names: "fileNewWithPageSize", "fileDocumentSetup".
#pragma once

#include <QObject>

class QAction;
class Session;
class StudioWindow;

class DocumentSetup : public QObject {
  Q_OBJECT

 public:
  DocumentSetup(Session& session, StudioWindow& window);

  QAction* NewAction() const { return new_; }
  QAction* SetupAction() const { return setup_; }

 public slots:
  // Document Setup is enabled while a document is open.
  void Refresh();

 private:
  void NewWithPageSize();
  void ChangePageSize();

  Session& session_;
  StudioWindow& window_;
  QAction* new_;
  QAction* setup_;
};
