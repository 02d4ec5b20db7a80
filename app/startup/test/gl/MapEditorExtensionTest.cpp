// The staged program with the map editor extension: Tools has "Map Editor...", Display and the
// main tool bar have the checked "Show Terrain" with their hot keys, the status bar holds the
// terrain-loading message, and a plug-in saves the map as an earth file and reads it back.

#include <gtest/gtest.h>

#include <string>

#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;

namespace {

TEST(MapEditorExtensionTest, TheProgramShowsTheMapEditorsEntries)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/map-editor.txt";
  program.setEnvironment("ORVANE_MAP_EDITOR_REPORT", report);
  auto& process = program.start({"--plugin", MAP_EDITOR_REPORT_PLUGIN});

  const std::string text = program.waitForReport(report);
  ASSERT_NE(std::string::npos, text.find("done\n")) << text << "\nstandard error:\n" << process.standardError();

  for (const char* line : {"menu Tools Map Editor...|Alt+Shift+I|plain\n", "menu Display Show Terrain|Shift+I|checked\n",
         "tool Show Terrain|Shift+I|checked\n", "status Terrain Loading...\n"})
    EXPECT_NE(std::string::npos, text.find(line)) << line << "in\n" << text;

  // The report can come before the window carries its title: the main window is waited for.
  EXPECT_TRUE(program.close());
}

TEST(MapEditorExtensionTest, APluginSavesTheMapAsAnEarthFileAndReadsItBack)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/map-editor.txt";
  program.setEnvironment("ORVANE_MAP_EDITOR_REPORT", report);
  program.setEnvironment("ORVANE_MAP_EDITOR_SAVE", "1");
  auto& process = program.start({"--plugin", MAP_EDITOR_REPORT_PLUGIN});

  const std::string text = program.waitForReport(report, "reloaded\n");
  ASSERT_NE(std::string::npos, text.find("reloaded\n")) << text << "\nstandard error:\n" << process.standardError();
  const size_t readBack = text.find("\nread back ");
  ASSERT_NE(std::string::npos, readBack) << text;
  const std::string first = text.substr(0, readBack);
  const std::string second = text.substr(readBack);
  // The default map, then the map read from its saved text under the new name.
  EXPECT_NE(std::string::npos, first.find("saved 0\n")) << text;
  EXPECT_NE(std::string::npos, first.find("<map name=\"ORVANE Default\"")) << text;
  EXPECT_NE(std::string::npos, first.find("World Image")) << text;
  EXPECT_NE(std::string::npos, second.find("read back 0\nsaved again 0\n")) << text;
  EXPECT_NE(std::string::npos, second.find("<map name=\"Reloaded ORVANE Default\"")) << text;
  EXPECT_NE(std::string::npos, second.find("World Image")) << text;

  EXPECT_TRUE(program.close());
}

}
