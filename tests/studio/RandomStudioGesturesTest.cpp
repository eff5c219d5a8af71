// Random gestures in the studio's window, from seeds, on a generated
// document: clicks, shift-clicks, marquees and drags (Alt-drags too) on the
// layout, the pointer and the wheel over it, values typed into the position
// and size fields, keys (arrows, Delete, Escape, the tools'
// letters, the menus' shortcuts), menu entries, the layout's and the rows'
// context menus, the Linksets panel's rows (clicks, shift- and Ctrl-clicks,
// double-clicks, opening and closing, renames, drags onto rows and buttons)
// and buttons, the Layers list (eyes, padlocks, rows, renames, buttons), the
// spread list, the tool bars' buttons and lists, saving and opening again,
// undo and redo. Drags go through the window as the window system hands the
// pointer on (see PointerDrag). Every dialog that comes up is answered (a message box
// by one of its buttons, a file dialog with a file of the test's folder or a
// name it refuses, another dialog taken as it is or cancelled, a pop-up menu
// by one of its entries or closed).
//
// After every gesture: every open document's linkset invariants and indexed
// answers hold, the front layout selection holds no item of a hidden or
// locked layer, the host panel's rows are those a fresh read gives
// (FreshRows), the dock's Qt rows are the host's, no dialog is left open and
// no drag's cursor left showing.
// At the end everything is undone and redone through Edit > Undo and Redo,
// each step checked the same way, and the redone document is the one before.
//
// The environment sets how much runs, so that the ordinary suite runs a few
// seeds for seconds and the soak many:
//   LINKSETS_STUDIO_GESTURE_FIRST_SEED  first seed (default 1)
//   LINKSETS_STUDIO_GESTURE_SEEDS       number of seeds (default 3)
//   LINKSETS_STUDIO_GESTURE_STEPS       gestures per seed (default 60)
//   LINKSETS_STUDIO_GESTURE_LOGS        folder for the seeds' lists of gestures
//                                       (default $TMPDIR/linksets-studio-gestures/PID)
// The seeds that once found a fault (tests/regression/studio-gesture-seeds.txt)
// run as well. Each seed writes its gestures to seed-N.txt in that folder as
// it makes them, and removes the list when it passes: a failing or crashing
// seed leaves it (a failure also prints it).
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWindow>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/studio/InPlaceTextEditor.h"
#include "app/studio/LayersDock.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/PanelDock.h"
#include "app/studio/StudioTools.h"
#include "app/studio/StudioWindow.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"
#include "host/widgets/IPanelControlData.h"
#include "model/data/LinksetsInvariants.h"
#include "tests/studio/StudioFixture.h"
#include "tests/support/DocumentExercise.h"
#include "tests/support/FreshRows.h"
#include "tests/support/IndexedAnswers.h"
#include "ui/resources/LinksetsUIID.h"

namespace {

uint32 FromEnvironment(const char* name, uint32 fallback) {
  const char* value = std::getenv(name);
  if (!value || !*value) return fallback;
  char* end = nullptr;
  const unsigned long number = std::strtoul(value, &end, 10);
  return *end ? fallback : static_cast<uint32>(number);
}

// Names typed into renames: default names (so, often in use), a blank one.
const char* const kTypedNames[] = {"A", "Linkset 1", "Linkset 2", "Layer 1", "Layer 2", " "};

// The keys pressed where the focus is, besides the menus' shortcuts.
const Qt::Key kKeys[] = {Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Delete,
                         Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Return, Qt::Key_F2, Qt::Key_V,
                         Qt::Key_M,      Qt::Key_L,     Qt::Key_N,  Qt::Key_P,    Qt::Key_T,
                         Qt::Key_F,      Qt::Key_A};

class RandomStudioGesturesTest : public StudioFixture, public ::testing::WithParamInterface<uint32> {
 protected:
  void SetUp() override {
    // Each seed starts as the first does, whatever ran before it in this
    // process: the user's settings (recent files, kept layer states, view
    // choices) in a folder of its own, empty, and nothing on the system's
    // clipboard.
    settings_ = std::filesystem::temp_directory_path() /
                ("linksets-studio-settings-" + std::to_string(getpid()) + "-" + std::to_string(GetParam()));
    std::filesystem::remove_all(settings_);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_.string()));
    QGuiApplication::clipboard()->clear();
    StudioFixture::SetUp();
    // A test before may have left the button taken as held (QTest's own
    // double-click on a widget sends no last release): it is let go.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
      QTest::mouseRelease(Window().windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
    // The test's folder, where the file dialogs are answered: the kept
    // damaged documents (the studio repairs them as it opens them) and a
    // folder.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(LINKSETS_SOURCE_DIR) + "/tests/regression"))
      if (entry.path().extension() == ".linksets" || entry.path().extension() == ".lnk")
        std::filesystem::copy_file(entry.path(), TempPath(entry.path().filename().string()));
    std::filesystem::create_directories(TempPath("folder"));
    random_.seed(GetParam());
    std::filesystem::create_directories(LogFolder());
    logPath_ = LogFolder() / ("seed-" + std::to_string(GetParam()) + ".txt");
    logFile_.open(logPath_, std::ios::trunc);
    // Answers whatever comes up, also while a gesture waits in a dialog's
    // or a menu's own loop.
    answerer_ = new QTimer(&Window());
    answerer_->setInterval(0);
    QObject::connect(answerer_, &QTimer::timeout, answerer_, [this] { AnswerWhatShows(); });
    answerer_->start();
  }

