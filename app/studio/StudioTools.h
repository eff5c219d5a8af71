// The making and shaping tools of the main window, put together in one
// place: the tool bar, the Layers list, the canvas controllers (drawing
// tools, text editing, the linkset highlight under the pointer), and their
// menu entries. The window makes one and tells it when it has read the host
// again.
#pragma once

#include <QObject>

#include <memory>

class InPlaceTextEditor;
class LayersDock;
class LinksetHover;
class QLabel;
class Session;
class ShapeTool;
class StudioWindow;
class ToolBar;

class StudioTools : public QObject {
  Q_OBJECT

 public:
  StudioTools(Session& session, StudioWindow& window);
  ~StudioTools() override;

  ToolBar& Tools() const { return *toolBar_; }
  LayersDock& Layers() const { return *layers_; }
  LinksetHover& Hover() const { return *hover_; }
  InPlaceTextEditor& TextEditor() const { return *editor_; }
  // The status bar's text naming the linkset under the pointer.
  QLabel& HoverStatus() const { return *hoverStatus_; }

 public slots:
  // After the window read the host again.
  void Refresh();

 private:
  Session& session_;
  StudioWindow& window_;
  ToolBar* toolBar_;
  LayersDock* layers_;
  InPlaceTextEditor* editor_;
  QLabel* hoverStatus_;
  std::unique_ptr<ShapeTool> shapes_;
  std::unique_ptr<LinksetHover> hover_;
};
