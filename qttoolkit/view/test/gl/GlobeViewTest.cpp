// The default map drawn in a view widget: the world image where the earth is, the background elsewhere.
// The picture is kept as <build>/test-artifacts/globe.png.

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QtTest/QTest>
#include <osg/Camera>
#include <osgDB/FileNameUtils>
#include <osgDB/ReadFile>
#include <osgDB/Registry>
#include <osgEarth/EarthManipulator>
#include <osgEarth/MapNode>
#include <osgEarth/Registry>
#include <osgViewer/Viewer>

#include <chrono>
#include <set>
#include <string>

#include "qttoolkit/view/ViewWidget.h"
#include "testing/Picture.h"
#include "testing/QtTestApplication.h"
#include "testing/TerrainLoading.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
const osg::Vec4 kBackground(0.1f, 0.1f, 0.1f, 1.0f);

/// The widget's frames: Qt's events handled, then the viewer's frame drawn.
struct WidgetFrames
{
  void frame()
  {
    QCoreApplication::processEvents();
    viewer.frame();
  }
  osgViewer::Viewer& viewer;
};

/// The picture as Qt holds it: top row first.
QImage toQImage(const osg::Image& image)
{
  return QImage(image.data(), image.s(), image.t(), 4 * image.s(), QImage::Format_RGBA8888).mirrored();
}

/// The mean colour of the 5 × 5 pixels round a point.
QColor around(const QImage& image, const QPoint& point)
{
  int r = 0, g = 0, b = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
    {
      const QColor c = image.pixelColor(point + QPoint(dx, dy));
      r += c.red();
      g += c.green();
      b += c.blue();
    }
  return QColor(r / 25, g / 25, b / 25);
}

testing::AssertionResult closeTo(const QColor& actual, const QColor& expected, int tolerance)
{
  if (std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance &&
      std::abs(actual.blue() - expected.blue()) <= tolerance)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.red() << ", " << actual.green() << ", " << actual.blue()
                                     << ") is not within " << tolerance << " of (" << expected.red() << ", "
                                     << expected.green() << ", " << expected.blue() << ")";
}

}

class GlobeViewTest : public ::testing::Test
{
protected:
  /// Where the point (degrees) shows in the picture (top row first).
  QPoint onScreen(double lon, double lat) const
  {
    const osg::Vec3d world = osgEarth::Ellipsoid().geodeticToGeocentric(osg::Vec3d(lon, lat, 0.0));
    const osg::Vec3d window = kelTest::windowPosition(*viewer->getCamera(), world);
    return QPoint(int(window.x()), kHeight - 1 - int(window.y()));
  }

  /// The world image's colour at the point (degrees).
  QColor worldImageAt(double lon, double lat) const
  {
    return around(worldImage, QPoint(int((lon + 180.0) / 360.0 * worldImage.width()),
                                     int((90.0 - lat) / 180.0 * worldImage.height())));
  }

  osg::ref_ptr<osgViewer::Viewer> viewer = new osgViewer::Viewer;
  const QImage worldImage{QString::fromStdString(osgDB::getFilePath(ORVANE_DEFAULT_MAP) + "/earth.jpg")};
};

TEST_F(GlobeViewTest, ShowsTheWorldImageOnTheGlobeAndTheBackgroundAroundIt)
{
  osg::ref_ptr<osg::Node> mapNode = osgDB::readRefNodeFile(ORVANE_DEFAULT_MAP);
  ASSERT_NE(osgEarth::MapNode::findMapNode(mapNode.get()), nullptr) << "cannot read " << ORVANE_DEFAULT_MAP;
  ASSERT_FALSE(worldImage.isNull());

  viewer->setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
  viewer->setSceneData(mapNode);
  osg::ref_ptr<osgEarth::Util::EarthManipulator> manipulator = new osgEarth::Util::EarthManipulator;
  viewer->setCameraManipulator(manipulator);
  // Africa and the Atlantic from 20 000 km.
  manipulator->setViewpoint(osgEarth::Viewpoint("Africa and the Atlantic", -10.0, 10.0, 0.0, 0.0, -90.0, 2.0e7));
  kelQt::ViewWidget widget(viewer.get());
  viewer->getCamera()->setClearColor(kBackground);
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  viewer->getCamera()->setFinalDrawCallback(grabber);
  widget.resize(kWidth, kHeight);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));

  // Draws until the tiles are in (a few seconds at most), then once more for the picture.
  WidgetFrames frames{*viewer};
  EXPECT_TRUE(kelTest::drawUntilTerrainLoaded(frames, std::chrono::seconds(5)))
    << "the terrain was still loading after 5 s";

  ASSERT_EQ(grabber->image->s(), kWidth);
  ASSERT_EQ(grabber->image->t(), kHeight);
  const QImage picture = toQImage(*grabber->image);
  const QString artifacts = QStringLiteral(ORVANE_BUILD_DIR "/test-artifacts");
  ASSERT_TRUE(QDir().mkpath(artifacts));
  EXPECT_TRUE(picture.save(artifacts + "/globe.png"));

  // The open Atlantic west of Africa and the Sahara in Algeria, as the world image has them.
  const struct { const char* place; double lon, lat; bool ocean; } places[] = {
    {"Atlantic", -30.0, 5.0, true}, {"Gulf of Guinea", 0.0, -5.0, true}, {"Sahara", 3.0, 25.0, false},
    {"Congo basin", 22.0, 0.0, false},
  };
  for (const auto& place : places)
  {
    SCOPED_TRACE(place.place);
    const QColor seen = around(picture, onScreen(place.lon, place.lat));
    EXPECT_TRUE(closeTo(seen, worldImageAt(place.lon, place.lat), 24));
    if (place.ocean)
      EXPECT_GT(seen.blue(), seen.red() + 20) << "ocean is blue";
    else
      EXPECT_GT(seen.red() + seen.green(), 2 * seen.blue() + 20) << "land is not blue";
  }
  const QColor background = QColor::fromRgbF(kBackground.r(), kBackground.g(), kBackground.b());
  for (const QPoint& corner : {QPoint(2, 2), QPoint(kWidth - 3, 2), QPoint(2, kHeight - 3), QPoint(kWidth - 3, kHeight - 3)})
    EXPECT_TRUE(closeTo(around(picture, corner), background, 1)) << "corner " << corner.x() << ", " << corner.y();
}
