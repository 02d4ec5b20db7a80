/*
 * Checks the search service directly, without an extension or host around it: how names are
 * prepared and resolved, how the scenario directory, the settings and the path cache affect an
 * answer, and why a file is refused. Each test lays out files in a scratch tree, makes a service
 * over the fixture's settings and compares the paths it returns. Answers may come from the cache,
 * so a test that expects a file to be lost clears the cache first.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <QCoreApplication>
#include "extensions/filesearch/FileSearchSettings.h"
#include "extensions/filesearch/Orvane9Search.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/FullFileSystem.h"
#include "testing/HeldFifo.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/test/FileTreeScratch.h"

namespace {

using Orvane::FileSearch::Orvane9Search;
using kelTest::readFile;
namespace fs = std::filesystem;

/// A service over a texture directory and an icon directory of a scratch tree, without the installation's variables.
class Orvane9SearchTest : public ::testing::Test
{
protected:
  // Without these variables the installation adds no directories, so a hit can be traced to the
  // model or texture directory or to a setting the test makes.
  Orvane9SearchTest()
  {
    unsetenv("ORVANE_DIR");
    unsetenv("ORVANE_USER_DIR");
    unsetenv("ORVANE_TERRAIN");
    settings_.setValue(Orvane::FileSearch::MAX_DEPTH, 6);
    settings_.setValue(Orvane::FileSearch::ICON_FILE_PATH, QString::fromStdString(tree_.directory("models")));
    settings_.setValue(Orvane::FileSearch::TEX_FILE_PATH, QString::fromStdString(tree_.directory("textures")));
  }

  // Each test makes its service as a local variable, so the settings outlive the service that
  // refers to them.
  kelTest::FileTreeScratch tree_;
  kelQt::SettingsModel settings_;
};

TEST_F(Orvane9SearchTest, FindsPreparedNamesInTheSearchDirectories)
{
  const std::string area = tree_.file("textures/gog/area.gog");
  const std::string water = tree_.file("textures/deep/water.png");
  Orvane9Search search(settings_);
  // Set after the service was made, so the variable has to be expanded when a name is looked up
  // and not once at construction.
  setenv("SEARCH_TEST_DATA", "gog", 1);
  // The quoted row loses its quotes and has its backslash turned, giving gog/area.gog below
  // textures. water.png is found one level down, in deep. The web address comes back unchanged
  // although a water.png exists.
  const struct
  {
    std::string name;
    std::string found;
  } cases[] = {
    {"water.png", water},
    {"\"gog\\area.gog\"", area},
    {"$(SEARCH_TEST_DATA)/area.gog", area},
    {"missing.png", ""},
    {"", ""},
    {"http://host/water.png", "http://host/water.png"},
    {"shaders/osgText_Text.vert", ""},
    {"shaders/osgText_Text.frag", ""},
  };
  for (const auto& row : cases)
    EXPECT_EQ(row.found, search.findFile(row.name, kelCore::FileSearch::FILE_OTHER)) << row.name;
  unsetenv("SEARCH_TEST_DATA");
}

// A file that exists as named wins: plane.opt is found itself, while tank.opt, which does not
// exist, falls back to tank.flt. tank.3db gets no fallback, and neither does a search of another
// type.
TEST_F(Orvane9SearchTest, ModelNamesFallBackToTheModelExtensions)
{
  const std::string ive = tree_.file("models/tank.ive");
  const std::string flt = tree_.file("models/tank.flt");
  const std::string plane = tree_.file("models/plane.opt");
  const std::string jeep = tree_.file("models/JEEP.ive");
  Orvane9Search search(settings_);
  const struct
  {
    std::string name;
    kelCore::FileSearch::SearchFileType type;
    std::string found;
  } cases[] = {
    {"tank", kelCore::FileSearch::FILE_MODEL, flt},  // .flt comes before .ive among the candidates
    {"tank.opt", kelCore::FileSearch::FILE_MODEL, flt},
    {"JEEP.OPT", kelCore::FileSearch::FILE_MODEL, jeep},  // the extension is compared in lower case
    {"tank.3db", kelCore::FileSearch::FILE_MODEL, ""},
    {"tank.ive", kelCore::FileSearch::FILE_MODEL, ive},
    {"plane.opt", kelCore::FileSearch::FILE_MODEL, plane},
    {"tank", kelCore::FileSearch::FILE_OTHER, ""},
    {"tank.opt", kelCore::FileSearch::FILE_OTHER, ""},
  };
  for (const auto& row : cases)
    EXPECT_EQ(row.found, search.findFile(row.name, row.type)) << row.name << " of type " << row.type;
}

TEST_F(Orvane9SearchTest, TheScenarioDirectoryIsSearchedUntilAMissingOneReplacesIt)
{
  const std::string scenario = tree_.directory("elsewhere/run");
  const std::string local = tree_.file("elsewhere/run/local.png");
  Orvane9Search search(settings_);
  // Looked up before the directory is set, so the later hit also shows that an earlier miss does
  // not stick.
  EXPECT_EQ("", search.findFile("local.png", kelCore::FileSearch::FILE_OTHER));

  search.setScenarioDirectory(scenario);
  EXPECT_EQ(scenario, search.scenarioDirectory());
  EXPECT_EQ(local, search.findFile("local.png", kelCore::FileSearch::FILE_OTHER));

  // Ending the watch leaves the directory and its use in searches as they were.
  search.stopWatchingScenarioDirectory();
  EXPECT_EQ(scenario, search.scenarioDirectory());
  EXPECT_EQ(local, search.findFile("local.png", kelCore::FileSearch::FILE_OTHER));

  search.setScenarioDirectory(tree_.path("elsewhere/absent"));
  EXPECT_EQ("", search.scenarioDirectory());
  // The path found earlier is cached and could still answer, so the cache is emptied before
  // checking that the directory is no longer searched.
  search.clearFileCache();
  EXPECT_EQ("", search.findFile("local.png", kelCore::FileSearch::FILE_OTHER));
}

TEST_F(Orvane9SearchTest, AFileItPassesOverInTheScenarioDirectoryOrAsNamedIsRefusedWithItsReason)
{
  const std::string scenario = tree_.directory("elsewhere/run");
  const std::string fifo = tree_.path("elsewhere/run/pipe.gog");
  const kelTest::HeldFifo held(fifo);
  const std::string folder = tree_.directory("elsewhere/run/folder.gog");
  Orvane9Search search(settings_);
  search.setScenarioDirectory(scenario);
  // The first four exist but are no regular files, two as names in the scenario directory and two
  // as absolute paths. A name that leads to nothing, or an empty one, has no refusal.
  const struct
  {
    std::string name;
    std::string refusal;
  } cases[] = {
    {"pipe.gog", fifo + " is not a regular file."},
    {"\"folder.gog\"", folder + " is not a regular file."},
    {fifo, fifo + " is not a regular file."},
    {"/dev/zero", "/dev/zero is not a regular file."},
    {"missing.gog", ""},
    {"", ""},
  };
  for (const auto& row : cases)
  {
    EXPECT_EQ("", search.findFile(row.name, kelCore::FileSearch::FILE_GOG)) << row.name;
    EXPECT_EQ(row.refusal, search.refusalOf(row.name, kelCore::FileSearch::FILE_GOG)) << row.name;
  }
  // With the directory cleared the name no longer leads to the pipe, so there is nothing to
  // refuse.
  search.setScenarioDirectory(tree_.path("elsewhere/absent"));
  EXPECT_EQ("", search.refusalOf("pipe.gog", kelCore::FileSearch::FILE_GOG)) << "no scenario directory";
  // Opening a pipe can block until its other end is opened; the lookups must not have waited out
  // the holder's deadline.
  EXPECT_FALSE(held.deadlinePassed());
}

TEST_F(Orvane9SearchTest, ASettingsChangeRebuildsTheFinderAndKeepsTheScenarioDirectory)
{
  const std::string scenario = tree_.directory("run");
  const std::string later = tree_.file("later/sky.png");
  Orvane9Search search(settings_);
  search.setScenarioDirectory(scenario);
  EXPECT_EQ("", search.findFile("sky.png", kelCore::FileSearch::FILE_OTHER));

  // Changed on the service's own thread, so the new directory counts at once, without events being
  // processed.
  settings_.setValue(Orvane::FileSearch::GOG_FILE_PATH, QString::fromStdString(tree_.path("later")));
  EXPECT_EQ(later, search.findFile("sky.png", kelCore::FileSearch::FILE_OTHER));
  EXPECT_EQ(scenario, search.scenarioDirectory());
}

// A change made on another thread takes effect only when the owner's thread processes its events,
// so the finder is not replaced under a search.
TEST_F(Orvane9SearchTest, ASettingsChangeOnAnotherThreadRebuildsOnTheOwnerThread)
{
  const std::string later = tree_.file("later/sky.png");
  Orvane9Search search(settings_);
  std::thread writer(
    [this] { settings_.setValue(Orvane::FileSearch::DEFAULT_FILE_PATH, QString::fromStdString(tree_.path("later"))); });
  // After the join the setting has certainly been written, so the miss below comes from the
  // pending rebuild and not from a slow writer.
  writer.join();
  EXPECT_EQ("", search.findFile("sky.png", kelCore::FileSearch::FILE_OTHER)) << "not rebuilt on the writer's thread";
  QCoreApplication::processEvents();
  EXPECT_EQ(later, search.findFile("sky.png", kelCore::FileSearch::FILE_OTHER));
}

// The scope ends the first service after it has written the file; the second begins with nothing
// but what it loads.
TEST_F(Orvane9SearchTest, TheCacheFileIsRewrittenOnlyWhenTheCacheChangedOrWasCleared)
{
  const std::string water = tree_.file("textures/water.png");
  const std::string cacheFile = tree_.path("cache.csv");
  {
    Orvane9Search first(settings_);
    EXPECT_EQ(water, first.findFile("water.png", kelCore::FileSearch::FILE_OTHER));
    first.saveFileCache(cacheFile);
  }
  const std::string written = readFile(cacheFile);
  EXPECT_EQ(0u, written.find("SystemCache,")) << written;
  EXPECT_NE(std::string::npos, written.find(water)) << written;

  Orvane9Search second(settings_);
  second.loadFileCache(cacheFile);
  // Overwriting the file after the load makes a write visible: the marker survives only if the
  // save leaves the file alone.
  std::ofstream(cacheFile) << "marker\n";
  second.saveFileCache(cacheFile);
  EXPECT_EQ("marker\n", readFile(cacheFile)) << "an unchanged cache is not written";

  // Clearing counts as a change even though nothing was looked up since the load.
  second.clearFileCache();
  second.saveFileCache(cacheFile);
  EXPECT_EQ(0u, readFile(cacheFile).find("SystemCache,")) << "a cleared cache is written";
}

}
