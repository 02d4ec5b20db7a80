#include "utils/system/ConsoleLine.h"

#include "utils/system/AbstractConsole.h"

namespace UTILS {

namespace {

void writeLine(AbstractConsole* console, void (AbstractConsole::*write)(const char*, ...), const std::string& text)
{
  if (!console || text.empty())
    return;
  (console->*write)("%s", text.c_str());
  if (text.back() != '\n')
    (console->*write)("%s", "\n");
}

}

void writeErrorLine(AbstractConsole* console, const std::string& text)
{
  writeLine(console, &AbstractConsole::addError, text);
}

void writeWarningLine(AbstractConsole* console, const std::string& text)
{
  writeLine(console, &AbstractConsole::addWarning, text);
}

void writeTextLine(AbstractConsole* console, const std::string& text)
{
  writeLine(console, &AbstractConsole::addText, text);
}

}
