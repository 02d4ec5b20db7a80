#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <pty.h>
#include <termios.h>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <gtest/gtest.h>
#include <QStyleFactory>
#include "app/startup/CommandLineProcessor.h"
#include "testing/NotifyCapture.h"
#include "utils/system/Version.h"

using Orvane::Utils::CommandLineProcessor;
using Args = std::vector<std::string>;

namespace
{

/// Result, standard output and standard error of one parse.
struct ParseOutput
{
  int result;
  std::string out;
  std::string err;
};

ParseOutput parse(CommandLineProcessor& processor, const Args& arguments)
{
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int result = processor.processCommandLine(arguments);
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  return {result, out, err};
}

bool startsWith(const std::string& text, const std::string& prefix)
{
  return text.compare(0, prefix.size(), prefix) == 0;
}

std::vector<std::string> lines(const std::string& text)
{
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    result.push_back(line);
  return result;
}

/// Asserts that exactly these lines were captured, each at the given severity.
void expectMessages(const kelTest::NotifyCapture& capture, kelNotify::NotifySeverity severity, const Args& texts)
{
  const auto messages = capture.messages();
  ASSERT_EQ(texts.size(), messages.size());
  for (size_t i = 0; i < texts.size(); ++i)
  {
    EXPECT_EQ(severity, messages[i].severity) << texts[i];
    EXPECT_EQ(texts[i], messages[i].text);
  }
}

const std::string CRITICAL_ERROR = "Critical error while parsing command line arguments:\n  ";

size_t longestLine(const std::string& text)
{
  size_t longest = 0;
  for (const std::string& line : lines(text))
    longest = std::max(longest, line.size());
  return longest;
}

/// Prints the help with standard output on a terminal of the given width and returns what the terminal received.
std::string helpOnTerminal(unsigned short columns)
{
  int master = -1;
  int slave = -1;
  winsize size{};
  size.ws_col = columns;
  size.ws_row = 24;
  termios raw{};
  cfmakeraw(&raw);
  if (openpty(&master, &slave, nullptr, &raw, &size) != 0)
    return "";
  std::string received;
  std::thread reader([&] {
    char buffer[4096];
    for (ssize_t count; (count = read(master, buffer, sizeof(buffer))) > 0;)
      received.append(buffer, static_cast<size_t>(count));
  });
  std::cout.flush();
  const int savedOut = dup(STDOUT_FILENO);
  dup2(slave, STDOUT_FILENO);
  close(slave);
  CommandLineProcessor processor;
  processor.processCommandLine(Args{"--help"});
  std::cout.flush();
  dup2(savedOut, STDOUT_FILENO);
  close(savedOut);
  reader.join();  // the terminal reports its end once no descriptor of its slave side is open
  close(master);
  return received;
}

}

TEST(CommandLineProcessorTest, NoArgumentsContinueWithDefaults)
{
  CommandLineProcessor processor;
  kelTest::NotifyCapture capture;
  const ParseOutput output = parse(processor, {});
  EXPECT_EQ(0, output.result);
  EXPECT_EQ("", output.out);
  EXPECT_EQ("", output.err);
  EXPECT_TRUE(capture.messages().empty());
  EXPECT_TRUE(processor.redirectOutput());
  EXPECT_TRUE(processor.inputFiles().empty());
  EXPECT_TRUE(processor.settingsFiles().empty());
  EXPECT_TRUE(processor.pluginFiles().empty());
  EXPECT_TRUE(processor.commandLine().empty());
  EXPECT_EQ("", processor.terrainConfigFile());
  EXPECT_FALSE(processor.noSplash());
  EXPECT_FALSE(processor.clearSettings());
  EXPECT_EQ(2, processor.dockingState());
  EXPECT_EQ(2, processor.barState());
}

TEST(CommandLineProcessorTest, EveryFlagSetsItsField)
{
  struct Case
  {
    const char* flag;
    bool (CommandLineProcessor::*field)() const;
  };
  const Case cases[] = {
    {"--clearSettings", &CommandLineProcessor::clearSettings},
    {"--noplugins", &CommandLineProcessor::disablePlugins},
    {"--nolayout", &CommandLineProcessor::disableLayout},
    {"--fullscreen", &CommandLineProcessor::fullScreen},
    {"--showConsole", &CommandLineProcessor::keepConsole},
    {"--caps", &CommandLineProcessor::capsRequested},
    {"--nosplash", &CommandLineProcessor::noSplash},
  };
  for (const Case& c : cases)
  {
    CommandLineProcessor processor;
    EXPECT_FALSE((processor.*c.field)()) << c.flag;
    EXPECT_EQ(0, parse(processor, {c.flag}).result) << c.flag;
    EXPECT_TRUE((processor.*c.field)()) << c.flag;
    EXPECT_TRUE(processor.redirectOutput()) << c.flag;
  }
  CommandLineProcessor processor;
  EXPECT_EQ(0, parse(processor, {"-noredirect"}).result);
  EXPECT_FALSE(processor.redirectOutput());
}

