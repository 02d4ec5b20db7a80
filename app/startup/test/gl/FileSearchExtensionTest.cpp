// The staged program with the file search extension: a scenario that names a model and a texture
// by bare name draws them from the search directories, the user's cache file of found files is
// written at the close and read at the next start, and the clearFileCache flag starts without it.

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <osg/Geode>
#include <osg/Shape>
#include <osg/ShapeDrawable>
#include <osgDB/WriteFile>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "testing/ScratchDirectory.h"

using startupTest::StagedProgram;

namespace {

/// A home with a scenario whose two platforms name a model without extension and a texture, both
/// only in a search directory elsewhere.
class FileSearchExtensionTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(program_.ready());
    QDir().mkpath(QString::fromStdString(searchDirectory()));
    osg::ref_ptr<osg::Geode> box = new osg::Geode;
    box->addDrawable(new osg::ShapeDrawable(new osg::Box(osg::Vec3(), 10.0f)));
    ASSERT_TRUE(osgDB::writeNodeFile(*box, searchDirectory() + "/probe-model.ive"));
    QImage texture(16, 16, QImage::Format_ARGB32);
    texture.fill(Qt::magenta);
    ASSERT_TRUE(texture.save(QString::fromStdString(searchDirectory() + "/probe-texture.png")));
    program_.home().write("probe.asi",
      "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 44.0 4.0 0\nDegreeAngles 1\n"
      "PlatformID 1\nPlatformName 1 \"Model\"\nPlatformIcon 1 probe-model\nPlatformType 1 aircraft\n"
      "PlatformID 2\nPlatformName 2 \"Texture\"\nPlatformIcon 2 probe-texture.png\nPlatformType 2 aircraft\n"
      "PlatformData 1 0 43.8 4.0 9000 0 0 0\nPlatformData 2 0 44.2 4.05 8500 180 0 0\n"
      "PlatformData 1 60 43.9 4.0 9000 0 0 0\nPlatformData 2 60 44.1 4.05 8500 180 0 0\n");
  }

  /// Outside the scenario's folder, which is searched too.
  std::string searchDirectory() const { return elsewhere_.path() + "/search"; }
  std::string cacheFile() { return program_.home().path() + "/.config/Tarnwick/home/ORVANE10FileCache.csv"; }

  /// Runs the program on the scenario until its clock played, closes its window and answers the
  /// console logs of the run. The search directory is the user directory when asked.
  std::string run(bool searchDirectoryConfigured, const std::vector<std::string>& options = {})
  {
    const std::string home = program_.home().path();
    QDir(QString::fromStdString(home + "/.config/Tarnwick/logs")).removeRecursively();
    const std::string report = home + "/scenario-report.txt";
    std::remove(report.c_str());
    std::remove((report + ".played").c_str());
    program_.setEnvironment("ORVANE_SCENARIO_REPORT", report);
    if (searchDirectoryConfigured)
      program_.setEnvironment("ORVANE_USER_DIR", searchDirectory());
    else
      program_.unsetEnvironment("ORVANE_USER_DIR");
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"--plugin", SCENARIO_REPORT_PLUGIN, home + "/probe.asi"});
    auto& process = program_.start(arguments);

    EXPECT_TRUE(startupTest::waitUntil(process, std::chrono::steady_clock::now() + startupTest::PROGRAM_TIMEOUT,
      [&] { return std::filesystem::exists(report + ".played"); }))
      << "the scenario did not play:\n" << process.standardError();
    EXPECT_TRUE(program_.close());
    return startupTest::consoleLogs(home);
  }

  StagedProgram program_;
  kelTest::ScratchDirectory elsewhere_;
};

TEST_F(FileSearchExtensionTest, TheScenarioDrawsWhatTheSearchFindsAndTheCacheKeepsIt)
{
  const std::string model = searchDirectory() + "/probe-model.ive";
  const std::string texture = searchDirectory() + "/probe-texture.png";

  std::string logs = run(true);
  EXPECT_EQ(std::string::npos, logs.find("Could not load the model \"probe")) << logs;
  const std::string cache = startupTest::fileContents(cacheFile());
  EXPECT_EQ(0u, cache.find("SystemCache, 2.00\n")) << cache;
  EXPECT_NE(std::string::npos, cache.find("," + model + "\n")) << cache;
  EXPECT_NE(std::string::npos, cache.find("," + texture + "\n")) << cache;

  // The next start reads the cache: the files are found without the search directory.
  logs = run(false);
  EXPECT_EQ(std::string::npos, logs.find("Could not load the model \"probe")) << logs;

  // clearFileCache starts with an empty cache, and the close rewrites it from what this run found.
  logs = run(false, {"--clearFileCache"});
  EXPECT_NE(std::string::npos, logs.find("Could not load the model \"probe-model")) << logs;
  EXPECT_NE(std::string::npos, logs.find("Could not load the model \"probe-texture.png")) << logs;
  EXPECT_EQ(std::string::npos, startupTest::fileContents(cacheFile()).find("probe")) << startupTest::fileContents(cacheFile());
}

}
