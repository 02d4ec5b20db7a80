#include "pluginserver/server/PluginArgumentsContainer.h"

#include "core/text/StringUtils.h"

namespace PIServer
{

PluginArgumentsContainer::PluginArgumentsContainer() = default;

PluginArgumentsContainer::~PluginArgumentsContainer() = default;

int PluginArgumentsContainer::registerFlag(const std::string& name, const std::string& description)
{
  flags_.insert(kelCore::upperCase(name));
  allParameters_[name] = description;
  return 0;
}

int PluginArgumentsContainer::registerParameter(const std::string& name, const std::string& description)
{
  allParameters_[name + " <arg>"] = description;
  return 0;
}

int PluginArgumentsContainer::registerVector(const std::string& name, const std::string& description)
{
  return registerParameter(name, description);
}

bool PluginArgumentsContainer::isFlagArgument(const std::string& name) const
{
  return flags_.count(kelCore::upperCase(name)) != 0;
}

const std::map<std::string, std::string>& PluginArgumentsContainer::allParameters() const
{
  return allParameters_;
}

}
