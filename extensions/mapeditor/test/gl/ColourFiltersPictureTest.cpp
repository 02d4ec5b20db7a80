// The image panel's colour filters drawn on the globe: a layer of one colour is selected in the map
// editor window, and the picture of a view over the same map node follows the panel's brightness,
// chroma key and alpha colour filter. The picture at half brightness is kept as
// <build>/test-artifacts/map-editor-brightness.png.

#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <QCheckBox>
#include <QTreeView>
#include <osgEarth/EarthManipulator>
#include <osgEarth/ImageLayer>
#include <osgEarth/MapNode>
#include <osgViewer/Viewer>
#include "extensions/mapeditor/MapEditorWindow.h"
#include "extensions/mapeditor/test/MapHost.h"
#include "kelVis/SceneManager.h"
#include "qttoolkit/view/TimestampedLayerManager.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "testing/Picture.h"
#include "testing/QtTestApplication.h"
#include "testing/TerrainLoading.h"
#include "utils/qt/SliderSpinBox.h"

namespace {

// The size of the test window in pixels; the pixel examined is its middle, at 160, 120.
constexpr int kWidth = 320;
constexpr int kHeight = 240;
/// The globe's colour where no image layer draws.
const osg::Vec4ub kNeutral(128, 128, 128, 255);

/// An opaque image layer of one colour.
class ColorLayer : public osgEarth::ImageLayer
{
public:
  explicit ColorLayer(const osg::Vec4ub& color) : color_(color)
  {
    // The test finds the layer's row in the editor's tree by this name.
    setName("colour");
    // The tile size matches the 16 by 16 image made for each tile below.
    setTileSize(16);
    open();
  }

protected:
  // Gives the same picture for any tile, so the pixel examined does not depend on which tile or
  // level of detail happens to be drawn there.
  osg::ref_ptr<osg::Image> createImageImplementation(const osgEarth::TileKey&) const override
  {
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(16, 16, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    for (int i = 0; i < 16 * 16; ++i)
      std::copy(color_.ptr(), color_.ptr() + 4, image->data() + 4 * i);
    return image;
  }

private:
  osg::Vec4ub color_;
};

// Compares red, green and blue, each within the tolerance, and leaves alpha out. With the default
// of 6, an expected 200 accepts 194 to 206. A failure reports the pixel found.
testing::AssertionResult near(const osg::Vec4ub& actual, const osg::Vec4ub& expected, int tolerance = 6)
{
  for (int c = 0; c < 3; ++c)
    if (std::abs(int(actual[c]) - int(expected[c])) > tolerance)
      return testing::AssertionFailure() << "pixel (" << int(actual[0]) << ", " << int(actual[1]) << ", "
                                         << int(actual[2]) << ")";
  return testing::AssertionSuccess();
}

TEST(ColourFiltersPictureTest, TheImagePanelsFiltersChangeWhatTheGlobeShows)
{
  mapEditorTest::ScratchUserSettings userSettings;
  mapEditorTest::MapLibrary library;
  mapEditorTest::MapHostWindow host;
  Orvane::Gui::ExtensionServices services(&host, false);
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  host.viewer_ = new kelVis::Viewer;
  // The editor reaches the map through the host's viewer, while the viewer made below draws the
  // same map node. A change in the panel therefore shows in the grabbed picture.
  host.viewer_->getSceneManager()->setMapNode(mapNode.get());
  kelQt::TimestampedLayerManager timed(*services.clock(), host.viewer_->getSceneManager()->getOrCreateAttachPoint("Map Callbacks"));
  const osg::Vec4ub colour(200, 100, 50, 255);
  mapNode->getMap()->addLayer(new ColorLayer(colour));

  osg::ref_ptr<osgViewer::Viewer> viewer = new osgViewer::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  osg::ref_ptr<osgEarth::Util::EarthManipulator> manipulator = new osgEarth::Util::EarthManipulator;
  // With a single thread, a frame and its final draw callback have finished when the frame call
  // returns, so the grabbed image can be read at once.
  viewer->setThreadingModel(osgViewer::Viewer::SingleThreaded);
  viewer->setUpViewInWindow(0, 0, kWidth, kHeight);
  viewer->getCamera()->setFinalDrawCallback(grabber);
  viewer->setCameraManipulator(manipulator);
  viewer->setSceneData(mapNode);
  viewer->realize();
  ASSERT_TRUE(viewer->isRealized()) << "no window: the test needs a display";
  // Looks straight down (pitch -90) on the equator at 10 degrees east from 15,000 km, so the
  // middle of the picture lies on the globe.
  manipulator->setViewpoint(osgEarth::Viewpoint("", 10.0, 0.0, 0.0, 0.0, -90.0, 1.5e7));
  // Draws anew on each call and waits for the terrain, so it must be called after a change for the
  // pixel to show it.
  auto centre = [&] {
    EXPECT_TRUE(kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10))) << "tiles still loading after 10 s";
    return kelTest::pixelAt(*grabber->image, kWidth / 2, kHeight / 2);
  };

