// linksets-host: loads the plug-ins, then runs a script or the console.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/PlugInFolder.h"
#include "app/render/SpreadPicture.h"
#include "app/script/ScriptEngine.h"
#include "host/session/Session.h"

int main(int argc, char** argv) {
  CLI::App cli{
      "linksets-host: runs JavaScript scripts against documents with linksets, with the Linksets "
      "plug-ins loaded.\nWithout a command it opens an interactive console."};
  cli.name("linksets-host");
  cli.set_version_flag("--version", std::string("linksets-host ") + LINKSETS_VERSION);
  std::string plugins = DefaultPlugInFolder();
  cli.add_option("--plugins", plugins, "the folder of plug-ins to load")->capture_default_str();

  CLI::App* run = cli.add_subcommand("run", "runs a script file; ARGS become the script's global `args`");
  std::string file;
  run->add_option("FILE", file, "the script (JavaScript)")->required();
  run->prefix_command();  // everything after FILE goes to the script as it is
  CLI11_PARSE(cli, argc, argv);

  Session session;
  std::vector<std::string> errors;
  session.LoadPlugIns(plugins, &errors);
  if (!errors.empty()) {
    for (const std::string& error : errors) std::cerr << "linksets-host: can't load plug-ins: " << error << "\n";
    return 2;
  }

  int status = 0;
  {
    ScriptEngine engine(session);
    if (run->parsed()) {
      std::string error;
      if (!engine.RunFile(file, run->remaining(), &error)) {
        std::fflush(stdout);
        std::cerr << error << "\n";
        status = 1;
      }
    } else {
      status = Console::Run(engine, std::cin, isatty(STDIN_FILENO) != 0);
    }
  }
  SpreadPicture::ReleaseCaches();
  std::fflush(stdout);
  return status;
}
