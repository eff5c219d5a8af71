#include "app/studio/StudioTools.h"

#include <QDockWidget>
#include <QLabel>
#include <QStatusBar>

#include "app/studio/InPlaceTextEditor.h"
#include "app/studio/LayersDock.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/LinksetHover.h"
#include "app/studio/ShapeTool.h"
#include "app/studio/StudioWindow.h"
#include "app/studio/ToolBar.h"

StudioTools::StudioTools(Session& session, StudioWindow& window)
    : QObject(&window),
      session_(session),
      window_(window),
      toolBar_(new ToolBar(&window)),
      layers_(new LayersDock(session, &window)),
      editor_(new InPlaceTextEditor(window.Canvas())),
      hoverStatus_(new QLabel) {
  LayoutCanvas& canvas = *window.Canvas();
  window.addToolBar(Qt::TopToolBarArea, toolBar_);
  connect(toolBar_, &ToolBar::ToolChanged, &canvas, [&canvas] {
    canvas.unsetCursor();
    canvas.update();
  });

  window.addDockWidget(Qt::LeftDockWidgetArea, layers_);
  if (auto* spreads = window.findChild<QDockWidget*>("spreadDock"))
    window.splitDockWidget(spreads, layers_, Qt::Vertical);
  connect(layers_, &LayersDock::HostChanged, &window, &StudioWindow::Refresh);

  hoverStatus_->setObjectName("hoverStatus");
  hoverStatus_->setMinimumWidth(180);  // room for a linkset's name, without the bar jumping
  hoverStatus_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  window.statusBar()->addPermanentWidget(hoverStatus_);

  shapes_ = std::make_unique<ShapeTool>(canvas, *toolBar_, *editor_);
  hover_ = std::make_unique<LinksetHover>(canvas, window.Panels(), *hoverStatus_);
  canvas.AddController(shapes_.get());
  canvas.AddController(hover_.get());
}

StudioTools::~StudioTools() = default;

void StudioTools::Refresh() {
  layers_->Refresh();
  hover_->ShowInPanels();
}
