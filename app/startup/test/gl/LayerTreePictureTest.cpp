// The staged main program under an X display of the test's own shows its layer tree in the "Layers"
// dock: a plug-in's in-memory image layer appears, checked, in the group "In-Memory Map Layers" under
// "Imagery", below the default map's image layer that the map editor lists there. The plug-in
// reports the dock's rows and its picture, kept as <build>/test-artifacts/layer-tree.png.

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>

#include <chrono>
#include <string>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramDisplay.h"
#include "app/startup/test/gl/ProgramFiles.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;


TEST(LayerTreePictureTest, ThePluginsInMemoryLayerIsInTheLayersDock)
{
  const startupTest::PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  const startupTest::XClient x(display.name());
  ASSERT_TRUE(x.connected()) << "no client of " << display.name();
  kelTest::ScratchDirectory home;
  const std::string report = home.path() + "/layer-tree.txt";
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  environment.set("ORVANE_LAYER_TREE_REPORT", report);
  OrvaneProcess process({"--plugin", LAYER_TREE_REPORT_PLUGIN}, home.path());

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (process.running() && std::chrono::steady_clock::now() < deadline &&
         startupTest::fileContents(report).find("done\n") == std::string::npos)
    process.wait(std::chrono::milliseconds(300));
  const std::string tree = startupTest::fileContents(report);
  ASSERT_NE(std::string::npos, tree.find("done\n")) << tree << "\nstandard error:\n" << process.standardError();
  EXPECT_NE(std::string::npos, tree.find("Imagery\n  [x] World Image\n  In-Memory Map Layers\n    [x] Magenta Patch\n")) << tree;

  const QImage picture(QString::fromStdString(report + ".png"));
  ASSERT_FALSE(picture.isNull()) << "no picture of the dock";
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  EXPECT_TRUE(picture.save(ORVANE_BUILD_DIR "/test-artifacts/layer-tree.png"));
  EXPECT_GT(picture.width(), 50);
  EXPECT_GT(startupTest::darkPixels(picture), 100) << "the rows' texts are not drawn";

  const Window window = x.waitForWindow(process.pid(), "ORVANE");
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  x.requestClose(window);
  EXPECT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
}
