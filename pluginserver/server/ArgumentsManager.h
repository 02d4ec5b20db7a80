#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PIServer
{

class PluginArguments;

/**
 * The plug-in server's view of the program's argument vector: it picks out
 * the server's own options "plugin" (a plug-in file to load, repeatable),
 * "pluginsini" (the plug-in registry file; the last one wins) and
 * "noplugins", each written with any number of leading dashes and in any
 * letter case, and owns the command-line options of every plug-in by name.
 * The argument vector and the server options never change after
 * construction.
 */
class ArgumentsManager
{
public:
  /// Copies and parses the argument vector (without the program name).
  explicit ArgumentsManager(const std::vector<std::string>& arguments);
  virtual ~ArgumentsManager();
  ArgumentsManager(const ArgumentsManager&) = delete;
  ArgumentsManager& operator=(const ArgumentsManager&) = delete;

  /// Whether "noplugins" was given.
  bool noPlugins() const;
  /// The registry file given with "pluginsini"; empty when none.
  std::string pluginsIniFile() const;
  /// The files given with "plugin", in command-line order.
  std::vector<std::string> commandLinePlugins() const;

  /// The options of the plug-in of the name, created on first use; the alias is added to them.
  PluginArguments& findOrCreate(const std::string& pluginName, const std::string& alias);

private:
  /// Whether the argument, without its leading dashes, is the option name in any letter case.
  static bool argumentEquals_(const std::string& argument, const char* option);
  /// Picks out the server's own options.
  void parse_();

  std::vector<std::string> arguments_;
  std::map<std::string, std::unique_ptr<PluginArguments>> pluginArguments_;
  bool noPlugins_ = false;
  std::string pluginsIniFile_;
  std::vector<std::string> commandLinePlugins_;
};

}