  void TearDown() override {
    if (answerer_) answerer_->stop();
    // A text still being typed ends as the user's Escape ends it, before
    // the window goes.
    if (InPlaceTextEditor& editor = Window().Tools().TextEditor(); editor.IsOpen())
      QTest::keyClick(&editor, Qt::Key_Escape);
    StudioFixture::TearDown();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    std::filesystem::remove_all(settings_);
    logFile_.close();
    // A passing seed's list goes (and the folder, when nothing else is left there).
    if (!HasFailure()) {
      std::filesystem::remove(logPath_);
      std::error_code notEmpty;
      std::filesystem::remove(LogFolder(), notEmpty);
    }
  }

  static std::filesystem::path LogFolder() {
    const char* folder = std::getenv("LINKSETS_STUDIO_GESTURE_LOGS");
    return folder && *folder ? std::filesystem::path(folder)
                             : std::filesystem::temp_directory_path() / "linksets-studio-gestures" /
                                   std::to_string(getpid());
  }

  int Pick(int count) { return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(random_); }
  bool Chance(int percent) { return Pick(100) < percent; }
  void Note(const std::string& what) {
    log_.push_back(what);
    logFile_ << what << "\n";
    logFile_.flush();
  }

  PanelDock* Dock() { return Window().Panels().empty() ? nullptr : Window().Panels().front(); }
  LayersDock& Layers() { return Window().Tools().Layers(); }

