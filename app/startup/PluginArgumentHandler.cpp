#include "app/startup/PluginArgumentHandler.h"

#include "app/startup/CommandLineProcessor.h"

namespace
{
/// Help-text group of every plug-in option.
const std::string PLUGIN_GROUP = "Plug-ins";
}

PluginArgumentHandler::PluginArgumentHandler(Orvane::Utils::CommandLineProcessor* processor)
  : processor_(processor)
{
}

int PluginArgumentHandler::registerFlag(const std::string& name, const std::string& description)
{
  return processor_->registerFlag(name, description, PLUGIN_GROUP);
}

int PluginArgumentHandler::registerParameter(const std::string& name, const std::string& description)
{
  return processor_->registerArgument(name, description, PLUGIN_GROUP);
}

int PluginArgumentHandler::registerVector(const std::string& name, const std::string& description)
{
  return processor_->registerVector(name, description, PLUGIN_GROUP);
}
