#pragma once

#include <string>

namespace UTILS {
class AbstractConsole;
}

namespace Orvane::Plugin {

/// Writes the text verbatim to the console as an error and, when it lacks one, a line end in a second
/// error entry, so that the console receives a whole line; nothing for an empty text or no console.
void writeErrorLine(UTILS::AbstractConsole* console, const std::string& text);
/// The same as a warning.
void writeWarningLine(UTILS::AbstractConsole* console, const std::string& text);

}
