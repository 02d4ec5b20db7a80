#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>
#include "pluginapi/PICommandLine.h"

namespace PIServer
{

/**
 * The command-line options of one plug-in: the plug-in registers them
 * through the registration interface and reads their parsed values through
 * the query interface. On the command line an option is written as a dash
 * (any number of dashes), one of the plug-in's aliases (in any letter case),
 * a colon and the option name, followed by its value when it takes one:
 * "-MyPlugin:quality 5". Option names compare exactly. The parsed values
 * change only while the plug-in is started; the queries run on the thread
 * that asks.
 */
class PluginArguments : public PIApp::CommandLineRegistration, public PIApp::CommandLineArguments
{
public:
  /// How an option takes its values.
  enum ArgumentType
  {
    PARAMETER = 0,   ///< one value; a later occurrence replaces an earlier one
    FLAG = 1,        ///< no value: present or absent
    VECTOR = 2,      ///< one value per occurrence, all kept in command-line order
    UNREGISTERED = 3 ///< registered in no kind; an occurrence is recorded like a parameter
  };

  /// The options of the plug-in of the name over the argument vector, which must outlive the object; the name is its first alias.
  PluginArguments(const std::string& pluginName, const std::vector<std::string>& commandLine);
  ~PluginArguments() override;

  /// Another name under which options address this plug-in.
  void addAlias(const std::string& alias);

  /// 0 when registered; 1 when the name is invalid (with a warning) or registered in another kind.
  int registerFlag(const std::string& name, const std::string& description) override;
  int registerParameter(const std::string& name, const std::string& description) override;
  int registerVector(const std::string& name, const std::string& description) override;

  /// Whether the flag occurred; warns when the name is not a registered flag.
  bool isFlagSet(const std::string& name) const override;
  /// The parameter's last value, or empty; warns or notes when the name is not a registered parameter.
  std::string getParameter(const std::string& name) const override;
  /// The vector's values; warns when the name is not a registered vector.
  std::vector<std::string> getVector(const std::string& name) const override;
  /// Every parameter, vector and unregistered occurrence as "-name" and its value, in command-line order.
  std::vector<std::string> compatibilityParams() const override;
  /// The whole argument vector.
  std::vector<std::string> commandLine() const override;

  /// The kind the name is registered in; UNREGISTERED when none.
  ArgumentType optionArgumentType(const std::string& name) const;
  /// Clears the parsed values and parses the argument vector again.
  void reparseCommandLine();

private:
  /// False for a name that begins with a dash or holds a blank.
  static bool isValidOptionName_(const std::string& name);
  /// Whether the argument addresses an option of this plug-in; the option name goes to name.
  bool isPluginOption_(const std::string& argument, std::string& name) const;
  /// Records one occurrence of the option.
  void addValue_(ArgumentType kind, const std::string& name, const std::string& value);
  /// Stores the description in the kind's map unless the name is invalid or registered in another kind.
  int register_(ArgumentType kind, std::map<std::string, std::string>& registered, const std::string& name,
                const std::string& description);
  /// Warns about an invalid name used in the kind's call.
  void warnInvalidName_(ArgumentType kind, const std::string& name) const;

  std::string pluginName_;
  std::set<std::string> aliases_;
  std::map<std::string, std::string> registeredFlags_;
  std::map<std::string, std::string> registeredParameters_;
  std::map<std::string, std::string> registeredVectors_;
  std::set<std::string> flagsSet_;
  std::map<std::string, std::string> parameterValues_;
  std::map<std::string, std::vector<std::string>> vectorValues_;
  std::vector<std::string> compatibilityParams_;
  const std::vector<std::string>& commandLine_;
};

}
