/*
 * Scans the argument vector once, during construction, for the server's own options and afterwards
 * only answers from the result. Arguments it does not know are passed over. Each plug-in's option
 * set is built on first request from the whole vector, not from what the scan left.
 */
#include "pluginserver/server/ArgumentsManager.h"

#include "core/text/StringUtils.h"
#include "pluginserver/server/CaughtExceptionReport.h"
#include "pluginserver/server/PluginArguments.h"

namespace PIServer
{

ArgumentsManager::ArgumentsManager(const std::vector<std::string>& arguments)
  : arguments_(arguments)
{
  try
  {
    parse_();
  }
  catch (...)
  {
    // What was parsed up to the failure is kept.
    reportCaughtException("while parsing arguments for Plug-in API");
  }
}

ArgumentsManager::~ArgumentsManager()
{
  // In name order, which a map's own destruction does not promise.
  for (auto& entry : pluginArguments_)
    entry.second.reset();
}

bool ArgumentsManager::noPlugins() const
{
  return noPlugins_;
}

std::string ArgumentsManager::pluginsIniFile() const
{
  return pluginsIniFile_;
}

std::vector<std::string> ArgumentsManager::commandLinePlugins() const
{
  return commandLinePlugins_;
}

PluginArguments& ArgumentsManager::findOrCreate(const std::string& pluginName, const std::string& alias)
{
  std::unique_ptr<PluginArguments>& arguments = pluginArguments_[pluginName];
  // The lookup has already inserted an empty slot for a new name. The alias is added on every
  // call, so one plug-in can gather several.
  if (!arguments)
    arguments = std::make_unique<PluginArguments>(pluginName, arguments_);
  arguments->addAlias(alias);
  return *arguments;
}

bool ArgumentsManager::argumentEquals_(const std::string& argument, const char* option)
{
  // "--NoPlugins" and "noplugins" both match; an empty argument or one of dashes alone matches
  // nothing.
  const size_t start = argument.find_first_not_of('-');
  if (start == std::string::npos)
    return false;
  return kelCore::caseCompare(std::string_view(argument).substr(start), option) == 0;
}

void ArgumentsManager::parse_()
{
  for (size_t i = 0; i < arguments_.size(); ++i)
  {
    const std::string& argument = arguments_[i];
    if (argumentEquals_(argument, "plugin"))
    {
      if (i + 1 == arguments_.size())
        return;
      // The next argument is taken as the value whatever it looks like: "-plugin -noplugins" names
      // a file "-noplugins" and leaves plug-ins enabled.
      commandLinePlugins_.push_back(arguments_[++i]);
    }
    else if (argumentEquals_(argument, "pluginsini"))
    {
      if (i + 1 == arguments_.size())
        return;
      pluginsIniFile_ = arguments_[++i];
    }
    else if (argumentEquals_(argument, "noplugins"))
      noPlugins_ = true;
  }
}

}
