#pragma once

#include <string>
#include "pluginapi/PICommandLine.h"

namespace Orvane::Utils
{
class CommandLineProcessor;
}

/**
 * Lets the plug-in server register the legacy plug-ins' command-line options
 * with the command-line processor, all under the group "Plug-ins". The names
 * arrive as the plug-in server forms them for each plug-in.
 */
class PluginArgumentHandler : public PIApp::CommandLineRegistration
{
public:
  /// Feeds the given processor, which must outlive the handler.
  explicit PluginArgumentHandler(Orvane::Utils::CommandLineProcessor* processor);

  /// Registers a flag; the processor's result (0 registered, 1 refused).
  int registerFlag(const std::string& name, const std::string& description) override;
  /// Registers a parameter with one value; the processor's result.
  int registerParameter(const std::string& name, const std::string& description) override;
  /// Registers a parameter with a list of values; the processor's result.
  int registerVector(const std::string& name, const std::string& description) override;

private:
  Orvane::Utils::CommandLineProcessor* processor_;
};
