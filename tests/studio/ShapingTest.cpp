// Shaping and copying on the layout: the selection's handles resize through
// the host's Resize command (Shift keeps the proportions), Alt-drag and Edit >
// Duplicate copy through its Duplicate command and Copy / Paste through its
// clipboard (the copies come selected, and copies of a whole linkset form a
// copy of it), a double-click edits a text frame's text through Edit Text
// (the panel's member row follows), and View > Show Linkset Outlines hides the
// plug-in's outlines, remembered in the user's settings.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QListWidget>
#include <QSettings>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include "app/studio/InPlaceTextEditor.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/PanelDock.h"
#include "app/studio/ResizeHandles.h"
#include "app/studio/StudioTools.h"
#include "app/studio/StudioWindow.h"
#include "app/studio/ToolBar.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/TextModel.h"
#include "host/widgets/UIDNodeID.h"
#include "model/manager/ILinksetsManager.h"
#include "tests/studio/StudioFixture.h"

namespace {

class ShapingTest : public StudioFixture {
 protected:
  ResizeHandles& Handles() { return Window().Tools().Handles(); }
  QPoint Handle(int handle) { return Handles().HandleCentre(handle).toPoint(); }
  int32 Steps() { return session_->HistoryFor(Front())->UndoCount(); }
  UIDList Items() { return Canvas().TopLevelItems(); }
  // Within two pixels of the pointer's landing place.
  void ExpectNear(const PMRect& actual, const PMRect& expected) {
    PMReal pixel = Canvas().ToPasteboard(QPointF(1, 0)).x - Canvas().ToPasteboard(QPointF(0, 0)).x;
    EXPECT_NEAR(actual.left, expected.left, 2 * pixel);
    EXPECT_NEAR(actual.top, expected.top, 2 * pixel);
    EXPECT_NEAR(actual.right, expected.right, 2 * pixel);
    EXPECT_NEAR(actual.bottom, expected.bottom, 2 * pixel);
  }
  std::string TextOf(UID frame) {
    InterfacePtr<ITextFrame> text(Front(), frame, UseDefaultIID());
    return text && text->GetTextModel() ? text->GetTextModel()->UTF8() : std::string();
  }
  std::string RowLabel(UID uid) {
    QTreeWidgetItem* row = Window().Panels().at(0)->ItemOf(UIDNodeID::Create(uid));
    return row ? row->text(0).toStdString() : std::string("(no row)");
  }
};

TEST_F(ShapingTest, AHandleResizesTheSelectionAsOneStep) {
  UID a = Item({100, 100, 300, 200});
  Click(On(a));
  ASSERT_GE(Handles().HandleAt(Handle(4)), 0);
  int32 steps = Steps();
  Drag(Handle(4), On(PMPoint{400, 300}));  // the bottom right corner
  ExpectNear(BoundsOf(a), {100, 100, 400, 300});
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Resize");
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), a))) << "the selection stays";

  Drag(Handle(7), On(PMPoint{200, 250}));  // the left edge, past nothing: only the left moves
  ExpectNear(BoundsOf(a), {200, 100, 400, 300});

  Choose("editUndo");
  Choose("editUndo");
  EXPECT_EQ(BoundsOf(a), (PMRect{100, 100, 300, 200}));
}

TEST_F(ShapingTest, ShiftKeepsTheProportions) {
  UID a = Item({100, 100, 300, 200});
  Click(On(a));
  Drag(Handle(4), On(PMPoint{500, 220}), Qt::ShiftModifier);  // twice as wide asks for twice as high
  ExpectNear(BoundsOf(a), {100, 100, 500, 300});
  Drag(Handle(1), On(PMPoint{300, 200}), Qt::ShiftModifier);  // the top edge: half the height, half the width
  ExpectNear(BoundsOf(a), {200, 200, 400, 300});
}