  {
    // The window has its own scope so that it is gone before the map node is taken from the scene
    // below.
    Orvane::MapEditor::MapEditorWindow window(services, timed);
    auto* tree = window.findChild<QTreeView*>("treeView");
    const QAbstractItemModel* rows = tree->model();
    // The layer's row lies three levels down: the first child of the first child of the first top
    // row.
    const QModelIndex image = rows->index(0, 0, rows->index(0, 0, rows->index(0, 0)));
    ASSERT_EQ("colour", image.data().toString().toStdString());
    // Selecting the row is what brings the image layer's values into the panel, so it comes before
    // any change to the panel's controls.
    tree->selectionModel()->select(image, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    auto* panel = window.findChild<QWidget*>("ImageLayerSettings");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(near(centre(), colour)) << "as the layer draws it";

    // Half brightness takes half of the full scale off every channel.
    panel->findChild<UTILS::SliderSpinBox*>("brightnessSliderSpin")->setValue(50.0);
    // Red becomes 200 - 128 = 72; green and blue, at 100 and 50, would fall below zero and stop at
    // 0.
    EXPECT_TRUE(near(centre(), osg::Vec4ub(72, 0, 0, 255))) << "half brightness";
    kelTest::saveArtifact(*grabber->image, "map-editor-brightness.png");
    panel->findChild<UTILS::SliderSpinBox*>("brightnessSliderSpin")->setValue(100.0);
    EXPECT_TRUE(near(centre(), colour)) << "full brightness";

    // The chroma key of the layer's own colour makes it transparent while it is active.
    panel->findChild<kelQt::ColorWidget*>("chromaFilterColorWidget")->setColor(QColor(200, 100, 50));
    // The key's colour and distance are set before the box is ticked, so the filter is complete
    // when it becomes active.
    panel->findChild<UTILS::SliderSpinBox*>("chromaDistanceSliderSpin")->setValue(5.0);
    panel->findChild<QCheckBox*>("chromaFilterCheckBox")->click();
    // A pixel the layer leaves transparent shows the globe's neutral grey, which differs from the
    // layer's colour by far more than the tolerance.
    EXPECT_TRUE(near(centre(), kNeutral)) << "keyed out";
    panel->findChild<QCheckBox*>("chromaFilterCheckBox")->click();
    EXPECT_TRUE(near(centre(), colour)) << "the key taken away";

    // A clear threshold above the layer's luminance (about 49 %) clears it.
    panel->findChild<QCheckBox*>("enableAlphaColorFilterCheck")->click();
    // Here the filter is switched on first and its threshold raised after; the picture is checked
    // only when both are done.
    panel->findChild<UTILS::SliderSpinBox*>("alphaColorFilterClearSliderSpin")->setValue(60.0);
    EXPECT_TRUE(near(centre(), kNeutral)) << "below the clear threshold";
    panel->findChild<QCheckBox*>("enableAlphaColorFilterCheck")->click();
    EXPECT_TRUE(near(centre(), colour)) << "the alpha filter off";
  }
  // Both viewers let go of the map node while the map library's registry, reset at the end of the
  // test, is still in place.
  viewer->setSceneData(nullptr);
  host.viewer_->getSceneManager()->setMapNode(nullptr);
}

}
