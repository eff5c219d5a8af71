// Text between the script engine and the host. The engine keeps a character
// outside the Basic Multilingual Plane as two surrogates, each encoded on its
// own (CESU-8); the host speaks UTF-8. Every string that crosses goes through
// these two, so a name read back equals the name given.
#pragma once

#include <string>
#include <string_view>

namespace script {

// Surrogate pairs become one four-byte sequence; a lone surrogate becomes
// U+FFFD. Everything else is kept byte for byte.
std::string Utf8FromScript(std::string_view text);
// Four-byte sequences become a surrogate pair, each encoded on its own.
// Everything else is kept byte for byte.
std::string ScriptFromUtf8(std::string_view text);

}  // namespace script
