#include "app/startup/CommandLineProcessor.h"

#include <algorithm>
#include <initializer_list>
#include <iomanip>
#include <iostream>
#include <locale>
#include <optional>
#include <sstream>
#include <sys/ioctl.h>
#include <unistd.h>
#include <boost/program_options.hpp>
#include <QStringList>
#include <QStyleFactory>
#include "app/startup/DisplayConnection.h"
#include "core/text/StringUtils.h"
#include "kelNotify/Notify.h"
#include "utils/system/Version.h"

namespace po = boost::program_options;

namespace Orvane::Utils
{

namespace
{

/// Long names with two dashes or one, values as the next token or after "=", names compared without
/// regard to case, unambiguous abbreviations allowed; no one-letter and no slash options.
constexpr int PARSE_STYLE = po::command_line_style::allow_long | po::command_line_style::long_allow_next |
  po::command_line_style::allow_guessing | po::command_line_style::long_case_insensitive |
  po::command_line_style::short_case_insensitive | po::command_line_style::allow_long_disguise;
static_assert(PARSE_STYLE == 7713);

/// Help width when standard output is not a terminal, so that the help text is reproducible.
constexpr int DEFAULT_CONSOLE_WIDTH = 80;
/// The narrowest layout the parser library can print: its minimum description length (three quarters
/// of the width) must stay below the width less one. Narrower, it prints without end.
constexpr int MIN_CONSOLE_WIDTH = 5;

/// The column count of the terminal on standard output; DEFAULT_CONSOLE_WIDTH when there is none or it is
/// narrower than MIN_CONSOLE_WIDTH.
int consoleWidth()
{
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col < MIN_CONSOLE_WIDTH)
    return DEFAULT_CONSOLE_WIDTH;
  return size.ws_col;
}

/// The argument list argv[1] to argv[argc-1].
std::vector<std::string> argumentList(int argc, const char* const* argv)
{
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i)
    arguments.emplace_back(argv[i]);
  return arguments;
}

/// A token that names a plug-in option: "-", then a ":" with no "=" before it.
bool isPluginOptionForm(const std::string& token)
{
  if (token.empty() || token[0] != '-')
    return false;
  const size_t colon = token.find(':');
  return colon != std::string::npos && colon > 0 && token.find('=') > colon;
}

/// The text with every line break and tab made a blank.
std::string singleLine(std::string text)
{
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\t', ' ');
  return text;
}

/// 1 for "true" (any case) or "1", 0 for "false" (any case) or "0", 2 for anything else, the empty text included.
int optionState(const std::string& text)
{
  if (text.empty())
    return 2;
  if (kelCore::caseCompare(text, "true") == 0 || text == "1")
    return 1;
  if (kelCore::caseCompare(text, "false") == 0 || text == "0")
    return 0;
  return 2;
}

/// The help text of "style": the styles Qt offers at run time.
std::string styleDescription()
{
  return "Qt Application GUI style.  Valid values:\n" + QStyleFactory::keys().join(", ").toStdString();
}

/// A flag of a pre-scan: its name and help text.
struct PrescanFlag
{
  const char* name;
  const char* description;
};

/// The list parsed for the flags alone, every other option allowed and left aside; none when the parser
/// library rejects the list.
std::optional<po::variables_map> prescan(const std::vector<std::string>& arguments,
  std::initializer_list<PrescanFlag> flags)
{
  po::options_description description("ORVANE command line arguments include", 90);
  for (const PrescanFlag& flag : flags)
    description.add_options()(flag.name, flag.description);
  po::variables_map variables;
  try
  {
    po::store(po::command_line_parser(arguments).options(description).allow_unregistered().style(PARSE_STYLE).run(),
      variables);
    po::notify(variables);
  }
  catch (const po::error&)
  {
    return std::nullopt;
  }
  return variables;
}

void printHelp(const po::options_description& description)
{
  std::cout << "Usage: orvane10 [OPTION]... [FILE]...\n"
            << "ORVANE Visualization and Analysis Tool\n"
            << description << "\n"
            << "Report bugs to <" << KVS::companyContact() << ">\n"
            << "ORVANE home page: <" << KVS::companyInfo() << ">\n";
}

void printVersion()
{
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << "\n"
       << "ORVANE 10 Application\n"
       << std::string(35, '-') << "\n"
       << "KVS Build ID:\t" << KVS::fullSWVersion() << "\n"
       << "Revision:\t21755\n"
       << "Next Release:\t" << std::setw(2) << std::setfill('0') << KVS::expectedNextReleaseMonth()
       << " / " << KVS::expectedNextReleaseYear() << " (expected)\n"
       << "\n";
  std::cout << text.str();
}

}

