#pragma once

#include <string>
#include "pluginapi/PICommandLine.h"

namespace PIServer
{

/**
 * Passes a plug-in's option registrations on to another registration with
 * the plug-in's name and a colon in front of every option name, so that the
 * program's parser sees the names as they are written on the command line
 * ("MyPlugin:quality"). The prefix is not validated.
 */
class PrefixPluginNameProxy : public PIApp::CommandLineRegistration
{
public:
  /// Registers into the target, which must outlive the proxy and is not owned.
  PrefixPluginNameProxy(const std::string& prefix, PIApp::CommandLineRegistration& target);
  ~PrefixPluginNameProxy() override;

  /// Sets the plug-in name put in front of the option names.
  void setPrefix(const std::string& prefix);

  /// The target's answer for "prefix:name".
  int registerFlag(const std::string& name, const std::string& description) override;
  int registerParameter(const std::string& name, const std::string& description) override;
  int registerVector(const std::string& name, const std::string& description) override;

private:
  std::string prefixed_(const std::string& name) const;

  std::string prefix_;
  PIApp::CommandLineRegistration& target_;
};

}
