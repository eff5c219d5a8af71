/*
 * Drives one run in a fixed order: document, panels, window, script, zoom, screenshot. Each later
 * step works on a window that has already been refreshed and has handled its pending events. A
 * document that can't be opened ends the start at once, while a failed script or screenshot only
 * sets the status to 1. Alerts switch from dialogs to the queue while a script runs, and back
 * after it.
 */
#include "app/studio/StudioRun.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/script/ScriptEngine.h"
#include "app/studio/AlertDialog.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/PanelDock.h"
#include "app/studio/StudioWindow.h"
#include "host/session/Session.h"

namespace {

// Lets the window lay itself out and paint before it is used or pictured.
void Settle() {
  // Several rounds, since handling one batch of events can post further layout and paint events.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

}  // namespace

StudioRun::StudioRun(Session& session) : session_(session), window_(std::make_unique<StudioWindow>(session)) {
  UseAlertDialogs(true);
}

StudioRun::~StudioRun() {
  // The presenter holds a bare pointer to the window, so it is taken out of the session before the
  // window goes.
  UseAlertDialogs(false);
  window_.reset();
}

void StudioRun::UseAlertDialogs(bool dialogs) {
  if (!dialogs) return session_.Alerts().SetPresenter({});
  session_.Alerts().SetPresenter(
      [window = window_.get()](const AlertRequest& request) { return AlertDialog::Ask(window, request); });
}

int StudioRun::Start(const Options& options) {
  if (options.document.isEmpty()) {
    window_->NewDocument();
  } else {
    std::string error;
    IDataBase* db = session_.OpenDocument(options.document.toStdString(), &error);
    if (!db) {
      std::cerr << "linksets-studio: can't open the document: " << error << "\n";
      return 1;
    }
    window_->RestoreLayerStates(db);
  }
  // The plug-ins' panels start out shown, docked beside the layout.
  for (PanelDock* panel : window_->Panels()) {
    std::string error;
    // A panel that can't be shown is reported but leaves the exit status at 0.
    if (!panel->ShowPanel(&error)) std::cerr << "linksets-studio: can't show a panel: " << error << "\n";
  }
  window_->Refresh();
  window_->show();
  Settle();

  int status = 0;
  if (!options.script.isEmpty()) {
    QString error;
    if (!RunScript(options.script, &error)) {
      std::cerr << error.toStdString() << "\n";
      status = 1;
    }
    Settle();
  }
  if (options.zoom > 0) {
    window_->Canvas()->ZoomOnSelection(options.zoom);
    Settle();
  }
  if (!options.screenshot.isEmpty()) {
    // Set before the save is tried, so the run counts as finished even when the picture can't be
    // written.
    finished_ = true;
    QString error;
    if (!SaveScreenshot(options.screenshot, &error)) {
      std::cerr << "linksets-studio: " << error.toStdString() << "\n";
      status = 1;
    }
  }
  return status;
}

bool StudioRun::RunScript(const QString& path, QString* error) {
  UseAlertDialogs(false);
  bool ran = false;
  {
    // The inner block ends the engine before the dialogs come back and the window reads the host.
    ScriptEngine engine(session_);
    std::string message;
    ran = engine.RunFile(path.toStdString(), {}, &message);
    if (!ran) *error = QString::fromStdString(message);
  }
  std::fflush(stdout);
  window_->ForgetRefusals();  // the script was told of its failures
  UseAlertDialogs(true);
  window_->Refresh();
  return ran;
}

bool StudioRun::SaveScreenshot(const QString& path, QString* error) {
  window_->Refresh();
  Settle();
  QPixmap picture = window_->grab();
  if (picture.isNull() || !picture.save(path, "PNG")) {
    *error = QString("can't write the screenshot %1").arg(path);
    return false;
  }
  return true;
}
