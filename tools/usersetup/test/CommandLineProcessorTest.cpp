/*
 * Checks how CommandLineProcessor turns argument lists into modes, a file name and a result code:
 * 0 to go on, 1 for a refused line, 2 for help. Each case passes a fresh processor through
 * parse(), which supplies the program name and captures both output streams. Message texts are
 * compared too, so rewording one breaks a test.
 */
#include "tools/usersetup/CommandLineProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using UserSetup::CommandLineProcessor;

struct Parsed
{
  int result;
  std::string out;
  std::string err;
};

Parsed parse(CommandLineProcessor& processor, std::vector<std::string> args)
{
  // The insertion must come before the pointers are collected, since it moves the strings and may
  // reallocate; args must then outlive the call because argv points into it.
  args.insert(args.begin(), "usersetup");
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int result = processor.processCommandLine(static_cast<int>(argv.size()), argv.data());
  Parsed parsed{result, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
  return parsed;
}

TEST(CommandLineProcessorTest, CommandLinesChooseTheirModes)
{
  // "-INSTALL" and "--inst" show that a single dash, upper case and an unambiguous prefix are
  // accepted. "--verbose" raises no error, and "fusion" is taken as the value of "--style", not as
  // a file.
  const struct
  {
    std::vector<std::string> args;
    bool install;
    bool removeSettings;
    bool removeShortcuts;
    const char* file;
  } cases[] = {
    {{}, false, false, false, ""},
    {{"cfg.xml"}, false, false, false, "cfg.xml"},
    {{"--file", "cfg.xml"}, false, false, false, "cfg.xml"},
    {{"-INSTALL", "cfg.xml"}, true, false, false, "cfg.xml"},
    {{"--inst", "--file", "cfg.xml"}, true, false, false, "cfg.xml"},
    {{"--install", "--verbose", "cfg.xml"}, true, false, false, "cfg.xml"},
    {{"--remove-shortcuts"}, false, false, true, ""},
    {{"--remove-settings"}, false, true, false, ""},
    {{"--uninstall"}, false, true, true, ""},
    {{"--style", "fusion"}, false, false, false, ""},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::PrintToString(c.args));
    CommandLineProcessor processor;
    const Parsed parsed = parse(processor, c.args);
    EXPECT_EQ(0, parsed.result);
    EXPECT_EQ("", parsed.err);
    EXPECT_EQ(c.install, processor.install());
    EXPECT_EQ(c.removeSettings, processor.removeSettings());
    EXPECT_EQ(c.removeShortcuts, processor.removeShortcuts());
    EXPECT_EQ(c.removeSettings || c.removeShortcuts, processor.uninstall());
    EXPECT_EQ(c.file, processor.loadFile());
  }
}

TEST(CommandLineProcessorTest, BadCommandLinesAreRefused)
{
  // The missing file is reported before the conflict: "--install --uninstall" complains about
  // --file, and the uninstall message appears once cfg.xml is added.
  const struct
  {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
    {{"--install"}, "--install requires a --file argument\n"},
    {{"--install", "--uninstall"}, "--install requires a --file argument\n"},
    {{"--install", "--uninstall", "cfg.xml"}, "Uninstall options do not require a --file argument\n"},
    {{"--remove-settings", "--file", "cfg.xml"}, "Uninstall options do not require a --file argument\n"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::PrintToString(c.args));
    CommandLineProcessor processor;
    const Parsed parsed = parse(processor, c.args);
    EXPECT_EQ(1, parsed.result);
    EXPECT_EQ(c.err, parsed.err);
  }
  // "--remove" is a prefix of two options; the last two lack their value. Searching with rfind at
  // position 0 tests the beginning alone, leaving the detail after it free.
  for (const std::vector<std::string>& args :
    {std::vector<std::string>{"a.xml", "b.xml"}, {"--remove"}, {"--file"}, {"--style"}})
  {
    SCOPED_TRACE(testing::PrintToString(args));
    CommandLineProcessor processor;
    const Parsed parsed = parse(processor, args);
    EXPECT_EQ(1, parsed.result);
    EXPECT_EQ(0u, parsed.err.rfind("Critical error while parsing command line arguments:\n  ", 0)) << parsed.err;
  }
}

TEST(CommandLineProcessorTest, HelpPrintsTheOptionsAlone)
{
  CommandLineProcessor processor;
  // Help comes before the check for a file: "--install" alone gives 1, here the result is 2 and
  // install() stays false.
  const Parsed parsed = parse(processor, {"--help", "--install"});
  EXPECT_EQ(2, parsed.result);
  EXPECT_EQ("", parsed.err);
  EXPECT_EQ(0u, parsed.out.find("\nORVANE Toolkit User Install:\n"));
  EXPECT_NE(std::string::npos, parsed.out.find("--file arg"));
  EXPECT_NE(std::string::npos, parsed.out.find("Produce this help message"));
  EXPECT_FALSE(processor.install());
}

}
