#pragma once

#include <string>

namespace UTILS {

class AbstractConsole;

/// Writes the text verbatim, whatever its length, to the console as an error and, when it lacks one, a line
/// end in a second error entry, so that the console receives a whole line; nothing for an empty text or no
/// console.
void writeErrorLine(AbstractConsole* console, const std::string& text);
/// The same as a warning.
void writeWarningLine(AbstractConsole* console, const std::string& text);
/// The same as an information entry.
void writeTextLine(AbstractConsole* console, const std::string& text);

}