TEST(CommandLineProcessorTest, ValuesAndListsReachTheirFields)
{
  CommandLineProcessor processor;
  const ParseOutput output = parse(processor,
    {"--map", "world.earth", "--geoFilters=filters.gf", "-layout", "layout.ini", "--pluginsIni", "p.ini", "--plugin",
      "a.so", "--settings", "one.ini", "--PLUGIN", "b.so", "--settings", "two.ini", "--file", "f1.asi", "f2.asi"});
  ASSERT_EQ(0, output.result) << output.err;
  EXPECT_EQ("world.earth", processor.terrainConfigFile());
  EXPECT_EQ("filters.gf", processor.geoFilterFile());
  EXPECT_EQ("layout.ini", processor.layoutFile());
  EXPECT_EQ("p.ini", processor.pluginsIniFile());
  EXPECT_EQ((Args{"a.so", "b.so"}), processor.pluginFiles());
  EXPECT_EQ((Args{"one.ini", "two.ini"}), processor.settingsFiles());
  EXPECT_EQ((Args{"f1.asi", "f2.asi"}), processor.inputFiles());
}

TEST(CommandLineProcessorTest, SyntaxErrorsEndTheParseWithoutWritingFields)
{
  const Args cases[] = {
    {"--map", "a", "--map", "b"},   // a second one-value option
    {"--nosplash", "--nosplash"},   // a second flag
    {"--no"},                       // an abbreviation of several options
    {"--nosplash=1"},               // a value given to a flag
    {"--map="},                     // an empty value after "="
    {"--settings", "s.ini", "--map"},  // a missing value
  };
  for (const Args& arguments : cases)
  {
    CommandLineProcessor processor;
    const ParseOutput output = parse(processor, arguments);
    EXPECT_EQ(1, output.result) << arguments[0];
    EXPECT_TRUE(startsWith(output.err, CRITICAL_ERROR)) << output.err;
    EXPECT_EQ('\n', output.err.back());
    EXPECT_GT(output.err.size(), CRITICAL_ERROR.size() + 1);
    EXPECT_EQ("", output.out);
    EXPECT_EQ("", processor.terrainConfigFile());
    EXPECT_TRUE(processor.settingsFiles().empty());
    EXPECT_FALSE(processor.noSplash());
  }
}

TEST(CommandLineProcessorTest, SpellingsAndAbbreviationsOfAFlag)
{
  for (const char* spelling : {"-nosplash", "--nosplash", "--NoSplash", "--nospl", "-NOSPL"})
  {
    CommandLineProcessor processor;
    EXPECT_EQ(0, parse(processor, {spelling}).result) << spelling;
    EXPECT_TRUE(processor.noSplash()) << spelling;
    EXPECT_TRUE(processor.inputFiles().empty()) << spelling;
  }
}

TEST(CommandLineProcessorTest, BareWordsAndEverythingAfterADoubleDashAreInputFiles)
{
  CommandLineProcessor processor;
  kelTest::NotifyCapture capture;
  const ParseOutput output = parse(processor, {"a.asi", "--nosplash", "-notAnOption", "b.asi", "--", "--map", "c"});
  ASSERT_EQ(0, output.result) << output.err;
  EXPECT_EQ((Args{"a.asi", "-notAnOption", "b.asi", "--map", "c"}), processor.inputFiles());
  EXPECT_TRUE(processor.noSplash());
  EXPECT_EQ("", processor.terrainConfigFile());
  EXPECT_TRUE(capture.messages().empty());
}

