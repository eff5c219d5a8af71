// The Spread menu and the Spreads list's context menu: Add Spread (after the
// shown spread), Duplicate Spread, Insert Page Before, Insert Page After, Add
// Page, Remove Page and Delete Spread, each on the spread the layout shows (a
// right click on a row of the list shows that spread first). Each entry is
// one host step, named in Edit > Undo; afterwards the layout shows the new
// spread (after a delete, the one now in its place), and the window reads the
// host again. Insert Page Before and After put a page before or after the
// current page (LayoutCanvas::CurrentPage, named in the entries: "Insert Page
// Before Page 2"), the pages after it moving along with their items; Add
// Page puts a page at the spread's right end; Remove Page takes the current
// page away ("Remove Page 2") unless page items lie on it (the status bar
// says so), the pages after it moving back. Delete Spread asks first when
// page items lie on the spread, saying how many, and is disabled on a
// document's only spread; Remove Page is disabled on a spread of one page.
// The entries' object names: "spreadAdd", "spreadDuplicate",
// "spreadInsertPageBefore", "spreadInsertPageAfter", "spreadAddPage",
// "spreadRemovePage", "spreadDelete".
#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "host/core/HostTypes.h"
#include "host/db/UID.h"

class IDataBase;
class LayoutCanvas;
class QAction;
class QListWidget;
class QMenu;
class QMenuBar;
class QPoint;
class Session;

class SpreadMenu : public QObject {
  Q_OBJECT

 public:
  // `tell` shows a line in the status bar (a step that was not done).
  SpreadMenu(Session& session, LayoutCanvas* canvas, QListWidget* list, QMenuBar* bar,
             std::function<void(const QString&)> tell, QObject* parent);

  QMenu* Menu() const { return menu_; }

 public slots:
  // The entries' enabled states for the front document's shown spread.
  void Refresh();

 signals:
  // A step ran (or was refused): the window reads the host again.
  void HostChanged();

 private:
  void Add();
  void Duplicate();
  void Delete();
  // "Delete Spread 2 and the 3 page items on it?" with Delete and Cancel
  // (Cancel the default); true without asking for a spread that holds none.
  bool AskDelete(IDataBase* db, UID spread);
  void InsertBefore();
  void InsertAfter();
  // Inserts a page `past` pages after the current page's place (0: before it).
  void Insert(int32 past);
  void AddPage();
  void RemovePage();
  void ShowContextMenu(const QPoint& at);
  // Shows `spread` in the layout (nothing for kInvalidUID), then tells.
  void Show(UID spread);
  IDataBase* Front() const;

  Session& session_;
  LayoutCanvas* canvas_;
  QListWidget* list_;
  std::function<void(const QString&)> tell_;
  QMenu* menu_;
  QAction* add_;
  QAction* insertBefore_;
  QAction* insertAfter_;
  QAction* addPage_;
  QAction* removePage_;
  QAction* duplicate_;
  QAction* delete_;
};