TEST_F(ShapingTest, TheHandlesHoldTheWholeSelection) {
  UID a = Item({100, 100, 200, 200}), b = Item({300, 300, 400, 400}), free = Item({600, 100, 700, 200});
  RunScript("var s = app.activeDocument.spreads[0]; app.select([s.items[0], s.items[1]]); app.createLinkset();");
  Click(On(b));  // the whole linkset comes
  ASSERT_EQ(Selected().Length(), 2);
  Drag(Handle(4), On(PMPoint{700, 700}));  // combined bounds 100..400 become 100..700: twice the size
  ExpectNear(BoundsOf(a), {100, 100, 300, 300});
  ExpectNear(BoundsOf(b), {500, 500, 700, 700});
  EXPECT_EQ(BoundsOf(free), (PMRect{600, 100, 700, 200}));
  EXPECT_EQ(Handles().HandleAt(On(PMPoint{900, 900})), -1);
}

TEST_F(ShapingTest, AltDragCopiesALinksetWhereItIsDropped) {
  UID a = Item({100, 100, 200, 200}), b = Item({300, 100, 400, 200});
  RunScript("var s = app.activeDocument.spreads[0]; app.select([s.items[0], s.items[1]]); app.createLinkset();");
  Click(On(PMPoint{900, 700}));  // nothing selected
  int32 steps = Steps();
  QPoint from = On(a), to = On(PMPoint{150, 400});
  PMPoint start = Canvas().ToPasteboard(from), end = Canvas().ToPasteboard(to);
  Drag(from, to, Qt::AltModifier);

  UIDList items = Items();
  ASSERT_EQ(items.Length(), 4);
  EXPECT_EQ(BoundsOf(a), (PMRect{100, 100, 200, 200})) << "the originals stay";
  UIDList copies = Selected();
  ASSERT_EQ(copies.Length(), 2) << "the copies come selected";
  PMReal dx = end.x - start.x, dy = end.y - start.y;
  EXPECT_NEAR(BoundsOf(copies[0]).left, 100 + dx, 1e-6);
  EXPECT_NEAR(BoundsOf(copies[0]).top, 100 + dy, 1e-6);
  EXPECT_EQ(LinksetCount(), 2);
  UID copy = RootLinksetOf(copies[0]);
  EXPECT_NE(copy, RootLinksetOf(b));
  EXPECT_EQ(NameOf(copy), "Linkset 1 copy");
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Duplicate");
  Choose("editUndo");
  EXPECT_EQ(Items().Length(), 2);
  EXPECT_EQ(LinksetCount(), 1);
}

TEST_F(ShapingTest, DuplicateCopyAndPasteFromTheEditMenu) {
  UID a = Item({100, 100, 200, 200});
  EXPECT_FALSE(Window().Action("editCopy")->isEnabled());
  EXPECT_FALSE(Window().Action("editPaste")->isEnabled());
  Click(On(a));
  Choose("editDuplicate");
  ASSERT_EQ(Items().Length(), 2);
  UID duplicate = Selected()[0];
  EXPECT_NE(duplicate, a);
  EXPECT_EQ(BoundsOf(duplicate), (PMRect{112, 112, 212, 212})) << "a little beside the original";

  Click(On(PMPoint{900, 700}));  // nothing selected: no handles in the way
  Click(On(PMPoint{105, 105}));  // a, where the copy doesn't cover it
  ASSERT_EQ(Selected(), UIDList(UIDRef(Front(), a)));
  Choose("editCopy");
  Choose("editPaste");
  ASSERT_EQ(Items().Length(), 3);
  UID pasted = Selected()[0];
  EXPECT_EQ(BoundsOf(pasted), (PMRect{112, 112, 212, 212}));
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Paste");

  RunScript("app.activeDocument.addSpread();");
  Window().SpreadList()->setCurrentRow(1);
  Choose("editPaste");  // another spread: the copied place on it
  UID onSecond = Selected()[0];
  PMRect bounds = BoundsOf(onSecond);
  EXPECT_EQ(bounds.Width(), 100);
  EXPECT_EQ(Canvas().TopLevelItems().Length(), 1);
}

