#include "pluginserver/fox/ServerConsole.h"

#include "pluginserver/server/MinimalPluginServer.h"
#include "utils/AbstractConsole.h"

namespace PIServer
{

void consoleText(const MinimalPluginServer& server, const std::string& text)
{
  if (UTILS::AbstractConsole* console = server.getConsole())
    console->addText("%s", text.c_str());
}

void consoleWarning(const MinimalPluginServer& server, const std::string& text)
{
  if (UTILS::AbstractConsole* console = server.getConsole())
    console->addWarning("%s", text.c_str());
}

void consoleError(const MinimalPluginServer& server, const std::string& text)
{
  if (UTILS::AbstractConsole* console = server.getConsole())
    console->addError("%s", text.c_str());
}

}
