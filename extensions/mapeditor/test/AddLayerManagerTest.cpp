/*
 * Runs AddLayerManager against a real map in a host window and checks the layers that land in the
 * map, the count returned and what the user is told. The fixture puts the map node into the
 * viewer's scene manager, and each test builds its manager on the fixture's services. File dialogs
 * and message boxes are scripted and recorded by helper objects that live in the test's scope. The
 * add calls return the number of failures, so 0 means that nothing went wrong, a cancelled dialog
 * included.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <gdal.h>
#include <osgEarth/ElevationLayer>
#include <osgEarth/GDAL>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include "extensions/mapeditor/AddLayerManager.h"
#include "extensions/mapeditor/test/MapHost.h"
#include "kelVis/SceneManager.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/RasterFiles.h"
#include "testing/ScratchDirectory.h"

namespace {

using Orvane::MapEditor::AddLayerManager;

// The order of the fields matters: services_ takes the address of window_ and so stands after it,
// and the user settings come first, so they outlive everything built after them.
class AddLayerManagerTest : public ::testing::Test
{
protected:
  // The map node goes in through the scene manager, and setting it to null there is how a test
  // later takes the map away.
  AddLayerManagerTest()
  {
    window_.viewer_ = new kelVis::Viewer;
    mapNode_ = new osgEarth::MapNode;
    window_.viewer_->getSceneManager()->setMapNode(mapNode_.get());
  }

  /// The names of the map's layers of the class, in map order.
  template <class T>
  std::vector<std::string> layers() const
  {
    // The list is filtered by class, and subclasses count too: a GDALImageLayer shows up under
    // ImageLayer as well, which is why the tests can expect 3 of one and 2 of the other.
    std::vector<osg::ref_ptr<T>> typed;
    mapNode_->getMap()->getLayers(typed);
    std::vector<std::string> names;
    for (const auto& layer : typed)
      names.push_back(layer->getName());
    return names;
  }

  /// The error lines written.
  static std::vector<std::string> errors(const kelTest::NotifyCapture& capture)
  {
    std::vector<std::string> lines;
    // Other severities are skipped, so warnings and information lines do not disturb the exact
    // comparisons.
    for (const auto& message : capture.messages())
      if (message.severity == kelNotify::NOTIFY_ERROR)
        lines.push_back(message.text);
    return lines;
  }

  mapEditorTest::ScratchUserSettings userSettings_;
  mapEditorTest::MapLibrary library_;
  mapEditorTest::MapHostWindow window_;
  Orvane::Gui::ExtensionServices services_{&window_, false};
  osg::ref_ptr<osgEarth::MapNode> mapNode_;
  kelTest::ScratchDirectory directory_;
};

// One readable raster, one broken file and one without a driver give 2 failures but 3 layers, for
// images and for elevation alike.
TEST_F(AddLayerManagerTest, EveryFileBecomesALayerAndEveryUnreadableOneCountsAsAFailure)
{
  const std::string world = kelTest::writeWholeEarthRaster(directory_, "world.tif");
  const std::string broken = directory_.write("broken.tif", "not a raster");
  // Raster-set databases have no driver here: the layer is made by its extension but cannot open.
  const std::string database = directory_.write("terrain.DB", "");
  const QStringList files{QString::fromStdString(world), QString::fromStdString(broken), QString::fromStdString(database)};
  // Each file that gives no layer is named with why, on the error stream and in the box.
  const std::string brokenWhy = broken + ": `" + broken + "' not recognized as a supported file format.";
  // The file is terrain.DB while the driver named is "db", because the extension is lower-cased
  // first.
  const std::string databaseWhy = database + ": driver not found: db";
  const std::vector<std::string> expectedErrors{"Unable to load file: " + brokenWhy, "Unable to load file: " + databaseWhy};
  const QString expectedBox = QString::fromStdString("Unable to Load Layer(s): Unable to load 2 of the selected "
                                                     "layer(s).  See the console for details.\n\n" +
                                                     brokenWhy + "\n" + databaseWhy);

  // One manager and one map serve all the blocks below, so layers add up from block to block; the
  // counts are taken per layer class for that reason.
  AddLayerManager manager(services_);
  {
    SCOPED_TRACE("image files");
    kelTest::NotifyCapture capture;
    mapEditorTest::MessageBoxAnswers answers;
    EXPECT_EQ(2, manager.addImageFiles(files, &window_));
    // Both failures share a single box, with one line for each file in the order they were given.
    EXPECT_EQ(QStringList{expectedBox}, answers.boxes);
    EXPECT_EQ(expectedErrors, errors(capture));
    // The layers that failed stay in the map, as they are for the user to remove or fix.
    EXPECT_EQ(3u, layers<osgEarth::ImageLayer>().size());
    EXPECT_EQ(2u, layers<osgEarth::GDALImageLayer>().size()) << "world.tif and broken.tif are read through GDAL";
  }
  {
    // Elevation files that cannot be read fail like image files.
    SCOPED_TRACE("elevation files");
    kelTest::NotifyCapture capture;
    mapEditorTest::MessageBoxAnswers answers;
    EXPECT_EQ(2, manager.addElevationFiles(files, &window_));
    EXPECT_EQ(QStringList{expectedBox}, answers.boxes);
    EXPECT_EQ(expectedErrors, errors(capture));
    // The image layers added above are of another class and do not count here.
    EXPECT_EQ(3u, layers<osgEarth::ElevationLayer>().size());
    EXPECT_EQ(2u, layers<osgEarth::GDALElevationLayer>().size());
  }
  {
    SCOPED_TRACE("readable files");
    mapEditorTest::MessageBoxAnswers answers;
    // world.tif is already in the map from the first block; adding it once more is no failure and
    // brings up no box.
    EXPECT_EQ(0, manager.addImageFiles({QString::fromStdString(world)}, &window_));
    EXPECT_TRUE(answers.boxes.isEmpty());
  }
}

// Each kind runs twice: first with no file picked, as when the user cancels, then with one raster.
TEST_F(AddLayerManagerTest, QuickAddAsksForFilesOfItsKindAndAddsThem)
{
  mapEditorTest::ScopedPickedFiles picked;
  const std::string world = kelTest::writeWholeEarthRaster(directory_, "world.tif");
  AddLayerManager manager(services_);
  const struct
  {
    const char* kind;
    // A pointer to member lets both kinds go through the same steps; they differ only in this
    // method and the caption.
    int (AddLayerManager::*quickAdd)(const QString&, QWidget*);
    QString caption;
  } cases[] = {
    {"image", &AddLayerManager::quickAddImageLayer, "Load Image Files"},
    {"elevation", &AddLayerManager::quickAddElevationLayer, "Load Elevation Files"},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.kind);
    picked->captions.clear();
    picked->files.clear();
    mapEditorTest::MessageBoxAnswers answers;
    // A cancelled dialog adds nothing and says nothing.
    EXPECT_EQ(0, (manager.*row.quickAdd)("Private/QuickAddLayerDir", &window_));
    ASSERT_EQ(1, picked->captions.size());
    // The recorded caption joins the dialog's title and its file filter with "|", and only the
    // start of the filter is compared.
    EXPECT_TRUE(picked->captions[0].startsWith(row.caption + "|All Layer Files (")) << picked->captions[0].toStdString();
    picked->files = QStringList{QString::fromStdString(world)};
    // Cancelling returned 0 as well, so the layer names checked after the loop are what prove that
    // this call added something.
    EXPECT_EQ(0, (manager.*row.quickAdd)("Private/QuickAddLayerDir", &window_));
    EXPECT_TRUE(answers.boxes.isEmpty());
  }
  // Each layer is named after its file.
  EXPECT_EQ(std::vector<std::string>{"world.tif"}, layers<osgEarth::GDALImageLayer>());
  EXPECT_EQ(std::vector<std::string>{"world.tif"}, layers<osgEarth::GDALElevationLayer>());

  // Without a map nothing is asked.
  window_.viewer_->getSceneManager()->setMapNode(nullptr);
  // Cleared so that the last check can show that no dialog was opened without a map.
  picked->captions.clear();
  mapEditorTest::MessageBoxAnswers answers;
  // The missing map counts as one failure, although no file was ever chosen.
  EXPECT_EQ(1, manager.quickAddImageLayer("Private/QuickAddLayerDir", &window_));
  EXPECT_EQ(QStringList{"No Map Found: Internal error encountered.  No map is present."}, answers.boxes);
  EXPECT_TRUE(picked->captions.isEmpty());
}

// Reads the driver from the new layer's configuration: tif files and files without an extension go
// to gdal, others to a driver named after the lower-cased extension.
TEST_F(AddLayerManagerTest, TheLayerKindFollowsTheLowerCasedExtension)
{
  // Must come before the table, whose last row asks GDAL whether it has an MBTiles driver; before
  // registration the answer would be no.
  GDALAllRegister();
  const struct
  {
    const char* name;
    const char* driver;
  } cases[] = {
    {"a.tif", "gdal"},
    {"noextension", "gdal"},
    {"a.db", "db"},
    {"a.DB", "db"},
    // MBTiles files are read through GDAL's own driver.
    {"a.MBTILES", GDALGetDriverByName("MBTiles") ? "gdal" : "mbtiles"},
  };
  AddLayerManager manager(services_);
  mapEditorTest::MessageBoxAnswers answers;
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.name);
    // The files are empty, as only the choice by name matters. The number of failures is therefore
    // ignored below, and a layer that cannot open still stays in the map.
    const std::string path = directory_.write(row.name, "");
    // Emptied for each row, so that the one layer found afterwards belongs to this file.
    mapNode_->getMap()->clear();
    manager.addImageFiles({QString::fromStdString(path)}, &window_);
    osgEarth::LayerVector all;
    mapNode_->getMap()->getLayers(all);
    ASSERT_EQ(1u, all.size());
    EXPECT_EQ(row.driver, all[0]->getConfig().value("driver"));
  }
}

}
