#include "pluginserver/fox/ServerConsole.h"

#include "kelNotify/Notify.h"
#include "pluginserver/server/MinimalPluginServer.h"
#include "utils/system/AbstractConsole.h"

namespace PIServer
{

void consoleDebug(const MinimalPluginServer& server, const std::string& text)
{
  // Debug entries follow the notification level, as the notification streams' debug lines do; an
  // empty channel names the plug-in whose call is being served, as a plain-text entry does.
  if (!kelNotify::isNotifyEnabled(kelNotify::NOTIFY_DEBUG_INFO))
    return;
  if (UTILS::AbstractConsole* console = server.getConsole())
    console->addText(kelNotify::NOTIFY_DEBUG_INFO, text, std::string());
}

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