TEST(CommandLineProcessorTest, TheToolkitsDisplayOptionAndItsValueAreNoInputFiles)
{
  const struct
  {
    Args arguments;
    Args files;
  } cases[] = {
    {{"a.asi", "-display", ":7", "b.asi"}, {"a.asi", "b.asi"}},
    {{"--display", "host:3", "a.asi"}, {"a.asi"}},
    {{"-display", ":7", "--display", ":8"}, {}},
    // The toolkit leaves a last "-display" without a value among the arguments.
    {{"a.asi", "-display"}, {"a.asi", "-display"}},
  };
  for (const auto& row : cases)
  {
    CommandLineProcessor processor;
    kelTest::NotifyCapture capture;
    const ParseOutput output = parse(processor, row.arguments);
    ASSERT_EQ(0, output.result) << output.err;
    EXPECT_EQ(row.files, processor.inputFiles()) << row.arguments.front();
    EXPECT_TRUE(capture.messages().empty()) << row.arguments.front();
  }
}

TEST(CommandLineProcessorTest, UnknownOptionIsWarnedAboutAndItsWordBecomesAnInputFile)
{
  CommandLineProcessor processor;
  kelTest::NotifyCapture capture;
  const ParseOutput output = parse(processor, {"--unknown", "value", "--other=1"});
  EXPECT_EQ(0, output.result);
  EXPECT_EQ((Args{"value"}), processor.inputFiles());
  expectMessages(capture, kelNotify::NOTIFY_WARN,
    {"Ignoring unrecognized argument \"--unknown\"", "Ignoring unrecognized argument \"--other=1\""});
}

TEST(CommandLineProcessorTest, PluginOptionsNeverReachTheParser)
{
  CommandLineProcessor processor;
  ASSERT_EQ(0, processor.registerFlag("MyPlugin:verbose", "Verbose output", "Plug-ins"));
  kelTest::NotifyCapture capture;
  // A plug-in parameter takes its value along; a registered plug-in flag goes alone.
  const ParseOutput output = parse(processor, {"-MyPlugin:quality", "5", "-MyPlugin:verbose", "x", "--Other:opt", "y"});
  ASSERT_EQ(0, output.result) << output.err;
  EXPECT_EQ((Args{"x"}), processor.inputFiles());
  EXPECT_FALSE(processor.isRegisteredFlagSet("MyPlugin:verbose"));
  EXPECT_TRUE(capture.messages().empty());
  EXPECT_EQ((Args{"-MyPlugin:quality", "5", "-MyPlugin:verbose", "x", "--Other:opt", "y"}), processor.commandLine());
}

TEST(CommandLineProcessorTest, PluginFlagInOtherLetterCaseTakesTheNextTokenAsValue)
{
  CommandLineProcessor processor;
  ASSERT_EQ(0, processor.registerFlag("MyPlugin:verbose", "Verbose output", "Plug-ins"));
  ASSERT_EQ(0, parse(processor, {"-myplugin:VERBOSE", "x"}).result);
  EXPECT_TRUE(processor.inputFiles().empty());
}

TEST(CommandLineProcessorTest, PluginValueStartingWithADashIsWarnedAboutAndConsumed)
{
  CommandLineProcessor processor;
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, parse(processor, {"-MyPlugin:quality", "-nosplash"}).result);
  EXPECT_FALSE(processor.noSplash());
  expectMessages(capture, kelNotify::NOTIFY_WARN,
    {"Warning: Plug-in option value starts with dash ('-'): MyPlugin:quality -nosplash",
      "  (This usually results from a missing argument)"});
}

TEST(CommandLineProcessorTest, EqualsBeforeTheColonIsNoPluginOption)
{
  CommandLineProcessor processor;
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, parse(processor, {"--map=c:/maps/world.earth"}).result);
  EXPECT_EQ("c:/maps/world.earth", processor.terrainConfigFile());
}

TEST(CommandLineProcessorTest, DockingAndBarsTextsGiveStates)
{
  struct Case
  {
    const char* text;
    int state;
  };
  const Case cases[] = {{"TRUE", 1}, {"true", 1}, {"1", 1}, {"False", 0}, {"0", 0}, {"yes", 2}, {" 1", 2}, {"10", 2}};
  for (const Case& c : cases)
  {
    CommandLineProcessor processor;
    ASSERT_EQ(0, parse(processor, {"--docking", c.text, "--bars", c.text}).result) << c.text;
    EXPECT_EQ(c.state, processor.dockingState()) << c.text;
    EXPECT_EQ(c.state, processor.barState()) << c.text;
  }
}