// Cut then Paste moves items with their linksets: Cut takes the selection
// away as one step ("Cut"; the linksets stay, empty, as after Delete), and
// the paste (one step) makes the items again where they were, in copies of
// their linksets nested as before, as a paste of copied items does. A second
// paste makes them again. Undoing the cut brings the originals
// back in their linksets, and a paste then copies them as any copy is pasted,
// without making their linksets twice.
TEST_F(ShapingTest, CutAndPasteMoveItemsWithTheirNestedLinksets) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160}, 0, PageItemKind::kOval);
  UID c = Item({60, 300, 160, 400}), free = Item({600, 300, 700, 400});
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();"
      "app.select([s.items[0], s.items[2]]); app.createLinkset(); app.select([]);");
  InterfacePtr<ILinksetsManager> manager(Front(), kDocumentRootUID, UseDefaultIID());
  ASSERT_EQ(LinksetCount(), 2);
  ASSERT_EQ(NameOf(RootLinksetOf(a)), "Linkset 2");
  ASSERT_EQ(NameOf(manager->GetParentLinkset(a)), "Linkset 1");
  EXPECT_FALSE(Window().Action("editCut")->isEnabled());

  Click(On(c));  // the whole outermost linkset: a, b, c
  ASSERT_EQ(Selected().Length(), 3);
  int32 steps = Steps();
  QTest::keyClick(&Canvas(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(Front()->IsValidUID(a) || Front()->IsValidUID(b) || Front()->IsValidUID(c));
  EXPECT_TRUE(Front()->IsValidUID(free));
  EXPECT_TRUE(Selected().IsEmpty());
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Cut");
  EXPECT_TRUE(Window().Action("editPaste")->isEnabled());
  const int32 linksets = LinksetCount();

  // The selected copies, `offset` from their originals, in copies of the
  // originals' linksets.
  auto pasted = [&](PMReal offset, const std::string& copy) {
    UIDList copies = Selected();
    ASSERT_EQ(copies.Length(), 3);
    auto at = [&](PMReal left, PMReal top) {
      for (UID uid : copies.UIDs())
        if (BoundsOf(uid).left == left + offset && BoundsOf(uid).top == top + offset) return uid;
      return kInvalidUID;
    };
    UID square = at(60, 60), circle = at(200, 60), other = at(60, 300);
    ASSERT_TRUE(square != kInvalidUID && circle != kInvalidUID && other != kInvalidUID);
    UID root = RootLinksetOf(square);
    EXPECT_EQ(NameOf(root), "Linkset 2" + copy);
    UID nested = manager->GetParentLinkset(square);
    EXPECT_EQ(NameOf(nested), "Linkset 1" + copy);
    EXPECT_EQ(manager->GetParentLinkset(circle), nested);
    EXPECT_EQ(manager->GetParentLinkset(nested), root);
    EXPECT_EQ(manager->GetParentLinkset(other), root);
    EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Paste");
  };
  QTest::keyClick(&Canvas(), Qt::Key_V, Qt::ControlModifier);
  pasted(0, " copy");  // where they were: their places are free now
  EXPECT_EQ(LinksetCount(), linksets + 2);
  EXPECT_EQ(Steps(), steps + 2);

  Choose("editPaste");  // again (on the same place, as a second paste of copied items goes)
  pasted(0, " copy 2");
  EXPECT_EQ(LinksetCount(), linksets + 4);

  Choose("editUndo");
  Choose("editUndo");
  EXPECT_EQ(LinksetCount(), linksets);
  Choose("editUndo");  // the cut
  ASSERT_TRUE(Front()->IsValidUID(a) && Front()->IsValidUID(b) && Front()->IsValidUID(c));
  EXPECT_EQ(LinksetCount(), 2);
  EXPECT_EQ(NameOf(RootLinksetOf(a)), "Linkset 2");
  EXPECT_EQ(RootLinksetOf(c), RootLinksetOf(a));
  Choose("editPaste");  // the originals are back: a paste of them as of a copy
  pasted(12, " copy");
  EXPECT_EQ(LinksetCount(), 4);
}

// Copied items keep their linksets on the clipboard: a paste makes copies of
// them even when the originals were deleted since, or their document has
// closed (the plug-in can't read them from the originals then).
TEST_F(ShapingTest, CopiedItemsKeepTheirLinksetsWhenTheOriginalsAreGone) {
  for (bool close : {false, true}) {
    SCOPED_TRACE(close ? "their document closed" : "the originals deleted");
    ASSERT_TRUE(Window().NewDocument());
    UID a = Item({60, 60, 160, 160});
    Item({200, 60, 300, 160});
    RunScript("var s = app.activeDocument.spreads[0]; app.select([s.items[0], s.items[1]]); app.createLinkset();");
    Click(On(a));
    Choose("editCopy");
    if (close) {
      IDataBase* source = Front();
      ASSERT_TRUE(Window().NewDocument());
      session_->SetFrontDocument(source);
      Window().Refresh();
      WhenDialogShows([](QMessageBox* box) { Press(box, "Don't Save"); });
      ASSERT_TRUE(Window().CloseDocument());
      ASSERT_NE(Front(), nullptr);
      ASSERT_NE(Front(), source);
    } else {
      Choose("editDelete");
    }
    Choose("editPaste");
    UIDList copies = Selected();
    ASSERT_EQ(copies.Length(), 2);
    UID linkset = RootLinksetOf(copies[0]);
    EXPECT_EQ(NameOf(linkset), "Linkset 1 copy");
    EXPECT_EQ(RootLinksetOf(copies[1]), linkset);
  }
}

// A paste of cut items that can make the items but not their linksets (the
// document's UIDs run out between) is not done at all: no copies are left
// without their linksets.
TEST_F(ShapingTest, APasteOfCutItemsIsWholeOrNotDone) {
  UID a = Item({60, 60, 160, 160});
  Item({200, 60, 300, 160});
  RunScript("var s = app.activeDocument.spreads[0]; app.select([s.items[0], s.items[1]]); app.createLinkset();");
  Click(On(a));
  Choose("editCut");
  ASSERT_TRUE(Items().IsEmpty());
  Front()->SetNextUID(UID(kLastUID.Get() - 1));  // room for the two items, none for their linkset
  std::vector<uchar> before = Content(Front());
  int32 steps = Steps();
  bool told = false;
  WhenDialogShows([&told](QMessageBox* box) {
    told = true;
    box->accept();
  });
  Choose("editPaste");
  for (int waited = 0; !told && waited < 3000; waited += 20) QTest::qWait(20);
  EXPECT_TRUE(told);
  EXPECT_TRUE(Items().IsEmpty());
  EXPECT_EQ(Content(Front()), before);
  EXPECT_EQ(Steps(), steps);
}

// The text editor open over a frame closes, without committing, when the
// frame goes away under it: cut or deleted from the Edit menu, or its making
// undone.
TEST_F(ShapingTest, TheTextEditorClosesWhenItsFrameGoes) {
  struct Case {
    const char* gesture;
    const char* action;
  };
  for (const Case& c : {Case{"cut", "editCut"}, Case{"delete", "editDelete"}, Case{"undo", "editUndo"}}) {
    SCOPED_TRACE(c.gesture);
    // A frame drawn with the Text Frame tool: its making is the step to undo.
    Canvas().setFocus();
    QTest::keyClick(&Canvas(), Qt::Key_T);
    Drag(On(PMPoint{100, 100}), On(PMPoint{300, 160}));
    QTest::keyClicks(&Window().Tools().TextEditor(), "Title");
    QTest::keyClick(&Window().Tools().TextEditor(), Qt::Key_Return);
    QTest::keyClick(&Canvas(), Qt::Key_V);
    ASSERT_EQ(Items().Length(), 1);
    UID frame = Items()[0];
    Click(On(frame));
    QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, On(frame));
    InPlaceTextEditor& editor = Window().Tools().TextEditor();
    ASSERT_TRUE(editor.IsOpen());
    QTest::keyClicks(&editor, "Words");
    Choose(c.action);
    EXPECT_FALSE(Front()->IsValidUID(frame));
    EXPECT_FALSE(editor.IsOpen()) << "the editor stayed over nothing";
    int32 steps = Steps();
    QTest::keyClick(&Canvas(), Qt::Key_Return);
    EXPECT_EQ(Steps(), steps);
  }
}

