/*
 * Offers the commands that add, copy and delete spreads and their pages, from the menu bar and
 * from the list. Both menus share the same QAction objects, so one Refresh sets the state and
 * wording of both. Each handler takes the front document and the shown spread when it runs, calls
 * HostSpreadCommands and reports a refusal through tell_. Page handlers then emit HostChanged
 * themselves, while the spread handlers go through Show, which switches the view first.
 */
#include "app/studio/SpreadMenu.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "app/studio/DeleteQuestion.h"
#include "app/studio/HostSpreadCommands.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/SpreadPlace.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/session/Session.h"

SpreadMenu::SpreadMenu(Session& session, LayoutCanvas* canvas, QListWidget* list, QMenuBar* bar,
                       std::function<void(const QString&)> tell, QObject* parent)
    : QObject(parent), session_(session), canvas_(canvas), list_(list), tell_(std::move(tell)) {
  menu_ = bar->addMenu(tr("&Spread"));
  menu_->setObjectName("spreadMenu");
  // Each action belongs to menu_ and is found by its object name; the returned pointer is kept so
  // that Refresh and the context menu can use it.
  auto add = [&](const char* name, const QString& text, void (SpreadMenu::*slot)()) {
    QAction* action = menu_->addAction(text);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  add_ = add("spreadAdd", tr("&Add Spread"), &SpreadMenu::Add);
  duplicate_ = add("spreadDuplicate", tr("D&uplicate Spread"), &SpreadMenu::Duplicate);
  menu_->addSeparator();
  insertBefore_ = add("spreadInsertPageBefore", tr("Insert Page &Before"), &SpreadMenu::InsertBefore);
  insertAfter_ = add("spreadInsertPageAfter", tr("Insert Page A&fter"), &SpreadMenu::InsertAfter);
  addPage_ = add("spreadAddPage", tr("Add &Page"), &SpreadMenu::AddPage);
  removePage_ = add("spreadRemovePage", tr("&Remove Page"), &SpreadMenu::RemovePage);
  menu_->addSeparator();
  delete_ = add("spreadDelete", tr("&Delete Spread"), &SpreadMenu::Delete);

  // With this policy Qt emits customContextMenuRequested for a right click instead of handling it
  // in the list.
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QListWidget::customContextMenuRequested, this, &SpreadMenu::ShowContextMenu);
  // The current page follows the view and the selection: named as the menu opens.
  connect(menu_, &QMenu::aboutToShow, this, &SpreadMenu::Refresh);
  // Sets the states once now, before the menu has ever been opened.
  Refresh();
}

IDataBase* SpreadMenu::Front() const { return session_.FrontDocument(); }

void SpreadMenu::Refresh() {
  IDataBase* db = Front();
  UID shown = canvas_->ShownSpread();
  const bool onSpread = db && shown != kInvalidUID;
  add_->setEnabled(db != nullptr);
  duplicate_->setEnabled(onSpread);
  delete_->setEnabled(onSpread && HostSpreadCommands::CanDelete(db, shown));
  // The count matters only together with onSpread or a current page, so without a spread its value
  // changes nothing below.
  const int32 pages = HostSpreadCommands::PageCount(db, shown);
  addPage_->setEnabled(onSpread && pages < ISpread::kMaxPagesPerSpread);
  // Pages count from 0 here and a negative number means none; the wording adds one, so current 1
  // reads "Remove Page 2".
  const int32 current = onSpread ? canvas_->CurrentPage() : -1;
  removePage_->setEnabled(current >= 0 && pages > 1);
  removePage_->setText(current < 0 ? tr("&Remove Page") : tr("&Remove Page %1").arg(current + 1));
  for (QAction* insert : {insertBefore_, insertAfter_}) {
    const bool before = insert == insertBefore_;
    insert->setEnabled(current >= 0 && pages < ISpread::kMaxPagesPerSpread);
    insert->setText(
        current < 0 ? (before ? tr("Insert Page &Before") : tr("Insert Page A&fter"))
                    : (before ? tr("Insert Page &Before Page %1") : tr("Insert Page A&fter Page %1")).arg(current + 1));
  }
}

void SpreadMenu::InsertBefore() { Insert(0); }

void SpreadMenu::InsertAfter() { Insert(1); }

void SpreadMenu::Insert(int32 past) {
  IDataBase* db = Front();
  const int32 current = canvas_->CurrentPage();
  // With page 1 current, Before asks for index 1 and After for index 2. The test for a negative
  // page comes first, because After would otherwise turn -1 into a plausible index 0.
  if (current < 0 || HostSpreadCommands::InsertPage(db, canvas_->ShownSpread(), current + past) != kSuccess)
    tell_(tr("Insert Page was not done"));
  // Sent after a refusal as well, so the window reads the host again either way.
  emit HostChanged();
}

