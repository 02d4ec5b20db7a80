#include "pluginserver/fox/ServerConsole.h"

#include "kelNotify/Notify.h"
#include "pluginserver/server/MinimalPluginServer.h"
#include "utils/system/AbstractConsole.h"

namespace PIServer
{

namespace
{

/// Hands the text over as data: a formatted entry is dropped whole when it is too long for the console's
/// buffer, and a plug-in's own text may be long.
void consoleEntry(const MinimalPluginServer& server, kelNotify::NotifySeverity severity, const std::string& text)
{
  if (UTILS::AbstractConsole* console = server.getConsole())
    console->addText(severity, text, std::string());
}

}

void consoleText(const MinimalPluginServer& server, const std::string& text)
{
  consoleEntry(server, kelNotify::NOTIFY_INFO, text);
}

void consoleWarning(const MinimalPluginServer& server, const std::string& text)
{
  consoleEntry(server, kelNotify::NOTIFY_WARN, text);
}

void consoleError(const MinimalPluginServer& server, const std::string& text)
{
  consoleEntry(server, kelNotify::NOTIFY_ERROR, text);
}

}
