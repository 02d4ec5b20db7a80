/*
 * Forwards option registrations to a target under the name that prefixed_ builds, and returns the
 * target's answer. The prefix is read at each registration, so setPrefix affects only later ones.
 */
#include "pluginserver/server/PrefixPluginNameProxy.h"

namespace PIServer
{

PrefixPluginNameProxy::PrefixPluginNameProxy(const std::string& prefix, PIApp::CommandLineRegistration& target)
  : prefix_(prefix),
    target_(target)
{
}

PrefixPluginNameProxy::~PrefixPluginNameProxy() = default;

void PrefixPluginNameProxy::setPrefix(const std::string& prefix)
{
  prefix_ = prefix;
}

int PrefixPluginNameProxy::registerFlag(const std::string& name, const std::string& description)
{
  return target_.registerFlag(prefixed_(name), description);
}

int PrefixPluginNameProxy::registerParameter(const std::string& name, const std::string& description)
{
  return target_.registerParameter(prefixed_(name), description);
}

int PrefixPluginNameProxy::registerVector(const std::string& name, const std::string& description)
{
  return target_.registerVector(prefixed_(name), description);
}

std::string PrefixPluginNameProxy::prefixed_(const std::string& name) const
{
  // The colon is added even for an empty prefix, which turns "quality" into ":quality".
  return prefix_ + ":" + name;
}

}
