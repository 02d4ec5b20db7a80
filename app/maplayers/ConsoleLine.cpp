/*
 * Both public functions hand their console method to one helper, which passes the text as an
 * argument of "%s", so percent signs in it stay as they are.
 */
#include "app/maplayers/ConsoleLine.h"

#include "utils/AbstractConsole.h"

namespace Orvane::Plugin {

namespace {

void writeLine(UTILS::AbstractConsole* console, void (UTILS::AbstractConsole::*write)(const char*, ...),
  const std::string& text)
{
  if (!console || text.empty())
    return;
  (console->*write)("%s", text.c_str());
  // back() needs a non-empty text, which the return above ensures.
  if (text.back() != '\n')
    (console->*write)("%s", "\n");
}

}

void writeErrorLine(UTILS::AbstractConsole* console, const std::string& text)
{
  writeLine(console, &UTILS::AbstractConsole::addError, text);
}

void writeWarningLine(UTILS::AbstractConsole* console, const std::string& text)
{
  writeLine(console, &UTILS::AbstractConsole::addWarning, text);
}

}