void SpreadMenu::AddPage() {
  IDataBase* db = Front();
  if (HostSpreadCommands::AddPage(db, canvas_->ShownSpread()) != kSuccess) tell_(tr("Add Page was not done"));
  emit HostChanged();
}

void SpreadMenu::RemovePage() {
  IDataBase* db = Front();
  UID shown = canvas_->ShownSpread();
  const int32 current = canvas_->CurrentPage();
  // Asked before the command, so that the user is told the reason and not just that the step
  // failed.
  if (HostSpreadCommands::PageHoldsItems(db, shown, current))
    tell_(tr("Page %1 holds page items: move or delete them first").arg(current + 1));
  else if (HostSpreadCommands::RemovePage(db, shown, current) != kSuccess)
    tell_(tr("Remove Page was not done"));
  emit HostChanged();
}

void SpreadMenu::Add() {
  IDataBase* db = Front();
  if (!db) return;
  UID added = HostSpreadCommands::AddAfter(db, canvas_->ShownSpread());
  if (added == kInvalidUID) tell_(tr("Add Spread was not done"));
  // After a failure this is kInvalidUID: the view stays on its spread and only HostChanged is
  // sent.
  Show(added);
}

void SpreadMenu::Duplicate() {
  IDataBase* db = Front();
  if (!db) return;
  UID copy = HostSpreadCommands::Duplicate(db, canvas_->ShownSpread());
  if (copy == kInvalidUID) tell_(tr("Duplicate Spread was not done"));
  Show(copy);
}

bool SpreadMenu::AskDelete(IDataBase* db, UID spread) {
  // The count is of the spread's direct children in the hierarchy, so a group among them would
  // count as one.
  InterfacePtr<IHierarchy> node(db, spread, UseDefaultIID());
  const int32 items = node ? node->GetChildCount() : 0;
  if (items == 0) return true;  // nothing is lost with it
  QString name;
  // The name shown in the question is the text of the list row whose user data holds this spread's
  // UID; without such a row it stays empty.
  for (int row = 0; row < list_->count(); ++row)
    if (list_->item(row)->data(Qt::UserRole).toULongLong() == spread.Get()) name = list_->item(row)->text();
  return DeleteQuestion::Ask(list_->window(), tr("Delete Spread"), name, items,
                             tr("The linksets lose them. Edit > Undo brings them back."), "deleteSpreadQuestion");
}

void SpreadMenu::Delete() {
  IDataBase* db = Front();
  UID doomed = canvas_->ShownSpread();
  // Whether the spread can go is settled before the question, so the user is never asked about a
  // delete already ruled out.
  if (!db || !HostSpreadCommands::CanDelete(db, doomed) || !AskDelete(db, doomed)) return;
  // The place has to be noted while the spread still exists; after the delete it could no longer
  // be worked out from its UID.
  SpreadPlace place = SpreadPlace::Of(db, doomed);
  if (HostSpreadCommands::Delete(db, doomed) != kSuccess) {
    tell_(tr("Delete Spread was not done"));
    Show(kInvalidUID);
    return;
  }
  // The spread that took its place, else the one before it; a document's
  // last master spread gone, its first spread.
  Show(place.InPlace());
}

void SpreadMenu::Show(UID spread) {
  IActiveContext* context = session_.ActiveContextInterface();
  ILayoutView* view = context ? context->GetContextView() : nullptr;
  // Without an active context or a layout view nothing is switched, but the signal below is still
  // sent.
  if (view && spread != kInvalidUID) view->ShowSpread(spread);
  emit HostChanged();
}

void SpreadMenu::ShowContextMenu(const QPoint& at) {
  if (QListWidgetItem* row = list_->itemAt(at)) list_->setCurrentItem(row);  // shows that spread
  // Must follow the change of row, since the states depend on the spread now shown. This popup is
  // a separate QMenu, so the aboutToShow connection of menu_ does not cover it.
  Refresh();
  QMenu menu(list_);
  // Adding an existing action does not pass ownership, so the actions outlive this local menu.
  menu.addAction(add_);
  menu.addAction(duplicate_);
  menu.addSeparator();
  menu.addAction(insertBefore_);
  menu.addAction(insertAfter_);
  menu.addAction(addPage_);
  menu.addAction(removePage_);
  menu.addSeparator();
  menu.addAction(delete_);
  // The position comes in the viewport's coordinates, so it is the viewport that maps it to the
  // screen.
  menu.exec(list_->viewport()->mapToGlobal(at));
}