// The in-place editor lies on the frame with the text as large as the layout
// draws it, at 200% as at 100%.
TEST_F(ShapingTest, TheTextEditorMatchesTheFrameAtEveryZoom) {
  UID frame = Item({100, 100, 300, 160}, 0, PageItemKind::kTextFrame);
  InPlaceTextEditor& editor = Window().Tools().TextEditor();
  for (double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    Canvas().Select(UIDList(UIDRef(Front(), frame)), false);
    Canvas().ZoomOnSelection(zoom);
    QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, On(frame));
    ASSERT_TRUE(editor.IsOpen());
    double scale = Canvas().View().Scale();
    EXPECT_NEAR(editor.font().pixelSize(), 11 * scale, 1);
    QRectF onScreen(Canvas().ToWidget({100, 100}), Canvas().ToWidget({300, 160}));
    EXPECT_NEAR(editor.geometry().left(), onScreen.left(), 1);
    EXPECT_NEAR(editor.geometry().top(), onScreen.top(), 1);
    EXPECT_NEAR(editor.geometry().width(), onScreen.width(), 2);
    QTest::keyClick(&editor, Qt::Key_Escape);
  }
}

// A frame too small to type in gets an editor large enough for its text:
// the line shows whole, with nothing to scroll, at every zoom, and so do the
// lines typed after it.
TEST_F(ShapingTest, TheTextEditorOfASmallFrameShowsItsLinesWhole) {
  UID frame = Item({100, 100, 124, 118}, 0, PageItemKind::kTextFrame);
  RunScript("var d = app.activeDocument; d.setText(d.spreads[0].items[0], 'Item 502');");
  InPlaceTextEditor& editor = Window().Tools().TextEditor();
  for (double zoom : {0.5, 0.58, 1.0, 2.0, 4.0}) {
    SCOPED_TRACE(zoom);
    Canvas().Select(UIDList(UIDRef(Front(), frame)), false);
    Canvas().ZoomOnSelection(zoom);
    QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, On(frame));
    ASSERT_TRUE(editor.IsOpen());
    QApplication::processEvents();  // Qt shows or hides its scroll bar later
    EXPECT_EQ(editor.verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(editor.verticalScrollBar()->isVisible());
    QTest::keyClick(&editor, Qt::Key_End);
    for (const char* words : {"second", "third"}) {
      QTest::keyClick(&editor, Qt::Key_Return, Qt::ShiftModifier);
      QTest::keyClicks(&editor, words);
    }
    EXPECT_EQ(editor.toPlainText(), "Item 502\nsecond\nthird");
    QApplication::processEvents();
    EXPECT_EQ(editor.verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(editor.verticalScrollBar()->isVisible());
    EXPECT_TRUE(Canvas().rect().contains(editor.geometry()));
    QTest::keyClick(&editor, Qt::Key_Escape);
  }
}

TEST_F(ShapingTest, ADoubleClickEditsATextFrameAndThePanelRowFollows) {
  UID frame = Item({100, 100, 400, 160}, 0, PageItemKind::kTextFrame);
  UID other = Item({100, 300, 200, 400});
  RunScript(
      "var d = app.activeDocument, s = d.spreads[0]; d.setText(s.items[0], 'Old words');"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();");
  Window().Refresh();
  ASSERT_EQ(TextOf(frame), "Old words");
  EXPECT_EQ(RowLabel(frame), "<Old words>");
  int32 steps = Steps();

  QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, On(frame));
  InPlaceTextEditor& editor = Window().Tools().TextEditor();
  ASSERT_TRUE(editor.IsOpen());
  EXPECT_EQ(editor.toPlainText(), "Old words");
  QTest::keyClicks(&editor, "New words");  // the old text was selected: typed over
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_FALSE(editor.IsOpen());
  EXPECT_EQ(TextOf(frame), "New words");
  EXPECT_EQ(RowLabel(frame), "<New words>");
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Edit Text");

  QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, On(other));  // not a text frame
  EXPECT_FALSE(editor.IsOpen());
  Choose("editUndo");
  EXPECT_EQ(TextOf(frame), "Old words");
  EXPECT_EQ(RowLabel(frame), "<Old words>");
}