TEST(CommandLineProcessorTest, HelpPrintsUsageAndTheOptionsAndWinsOverVersion)
{
  CommandLineProcessor processor;
  ASSERT_EQ(0, processor.registerFlag("MyPlugin:verbose", "Verbose plug-in output", "Plug-ins"));
  kelTest::NotifyCapture capture;
  const ParseOutput output = parse(processor, {"--version", "--help", "--map", "a.earth", "--nosplash", "--MyPlugin:verbose"});
  EXPECT_EQ(2, output.result);
  EXPECT_TRUE(startsWith(output.out, "Usage: orvane10 [OPTION]... [FILE]...\nORVANE Visualization and Analysis Tool\n"))
    << output.out;
  const std::string tail = "\nReport bugs to <" + KVS::companyContact() + ">\nORVANE home page: <" +
    KVS::companyInfo() + ">\n";
  ASSERT_GT(output.out.size(), tail.size());
  EXPECT_EQ(tail, output.out.substr(output.out.size() - tail.size()));
  EXPECT_EQ(std::string::npos, output.out.find("ORVANE 10 Application"));

  // The groups in order; the plug-in option under "Plug-ins", after the built-in ones.
  const size_t options = output.out.find("\nOptions:\n");
  const size_t layout = output.out.find("\nLayout:\n");
  const size_t plugins = output.out.find("\nPlug-ins:\n");
  const size_t pluginParam = output.out.find("--PluginName:param arg");
  const size_t registered = output.out.find("--MyPlugin:verbose");
  const size_t misc = output.out.find("\nMiscellaneous:\n");
  ASSERT_NE(std::string::npos, options);
  EXPECT_LT(options, layout);
  EXPECT_LT(layout, plugins);
  EXPECT_LT(plugins, pluginParam);
  EXPECT_LT(pluginParam, registered);
  EXPECT_LT(registered, misc);
  EXPECT_NE(std::string::npos, output.out.find("Verbose plug-in output"));

  // Standard output is not a terminal here: the layout is 80 columns wide.
  EXPECT_LE(longestLine(output.out), 80u);
  EXPECT_GE(longestLine(output.out), 70u);

  // Values are bound, flags are not set.
  EXPECT_EQ("a.earth", processor.terrainConfigFile());
  EXPECT_FALSE(processor.noSplash());
  EXPECT_FALSE(processor.isRegisteredFlagSet("MyPlugin:verbose"));
}

TEST(CommandLineProcessorDeathTest, HelpFollowsTheTerminalWidthAndFallsBackForTooNarrowOnes)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Run in a child process: standard output is replaced by a terminal for the time of the parse.
  const auto check = [](unsigned short columns, size_t minimum, size_t maximum) {
    alarm(20);  // a help text without end fails the test instead of hanging it
    const std::string help = helpOnTerminal(columns);
    const size_t longest = help.find("ORVANE home page") == std::string::npos ? 0 : longestLine(help);
    std::fprintf(stderr, "longest line %zu\n", longest);
    std::exit(longest >= minimum && longest <= maximum ? 0 : 1);
  };
  EXPECT_EXIT(check(120, 100, 120), testing::ExitedWithCode(0), "");
  // A terminal too narrow for the layout gets the fixed width; before, the help printed without end.
  EXPECT_EXIT(check(2, 70, 80), testing::ExitedWithCode(0), "");
}

TEST(CommandLineProcessorTest, HelpTextIsReproducible)
{
  CommandLineProcessor first;
  CommandLineProcessor second;
  EXPECT_EQ(parse(first, {"--help"}).out, parse(second, {"-HELP"}).out);
}

TEST(CommandLineProcessorTest, VersionPrintsTheBuildIdentification)
{
  CommandLineProcessor processor;
  const ParseOutput output = parse(processor, {"--version", "--nosplash"});
  EXPECT_EQ(2, output.result);
  char month[8];
  std::snprintf(month, sizeof(month), "%02d", KVS::expectedNextReleaseMonth());
  EXPECT_EQ("\nORVANE 10 Application\n-----------------------------------\nKVS Build ID:\t" + KVS::fullSWVersion() +
      "\nRevision:\t21755\nNext Release:\t" + month + " / " + std::to_string(KVS::expectedNextReleaseYear()) +
      " (expected)\n\n",
    output.out);
  EXPECT_FALSE(processor.noSplash());
}

