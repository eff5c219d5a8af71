// A failure of a script call, thrown by bindings and turned into a JavaScript
// Error with this message once the binding's C++ frames are gone.
#pragma once

#include <stdexcept>
#include <string>

class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};