// Ctrl+V in the text editor pastes the clipboard's text, and nothing (no
// crash) while the clipboard holds nothing.
TEST_F(ShapingTest, TheTextEditorPastesTheClipboardsTextAndNothingFromAnEmptyClipboard) {
  UID frame = Item({100, 100, 400, 160}, 0, PageItemKind::kTextFrame);
  QGuiApplication::clipboard()->clear();
  QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, On(frame));
  InPlaceTextEditor& editor = Window().Tools().TextEditor();
  ASSERT_TRUE(editor.IsOpen());
  editor.selectAll();
  QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor.toPlainText(), "");
  QGuiApplication::clipboard()->setText("Pasted words");
  QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor.toPlainText(), "Pasted words");
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_EQ(TextOf(frame), "Pasted words");
}

// A drag of the editor's text that leaves it at once ends with the release
// (Qt's drag takes it): the editor's own moves afterwards, which say the
// button is held (its scrolling timer sends them while it believes so),
// start no drag again, and the text stays.
TEST_F(ShapingTest, TheTextEditorStartsNoDragOfItsTextAfterADragHasEnded) {
  UID frame = Item({100, 100, 400, 160}, 0, PageItemKind::kTextFrame);
  RunScript("var d = app.activeDocument; d.setText(d.spreads[0].items[0], 'Some words');");
  Window().Refresh();
  QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, On(frame));
  InPlaceTextEditor& editor = Window().Tools().TextEditor();
  ASSERT_TRUE(editor.IsOpen());
  ASSERT_TRUE(editor.textCursor().hasSelection());
  // Through the window, as the window system hands them on; the release
  // comes from the event loop, which Qt's drag runs.
  QWindow* window = Window().windowHandle();
  const QPoint on = window->mapFromGlobal(editor.mapToGlobal(editor.rect().center()));
  const QPoint away = window->mapFromGlobal(Canvas().mapToGlobal(On(PMPoint{700, 500})));
  bool dragged = false;
  QTest::mouseEvent(QTest::MousePress, window, Qt::LeftButton, {}, on);
  QTimer::singleShot(0, &Window(), [&] {
    dragged = QApplication::overrideCursor() != nullptr;
    QTest::mouseEvent(QTest::MouseRelease, window, Qt::LeftButton, {}, away);
  });
  QTest::mouseEvent(QTest::MouseMove, window, Qt::NoButton, {}, away);
  ASSERT_TRUE(dragged) << "no drag of the text began";
  ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
  // A drag that began again would wait for a release: it gets one, and is told.
  bool draggedAgain = false;
  QTimer::singleShot(0, &Window(), [&] {
    if (!QApplication::overrideCursor()) return;
    draggedAgain = true;
    QTest::mouseEvent(QTest::MouseRelease, window, Qt::LeftButton, {}, away);
  });
  const QPoint inViewport = editor.viewport()->mapFromGlobal(Canvas().mapToGlobal(On(PMPoint{700, 500})));
  QMouseEvent held(QEvent::MouseMove, QPointF(inViewport), QPointF(editor.viewport()->mapToGlobal(inViewport)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(editor.viewport(), &held);
  QApplication::processEvents();
  EXPECT_FALSE(draggedAgain) << "the text was dragged again with no button held";
  EXPECT_TRUE(editor.IsOpen());
  EXPECT_EQ(editor.toPlainText(), "Some words");
  QTest::keyClick(&editor, Qt::Key_Escape);
  EXPECT_EQ(TextOf(frame), "Some words");
}

TEST_F(ShapingTest, ShowLinksetOutlinesHidesThePluginsOutlinesAndIsRemembered) {
  Item({100, 100, 200, 200});
  Item({300, 100, 400, 200});
  RunScript("var s = app.activeDocument.spreads[0]; app.select([s.items[0], s.items[1]]); app.createLinkset();");
  Click(On(PMPoint{900, 700}));
  QAction* outlines = Window().Action("viewShowLinksetOutlines");
  ASSERT_NE(outlines, nullptr);
  ASSERT_TRUE(outlines->isChecked());
  // The outline runs along the linkset's bounds, between the two members.
  QPoint between = On(PMPoint{250, 100});
  QImage shown = Canvas().grab().toImage();
  outlines->trigger();
  EXPECT_FALSE(outlines->isChecked());
  QImage hidden = Canvas().grab().toImage();
  EXPECT_NE(shown.pixel(between), hidden.pixel(between));
  EXPECT_FALSE(QSettings("linksets", "linksets-studio").value("view/showLinksetOutlines", true).toBool());

  outlines->trigger();
  EXPECT_EQ(Canvas().grab().toImage().pixel(between), shown.pixel(between));
  EXPECT_TRUE(QSettings("linksets", "linksets-studio").value("view/showLinksetOutlines", false).toBool());

  outlines->trigger();
  StudioRun second(*session_);
  ASSERT_EQ(second.Start({}), 0);
  EXPECT_FALSE(second.Window().Action("viewShowLinksetOutlines")->isChecked()) << "a new window reads the setting";
  outlines->trigger();  // as the user had it
}

// Escape in the middle of drawing a shape, dragging a handle or Alt-copying
// ends the drag with nothing changed; letting go afterwards does nothing.
TEST_F(ShapingTest, EscapeCancelsDrawingResizingAndCopying) {
  UID a = Item({100, 100, 300, 200});
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::function<QPoint()> from;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {"drawing a rectangle", [this] { Window().Tools().Tools().Choose(Tool::kRectangle); },
       [this] { return On(PMPoint{400, 300}); }, Qt::NoModifier},
      {"dragging a handle", [this, a] { Click(On(a)); }, [this] { return Handle(4); }, Qt::NoModifier},
      {"Alt-copying", [this, a] { Click(On(a)); }, [this, a] { return On(a); }, Qt::AltModifier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window().Tools().Tools().Choose(Tool::kSelection);
    c.prepare();
    std::vector<uchar> before = Content(Front());
    int32 steps = Steps();
    UIDList selected = Selected();
    QPoint from = c.from(), to = from + QPoint(80, 60);
    QTest::mousePress(&Canvas(), Qt::LeftButton, c.modifiers, from);
    for (int i = 1; i <= 6; ++i) {
      QPointF at = from + (to - from) * (i / 6.0);
      QMouseEvent move(QEvent::MouseMove, at, Canvas().mapToGlobal(at), Qt::NoButton, Qt::LeftButton, c.modifiers);
      QApplication::sendEvent(&Canvas(), &move);
    }
    QTest::keyClick(&Canvas(), Qt::Key_Escape);
    QTest::mouseRelease(&Canvas(), Qt::LeftButton, c.modifiers, to);
    QApplication::processEvents();
    EXPECT_EQ(Content(Front()), before);
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(Items().Length(), 1);
    EXPECT_EQ(Selected(), selected) << "Escape ended the drag; the selection stays";
  }
}

}  // namespace
