#pragma once

// The options that the program's help text lists, for the tests that hold them against the manual and run each.

#include <set>
#include <sstream>
#include <string>

namespace startupTest
{

/// The option names that the help text lists, one an option line ("  --name arg   description"), leaving out
/// the plug-in parameter form ("--PluginName:param"), which stands for the options of every plug-in.
inline std::set<std::string> helpOptionNames(const std::string& help)
{
  std::set<std::string> names;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);)
  {
    if (line.rfind("  --", 0) != 0)
      continue;
    const std::string name = line.substr(2, line.find(' ', 2) - 2);
    if (name.find(':') == std::string::npos)
      names.insert(name);
  }
  return names;
}

}
