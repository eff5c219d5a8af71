// One run of the studio: the main window over a session, the alert dialogs,
// and what the command line asks for (a document, a script, a screenshot).
#pragma once

#include <QString>

#include <memory>

class Session;
class StudioWindow;

class StudioRun {
 public:
  struct Options {
    QString document;    // opened at start; empty: a new document
    QString script;      // run once the window is up
    QString screenshot;  // PNG of the main window, saved last; then the run ends
    double zoom = 0;     // after the script: the layout at this zoom (1 is 100%) on the selection; 0 keeps it
  };

  // Installs the alert dialogs as the session's presenter for the run.
  explicit StudioRun(Session& session);
  ~StudioRun();
  StudioRun(const StudioRun&) = delete;
  StudioRun& operator=(const StudioRun&) = delete;

  // Shows the window with the document and the plug-ins' panels, then runs the script, sets the
  // zoom and saves the screenshot. Answers the exit status so far: 0, or 1 after a document that
  // can't be opened, a failed script or a screenshot that can't be written
  // (each reported on standard error).
  int Start(const Options& options);
  // True when the options asked for a screenshot: the run is over.
  bool Finished() const { return finished_; }

  // Runs a script file of the host program's API; its alerts answer from the
  // script's queue (or by default), not from dialogs. False with the error as
  // "FILE:LINE: message".
  bool RunScript(const QString& path, QString* error);
  // Saves a PNG of the main window; false with a message.
  bool SaveScreenshot(const QString& path, QString* error);

  StudioWindow& Window() { return *window_; }

 private:
  // Alerts answered by dialogs over the window, or (false) by the queue.
  void UseAlertDialogs(bool dialogs);

  Session& session_;
  std::unique_ptr<StudioWindow> window_;
  bool finished_ = false;
};
