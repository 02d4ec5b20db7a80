#pragma once

#include <map>
#include <set>
#include <string>
#include "pluginapi/PICommandLine.h"

namespace PIServer
{

/**
 * Collects plug-in option declarations for a help listing: each option under
 * its display name (a parameter or vector name followed by " <arg>", a flag
 * name bare) with its description, in byte order of the display names. It
 * refuses nothing and validates no name.
 */
class PluginArgumentsContainer : public PIApp::CommandLineRegistration
{
public:
  PluginArgumentsContainer();
  ~PluginArgumentsContainer() override;

  /// Keeps the flag and its description; 0.
  int registerFlag(const std::string& name, const std::string& description) override;
  /// Keeps the parameter under "name <arg>"; 0.
  int registerParameter(const std::string& name, const std::string& description) override;
  /// Keeps the vector under "name <arg>"; 0.
  int registerVector(const std::string& name, const std::string& description) override;

  /// Whether the name, in any letter case, was registered as a flag.
  bool isFlagArgument(const std::string& name) const;
  /// The display names with their descriptions.
  const std::map<std::string, std::string>& allParameters() const;

private:
  std::map<std::string, std::string> allParameters_;
  std::set<std::string> flags_;
};

}