TEST(CommandLineProcessorTest, RegisteredOptionsGetTheirValues)
{
  CommandLineProcessor processor;
  ASSERT_EQ(0, processor.registerFlag("record", "Record", "Extensions"));
  ASSERT_EQ(0, processor.registerFlag("quiet", "Quiet", "Extensions"));
  ASSERT_EQ(0, processor.registerArgument("server", "Server", "Extensions"));
  ASSERT_EQ(0, processor.registerVector("channel", "Channel", "Extensions"));
  ASSERT_EQ(0, parse(processor, {"--record", "--server", "host", "--channel", "a", "--channel=b"}).result);

  EXPECT_TRUE(processor.isRegisteredFlagSet("record"));
  EXPECT_EQ("record", processor.getRegisteredParameterValue("record"));
  EXPECT_FALSE(processor.isRegisteredFlagSet("quiet"));
  EXPECT_EQ("", processor.getRegisteredParameterValue("quiet"));
  EXPECT_FALSE(processor.isRegisteredFlagSet("server"));
  EXPECT_EQ("host", processor.getRegisteredParameterValue("server"));
  EXPECT_EQ("", processor.getRegisteredParameterValue("channel"));

  Args values{"untouched"};
  EXPECT_EQ(0, processor.getRegisteredVectorValue("channel", values));
  EXPECT_EQ((Args{"a", "b"}), values);
  EXPECT_EQ(0, processor.getRegisteredVectorValue("server", values));
  EXPECT_TRUE(values.empty());
  values = {"untouched"};
  EXPECT_EQ(1, processor.getRegisteredVectorValue("unknown", values));
  EXPECT_EQ((Args{"untouched"}), values);
  EXPECT_EQ("", processor.getRegisteredParameterValue("unknown"));
  EXPECT_FALSE(processor.isArgumentRegistered("unknown"));
  EXPECT_TRUE(processor.isArgumentRegistered("channel"));
}

TEST(CommandLineProcessorTest, RefusedRegistrations)
{
  CommandLineProcessor processor;
  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, processor.registerArgument("MyPlugin:-x", "Dash", "Plug-ins"));
  EXPECT_EQ(1, processor.registerFlag("MyPlugin:a b", "Blank", "Plug-ins"));
  expectMessages(capture, kelNotify::NOTIFY_ERROR,
    {"Parameter name \"MyPlugin:-x\" was not registered because it includes a dash or whitespace.",
      "Parameter name \"MyPlugin:a b\" was not registered because it includes a dash or whitespace."});
  EXPECT_FALSE(processor.isArgumentRegistered("MyPlugin:-x"));

  // A repeated name is refused silently and the first registration stays.
  capture.clear();
  EXPECT_EQ(0, processor.registerArgument("speed", "First", "Group A"));
  EXPECT_EQ(1, processor.registerFlag("speed", "Second", "Group B"));
  EXPECT_TRUE(capture.messages().empty());
  ASSERT_EQ(0, parse(processor, {"--speed", "3"}).result);
  EXPECT_EQ("3", processor.getRegisteredParameterValue("speed"));
  Args listing;
  processor.allOptions(listing);
  const auto group = std::find(listing.begin(), listing.end(), "Group A:");
  ASSERT_NE(listing.end(), group);
  EXPECT_EQ("--speed arg\tFirst", *(group + 1));
  EXPECT_EQ(listing.end(), std::find(listing.begin(), listing.end(), "Group B:"));
}

TEST(CommandLineProcessorTest, OptionListingNamesEveryGroupAndOption)
{
  CommandLineProcessor processor;
  Args listing;
  processor.allOptions(listing);
  EXPECT_TRUE(listing.empty());

  ASSERT_EQ(0, processor.registerArgument("scl", "ORVANE Command Line File", "Miscellaneous"));
  ASSERT_EQ(0, processor.registerFlag("beta", "Tab\there", "Zeta"));
  ASSERT_EQ(0, processor.registerFlag("alpha", "Line\nbreak", "Zeta"));
  ASSERT_EQ(0, parse(processor, {}).result);
  processor.allOptions(listing);

  const std::string styles = QStyleFactory::keys().join(", ").toStdString();
  const Args expected = {
    "Options:",
    "--file arg\tFile to load at start",
    "--settings arg\tLoad a ORVANE Settings file",
    "--clearSettings \tClear out any old settings",
    "--map arg\tLoads ORVANE imagery and terrain configuration file File is dependent on scenario data and will be "
    "removed if a new scenario with a configuration file is loaded. Use --map 0 to load a blank globe.",
    "--geoFilters arg\tGeo-Filter file for initializing the Geo-Filter server",
    "",
    "Layout:",
    "--style arg\tQt Application GUI style.  Valid values: " + styles,
    "--nolayout \tDisables the restoring of the main window layout",
    "--docking arg\tSet ability to dock all dialogs <true|false|1|0>",
    "--fullscreen \tMaximizes the ORVANE display screen",
    "--bars arg\tShow menu, status, tool, and time bars <true|false|1|0>",
    "--showConsole \tKeeps the black console shell active (Windows only)",
    "--layout arg\tSettings file that defines the window layout",
    "",
    "Plug-ins:",
    "--plugin arg\tSpecify a plug-in to load",
    "--pluginsIni arg\tSpecify configuration file for loading plug-ins",
    "--PluginName:param arg\tPasses the command line parameter \"param\" with value \"arg\" to the plug-in found with "
    "the specified name. e.g. \"orvane10 -MyPlugin:quality 5\"",
    "",
    "Miscellaneous:",
    "--version \tPrint version information",
    "--caps \tPrint out system capabilities",
    "--noextensions \tDisable extensions",
    "--noplugins \tDisable plug-ins",
    "--nosplash \tDisable splash screen",
    "--noredirect \tDisables the redirect of stdout and stderr to the console",
    "--help \tProduce this help message",
    "--scl arg\tORVANE Command Line File",
    "",
    "Zeta:",
    "--alpha \tLine break",
    "--beta \tTab here",
    "",
  };
  EXPECT_EQ(expected, listing);
}

