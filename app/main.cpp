// linksets-host: loads the plug-ins, then runs a script or the console, or
// checks or repairs documents.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/check/CheckCommands.h"
#include "app/PlugInFolder.h"
#include "app/render/SpreadPicture.h"
#include "app/script/ScriptEngine.h"
#include "host/session/Session.h"

// The command line is settled before the session exists, so help, the version and usage errors
// load no plug-ins.
int main(int argc, char** argv) {
  CLI::App cli{
      "linksets-host: runs JavaScript scripts against documents with linksets, with the Linksets "
      "plug-ins loaded.\nWithout a command it opens an interactive console."};
  cli.name("linksets-host");
  cli.set_version_flag("--version", std::string("linksets-host ") + LINKSETS_VERSION);
  // Must be set before the option is added: capture_default_str takes the variable's value at that
  // moment for the help text.
  std::string plugins = DefaultPlugInFolder();
  cli.add_option("--plugins", plugins, "the folder of plug-ins to load")->capture_default_str();

  CLI::App* run = cli.add_subcommand("run", "runs a script file; ARGS become the script's global `args`");
  std::string file;
  run->add_option("FILE", file, "the script (JavaScript)")->required();
  run->prefix_command();  // everything after FILE goes to the script as it is

  CLI::App* check = cli.add_subcommand(
      "check",
      "tells per document whether it can be read and what the repair on opening would change; writes nothing "
      "(exit status 0: all sound, 1: some would be repaired, 2: some can't be read)");
  std::vector<std::string> checked;
  check->add_option("FILE", checked, "the documents")->required();

  CLI::App* repair = cli.add_subcommand(
      "repair",
      "writes the repaired documents into FOLDER, or over the files themselves with --in-place (each saved "
      "atomically; sound documents are not written; exit status 0: done, 1: some could not be written, 2: some "
      "can't be read)");
  std::vector<std::string> repaired;
  std::string folder;
  bool inPlace = false;
  repair->add_option("FILE", repaired, "the documents")->required();
  // The parser checks that the folder exists, so a wrong one is refused before any document is
  // opened.
  CLI::Option* output = repair->add_option("-o,--output", folder, "the folder to write the repaired documents into")
                            ->type_name("FOLDER")
                            ->check(CLI::ExistingDirectory);
  repair->add_flag("--in-place", inPlace, "writes each repaired document over its file")->excludes(output);
  CLI11_PARSE(cli, argc, argv);
  // The exclusion above rules out giving both; this rules out giving neither, so Repair has
  // exactly one place to write to.
  if (repair->parsed() && !inPlace && folder.empty())
    return cli.exit(CLI::RequiredError("repair: -o FOLDER or --in-place"));

  Session session;
  std::vector<std::string> errors;
  session.LoadPlugIns(plugins, &errors);
  // One failed plug-in is enough to stop, so no script or command runs with only part of the
  // plug-ins.
  if (!errors.empty()) {
    for (const std::string& error : errors) std::cerr << "linksets-host: can't load plug-ins: " << error << "\n";
    return 2;
  }

  // Without such a plug-in, opening would change nothing and every readable document would be
  // reported as sound.
  if ((check->parsed() || repair->parsed()) && !CheckCommands::PlugInsRepairOnOpening(session)) {
    std::cerr << "linksets-host: no plug-in loaded from " << plugins
              << " repairs documents on opening: check and repair need the Linksets UI plug-in\n";
    return CheckCommands::kUnreadable;
  }
  if (check->parsed()) return CheckCommands::Check(session, checked, std::cout);
  if (repair->parsed()) return CheckCommands::Repair(session, repaired, folder, inPlace, std::cout, std::cerr);

  int status = 0;
  {
    // The inner block destroys the engine before the caches are released below, and so before the
    // session it refers to.
    ScriptEngine engine(session);
    if (run->parsed()) {
      std::string error;
      // The remaining arguments are those the parser left after FILE: "run a.js x y" passes x and
      // y.
      if (!engine.RunFile(file, run->remaining(), &error)) {
        // Pushes out what the script has printed through C stdio, so it appears before the error.
        std::fflush(stdout);
        std::cerr << error << "\n";
        status = 1;
      }
    } else {
      // Prompts appear only when standard input is a terminal; piped input runs without the banner
      // or "> ".
      status = Console::Run(engine, std::cin, isatty(STDIN_FILENO) != 0);
    }
  }
  SpreadPicture::ReleaseCaches();
  std::fflush(stdout);
  return status;
}
