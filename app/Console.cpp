/*
 * Gathers lines until the engine takes them as a complete statement, then prints the value to
 * standard output or the error to standard error and starts afresh. An error does not end the
 * loop.
 */
#include "app/Console.h"

#include <iostream>
#include <string>

#include "app/script/ScriptEngine.h"

int Console::Run(ScriptEngine& engine, std::istream& in, bool prompt) {
  if (prompt) std::cout << "linksets-host console: JavaScript with the script API; .exit to leave\n";
  std::string pending;
  int lineNumber = 0;
  std::string line;
  while (true) {
    if (prompt) std::cout << (pending.empty() ? "> " : "... ") << std::flush;
    if (!std::getline(in, line)) break;
    ++lineNumber;
    // Only at the start of a statement; inside an unfinished one ".exit" is script text.
    if (pending.empty() && line == ".exit") break;
    pending += line + "\n";
    std::string output;
    switch (engine.Evaluate(pending, "console", &output)) {
      case ScriptEngine::EvalResult::kIncomplete:
        // Goes back to the loop with the text kept, so the next line extends it instead of
        // reaching the clear below.
        continue;
      case ScriptEngine::EvalResult::kValue:
        if (!output.empty()) std::cout << output << "\n";
        break;
      case ScriptEngine::EvalResult::kError:
        std::cerr << output << "\n";
        break;
    }
    std::cout << std::flush;
    pending.clear();
  }
  if (prompt) std::cout << "\n";
  return 0;
}
