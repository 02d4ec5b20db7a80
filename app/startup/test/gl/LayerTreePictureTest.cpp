// The staged main program under an X display of the test's own shows its layer tree in the "Layers"
// dock: a plug-in's in-memory image layer appears, checked, in the group "In-Memory Map Layers" under
// "Imagery", below the default map's image layer that the map editor lists there. The plug-in
// reports the dock's rows and its picture, kept as <build>/test-artifacts/layer-tree.png.

#include <gtest/gtest.h>
#include <QImage>

#include <string>

#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;

TEST(LayerTreePictureTest, ThePluginsInMemoryLayerIsInTheLayersDock)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/layer-tree.txt";
  program.setEnvironment("ORVANE_LAYER_TREE_REPORT", report);
  auto& process = program.start({"--plugin", LAYER_TREE_REPORT_PLUGIN});

  const std::string tree = program.waitForReport(report);
  ASSERT_NE(std::string::npos, tree.find("done\n")) << tree << "\nstandard error:\n" << process.standardError();
  EXPECT_NE(std::string::npos, tree.find("Imagery\n  [x] World Image\n  In-Memory Map Layers\n    [x] Magenta Patch\n")) << tree;

  const QImage picture(QString::fromStdString(report + ".png"));
  ASSERT_FALSE(picture.isNull()) << "no picture of the dock";
  EXPECT_TRUE(startupTest::keepPicture(picture, "layer-tree.png"));
  EXPECT_GT(picture.width(), 50);
  EXPECT_GT(startupTest::darkPixels(picture), 100) << "the rows' texts are not drawn";

  EXPECT_TRUE(program.close());
}
