// The main view as the window leaves it at start-up, before the user touches it: it has the focus,
// its own earth manipulator drives its camera, and the plug-in side finds files by their own names
// until an extension installs a file search.

#include <gtest/gtest.h>
#include <QAction>
#include <osg/CoordinateSystemNode>
#include <osgEarth/EarthManipulator>

#include <fstream>
#include <memory>
#include <string>

#include "app/extensions/ExtensionServices.h"
#include "pluginapi/FileSearchManager.h"
#include "app/mainwindow/PluginSupport.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "kelVis/FocusManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/QtTestApplication.h"

using Orvane::Gui::kelMainWindow;

namespace {

class StartedMainViewTest : public kelTest::WindowTestFixture
{
protected:

  /// The window started on the default map.
  void start()
  {
    QString error;
    ASSERT_EQ(window.startSdk(QString(), &error), 0) << error.toStdString();
  }

  kelVis::View* main() const { return window.viewer()->getMainView(); }

  /// A few frames, enough for the camera to take up a viewpoint set at once.
  void frames()
  {
    for (int i = 0; i < 3; ++i)
      window.redrawOpenGL(true);
  }

  /// Where the drawn camera's eye stands: latitude and longitude in degrees, altitude in metres.
  osg::Vec3d drawnEye() const
  {
    const osg::Vec3d ecef = main()->getCamera()->getInverseViewMatrix().getTrans();
    osg::Vec3d lla;
    osg::ref_ptr<osg::EllipsoidModel> wgs84 = new osg::EllipsoidModel;
    wgs84->convertXYZToLatLongHeight(ecef.x(), ecef.y(), ecef.z(), lla.x(), lla.y(), lla.z());
    return osg::Vec3d(osg::RadiansToDegrees(lla.x()), osg::RadiansToDegrees(lla.y()), lla.z());
  }

  /// The cosine of the angle between the drawn camera's line of sight and straight down.
  double drawnLookDownCosine() const
  {
    osg::Vec3d eye, centre, up;
    main()->getCamera()->getViewMatrixAsLookAt(eye, centre, up);
    osg::Vec3d sight = centre - eye;
    sight.normalize();
    osg::Vec3d down = -eye;
    down.normalize();
    return sight * down;
  }

  kelMainWindow window{nullptr, console};
};

/// Finds every file under a name of its own.
class PrefixingFileSearch : public Lintra::Extensions::FileSearchManager
{
public:
  std::string findFile(const std::string& name, SearchFileType) override { return "found/" + name; }
  void setScenarioDirectory(const std::string&) override {}
  std::string scenarioDirectory() const override { return {}; }
  void clearFileCache() override {}
  void loadFileCache(const std::string&) override {}
  void saveFileCache(const std::string&) override {}
};

}

TEST_F(StartedMainViewTest, TheMainViewHasTheFocusAndItsOwnManipulatorMovesTheDrawnCamera)
{
  start();
  kelVis::FocusManager* focus = main()->getFocusManager();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->getFocusedView(), main()) << "focused before any click";
  EXPECT_EQ(main()->getCameraManipulator(), main()->getEarthManipulator()) << "the view's own manipulator";

  main()->lookAt(23.0, 12.0, 0.0, 0.0, -90.0, 800000.0, 0.0);
  frames();
  const osg::Vec3d eye = drawnEye();
  EXPECT_NEAR(eye.x(), 23.0, 0.01);
  EXPECT_NEAR(eye.y(), 12.0, 0.01);
  EXPECT_NEAR(eye.z(), 800000.0, 100.0);

  main()->lookAt(-5.0, -150.0, 0.0, 0.0, -90.0, 2000000.0, 0.0);
  frames();
  EXPECT_NEAR(drawnEye().x(), -5.0, 0.01) << "and again";
  EXPECT_NEAR(drawnEye().y(), -150.0, 0.01);

  // The view-centre manager moves the focused view: with no scenario, to the initial view's place.
  QAction* centreOrigin = window.findChild<QAction*>("actionCenter_Origin");
  ASSERT_NE(centreOrigin, nullptr);
  centreOrigin->trigger();
  frames();
  EXPECT_NEAR(drawnEye().x(), 0.0, 0.01);
  EXPECT_NEAR(drawnEye().y(), 0.0, 0.01);
}

TEST_F(StartedMainViewTest, TopDownNorthTurnsTheDrawnCameraWithoutAClickFirst)
{
  start();
  main()->setViewpoint(osgEarth::Viewpoint("", 10.0, 20.0, 0.0, 30.0, -45.0, 2000000.0), 0.0);
  frames();
  EXPECT_LT(drawnLookDownCosine(), 0.9) << "looking down at a slant";

  window.topDownNorth();
  frames();
  EXPECT_NEAR(drawnLookDownCosine(), 1.0, 1e-4) << "straight down";
  EXPECT_NEAR(drawnEye().x(), 20.0, 0.01) << "over the same place";
  EXPECT_NEAR(drawnEye().y(), 10.0, 0.01);
}

TEST_F(StartedMainViewTest, ThePluginSideFindsFilesByTheirOwnNamesUntilASearchIsInstalled)
{
  QString error;
  ASSERT_EQ(window.startSdk("0", &error), 0);
  const std::string existing = scratch.file("lines.gog");
  std::ofstream(existing) << "start\nend\n";
  const std::string missing = scratch.file("missing.gog");

  Orvane::Gui::PluginSupport* support = window.pluginSupport();
  ASSERT_NE(support, nullptr);
  ASSERT_NE(support->fileSearch(), nullptr);
  EXPECT_EQ(support->fileSearch()->findFile(existing, kelCore::FileSearch::FILE_GOG), existing);
  EXPECT_EQ(support->fileSearch()->findFile(missing, kelCore::FileSearch::FILE_GOG), "");
  EXPECT_EQ(support->fileSearch()->findFile("", kelCore::FileSearch::FILE_VIEW), "");

  auto installed = std::make_shared<PrefixingFileSearch>();
  window.serviceProvider()->installFileSearch(installed);
  EXPECT_EQ(support->fileSearch(), installed.get()) << "the extension's search";
  EXPECT_EQ(support->fileSearch()->findFile(missing, kelCore::FileSearch::FILE_GOG), "found/" + missing);

  window.serviceProvider()->installFileSearch(nullptr);
  EXPECT_EQ(support->fileSearch()->findFile(existing, kelCore::FileSearch::FILE_GOG), existing) << "plain again";
  EXPECT_EQ(support->fileSearch()->findFile(missing, kelCore::FileSearch::FILE_GOG), "");
}
