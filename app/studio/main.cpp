// linksets-studio: the host with windows. Loads the plug-ins, opens the
// document named on the command line (or a new one) in the main window; with
// --script runs a script of the host program's API once the window is up, and
// with --zoom shows the layout at that zoom on the selection, with --screenshot
// saves a picture of the window and exits.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/PlugInFolder.h"
#include "app/studio/StudioRun.h"
#include "app/studio/ViewTransform.h"
#include "host/session/Session.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("linksets-studio");
  QApplication::setApplicationVersion(LINKSETS_VERSION);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      "linksets-studio: a desktop window over the host with the Linksets plug-ins loaded.");
  parser.addHelpOption();
  parser.addVersionOption();
  QCommandLineOption plugins("plugins", "the folder of plug-ins to load", "FOLDER",
                             QString::fromStdString(DefaultPlugInFolder()));
  QCommandLineOption script("script", "runs the script FILE (the API of linksets-host) once the window is up", "FILE");
  QCommandLineOption screenshot("screenshot", "saves a PNG of the main window to PATH, then exits", "PATH");
  QCommandLineOption zoom("zoom", "after the script, shows the layout at PERCENT around the selection", "PERCENT");
  parser.addOptions({plugins, script, zoom, screenshot});
  parser.addPositionalArgument("DOCUMENT", "a document to open; without one a new document is made");
  parser.process(application);

  Session session;
  std::vector<std::string> errors;
  session.LoadPlugIns(parser.value(plugins).toStdString(), &errors);
  if (!errors.empty()) {
    for (const std::string& error : errors) std::cerr << "linksets-studio: can't load plug-ins: " << error << "\n";
    return 2;
  }

  StudioRun run(session);
  StudioRun::Options options;
  if (!parser.positionalArguments().isEmpty()) options.document = parser.positionalArguments().first();
  options.script = parser.value(script);
  options.screenshot = parser.value(screenshot);
  if (parser.isSet(zoom)) {
    bool number = false;
    double percent = parser.value(zoom).toDouble(&number);
    if (!number || percent < ViewTransform::kMinZoom * 100 || percent > ViewTransform::kMaxZoom * 100) {
      std::cerr << "linksets-studio: --zoom takes a percentage from " << ViewTransform::kMinZoom * 100 << " to "
                << ViewTransform::kMaxZoom * 100 << "\n";
      return 2;
    }
    options.zoom = percent / 100;
  }
  int status = run.Start(options);
  if (status != 0 || run.Finished()) return status;
  return QApplication::exec();
}