  // A message box is answered with one of its buttons, a file dialog is
  // cancelled, any other dialog closed; a pop-up menu chooses one of its
  // enabled entries (or none). The answer is made once this call has
  // returned: what it sets off may wait in a dialog of its own, which this
  // timer answers in turn.
  void AnswerWhatShows() {
    if (answering_) return;
    // The answer goes once this call has returned; whatever it answers may
    // have closed by itself meanwhile (a menu whose owner deleted it), and
    // then it is left alone.
    auto answer = [this](QObject* target, std::function<void()> act) {
      answering_ = true;
      QPointer<QObject> alive(target);
      QTimer::singleShot(0, answerer_, [this, alive, act] {
        answering_ = false;
        if (alive) act();
      });
    };
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && menu->isVisible()) {
      std::vector<QAction*> entries;
      for (QAction* action : menu->actions())
        if (action->isEnabled() && !action->isSeparator() && !action->menu()) entries.push_back(action);
      if (entries.empty() || Chance(15)) {
        Note("  the menu closed");
        return answer(menu, [menu] { menu->close(); });
      }
      QAction* chosen = entries[static_cast<std::size_t>(Pick(static_cast<int>(entries.size())))];
      Note("  menu entry \"" + chosen->text().toStdString() + "\"");
      return answer(menu, [menu, chosen] {
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
      });
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      const QList<QAbstractButton*> buttons = box->buttons();
      if (buttons.isEmpty()) return answer(box, [box] { box->reject(); });
      QAbstractButton* button = buttons[Pick(static_cast<int>(buttons.size()))];
      Note("  answered \"" + button->text().remove('&').toStdString() + "\" to \"" + box->text().toStdString() + "\"");
      return answer(button, [button] { button->click(); });
    }
    if (auto* files = qobject_cast<QFileDialog*>(modal)) return answer(files, FileDialogAnswer(files));
    // Any other dialog (a page size, a colour) taken as it comes up, or cancelled.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      const bool take = Chance(50);
      Note(std::string("  the dialog \"") + dialog->windowTitle().toStdString() + (take ? "\" taken" : "\" cancelled"));
      answer(dialog, [dialog, take] { take ? dialog->accept() : dialog->reject(); });
    }
  }

  // A file dialog's answer: a file of the test's folder (one the seed saved,
  // a copy of a kept damaged document, the script that made the document, a
  // new name with or without the extension), or a name the dialog refuses
  // and stays up for (a file that isn't there to open, a folder, which it
  // goes into, a name too long); a dialog still up after three answers, and
  // now and then at once, is cancelled. Saving over a file asks first (a
  // message box, answered in turn).
  std::function<void()> FileDialogAnswer(QFileDialog* files) {
    if (answeredDialog_ != files) {
      answeredDialog_ = files;
      dialogAnswers_ = 0;
    }
    if (++dialogAnswers_ > 3 || Chance(15)) {
      Note("  the file dialog cancelled");
      return [files] { files->reject(); };
    }
    std::string name;
    const std::vector<std::string> existing = FilesOfTheFolder();
    const bool saving = files->acceptMode() == QFileDialog::AcceptSave;
    switch (Pick(saving ? 5 : 4)) {
      case 0:
        name = saving ? "dialog-" + std::to_string(++dialogNames_) + ".linksets" : "not-there.linksets";
        break;
      case 1:
        name = saving ? "dialog-" + std::to_string(++dialogNames_) : "folder";
        break;
      case 2:
        name = saving ? "folder" : "script.js";
        break;
      case 3:
        if (saving) {
          name = std::string(300, 'n') + ".linksets";
          break;
        }
        [[fallthrough]];
      default:
        name = existing.empty() ? "not-there.linksets" : existing[static_cast<std::size_t>(Pick(static_cast<int>(existing.size())))];
        break;
    }
    Note(std::string("  the file dialog answered \"") + (name.size() > 40 ? name.substr(0, 12) + "... (300 letters)" : name) + "\"");
    // Typed into the name box in the test's folder and taken at once, as the
    // dialog's Return takes it (its own checks first): the dialog fills its
    // name box from its list of files as that comes in, and its selectFile
    // leaves a box that has the focus alone.
    const QString folder = QString::fromStdString(TempPath("")), typed = QString::fromStdString(name);
    return [files, folder, typed] {
      files->setDirectory(folder);
      auto* box = files->findChild<QLineEdit*>("fileNameEdit");
      if (box) box->setText(typed);
      else files->selectFile(folder + "/" + typed);
      static_cast<QDialog*>(files)->accept();
    };
  }

  // The documents (and other files) of the test's folder, by name.
  std::vector<std::string> FilesOfTheFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(TempPath("")))
      if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Lets the window follow what the host told it.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  // The generated document: two spreads, items of several kinds on two
  // layers, linksets (nested where a selection holds members of earlier
  // ones) made through the layout selection, as the script API makes them.
  void Generate() {
    std::ostringstream js;
    js << "var doc = app.activeDocument; doc.addLayer(\"Layer 2\"); doc.addSpread();\n";
    const char* kinds[] = {"rectangle", "oval", "textFrame", "graphicFrame"};
    std::vector<int> counts;
    for (int s = 0; s < 2; ++s) {
      counts.push_back(3 + Pick(3));
      for (int i = 0; i < counts.back(); ++i) {
        const int x = 40 + 110 * i, y = 40 + 60 * Pick(8);
        const char* kind = kinds[Pick(4)];
        js << "doc.spreads[" << s << "].addItem({type: \"" << kind << "\", bounds: [" << x << ", " << y << ", "
           << x + 80 << ", " << y + 40 << "], layer: \"Layer " << 1 + Pick(2) << "\""
           << (std::string(kind) == "textFrame" ? ", text: \"T\"" : "") << "});\n";
      }
    }
    for (int l = 0; l < 4; ++l) {
      const int s = Pick(2);
      js << "app.select([";
      for (int k = 0, n = 1 + Pick(3); k < n; ++k)
        js << (k ? ", " : "") << "doc.spreads[" << s << "].items[" << Pick(counts[static_cast<std::size_t>(s)]) << "]";
      js << "]); app.createLinkset();\n";
    }
    js << "app.select([]);\n";
    RunScript(js.str());
    Window().Refresh();
    Settle();
  }

  // Points on the canvas: mostly on an item of the shown spread, else anywhere.
  QPoint SomewhereOnCanvas() {
    IDataBase* db = Front();
    if (db && Chance(70)) {
      std::vector<UID> items;
      InterfacePtr<IHierarchy> spread(db, Canvas().ShownSpread(), UseDefaultIID());
      for (int32 i = 0; spread && i < spread->GetChildCount(); ++i) items.push_back(spread->GetChildUID(i));
      if (!items.empty()) {
        QPoint at = On(items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))]);
        if (Canvas().rect().contains(at)) return at;
      }
    }
    return {Pick(Canvas().width()), Pick(Canvas().height())};
  }

  static Qt::KeyboardModifiers SomeModifiers(int shift, int control, int alt, std::mt19937& random) {
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    Qt::KeyboardModifiers modifiers;
    if (chance(shift)) modifiers |= Qt::ShiftModifier;
    if (chance(control)) modifiers |= Qt::ControlModifier;
    if (chance(alt)) modifiers |= Qt::AltModifier;
    return modifiers;
  }

  static std::string Where(QPoint at) { return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")"; }

  // Presses the left button at `from` over `widget`, moves in steps to `to`
  // and releases (global points), each through the window `widget` lies in,
  // as the window system hands them on: Qt gives the press to the widget
  // under the pointer, then the moves and the release to the pressed widget,
  // wherever the pointer is; the studio's drags (HostDrag) follow them there.
  // Each event comes from the event loop after the one before, so that a
  // drag Qt runs in a loop of its own (a text dragged in the text editor,
  // dropped there or onto a field) gets the rest in its loop, and a question
  // that comes up meanwhile is answered before the pointer goes on. Halfway,
  // now and then, a key is pressed with the button held (Escape, Delete,
  // Undo), where the focus is.
  void PointerDrag(QWidget* widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
    QPointer<QWindow> window = widget->window()->windowHandle();
    if (!window) return;
    // QTest takes (0, 0) for the window's middle.
    auto local = [window](QPoint global) {
      const QPoint at = window->mapFromGlobal(global);
      return at.isNull() ? QPoint(1, 0) : at;
    };
    std::vector<std::function<void()>> events;
    auto pointer = [&](QTest::MouseAction action, Qt::MouseButton button, QPoint at) {
      events.push_back([window, action, button, modifiers, at] {
        if (window) QTest::mouseEvent(action, window, button, modifiers, at);
      });
    };
    const int midway = Pick(100) < 15 ? 1 + Pick(3) : 0;
    pointer(QTest::MousePress, Qt::LeftButton, local(from));
    constexpr int kSteps = 6;
    for (int step = 1; step <= kSteps; ++step) {
      pointer(QTest::MouseMove, Qt::NoButton, local(from + (to - from) * step / kSteps));
      if (step != kSteps / 2 || !midway) continue;
      Note(std::string("  halfway, ") + (midway == 1 ? "Escape" : midway == 2 ? "Delete" : "Ctrl+Z"));
      events.push_back([this, midway] {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &Window();
        const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Z};
        QTest::keyClick(focus, keys[midway - 1], midway == 3 ? Qt::ControlModifier : Qt::NoModifier);
      });
    }
    pointer(QTest::MouseRelease, Qt::LeftButton, local(to));
    RunQueued(std::move(events));
  }

  // Runs `events` one by one, each from the event loop: the next is queued
  // before one runs (a loop it starts runs the next), and waits while a
  // dialog is up (the answerer answers it). Returns when all have run.
  void RunQueued(std::vector<std::function<void()>> events) {
    std::size_t next = 0;
    bool done = false;
    std::function<void()> run = [&] {
      if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        QTimer::singleShot(1, answerer_, run);
        return;
      }
      if (next == events.size()) {
        done = true;
        return;
      }
      const std::function<void()>& event = events[next++];
      QTimer::singleShot(0, answerer_, run);
      event();
    };
    QTimer::singleShot(0, answerer_, run);
    while (!done) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

  // A double-click at `at` on `widget`, through its window: press, release,
  // press and release, which Qt tells as a double-click. (QTest's own
  // double-click on a widget sends no last release: the application would
  // go on taking the button as held.)
  static void DoubleClick(QWidget* widget, QPoint at) {
    if (QWindow* window = widget->window()->windowHandle())
      QTest::mouseDClick(window, Qt::LeftButton, {}, window->mapFromGlobal(widget->mapToGlobal(at)));
  }

  static void RightClick(QWidget* widget, QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
  }

  // The rows of the dock's tree as shown, each open one's children after it.
  std::vector<QTreeWidgetItem*> PanelRows() {
    std::vector<QTreeWidgetItem*> rows;
    if (!Dock() || !Dock()->IsPanelShown()) return rows;
    std::vector<QTreeWidgetItem*> stack;
    QTreeWidget* tree = Dock()->Tree();
    for (int i = tree->topLevelItemCount() - 1; i >= 0; --i) stack.push_back(tree->topLevelItem(i));
    while (!stack.empty()) {
      QTreeWidgetItem* item = stack.back();
      stack.pop_back();
      rows.push_back(item);
      if (item->isExpanded())
        for (int i = item->childCount() - 1; i >= 0; --i) stack.push_back(item->child(i));
    }
    return rows;
  }

  QPoint RowCentre(QTreeWidgetItem* row) {
    QTreeWidget* tree = Dock()->Tree();
    return tree->viewport()->mapToGlobal(tree->visualItemRect(row).center());
  }

  // Types `text` into the editor that has the focus and commits it (or, now
  // and then, leaves it with Escape).
  void TypeIntoEditor() {
    Settle();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor) return;
    const std::string name = kTypedNames[Pick(static_cast<int>(std::size(kTypedNames)))];
    Note("  typed \"" + name + "\"");
    editor->selectAll();
    QTest::keyClicks(editor, QString::fromStdString(name));
    QTest::keyClick(editor, Chance(85) ? Qt::Key_Return : Qt::Key_Escape);
  }

  // The gestures.
  void ClickOnLayout() {
    const QPoint at = SomewhereOnCanvas();
    const Qt::KeyboardModifiers modifiers = SomeModifiers(30, 0, 0, random_);
    Note(std::string(modifiers ? "shift-click" : "click") + " on the layout at " + Where(at));
    QTest::mouseClick(&Canvas(), Qt::LeftButton, modifiers, at);
  }

  void DoubleClickOnLayout() {
    const QPoint at = SomewhereOnCanvas();
    Note("double-click on the layout at " + Where(at));
    DoubleClick(&Canvas(), at);
    if (Chance(60)) TypeIntoEditor();
  }

  void DragOnLayout() {
    const QPoint from = SomewhereOnCanvas();
    const QPoint to = Chance(50) ? SomewhereOnCanvas() : from + QPoint(Pick(161) - 80, Pick(161) - 80);
    const Qt::KeyboardModifiers modifiers = SomeModifiers(20, 0, 20, random_);
    Note("drag on the layout from " + Where(from) + " to " + Where(to) +
         (modifiers & Qt::AltModifier ? " with Alt" : "") + (modifiers & Qt::ShiftModifier ? " with Shift" : ""));
    PointerDrag(&Canvas(), Canvas().mapToGlobal(from), Canvas().mapToGlobal(to), modifiers);
  }

  void DragOntoPanel() {
    std::vector<QTreeWidgetItem*> rows = PanelRows();
    if (rows.empty()) return;
    const QPoint from = SomewhereOnCanvas();
    std::string onto;
    const QPoint to = SomewhereOnPanel(rows, &onto);
    Note("drag from the layout at " + Where(from) + " onto " + onto);
    PointerDrag(&Canvas(), Canvas().mapToGlobal(from), to, {});
  }

  // A global point over one of `rows` (mostly) or one of the panel's buttons,
  // and what lies there.
  QPoint SomewhereOnPanel(const std::vector<QTreeWidgetItem*>& rows, std::string* what) {
    const std::vector<QToolButton*>& buttons = Dock()->Buttons();
    if (Chance(25) && !buttons.empty()) {
      QToolButton* button = buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
      *what = "the button \"" + button->toolTip().toStdString() + "\"";
      return button->mapToGlobal(button->rect().center());
    }
    QTreeWidgetItem* target = rows[static_cast<std::size_t>(Pick(static_cast<int>(rows.size())))];
    *what = "the row \"" + target->text(0).toStdString() + "\"";
    return RowCentre(target);
  }

  void HoverOnLayout() {
    const QPoint at = SomewhereOnCanvas();
    Note("the pointer over the layout at " + Where(at));
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(Canvas().mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&Canvas(), &move);
  }

  // The wheel over the layout: scrolls, with Shift sideways, with Ctrl zooms.
  void WheelOnLayout() {
    const QPoint at = SomewhereOnCanvas();
    const Qt::KeyboardModifiers modifiers = SomeModifiers(20, 40, 0, random_);
    const int delta = (Chance(50) ? 1 : -1) * 120 * (1 + Pick(3));
    Note("wheel " + std::to_string(delta) + " over the layout at " + Where(at) +
         (modifiers & Qt::ControlModifier ? " with Ctrl" : "") + (modifiers & Qt::ShiftModifier ? " with Shift" : ""));
    QWheelEvent wheel(QPointF(at), QPointF(Canvas().mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Canvas(), &wheel);
  }

  // A value typed into a position or size field, ended with Return, Tab or
  // Escape.
  void TypeIntoGeometryField() {
    static const char* const kFields[] = {"geometryX", "geometryY", "geometryW", "geometryH"};
    static const char* const kValues[] = {"0", "20", "-50", "0.01", "250.5", "100000000", "-1e9", "abc", ""};
    auto* field = Window().findChild<QAbstractSpinBox*>(kFields[Pick(4)]);
    if (!field || !field->isEnabled()) return;
    QLineEdit* edit = field->findChild<QLineEdit*>();
    const std::string value = kValues[Pick(static_cast<int>(std::size(kValues)))];
    const Qt::Key end[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape};
    const Qt::Key ending = end[Pick(3)];
    Note("type \"" + value + "\" into " + field->objectName().toStdString() + ", then " +
         QKeySequence(ending).toString().toStdString());
    field->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromStdString(value));
    QTest::keyClick(edit, ending);
  }

  void HoverOverPanel() {
    std::vector<QTreeWidgetItem*> rows = PanelRows();
    if (rows.empty()) return;
    QTreeWidgetItem* row = rows[static_cast<std::size_t>(Pick(static_cast<int>(rows.size())))];
    QWidget* viewport = Dock()->Tree()->viewport();
    const QPoint at = viewport->mapFromGlobal(RowCentre(row));
    Note("the pointer over the row \"" + row->text(0).toStdString() + "\"");
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
  }

  void RightClickOnLayout() {
    const QPoint at = SomewhereOnCanvas();
    Note("right-click on the layout at " + Where(at));
    RightClick(&Canvas(), at);
  }

  void PressKey() {
    const Qt::Key key = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
    const Qt::KeyboardModifiers modifiers = SomeModifiers(25, 0, 0, random_);
    QWidget* focus = Chance(70) ? static_cast<QWidget*>(&Canvas()) : QApplication::focusWidget();
    if (!focus) focus = &Window();
    if (focus == &Canvas()) Canvas().setFocus();
    Note("key " + QKeySequence(key | modifiers).toString().toStdString() + " on " +
         (focus->objectName().isEmpty() ? std::string("a widget") : focus->objectName().toStdString()));
    QTest::keyClick(focus, key, modifiers);
  }

  // A shortcut of one of the window's menu entries (not Quit).
  void PressShortcut() {
    std::vector<QKeyCombination> keys;
    for (QAction* action : Window().findChildren<QAction*>())
      if (action->objectName() != "fileQuit")
        for (const QKeySequence& sequence : action->shortcuts())
          if (!sequence.isEmpty()) keys.push_back(sequence[0]);
    if (keys.empty()) return;
    const QKeyCombination key = keys[static_cast<std::size_t>(Pick(static_cast<int>(keys.size())))];
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &Window();
    Note("shortcut " + QKeySequence(key).toString().toStdString());
    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
  }

  // An enabled entry of the menu bar's menus (not Quit).
  void ChooseMenuEntry() {
    std::vector<QAction*> entries;
    std::vector<QMenu*> menus;
    for (QAction* top : Window().menuBar()->actions())
      if (top->menu()) menus.push_back(top->menu());
    while (!menus.empty()) {
      QMenu* menu = menus.back();
      menus.pop_back();
      // A menu filled as it opens (Open Recent, Window) fills now.
      emit menu->aboutToShow();
      for (QAction* action : menu->actions()) {
        if (action->menu()) menus.push_back(action->menu());
        else if (action->isEnabled() && !action->isSeparator() && action->objectName() != "fileQuit")
          entries.push_back(action);
      }
    }
    if (entries.empty()) return;
    QAction* chosen = entries[static_cast<std::size_t>(Pick(static_cast<int>(entries.size())))];
    Note("menu entry \"" + chosen->text().remove('&').toStdString() + "\"");
    chosen->trigger();
  }

  // A button of the tool bars (the tools, Fill and Stroke).
  void PressToolBarButton() {
    std::vector<QToolButton*> buttons;
    for (QToolBar* bar : Window().findChildren<QToolBar*>())
      for (QToolButton* button : bar->findChildren<QToolButton*>())
        if (button->isVisible() && button->isEnabled()) buttons.push_back(button);
    if (buttons.empty()) return;
    QToolButton* button = buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
    Note("the tool bar's button \"" + button->text().toStdString() + "\"");
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // A list of the tool bars or the status bar (the font list, the zoom
  // field): the entry above or below chosen with the arrow keys, or, in a
  // list one types into, a value typed and Return.
  void ChooseInList() {
    std::vector<QComboBox*> lists;
    for (QComboBox* list : Window().findChildren<QComboBox*>())
      if (list->isVisible() && list->isEnabled() && list->window() == &Window()) lists.push_back(list);
    if (lists.empty()) return;
    QComboBox* list = lists[static_cast<std::size_t>(Pick(static_cast<int>(lists.size())))];
    const std::string name = list->objectName().isEmpty() ? std::string("a list") : list->objectName().toStdString();
    if (list->isEditable() && Chance(50)) {
      static const char* const kValues[] = {"50%", "200", "1", "100000", "abc", ""};
      const std::string value = kValues[Pick(static_cast<int>(std::size(kValues)))];
      Note("type \"" + value + "\" into " + name + ", then Return");
      list->lineEdit()->selectAll();
      QTest::keyClicks(list->lineEdit(), QString::fromStdString(value));
      QTest::keyClick(list->lineEdit(), Qt::Key_Return);
      return;
    }
    const bool down = Chance(50);
    Note(std::string(down ? "Down" : "Up") + " in " + name);
    QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
  }

  void UndoOrRedo() {
    const bool undo = Chance(60);
    QAction* action = Window().Action(undo ? "editUndo" : "editRedo");
    Note(undo ? "undo" : "redo");
    if (action && action->isEnabled()) action->trigger();
  }

  void ClickPanelRow() {
    std::vector<QTreeWidgetItem*> rows = PanelRows();
    if (rows.empty()) return;
    QTreeWidgetItem* row = rows[static_cast<std::size_t>(Pick(static_cast<int>(rows.size())))];
    QTreeWidget* tree = Dock()->Tree();
    const QPoint at = tree->visualItemRect(row).center();
    const std::string name = "the row \"" + row->text(0).toStdString() + "\"";
    switch (Pick(6)) {
      case 0: {
        const Qt::KeyboardModifiers modifiers = Chance(50) ? Qt::ShiftModifier : Qt::ControlModifier;
        Note(std::string(modifiers == Qt::ShiftModifier ? "shift" : "ctrl") + "-click on " + name);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, at);
        break;
      }
      case 1:
        Note("double-click on " + name);
        DoubleClick(tree->viewport(), at);
        break;
      case 2:
        Note(std::string(row->isExpanded() ? "close " : "open ") + name);
        row->setExpanded(!row->isExpanded());
        break;
      case 3:
        Note("right-click on " + name);
        RightClick(tree->viewport(), at);
        break;
      case 4:
        Note("rename " + name + " (click, F2)");
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::keyClick(tree, Qt::Key_F2);
        TypeIntoEditor();
        break;
      default:
        Note("click on " + name);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        break;
    }
  }

  // The selected rows (after a click on one) dragged onto a row or a button.
  void DragPanelRows() {
    std::vector<QTreeWidgetItem*> rows = PanelRows();
    if (rows.empty()) return;
    QTreeWidgetItem* from = rows[static_cast<std::size_t>(Pick(static_cast<int>(rows.size())))];
    QTreeWidget* tree = Dock()->Tree();
    if (!from->isSelected()) QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(from).center());
    rows = PanelRows();
    if (rows.empty()) return;
    std::string onto;
    QPoint to;
    if (Chance(10)) {  // onto the layout, which takes no drops
      to = Canvas().mapToGlobal(SomewhereOnCanvas());
      onto = "the layout";
    } else {
      to = SomewhereOnPanel(rows, &onto);
    }
    QTreeWidgetItem* pressed = Dock()->Tree()->currentItem();
    if (!pressed || !pressed->isSelected()) return;
    Note("drag the row \"" + pressed->text(0).toStdString() + "\" onto " + onto);
    PointerDrag(tree->viewport(), RowCentre(pressed), to, {});
  }

  void PressPanelButton() {
    if (!Dock() || !Dock()->IsPanelShown()) return;
    const std::vector<QToolButton*>& buttons = Dock()->Buttons();
    if (buttons.empty()) return;
    QToolButton* button = buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
    Note("press the panel's button \"" + button->toolTip().toStdString() + "\"");
    QTest::mouseClick(button, Qt::LeftButton);
  }

  void UseLayersList() {
    QListWidget* list = Layers().List();
    if (list->count() == 0) return;
    const int row = Pick(list->count());
    const QRect rect = list->visualItemRect(list->item(row));
    const std::string name = "layer row " + std::to_string(row);
    switch (Pick(8)) {
      case 0:
        Note("the eye of " + name);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 9, rect.center().y()));
        break;
      case 1:
        Note("the padlock of " + name);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 27, rect.center().y()));
        break;
      case 2:
        Note("rename " + name + " (double-click)");
        DoubleClick(list->viewport(), rect.center());
        TypeIntoEditor();
        break;
      case 3:
        Note("right-click on " + name);
        RightClick(list->viewport(), rect.center());
        break;
      case 4: {
        QToolButton* buttons[] = {Layers().NewLayerButton(), Layers().RaiseLayerButton(), Layers().LowerLayerButton(),
                                  Layers().DeleteLayerButton()};
        const char* names[] = {"new layer", "raise layer", "lower layer", "delete layer"};
        const int which = Pick(4);
        Note("the layers' button " + std::string(names[which]));
        QTest::mouseClick(buttons[which], Qt::LeftButton);
        break;
      }
      case 5: {
        const int to = Pick(list->count());
        Note("drag " + name + " to layer row " + std::to_string(to));
        PointerDrag(list->viewport(), list->viewport()->mapToGlobal(rect.center()),
                    list->viewport()->mapToGlobal(list->visualItemRect(list->item(to)).center()), {});
        break;
      }
      default:
        Note("click on " + name);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        break;
    }
  }

  void UseSpreadList() {
    QListWidget* list = Window().SpreadList();
    if (list->count() == 0) return;
    const int row = Pick(list->count());
    const QPoint at = list->visualItemRect(list->item(row)).center();
    if (Chance(30)) {
      Note("right-click on spread row " + std::to_string(row));
      RightClick(list->viewport(), at);
    } else {
      Note("click on spread row " + std::to_string(row));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
  }

  // Saved under a name of its own, closed now and then, opened again (the
  // window brings an open file to the front).
  void SaveAndOpenAgain() {
    if (!Front()) return;
    const std::string name = "studio-" + std::to_string(++saves_) + ".linksets";
    const QString path = QString::fromStdString(TempPath(name));
    Note("save as " + name);
    if (!Window().SaveDocumentAs(path)) return;
    if (Chance(50)) {
      Note("close it");
      Window().CloseDocument();
    }
    Note("open it again");
    Window().OpenDocument(path);
  }

  void NewDocumentWhenNoneIsOpen() {
    if (Front()) return;
    Note("no document: File > New");
    Window().NewDocument();
  }

  // What must hold after every gesture.
  void Check(const std::string& after) {
    Settle();
    for (int wait = 0; wait < 100 && (QApplication::activeModalWidget() || QApplication::activePopupWidget()); ++wait)
      QTest::qWait(10);
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
      Fail(after + ": a dialog or menu is left open");
    // With no window manager the window is not made active again by itself
    // after a dialog, and the focus (where the next key goes) would depend
    // on when the display tells: it is made active, as a user's click would.
    if (!Window().isActiveWindow()) {
      Window().activateWindow();
      if (!QTest::qWaitForWindowActive(&Window())) Fail(after + ": the window does not become active");
    }
    // A drag ends with the button's release, and its cursor with it.
    if (QApplication::overrideCursor()) Fail(after + ": the pointer still shows a drag's cursor");
    if (QGuiApplication::mouseButtons() != Qt::NoButton) Fail(after + ": the button is taken as held");
    for (IDataBase* db : session_->Documents()) {
      for (const std::string& broken : LinksetsInvariants::Check(db)) Fail(after + ": " + broken);
      for (const std::string& fault : IndexedAnswerFaults(db)) Fail(after + ": " + fault);
    }
    if (IDataBase* db = Front()) {
      ISelectionManager* selection = session_->ActiveContextInterface()->GetContextSelection();
      ILayoutView* view = session_->ActiveContextInterface()->GetContextView();
      const UIDList selected = selection->GetSelectedPageItems();
      for (UID item : selected.UIDs()) {
        UID top = item;
        for (int depth = 0; depth < 1000; ++depth) {
          InterfacePtr<IHierarchy> node(db, top, UseDefaultIID());
          const UID parent = node ? node->GetParentUID() : kInvalidUID;
          if (parent == kInvalidUID || !db->Model().Classes().IsA(db->GetClass(parent), kPageItemBaseBoss)) break;
          top = parent;
        }
        InterfacePtr<IPageItemLayer> layer(db, top, UseDefaultIID());
        if (view && layer && !view->IsLayerEditable(layer->GetLayerUID()))
          Fail(after + ": page item " + std::to_string(item.Get()) + " is selected on a hidden or locked layer");
      }
    }
    InterfacePtr<IPanelControlData> panel(session_->Panels().ShownPanel(kLinksetsUIPanelActionID), UseDefaultIID());
    if (IControlView* tree = panel ? panel->FindWidget(kLinksetsUITreeViewWidgetID) : nullptr) {
      if (const std::string stale = FreshRows::Difference(tree); !stale.empty()) Fail(after + ": the panel's " + stale);
      // While a row's name is being edited the dock keeps its rows (news show
      // once the editor closes).
      const QLineEdit* nameEditor = Dock() ? Dock()->Tree()->findChild<QLineEdit*>() : nullptr;
      if (Dock() && Dock()->IsPanelShown() && !(nameEditor && nameEditor->isVisible())) {
        const std::string fresh = FreshRows::ShownText(tree), shown = DockText();
        if (shown != fresh) Fail(after + ": the dock shows\n" + shown + "where a fresh read gives\n" + fresh);
      }
    }
  }

  // The dock's Qt rows in the form of FreshRows::ShownText.
  std::string DockText() {
    std::string text;
    for (QTreeWidgetItem* row : PanelRows()) {
      int level = 0;
      for (QTreeWidgetItem* up = row->parent(); up; up = up->parent()) ++level;
      text.append(static_cast<std::size_t>(level) * 2, ' ');
      const bool expander = row->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator || row->childCount() > 0;
      text += expander ? (row->isExpanded() ? "- " : "+ ") : "  ";
      text += row->text(0).toStdString() + "\n";
    }
    return text;
  }

  void Fail(const std::string& problem) {
    if (problems_.size() < 20) problems_.push_back(problem);
  }

  // Undoes every step of the front document through Edit > Undo, each
  // checked, then redoes as many through Edit > Redo (steps the gestures
  // undid stay undone): the document is the one before.
  void UndoAndRedoEverything() {
    IDataBase* db = Front();
    if (!db) return;
    const std::vector<unsigned char> end = DocumentContent(db);
    const int32 steps = session_->HistoryFor(db)->UndoCount();
    QAction* undo = Window().Action("editUndo");
    QAction* redo = Window().Action("editRedo");
    int undone = 0;
    for (; undo->isEnabled() && problems_.empty(); ++undone) {
      undo->trigger();
      Check("undoing everything, step " + std::to_string(undone + 1));
    }
    if (problems_.empty() && undone != steps)
      Fail("Undo was disabled after " + std::to_string(undone) + " of " + std::to_string(steps) + " steps");
    for (int redone = 0; redone < undone && problems_.empty(); ++redone) {
      if (!redo->isEnabled()) Fail("Redo was disabled after " + std::to_string(redone) + " of " + std::to_string(undone) + " steps");
      else redo->trigger();
      Check("redoing everything, step " + std::to_string(redone + 1));
    }
    if (problems_.empty() && Front() == db && DocumentContent(db) != end)
      Fail("undoing and redoing everything does not give back the end");
  }

  struct Gesture {
    const char* name;
    int weight;
    void (RandomStudioGesturesTest::*make)();
  };

  void Run(int steps) {
    static const Gesture kGestures[] = {
        {"click on the layout", 16, &RandomStudioGesturesTest::ClickOnLayout},
        {"double-click on the layout", 3, &RandomStudioGesturesTest::DoubleClickOnLayout},
        {"drag on the layout", 12, &RandomStudioGesturesTest::DragOnLayout},
        {"drag from the layout onto the panel", 3, &RandomStudioGesturesTest::DragOntoPanel},
        {"the pointer over the layout", 4, &RandomStudioGesturesTest::HoverOnLayout},
        {"right-click on the layout", 5, &RandomStudioGesturesTest::RightClickOnLayout},
        {"the wheel over the layout", 3, &RandomStudioGesturesTest::WheelOnLayout},
        {"type into a position or size field", 4, &RandomStudioGesturesTest::TypeIntoGeometryField},
        {"the pointer over the panel", 2, &RandomStudioGesturesTest::HoverOverPanel},
        {"a key", 10, &RandomStudioGesturesTest::PressKey},
        {"a shortcut", 8, &RandomStudioGesturesTest::PressShortcut},
        {"a menu entry", 10, &RandomStudioGesturesTest::ChooseMenuEntry},
        {"undo or redo", 8, &RandomStudioGesturesTest::UndoOrRedo},
        {"a tool bar button", 4, &RandomStudioGesturesTest::PressToolBarButton},
        {"a tool bar's list", 2, &RandomStudioGesturesTest::ChooseInList},
        {"a panel row", 12, &RandomStudioGesturesTest::ClickPanelRow},
        {"drag panel rows", 5, &RandomStudioGesturesTest::DragPanelRows},
        {"a panel button", 4, &RandomStudioGesturesTest::PressPanelButton},
        {"the layers list", 8, &RandomStudioGesturesTest::UseLayersList},
        {"the spread list", 3, &RandomStudioGesturesTest::UseSpreadList},
        {"save and open again", 2, &RandomStudioGesturesTest::SaveAndOpenAgain},
    };
    int total = 0;
    for (const Gesture& gesture : kGestures) total += gesture.weight;
    for (int step = 1; step <= steps && problems_.empty(); ++step) {
      NewDocumentWhenNoneIsOpen();
      int chosen = Pick(total);
      for (const Gesture& gesture : kGestures) {
        if (chosen >= gesture.weight) {
          chosen -= gesture.weight;
          continue;
        }
        Note("step " + std::to_string(step) + ": " + gesture.name);
        (this->*gesture.make)();
        ++gestures_;
        Check("step " + std::to_string(step) + " (" + gesture.name + ")");
        break;
      }
    }
    if (problems_.empty()) {
      // A text still being typed ends first, as Escape ends it.
      if (InPlaceTextEditor& editor = Window().Tools().TextEditor(); editor.IsOpen())
        QTest::keyClick(&editor, Qt::Key_Escape);
      Settle();
      UndoAndRedoEverything();
    }
  }

  std::mt19937 random_;
  QTimer* answerer_ = nullptr;
  bool answering_ = false;  // an answer is on its way
  std::vector<std::string> log_;
  std::filesystem::path logPath_;
  std::filesystem::path settings_;
  std::ofstream logFile_;
  std::vector<std::string> problems_;
  int saves_ = 0;
  int gestures_ = 0;
  QPointer<QFileDialog> answeredDialog_;  // the file dialog last answered, and how often
  int dialogAnswers_ = 0;
  int dialogNames_ = 0;  // new names given in save dialogs
};

