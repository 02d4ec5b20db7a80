#include "pluginserver/server/PluginArguments.h"

#include "core/text/StringUtils.h"
#include "kelNotify/Notify.h"

namespace PIServer
{

namespace
{

/// Writes the message at the severity, composing it only when the severity is enabled.
template <typename Compose>
void notifyIfEnabled(kelNotify::NotifySeverity severity, Compose&& compose)
{
  if (kelNotify::isNotifyEnabled(severity))
    kelNotify::notify(severity) << compose();
}

/// The word that names a kind in the messages.
const char* kindWord(PluginArguments::ArgumentType kind)
{
  switch (kind)
  {
  case PluginArguments::FLAG:
    return "Flag";
  case PluginArguments::VECTOR:
    return "Vector";
  default:
    return "Parameter";
  }
}

}

PluginArguments::PluginArguments(const std::string& pluginName, const std::vector<std::string>& commandLine)
  : pluginName_(pluginName),
    aliases_{pluginName},
    commandLine_(commandLine)
{
}

PluginArguments::~PluginArguments() = default;

void PluginArguments::addAlias(const std::string& alias)
{
  aliases_.insert(alias);
}

int PluginArguments::registerFlag(const std::string& name, const std::string& description)
{
  return register_(FLAG, registeredFlags_, name, description);
}

int PluginArguments::registerParameter(const std::string& name, const std::string& description)
{
  return register_(PARAMETER, registeredParameters_, name, description);
}

int PluginArguments::registerVector(const std::string& name, const std::string& description)
{
  return register_(VECTOR, registeredVectors_, name, description);
}

int PluginArguments::register_(ArgumentType kind, std::map<std::string, std::string>& registered,
                               const std::string& name, const std::string& description)
{
  if (!isValidOptionName_(name))
  {
    warnInvalidName_(kind, name);
    return 1;
  }
  const ArgumentType current = optionArgumentType(name);
  if (current != kind && current != UNREGISTERED)
    return 1;
  registered[name] = description;
  return 0;
}

void PluginArguments::warnInvalidName_(ArgumentType kind, const std::string& name) const
{
  notifyIfEnabled(kelNotify::NOTIFY_WARN, [&] {
    return pluginName_ + ": " + kindWord(kind) + " name \"" + name +
           "\" was not registered because it starts with a dash or includes whitespace.\n";
  });
}

bool PluginArguments::isFlagSet(const std::string& name) const
{
  if (!isValidOptionName_(name))
    warnInvalidName_(FLAG, name);
  if (registeredFlags_.count(name) == 0)
    notifyIfEnabled(kelNotify::NOTIFY_WARN, [&] {
      return pluginName_ + ": Illegal use of unregistered flag '" + name +
             "'. Register with PIApp::CommandLineRegistration::registerFlag() \n";
    });
  return flagsSet_.count(name) != 0;
}

std::string PluginArguments::getParameter(const std::string& name) const
{
  if (!isValidOptionName_(name))
    warnInvalidName_(PARAMETER, name);
  if (registeredFlags_.count(name))
    notifyIfEnabled(kelNotify::NOTIFY_WARN, [&] {
      return pluginName_ + ": Illegal use of parameter '" + name + "' that has been registered as a flag\n";
    });
  else if (registeredVectors_.count(name))
    notifyIfEnabled(kelNotify::NOTIFY_WARN, [&] {
      return pluginName_ + ": Illegal use of parameter '" + name + "'  that has been registered as a vector\n";
    });
  else if (registeredParameters_.count(name) == 0)
    notifyIfEnabled(kelNotify::NOTIFY_NOTICE, [&] {
      return pluginName_ + ": Parameter '" + name +
             "' is not registered. Use PIApp::CommandLineRegistration::registerParameter()\n";
    });
  const auto found = parameterValues_.find(name);
  return found == parameterValues_.end() ? std::string() : found->second;
}

std::vector<std::string> PluginArguments::getVector(const std::string& name) const
{
  if (!isValidOptionName_(name))
    warnInvalidName_(VECTOR, name);
  if (registeredVectors_.count(name) == 0)
    notifyIfEnabled(kelNotify::NOTIFY_WARN, [&] {
      return pluginName_ + ": Illegal use of unregistered vector '" + name +
             "'. Register with PIApp::CommandLineRegistration::registerVector()\n";
    });
  const auto found = vectorValues_.find(name);
  return found == vectorValues_.end() ? std::vector<std::string>() : found->second;
}

std::vector<std::string> PluginArguments::compatibilityParams() const
{
  return compatibilityParams_;
}

std::vector<std::string> PluginArguments::commandLine() const
{
  return commandLine_;
}

PluginArguments::ArgumentType PluginArguments::optionArgumentType(const std::string& name) const
{
  if (registeredParameters_.count(name))
    return PARAMETER;
  if (registeredFlags_.count(name))
    return FLAG;
  if (registeredVectors_.count(name))
    return VECTOR;
  return UNREGISTERED;
}

void PluginArguments::reparseCommandLine()
{
  flagsSet_.clear();
  parameterValues_.clear();
  vectorValues_.clear();
  compatibilityParams_.clear();
  size_t i = 0;
  while (i < commandLine_.size())
  {
    std::string name;
    if (!isPluginOption_(commandLine_[i], name))
    {
      ++i;
      continue;
    }
    const ArgumentType kind = optionArgumentType(name);
    if (kind == FLAG)
    {
      addValue_(FLAG, name, std::string());
      ++i;
    }
    else if (i + 1 == commandLine_.size())
      ++i;
    else
    {
      // The next argument is the value as it stands, even when it looks like an option.
      addValue_(kind, name, commandLine_[i + 1]);
      i += 2;
    }
  }
}

bool PluginArguments::isValidOptionName_(const std::string& name)
{
  return (name.empty() || name[0] != '-') && name.find(' ') == std::string::npos;
}

bool PluginArguments::isPluginOption_(const std::string& argument, std::string& name) const
{
  if (argument.empty() || argument[0] != '-')
    return false;
  const size_t colon = argument.find(':');
  if (colon == std::string::npos)
    return false;
  const size_t pluginStart = argument.find_first_not_of('-');
  if (pluginStart >= colon)
    return false;
  name = argument.substr(colon + 1);
  if (name.empty())
    return false;
  const std::string pluginPart = argument.substr(pluginStart, colon - pluginStart);
  for (const std::string& alias : aliases_)
  {
    if (kelCore::caseCompare(pluginPart, alias) == 0)
      return true;
  }
  return false;
}

void PluginArguments::addValue_(ArgumentType kind, const std::string& name, const std::string& value)
{
  switch (kind)
  {
  case FLAG:
    flagsSet_.insert(name);
    return;
  case VECTOR:
    vectorValues_[name].push_back(value);
    break;
  default:
    parameterValues_[name] = value;
    break;
  }
  compatibilityParams_.push_back("-" + name);
  compatibilityParams_.push_back(value);
}

}
