/*
 * Builds a submenu of four actions that restack the front document's selection through HostEdits.
 * Each action is stored beside its arrangement, and that same value decides both whether the entry
 * is enabled and what triggering it does. The selection is read afresh at each refresh and each
 * trigger rather than kept here.
 */
#include "app/studio/ArrangeMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "app/studio/FrontSelection.h"
#include "app/studio/HostEdits.h"

ArrangeMenu::ArrangeMenu(Session& session, QMenu* edit, std::function<void(const QString&)> tell, QObject* parent)
    : QObject(parent), session_(session), tell_(std::move(tell)) {
  QMenu* menu = edit->addMenu(tr("Arrang&e"));
  menu->setObjectName("arrangeMenu");
  using Arrangement = StackingOrder::Arrangement;
  // `text` carries the mnemonic ("Bring For&ward"); `step` is the same wording without it, for the
  // message shown when the step fails.
  auto add = [&](const char* name, const QString& text, const QString& step, QKeySequence keys, Arrangement how) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(keys);
    // `how` and `step` are captured by value because they are gone once `add` returns, long before
    // the action fires.
    connect(action, &QAction::triggered, this, [this, how, step] { Arrange(how, step); });
    entries_.emplace_back(action, how);
  };
  add("arrangeBringToFront", tr("Bring to &Front"), tr("Bring to Front"),
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight), Arrangement::kBringToFront);
  add("arrangeBringForward", tr("Bring For&ward"), tr("Bring Forward"), QKeySequence(Qt::CTRL | Qt::Key_BracketRight),
      Arrangement::kBringForwardPastOverlap);
  add("arrangeSendBackward", tr("Send &Backward"), tr("Send Backward"), QKeySequence(Qt::CTRL | Qt::Key_BracketLeft),
      Arrangement::kSendBackwardPastOverlap);
  add("arrangeSendToBack", tr("Send to Bac&k"), tr("Send to Back"),
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft), Arrangement::kSendToBack);
  Refresh();
}

void ArrangeMenu::Refresh() {
  UIDList selected = FrontSelection::Items(session_);
  for (auto& [action, how] : entries_) action->setEnabled(HostEdits::CanArrange(selected, how));
}

void ArrangeMenu::Arrange(StackingOrder::Arrangement how, const QString& what) {
  if (HostEdits::Arrange(FrontSelection::Items(session_), how) != kSuccess) tell_(tr("%1 was not done").arg(what));
  emit HostChanged();
}