TEST_P(RandomStudioGesturesTest, InvariantsAndRowsHoldAfterEveryGesture) {
  Generate();
  Check("generating the document");
  if (problems_.empty()) Run(static_cast<int>(FromEnvironment("LINKSETS_STUDIO_GESTURE_STEPS", 60)));
  RecordProperty("gestures", gestures_);
  if (problems_.empty()) return;
  std::string gestures;
  for (const std::string& line : log_) gestures += "  " + line + "\n";
  for (const std::string& problem : problems_) ADD_FAILURE() << problem;
  ADD_FAILURE() << "seed " << GetParam() << " failed after these gestures (kept in " << logPath_.string() << "):\n"
                << gestures;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomStudioGesturesTest,
                         ::testing::Range(FromEnvironment("LINKSETS_STUDIO_GESTURE_FIRST_SEED", 1),
                                          FromEnvironment("LINKSETS_STUDIO_GESTURE_FIRST_SEED", 1) +
                                              FromEnvironment("LINKSETS_STUDIO_GESTURE_SEEDS", 3)));

// The seeds that once found a fault (a seed, then what it found, a line each).
std::vector<uint32> KeptSeeds() {
  std::vector<uint32> seeds;
  std::ifstream in(std::string(LINKSETS_SOURCE_DIR) + "/tests/regression/studio-gesture-seeds.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') seeds.push_back(static_cast<uint32>(std::strtoul(line.c_str(), nullptr, 10)));
  return seeds;
}

INSTANTIATE_TEST_SUITE_P(KeptSeeds, RandomStudioGesturesTest, ::testing::ValuesIn(KeptSeeds()));

}  // namespace
