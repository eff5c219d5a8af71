// The interactive console: reads JavaScript a line at a time, runs it, and
// shows each value or error. A statement may span lines; ".exit" or the end
// of input ends the console.
#pragma once

#include <iosfwd>

class ScriptEngine;

namespace Console {
// Answers the exit status: 0.
int Run(ScriptEngine& engine, std::istream& in, bool prompt);
}  // namespace Console
