// Files and addresses handed to the desktop's programs: stand-in programs on a search path of the
// test's own write down the arguments they were started with.

#include "utils/system/LaunchFiles.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

namespace {

class LaunchFilesTest : public ::testing::Test
{
protected:
  void SetUp() override { environment_.set("PATH", bin_.path()); }

  /// A program of that name on the search path that writes its argument count and arguments, one a
  /// line, into <name>.args once it is done.
  void addProgram(const std::string& name)
  {
    const std::string path = bin_.file(name);
    const std::string arguments = bin_.file(name + ".args");
    std::ofstream(path) << "#!/bin/sh\n{ echo $#; for a in \"$@\"; do echo \"$a\"; done; } > '" << arguments
                        << ".part'\n/bin/mv '" << arguments << ".part' '" << arguments << "'\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }

  /// What the program wrote, waited for while it runs on its own; empty when it never wrote.
  std::string argumentsOf(const std::string& name) const
  {
    const std::string arguments = bin_.file(name + ".args");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(arguments) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(arguments);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  kelTest::ScratchDirectory bin_;
  kelTest::EnvironmentGuard environment_;
};

// Each call starts its program once, with the one argument unchanged by any shell.
TEST_F(LaunchFilesTest, StartsTheProgramWithTheOneArgument)
{
  const std::string video = "/videos/a clip's; \"name\".mp4";
  const struct
  {
    const char* program;
    std::function<std::string()> launch;
    std::string argument;
  } cases[] = {
    {"orvaneTernelo", [&] { return UTILS::LaunchVideoFile(video); }, video},
    {"xdg-open", [] { return UTILS::LaunchUrl::launchUrl("https://orvane.example/a b"); }, "https://orvane.example/a b"},
    {"xdg-open", [] { return UTILS::LaunchUrl::launchPdfFile("/doc/guide.pdf", ""); }, "file:///doc/guide.pdf"},
    {"xdg-open", [] { return UTILS::OpenPdfFile("/doc/guide.pdf", "intro"); }, "file:///doc/guide.pdf#intro"},
    {"xdg-open", [] { return UTILS::LaunchHelpFile("ORVANE_TEST_DOCS", "doc\\index.html"); },
      "file:///opt/x/doc/index.html"},
    {"xdg-open", [] { return UTILS::LaunchHelpFile("ORVANE_TEST_DOCS", "/index.html"); }, "file:///opt/x//index.html"},
  };
  environment_.set("ORVANE_TEST_DOCS", "\\opt\\x");
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.argument);
    addProgram(row.program);
    EXPECT_EQ("", row.launch());
    EXPECT_EQ("1\n" + row.argument + "\n", argumentsOf(row.program));
    std::filesystem::remove(bin_.file(std::string(row.program) + ".args"));
  }
}

TEST_F(LaunchFilesTest, TellsWhatCouldNotBeStarted)
{
  EXPECT_EQ("Failed to execute a video player program to view\nthe following file:\n\n    /v/clip.mp4.\n\n"
            "The following players were tried (either by direct\nexecution, or searching the \"PATH\" environment "
            "variable):\n\n    \n    orvaneTerneloQt\n    orvaneTernelo\n    firefox\n",
    UTILS::LaunchVideoFile("/v/clip.mp4"));
  EXPECT_EQ("Failed to launch 'xdg-open https://orvane.example'; error code: 2",
    UTILS::LaunchUrl::launchUrl("https://orvane.example"));
  environment_.unset("ORVANE_TEST_DOCS");
  addProgram("xdg-open");
  EXPECT_EQ("Environment Variable ORVANE_TEST_DOCS not set correctly.", UTILS::LaunchHelpFile("ORVANE_TEST_DOCS", "a.html"));
  EXPECT_FALSE(std::filesystem::exists(bin_.file("xdg-open.args")));
}

}