TEST(CommandLineProcessorTest, OptionWithoutGroupIsListedInTheHelpBeforeTheGroupsOnly)
{
  CommandLineProcessor processor;
  ASSERT_EQ(0, processor.registerFlag("loose", "An option without group", ""));
  const ParseOutput output = parse(processor, {"--help"});
  ASSERT_EQ(2, output.result);
  const size_t loose = output.out.find("--loose");
  ASSERT_NE(std::string::npos, loose);
  EXPECT_LT(loose, output.out.find("Options:"));

  Args listing;
  processor.allOptions(listing);
  for (const std::string& line : listing)
    EXPECT_EQ(std::string::npos, line.find("loose")) << line;

  CommandLineProcessor parsing;
  ASSERT_EQ(0, parsing.registerFlag("loose", "An option without group", ""));
  ASSERT_EQ(0, parse(parsing, {"--loose"}).result);
  EXPECT_TRUE(parsing.isRegisteredFlagSet("loose"));
}

TEST(CommandLineProcessorTest, ArgumentVectorFormLeavesOutTheProgramName)
{
  const char* argv[] = {"orvane", "--map", "a.earth", "b.asi"};
  CommandLineProcessor processor;
  testing::internal::CaptureStderr();
  EXPECT_EQ(0, processor.processCommandLine(4, argv));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ((Args{"--map", "a.earth", "b.asi"}), processor.commandLine());
  EXPECT_EQ((Args{"b.asi"}), processor.inputFiles());
  EXPECT_TRUE(processor.shouldInitializeExtensions(4, argv));
  const char* noExtensions[] = {"orvane", "-noext"};
  EXPECT_FALSE(processor.shouldInitializeExtensions(2, noExtensions));
}

TEST(CommandLineProcessorTest, ExtensionPreScan)
{
  struct Case
  {
    Args arguments;
    bool load;
  };
  const Case cases[] = {
    {{}, true},
    {{"--help"}, true},
    {{"--map", "a.earth", "--unknown", "x"}, true},
    {{"--noextensions"}, false},
    {{"-NoExt"}, false},
    {{"--version"}, false},
    {{"--version=1"}, false},  // a parse error counts as "do not load"
    {{"--no"}, false},         // here it can only be noextensions
  };
  const CommandLineProcessor processor;
  for (const Case& c : cases)
    EXPECT_EQ(c.load, processor.shouldInitializeExtensions(c.arguments)) << (c.arguments.empty() ? "" : c.arguments[0]);
}

TEST(CommandLineProcessorTest, HelpAndVersionPreScan)
{
  struct Case
  {
    Args arguments;
    bool informational;
  };
  const Case cases[] = {
    {{}, false},
    {{"scenario.asi", "--nosplash"}, false},
    {{"--help"}, true},
    {{"-HELP"}, true},
    {{"--he"}, true},  // an abbreviation, as the full parse takes it
    {{"a.asi", "--version"}, true},
    {{"--map", "a.earth", "--unknown", "x", "--help"}, true},
    {{"--", "--help"}, false},  // after the double dash a file name
    {{"--version=1"}, false},  // a parse error: the start-up reports it
  };
  const CommandLineProcessor processor;
  for (const Case& c : cases)
    EXPECT_EQ(c.informational, processor.asksForHelpOrVersion(c.arguments))
      << (c.arguments.empty() ? "" : c.arguments.back());
}
