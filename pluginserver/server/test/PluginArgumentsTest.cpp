#include <gtest/gtest.h>
#include <sstream>
#include "pluginserver/server/PluginArguments.h"
#include "testing/NotifyCapture.h"

namespace
{

using PIServer::PluginArguments;
using Strings = std::vector<std::string>;

/// The arguments of a command line written with blanks between them.
Strings split(const std::string& line)
{
  std::istringstream words(line);
  Strings arguments;
  for (std::string word; words >> word;)
    arguments.push_back(word);
  return arguments;
}

TEST(PluginArgumentsTest, OptionsAddressedToThePluginAreParsedByKind)
{
  enum Registration
  {
    PARAMETER_Q,
    VECTOR_Q,
    PARAMETER_Q_FLAG_V,
    PARAMETER_QUALITY
  };
  const struct
  {
    const char* arguments;
    Registration registration;
    const char* parameter; ///< the option asked for with getParameter
    const char* value;
    Strings vector;        ///< getVector of q
    bool flagV;
    Strings compatibility;
  } cases[] = {
    {"-P:quality 5", PARAMETER_QUALITY, "quality", "5", {}, false, {"-quality", "5"}},
    {"--p:quality 5", PARAMETER_QUALITY, "quality", "5", {}, false, {"-quality", "5"}},
    {"-libP:quality 5", PARAMETER_QUALITY, "quality", "5", {}, false, {"-quality", "5"}},
    {"-P:Quality 5", PARAMETER_QUALITY, "quality", "", {}, false, {"-Quality", "5"}},
    {"-P:Quality 5", PARAMETER_QUALITY, "Quality", "5", {}, false, {"-Quality", "5"}},
    {"-P:q 1 -P:q 2", PARAMETER_Q, "q", "2", {}, false, {"-q", "1", "-q", "2"}},
    {"-P:q 1 -P:q 2", VECTOR_Q, "x", "", {"1", "2"}, false, {"-q", "1", "-q", "2"}},
    {"-P:v file.asi", PARAMETER_Q_FLAG_V, "q", "", {}, true, {}},
    {"-P:q", PARAMETER_Q, "q", "", {}, false, {}},
    {"-P:q -5", PARAMETER_Q, "q", "-5", {}, false, {"-q", "-5"}},
    {"-P:q -P:v", PARAMETER_Q_FLAG_V, "q", "-P:v", {}, false, {"-q", "-P:v"}},
    {"-:q 5", PARAMETER_Q, "q", "", {}, false, {}},
    {"--:q 5", PARAMETER_Q, "q", "", {}, false, {}},
    {"-P: 5", PARAMETER_Q, "q", "", {}, false, {}},
    {"P:q 5", PARAMETER_Q, "q", "", {}, false, {}},
    {"-Other:q 5", PARAMETER_Q, "q", "", {}, false, {}},
    {"-P:a:b 5", PARAMETER_Q, "a:b", "5", {}, false, {"-a:b", "5"}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.arguments);
    const Strings commandLine = split(c.arguments);
    PluginArguments arguments("P", commandLine);
    arguments.addAlias("libP");
    switch (c.registration)
    {
    case PARAMETER_Q:
      arguments.registerParameter("q", "");
      break;
    case VECTOR_Q:
      arguments.registerVector("q", "");
      break;
    case PARAMETER_Q_FLAG_V:
      arguments.registerParameter("q", "");
      arguments.registerFlag("v", "");
      break;
    case PARAMETER_QUALITY:
      arguments.registerParameter("quality", "");
      break;
    }
    arguments.reparseCommandLine();
    EXPECT_EQ(c.value, arguments.getParameter(c.parameter));
    EXPECT_EQ(c.vector, arguments.getVector("q"));
    EXPECT_EQ(c.flagV, arguments.isFlagSet("v"));
    EXPECT_EQ(c.compatibility, arguments.compatibilityParams());
    EXPECT_EQ(commandLine, arguments.commandLine());
  }
}

TEST(PluginArgumentsTest, ReparsingReplacesTheValuesAndKeepsTheRegistrations)
{
  const Strings commandLine = split("-P:q 1 -P:v");
  PluginArguments arguments("P", commandLine);
  arguments.reparseCommandLine();
  // Before registration q is unregistered but recorded; v takes no value, so it is consumed as nothing.
  EXPECT_EQ((Strings{"-q", "1"}), arguments.compatibilityParams());
  arguments.registerFlag("v", "");
  arguments.reparseCommandLine();
  EXPECT_TRUE(arguments.isFlagSet("v"));
  EXPECT_EQ((Strings{"-q", "1"}), arguments.compatibilityParams());
  EXPECT_EQ(PluginArguments::FLAG, arguments.optionArgumentType("v"));
  EXPECT_EQ(PluginArguments::UNREGISTERED, arguments.optionArgumentType("q"));
}

TEST(PluginArgumentsTest, RegistrationRefusesInvalidNamesAndOtherKinds)
{
  const Strings commandLine;
  PluginArguments arguments("MyPlugin", commandLine);
  kelTest::NotifyCapture notifications;
  EXPECT_EQ(0, arguments.registerParameter("q", "first"));
  EXPECT_EQ(0, arguments.registerParameter("q", "replaced"));
  EXPECT_EQ(1, arguments.registerFlag("q", ""));
  EXPECT_EQ(1, arguments.registerVector("q", ""));
  EXPECT_EQ(0, arguments.registerParameter("", ""));
  EXPECT_EQ("", notifications.text());

  EXPECT_EQ(1, arguments.registerParameter("-q", ""));
  EXPECT_EQ(1, arguments.registerFlag("a b", ""));
  EXPECT_EQ(1, arguments.registerVector("-v", ""));
  const auto messages = notifications.messages();
  ASSERT_EQ(3u, messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, messages[0].severity);
  EXPECT_EQ("MyPlugin: Parameter name \"-q\" was not registered because it starts with a dash or includes whitespace.",
            messages[0].text);
  EXPECT_EQ("MyPlugin: Flag name \"a b\" was not registered because it starts with a dash or includes whitespace.",
            messages[1].text);
  EXPECT_EQ("MyPlugin: Vector name \"-v\" was not registered because it starts with a dash or includes whitespace.",
            messages[2].text);
}

TEST(PluginArgumentsTest, QueriesOfTheWrongKindWarnAndStillAnswer)
{
  const Strings commandLine = split("-P:f x -P:u 7");
  PluginArguments arguments("P", commandLine);
  arguments.registerFlag("f", "");
  arguments.registerVector("w", "");
  arguments.reparseCommandLine();
  const struct
  {
    std::function<void()> query;
    kelNotify::NotifySeverity severity;
    const char* message;
  } cases[] = {
    {[&] { EXPECT_EQ("", arguments.getParameter("f")); }, kelNotify::NOTIFY_WARN,
     "P: Illegal use of parameter 'f' that has been registered as a flag"},
    {[&] { EXPECT_EQ("", arguments.getParameter("w")); }, kelNotify::NOTIFY_WARN,
     "P: Illegal use of parameter 'w'  that has been registered as a vector"},
    {[&] { EXPECT_EQ("7", arguments.getParameter("u")); }, kelNotify::NOTIFY_NOTICE,
     "P: Parameter 'u' is not registered. Use PIApp::CommandLineRegistration::registerParameter()"},
    {[&] { EXPECT_FALSE(arguments.isFlagSet("u")); }, kelNotify::NOTIFY_WARN,
     "P: Illegal use of unregistered flag 'u'. Register with PIApp::CommandLineRegistration::registerFlag() "},
    {[&] { EXPECT_TRUE(arguments.getVector("f").empty()); }, kelNotify::NOTIFY_WARN,
     "P: Illegal use of unregistered vector 'f'. Register with PIApp::CommandLineRegistration::registerVector()"},
  };
  for (const auto& c : cases)
  {
    kelTest::NotifyCapture notifications;
    c.query();
    const auto messages = notifications.messages();
    ASSERT_EQ(1u, messages.size()) << c.message;
    EXPECT_EQ(c.severity, messages[0].severity);
    EXPECT_EQ(c.message, messages[0].text);
  }
  kelTest::NotifyCapture notifications;
  EXPECT_EQ("", arguments.getParameter("-bad"));
  const auto messages = notifications.messages();
  ASSERT_EQ(2u, messages.size());
  EXPECT_EQ("P: Parameter name \"-bad\" was not registered because it starts with a dash or includes whitespace.",
            messages[0].text);
}

TEST(PluginArgumentsTest, MessagesAreNotComposedWhenTheirSeverityIsOff)
{
  const Strings commandLine;
  PluginArguments arguments("P", commandLine);
  kelTest::NotifyCapture notifications;
  kelNotify::setNotifyLevel(kelNotify::NOTIFY_ERROR);
  arguments.getParameter("u");
  arguments.isFlagSet("u");
  EXPECT_EQ("", notifications.text());
}

TEST(PluginArgumentsTest, AliasesAreKeptOnceAndMatchInAnyCase)
{
  const Strings commandLine = split("-LIBTRACKER:q 3");
  PluginArguments arguments("Tracker", commandLine);
  arguments.addAlias("libtracker");
  arguments.addAlias("libtracker");
  arguments.registerParameter("q", "");
  arguments.reparseCommandLine();
  EXPECT_EQ("3", arguments.getParameter("q"));
}

}
