#include "utils/system/ConsoleLine.h"

#include "utils/system/AbstractConsole.h"

namespace UTILS {

namespace {

void writeLine(AbstractConsole* console, kelNotify::NotifySeverity severity, const std::string& text)
{
  if (!console || text.empty())
    return;
  // Handed over as data, not through a format: a formatted entry is dropped whole when it is too long for
  // the console's buffer, and a long message (a long path, a plug-in's text) must still reach the console.
  console->addText(severity, text, std::string());
  if (text.back() != '\n')
    console->addText(severity, "\n", std::string());
}

}

void writeErrorLine(AbstractConsole* console, const std::string& text)
{
  writeLine(console, kelNotify::NOTIFY_ERROR, text);
}

void writeWarningLine(AbstractConsole* console, const std::string& text)
{
  writeLine(console, kelNotify::NOTIFY_WARN, text);
}

void writeTextLine(AbstractConsole* console, const std::string& text)
{
  writeLine(console, kelNotify::NOTIFY_INFO, text);
}

}
