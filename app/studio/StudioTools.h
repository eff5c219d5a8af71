// The making and shaping tools of the main window, put together in one
// place: the tool bar, the position and size fields, the fill and stroke
// swatches, the text size, the Layers list, the canvas controllers (drawing
// tools, resize handles, Alt-drag duplicating, text editing, the linkset
// highlight under the pointer), and their menu entries (Edit > Cut, Copy,
// Paste, Duplicate; View > Show Linkset Outlines, kept in the user's settings). The
// window makes one and tells it when it has read the host again.
#pragma once

#include <QObject>

#include <memory>

#include "app/studio/ClipboardLinksets.h"

class DuplicateDrag;
class GeometryBar;
class IDataBase;
class InPlaceTextEditor;
class LayersDock;
class LinksetHover;
class PaintBar;
class QAction;
class QLabel;
class ResizeHandles;
class Session;
class ShapeTool;
class StudioWindow;
class TextEditing;
class TextSizeBar;
class TextStyleBar;
class ToolBar;

class StudioTools : public QObject {
  Q_OBJECT

 public:
  StudioTools(Session& session, StudioWindow& window);
  ~StudioTools() override;

  ToolBar& Tools() const { return *toolBar_; }
  LayersDock& Layers() const { return *layers_; }
  GeometryBar& Geometry() const { return *geometry_; }
  PaintBar& Paints() const { return *paint_; }
  TextSizeBar& TextSize() const { return *textSize_; }
  TextStyleBar& TextStyle() const { return *textStyle_; }
  LinksetHover& Hover() const { return *hover_; }
  ResizeHandles& Handles() const { return *handles_; }
  InPlaceTextEditor& TextEditor() const { return *editor_; }
  // The status bar's text naming the linkset under the pointer.
  QLabel& HoverStatus() const { return *hoverStatus_; }
  // Ends an open text edit with the text typed so far (nothing when its
  // frame has gone), so that a command on the document (saving, closing,
  // going to another document) finds the text in it.
  void FinishTextEditing();

 public slots:
  // After the window read the host again.
  void Refresh();

 private:
  void BuildEditEntries();
  void BuildViewEntries();
  void ShowOutlines(bool show);
  // Edit > Cut, Copy, Paste, Duplicate on the layout selection.
  void CutSelection();
  void CopySelection();
  void PasteClipboard();
  void DuplicateSelection();

  Session& session_;
  StudioWindow& window_;
  ToolBar* toolBar_;
  LayersDock* layers_;
  GeometryBar* geometry_;
  PaintBar* paint_;
  TextSizeBar* textSize_;
  TextStyleBar* textStyle_;
  InPlaceTextEditor* editor_;
  QLabel* hoverStatus_;
  std::unique_ptr<ShapeTool> shapes_;
  std::unique_ptr<LinksetHover> hover_;
  std::unique_ptr<ResizeHandles> handles_;
  std::unique_ptr<DuplicateDrag> duplicates_;
  std::unique_ptr<TextEditing> texts_;
  ClipboardLinksets clipboardLinksets_;  // of the items the last Cut or Copy put on the clipboard
  QAction* cut_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* paste_ = nullptr;
  QAction* duplicate_ = nullptr;
  IDataBase* shown_ = nullptr;  // the front document at the last refresh
};
