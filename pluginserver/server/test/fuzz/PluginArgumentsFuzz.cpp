// Feeds arbitrary argument vectors to the plug-in server's option parsing: the
// server's own options and one plug-in's options, registered from the input.

#include <cstdint>
#include <string>
#include <vector>
#include "pluginserver/server/ArgumentsManager.h"
#include "pluginserver/server/PluginArguments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // The arguments are the input split at NUL bytes.
  std::vector<std::string> arguments(1);
  for (size_t i = 0; i < size; ++i)
  {
    if (data[i] == 0)
      arguments.emplace_back();
    else
      arguments.back() += static_cast<char>(data[i]);
  }
  PIServer::ArgumentsManager manager(arguments);
  PIServer::PluginArguments& options = manager.findOrCreate("P", arguments.front());
  // Every argument is also an option name, registered in the kind its length picks.
  for (const std::string& name : arguments)
  {
    switch (name.size() % 3)
    {
    case 0:
      options.registerParameter(name, name);
      break;
    case 1:
      options.registerFlag(name, name);
      break;
    default:
      options.registerVector(name, name);
      break;
    }
  }
  options.reparseCommandLine();
  for (const std::string& name : arguments)
  {
    options.getParameter(name);
    options.isFlagSet(name);
    options.getVector(name);
  }
  options.compatibilityParams();
  return 0;
}
