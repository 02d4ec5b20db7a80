#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::Utils
{

/**
 * The command line of the main program. It declares the program's own
 * options, accepts options registered by the program, by extensions and by
 * legacy plug-ins, parses the argument list (command-line files already
 * expanded), prints the help and version texts, reports what it did not
 * understand, and answers the start-up sequence through plain accessors.
 * Options are long names written with one or two dashes, compared without
 * regard to case, and may be abbreviated while the abbreviation fits one
 * option. Used on the main thread only.
 */
class CommandLineProcessor
{
public:
  /// Kind of a registered option.
  enum ExternalParameter : int
  {
    FLAG = 0,       ///< no value
    PARAMETER = 1,  ///< one value
    VECTOR = 2      ///< a list of values, one per occurrence
  };

  /// One registered option and what the last parse gave it.
  struct ExternalArguments
  {
    ExternalParameter kind = FLAG;
    std::string name;
    std::string description;
    /// Parameter: the parsed value. Flag: the flag's own name once it was given, else empty.
    std::string value;
    /// Vector: the parsed values in command-line order.
    std::vector<std::string> values;
    /// Caption of the help group the option is listed under.
    std::string group;
  };

  CommandLineProcessor();
  virtual ~CommandLineProcessor();

  CommandLineProcessor(const CommandLineProcessor&) = delete;
  CommandLineProcessor& operator=(const CommandLineProcessor&) = delete;

  /// Parses the argument list (program name not included): 0 continue start-up, 1 parse error, 2 help or version printed.
  int processCommandLine(const std::vector<std::string>& arguments);
  /// As above over argv[1] to argv[argc-1].
  int processCommandLine(int argc, const char* const* argv);
  /// Whether extensions are to be loaded: false when "noextensions" or "version" is given, or the list cannot be parsed.
  bool shouldInitializeExtensions(const std::vector<std::string>& arguments) const;
  /// As above over argv[1] to argv[argc-1].
  bool shouldInitializeExtensions(int argc, const char* const* argv) const;
  /// Whether the list asks for the help or the version text ("help" or "version" given), which the program
  /// answers before it opens a display; false when the list cannot be parsed.
  bool asksForHelpOrVersion(const std::vector<std::string>& arguments) const;

  /// Registers an option with one value for the next parse: 0 registered, 1 refused.
  int registerArgument(const std::string& name, const std::string& description, const std::string& group);
  /// Registers a flag for the next parse: 0 registered, 1 refused.
  int registerFlag(const std::string& name, const std::string& description, const std::string& group);
  /// Registers an option with a list of values for the next parse: 0 registered, 1 refused.
  int registerVector(const std::string& name, const std::string& description, const std::string& group);

  /// Whether an option of this name was registered.
  bool isArgumentRegistered(const std::string& name) const;
  /// Whether the name is a registered flag that was given on the command line.
  bool isRegisteredFlagSet(const std::string& name) const;
  /// The registered option's value (a given flag answers its own name); empty when the name is not registered.
  std::string getRegisteredParameterValue(const std::string& name) const;
  /// Replaces `values` by the registered option's values and returns 0; returns 1, leaving `values` alone, when the name is not registered.
  int getRegisteredVectorValue(const std::string& name, std::vector<std::string>& values) const;
  /// Appends the option listing of the last parse: per group its caption and ":", one line per option, then an empty line.
  void allOptions(std::vector<std::string>& lines) const;
  /// The argument list of the last parse.
  const std::vector<std::string>& commandLine() const;

  /// The map configuration file ("map").
  std::string terrainConfigFile() const;
  /// The geo-filter file ("geoFilters").
  std::string geoFilterFile() const;
  /// Plug-ins to load ("plugin"), in command-line order.
  const std::vector<std::string>& pluginFiles() const;
  /// Files to open ("file" and every positional argument), in command-line order.
  const std::vector<std::string>& inputFiles() const;
  /// Settings files to load ("settings"), in command-line order.
  const std::vector<std::string>& settingsFiles() const;
  /// Whether the settings are to be cleared ("clearSettings").
  bool clearSettings() const;
  /// Whether plug-ins are disabled ("noplugins").
  bool disablePlugins() const;
  /// Whether the window layout is not to be restored ("nolayout").
  bool disableLayout() const;
  /// The layout file ("layout").
  std::string layoutFile() const;
  /// The plug-ins registry file ("pluginsIni").
  std::string pluginsIniFile() const;
  /// Whether the main window starts full screen ("fullscreen").
  bool fullScreen() const;
  /// Whether standard output and error go to the console: true unless "noredirect" was given.
  bool redirectOutput() const;
  /// Whether the console window is kept ("showConsole").
  bool keepConsole() const;
  /// Whether a capabilities report was asked for ("caps").
  bool capsRequested() const;
  /// Whether the splash screen is suppressed ("nosplash").
  bool noSplash() const;
  /// Docking from "docking": 0 off, 1 on, 2 not given or not recognised.
  int dockingState() const;
  /// Bars from "bars": 0 hide all, 1 show all, 2 not given or not recognised.
  int barState() const;

private:
  class OptionsManager;
  class IgnorePlugins;

  /// Records a registration of the given kind: 0 registered, 1 refused.
  int registerExternal_(ExternalParameter kind, const std::string& name, const std::string& description,
    const std::string& group);
  /// Declares every option of this parse in the options manager.
  void declareOptions_(std::string& style, std::string& pluginParameter);
  /// Whether the name is registered as a flag (exact, case-sensitive).
  bool isRegisteredFlag_(const std::string& name) const;

  std::unique_ptr<OptionsManager> optionsManager_;
  std::string terrainConfigFile_;
  std::string geoFilterFile_;
  std::vector<std::string> pluginFiles_;
  bool clearSettings_ = false;
  std::string dockingText_;
  bool disablePlugins_ = false;
  bool disableLayout_ = false;
  std::vector<std::string> inputFiles_;
  std::string pluginsIniFile_;
  bool fullScreen_ = false;
  std::string barsText_;
  bool redirectOutput_ = true;
  std::vector<std::string> settingsFiles_;
  bool keepConsole_ = false;
  std::string layoutFile_;
  bool capsRequested_ = false;
  bool noSplash_ = false;
  /// Registered options by name, ordered byte-wise.
  std::map<std::string, std::unique_ptr<ExternalArguments>> registeredArguments_;
  std::vector<std::string> commandLine_;
};

}