/**
 * The option descriptions of one parse: the combined description that the
 * parser reads and the help prints, and the groups it is made of, kept by
 * caption in the order they were created.
 */
class CommandLineProcessor::OptionsManager
{
public:
  explicit OptionsManager(int lineLength)
    : lineLength_(lineLength),
      minDescriptionLength_(static_cast<int>(0.75 * lineLength)),
      combined_("", lineLength_, minDescriptionLength_)
  {
  }
  virtual ~OptionsManager() = default;

  /// The combined description for an empty caption, else the group of that caption, created when new.
  po::options_description& getOrCreate(const std::string& caption)
  {
    if (caption.empty())
      return combined_;
    auto found = groups_.find(caption);
    if (found == groups_.end())
    {
      found = groups_.emplace(caption,
        std::make_unique<po::options_description>(caption, lineLength_, minDescriptionLength_)).first;
      groupOrder_.push_back(caption);
    }
    return *found->second;
  }

  /// Adds every group, in creation order, to the combined description.
  void combineGroups()
  {
    for (const std::string& caption : groupOrder_)
      combined_.add(*groups_.at(caption));
  }

  /// The description the parser reads and the help prints.
  const po::options_description& combined() const { return combined_; }

  /// Appends the listing of every group, in creation order.
  void listOptions(std::vector<std::string>& lines) const
  {
    for (const std::string& caption : groupOrder_)
    {
      lines.push_back(caption + ":");
      for (const auto& option : groups_.at(caption)->options())
      {
        lines.push_back("--" + singleLine(option->long_name()) + " " + option->format_parameter() + "\t" +
          singleLine(option->description()));
      }
      lines.emplace_back();
    }
  }

private:
  int lineLength_;
  int minDescriptionLength_;
  po::options_description combined_;
  std::map<std::string, std::unique_ptr<po::options_description>> groups_;
  std::vector<std::string> groupOrder_;
};

/**
 * Takes plug-in option tokens out of the argument list before the parser
 * sees them: the plug-in server reads them from the full list itself. A
 * plug-in flag goes alone; any other plug-in option takes the token after
 * it as its value.
 */
class CommandLineProcessor::IgnorePlugins
{
public:
  explicit IgnorePlugins(const CommandLineProcessor* processor)
    : processor_(processor)
  {
  }

  std::vector<po::option> operator()(std::vector<std::string>& tokens) const
  {
    size_t i = 0;
    while (i < tokens.size())
    {
      if (!isPluginOptionForm(tokens[i]))
      {
        ++i;
        continue;
      }
      const std::string name = tokens[i].substr(tokens[i].find_first_not_of('-'));
      tokens.erase(tokens.begin() + i);
      if (processor_->isRegisteredFlag_(name) || i >= tokens.size())
        continue;
      const std::string& value = tokens[i];
      if (!value.empty() && value[0] == '-' && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      {
        kelNotify::notify(kelNotify::NOTIFY_WARN) << "Warning: Plug-in option value starts with dash ('-'): "
          << name << " " << value << "\n  (This usually results from a missing argument)" << std::endl;
      }
      tokens.erase(tokens.begin() + i);
    }
    return {};
  }

private:
  const CommandLineProcessor* processor_;
};

CommandLineProcessor::CommandLineProcessor() = default;

CommandLineProcessor::~CommandLineProcessor() = default;

int CommandLineProcessor::processCommandLine(int argc, const char* const* argv)
{
  return processCommandLine(argumentList(argc, argv));
}

int CommandLineProcessor::processCommandLine(const std::vector<std::string>& arguments)
{
  commandLine_ = arguments;
  optionsManager_ = std::make_unique<OptionsManager>(consoleWidth());
  std::string style;
  std::string pluginParameter;
  declareOptions_(style, pluginParameter);

  po::positional_options_description positional;
  positional.add("file", -1);
  po::variables_map variables;
  po::parsed_options parsed(nullptr);
  // The toolkit's display option names the display the windows show on, which the display's connection takes
  // from the same arguments: neither it nor its value is a file to open.
  std::string display;
  try
  {
    parsed = po::command_line_parser(withoutDisplayOption(commandLine_, display))
      .options(optionsManager_->combined())
      .positional(positional)
      .allow_unregistered()
      .extra_style_parser(IgnorePlugins(this))
      .style(PARSE_STYLE)
      .run();
    po::store(parsed, variables);
    po::notify(variables);
  }
  catch (const po::error& error)
  {
    std::cerr << "Critical error while parsing command line arguments:\n  " << error.what() << "\n";
    return 1;
  }

  if (variables.count("help"))
  {
    printHelp(optionsManager_->combined());
    return 2;
  }
  if (variables.count("version"))
  {
    printVersion();
    return 2;
  }

  for (const po::option& option : parsed.options)
  {
    if (!option.unregistered)
      continue;
    for (const std::string& token : option.original_tokens)
    {
      if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
        kelNotify::notify(kelNotify::NOTIFY_WARN) << "Ignoring unrecognized argument \"" << token << "\"" << std::endl;
    }
  }

  static const std::pair<const char*, bool CommandLineProcessor::*> FLAG_FIELDS[] = {
    {"clearSettings", &CommandLineProcessor::clearSettings_},
    {"noplugins", &CommandLineProcessor::disablePlugins_},
    {"nolayout", &CommandLineProcessor::disableLayout_},
    {"fullscreen", &CommandLineProcessor::fullScreen_},
    {"showConsole", &CommandLineProcessor::keepConsole_},
    {"caps", &CommandLineProcessor::capsRequested_},
    {"nosplash", &CommandLineProcessor::noSplash_},
  };
  for (const auto& [name, field] : FLAG_FIELDS)
    this->*field = variables.count(name) != 0;
  redirectOutput_ = variables.count("noredirect") == 0;

  for (auto& [name, record] : registeredArguments_)
  {
    if (record->kind == FLAG && variables.count(name))
      record->value = record->name;
  }
  return 0;
}

void CommandLineProcessor::declareOptions_(std::string& style, std::string& pluginParameter)
{
  OptionsManager& manager = *optionsManager_;
  for (const char* caption : {"Options", "Layout", "Plug-ins", "Miscellaneous"})
    manager.getOrCreate(caption);

  manager.getOrCreate("Options").add_options()
    ("file", po::value(&inputFiles_), "File to load at start")
    ("settings", po::value(&settingsFiles_), "Load a ORVANE Settings file")
    ("clearSettings", "Clear out any old settings")
    ("map", po::value(&terrainConfigFile_),
      "Loads ORVANE imagery and terrain configuration file File is dependent on scenario data and will be "
      "removed if a new scenario with a configuration file is loaded. Use --map 0 to load a blank globe.")
    ("geoFilters", po::value(&geoFilterFile_), "Geo-Filter file for initializing the Geo-Filter server");

  const std::string styleHelp = styleDescription();
  manager.getOrCreate("Layout").add_options()
    ("style", po::value(&style), styleHelp.c_str())
    ("nolayout", "Disables the restoring of the main window layout")
    ("docking", po::value(&dockingText_), "Set ability to dock all dialogs <true|false|1|0>")
    ("fullscreen", "Maximizes the ORVANE display screen")
    ("bars", po::value(&barsText_), "Show menu, status, tool, and time bars <true|false|1|0>")
    ("showConsole", "Keeps the black console shell active (Windows only)")
    ("layout", po::value(&layoutFile_), "Settings file that defines the window layout");

  manager.getOrCreate("Plug-ins").add_options()
    ("plugin", po::value(&pluginFiles_), "Specify a plug-in to load")
    ("pluginsIni", po::value(&pluginsIniFile_), "Specify configuration file for loading plug-ins")
    ("PluginName:param", po::value(&pluginParameter),
      "Passes the command line parameter \"param\" with value \"arg\" to the plug-in found with the specified "
      "name. e.g. \"orvane10 -MyPlugin:quality 5\"");

  manager.getOrCreate("Miscellaneous").add_options()
    ("version", "Print version information")
    ("caps", "Print out system capabilities")
    ("noextensions", "Disable extensions")
    ("noplugins", "Disable plug-ins")
    ("nosplash", "Disable splash screen")
    ("noredirect", "Disables the redirect of stdout and stderr to the console")
    ("help", "Produce this help message");

  for (auto& [name, record] : registeredArguments_)
  {
    auto declare = manager.getOrCreate(record->group).add_options();
    switch (record->kind)
    {
    case FLAG:
      declare(name.c_str(), record->description.c_str());
      break;
    case PARAMETER:
      declare(name.c_str(), po::value(&record->value), record->description.c_str());
      break;
    case VECTOR:
      declare(name.c_str(), po::value(&record->values), record->description.c_str());
      break;
    }
  }
  manager.combineGroups();
}

bool CommandLineProcessor::shouldInitializeExtensions(int argc, const char* const* argv) const
{
  return shouldInitializeExtensions(argumentList(argc, argv));
}

bool CommandLineProcessor::shouldInitializeExtensions(const std::vector<std::string>& arguments) const
{
  const std::optional<po::variables_map> variables = prescan(arguments, {
    {"version", "Print version information"},
    {"noextensions", "Disable extensions"}});
  return variables && variables->count("noextensions") == 0 && variables->count("version") == 0;
}

bool CommandLineProcessor::asksForHelpOrVersion(const std::vector<std::string>& arguments) const
{
  const std::optional<po::variables_map> variables = prescan(arguments, {
    {"help", "Produce this help message"},
    {"version", "Print version information"}});
  return variables && (variables->count("help") != 0 || variables->count("version") != 0);
}

int CommandLineProcessor::registerArgument(const std::string& name, const std::string& description,
  const std::string& group)
{
  return registerExternal_(PARAMETER, name, description, group);
}

int CommandLineProcessor::registerFlag(const std::string& name, const std::string& description,
  const std::string& group)
{
  return registerExternal_(FLAG, name, description, group);
}

int CommandLineProcessor::registerVector(const std::string& name, const std::string& description,
  const std::string& group)
{
  return registerExternal_(VECTOR, name, description, group);
}

int CommandLineProcessor::registerExternal_(ExternalParameter kind, const std::string& name,
  const std::string& description, const std::string& group)
{
  if (registeredArguments_.count(name))
    return 1;
  const size_t colon = name.find(':');
  if (colon != std::string::npos)
  {
    const std::string parameter = name.substr(colon + 1);
    if ((!parameter.empty() && parameter[0] == '-') || parameter.find(' ') != std::string::npos)
    {
      if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      {
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Parameter name \"" << name
          << "\" was not registered because it includes a dash or whitespace." << std::endl;
      }
      return 1;
    }
  }
  auto record = std::make_unique<ExternalArguments>();
  record->kind = kind;
  record->name = name;
  record->description = description;
  record->group = group;
  registeredArguments_.emplace(name, std::move(record));
  return 0;
}

bool CommandLineProcessor::isRegisteredFlag_(const std::string& name) const
{
  const auto found = registeredArguments_.find(name);
  return found != registeredArguments_.end() && found->second->kind == FLAG;
}

bool CommandLineProcessor::isArgumentRegistered(const std::string& name) const
{
  return registeredArguments_.count(name) != 0;
}

bool CommandLineProcessor::isRegisteredFlagSet(const std::string& name) const
{
  return isRegisteredFlag_(name) && !registeredArguments_.at(name)->value.empty();
}

std::string CommandLineProcessor::getRegisteredParameterValue(const std::string& name) const
{
  const auto found = registeredArguments_.find(name);
  return found == registeredArguments_.end() ? std::string() : found->second->value;
}

int CommandLineProcessor::getRegisteredVectorValue(const std::string& name, std::vector<std::string>& values) const
{
  const auto found = registeredArguments_.find(name);
  if (found == registeredArguments_.end())
    return 1;
  values = found->second->values;
  return 0;
}

void CommandLineProcessor::allOptions(std::vector<std::string>& lines) const
{
  if (optionsManager_)
    optionsManager_->listOptions(lines);
}

const std::vector<std::string>& CommandLineProcessor::commandLine() const
{
  return commandLine_;
}

std::string CommandLineProcessor::terrainConfigFile() const
{
  return terrainConfigFile_;
}

std::string CommandLineProcessor::geoFilterFile() const
{
  return geoFilterFile_;
}

const std::vector<std::string>& CommandLineProcessor::pluginFiles() const
{
  return pluginFiles_;
}

const std::vector<std::string>& CommandLineProcessor::inputFiles() const
{
  return inputFiles_;
}

const std::vector<std::string>& CommandLineProcessor::settingsFiles() const
{
  return settingsFiles_;
}

bool CommandLineProcessor::clearSettings() const
{
  return clearSettings_;
}

bool CommandLineProcessor::disablePlugins() const
{
  return disablePlugins_;
}

bool CommandLineProcessor::disableLayout() const
{
  return disableLayout_;
}

std::string CommandLineProcessor::layoutFile() const
{
  return layoutFile_;
}

std::string CommandLineProcessor::pluginsIniFile() const
{
  return pluginsIniFile_;
}

bool CommandLineProcessor::fullScreen() const
{
  return fullScreen_;
}

bool CommandLineProcessor::redirectOutput() const
{
  return redirectOutput_;
}

bool CommandLineProcessor::keepConsole() const
{
  return keepConsole_;
}

bool CommandLineProcessor::capsRequested() const
{
  return capsRequested_;
}

bool CommandLineProcessor::noSplash() const
{
  return noSplash_;
}

int CommandLineProcessor::dockingState() const
{
  return optionState(dockingText_);
}

int CommandLineProcessor::barState() const
{
  return optionState(barsText_);
}

}
