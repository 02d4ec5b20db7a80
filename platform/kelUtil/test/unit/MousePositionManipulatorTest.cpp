/*
 * Checks how a pointer position is turned into a position on the earth, with heights read from a
 * real raster layer. The manipulator is told its map node through an observer in the attach group,
 * then takes a move event with the view it happened in, and only then can answer queries about the
 * position under the pointer. Each part that cannot be determined is reported as the invalid
 * marker.
 */
#include <gdal.h>
#include <gtest/gtest.h>
#include <ogr_srs_api.h>
#include <osgEarth/GDAL>
#include <osgEarth/MapNode>
#include <osgViewer/View>
#include "kelUtil/MousePositionManipulator.h"
#include "testing/ScratchDirectory.h"

using kelUtil::MousePositionManipulator;

namespace
{

const double invalid = MousePositionManipulator::INVALID_POSITION_VALUE;

/// Writes a 3 x 3 float raster of the whole earth with every height 100 m.
void writeFlatHeights(const std::string& path)
{
  // Drivers must be registered first, or the lookup by name on the next line finds none.
  GDALAllRegister();
  GDALDatasetH raster = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), 3, 3, 1, GDT_Float32, nullptr);
  // A failed ASSERT leaves only this function; the calling test runs on and fails later, when it
  // opens the layer.
  ASSERT_NE(raster, nullptr);
  // The upper left corner is -180, 90 and a pixel spans 120 by 60 degrees, so three each way reach
  // 180 and -90.
  double transform[6] = {-180.0, 120.0, 0.0, 90.0, 0.0, -60.0};
  GDALSetGeoTransform(raster, transform);
  OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
  OSRSetWellKnownGeogCS(srs, "WGS84");
  GDALSetSpatialRef(raster, srs);
  OSRDestroySpatialReference(srs);
  float heights[9] = {100, 100, 100, 100, 100, 100, 100, 100, 100};
  ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(raster, 1), GF_Write, 0, 0, 3, 3, heights, 3, 3, GDT_Float32, 0, 0),
            CE_None);
  // Closing writes out what is still buffered; before that the file may be incomplete for a
  // reader.
  GDALClose(raster);
}

/// A view of 100 x 100 pixels looking at latitude 0, longitude 0 from 20000 km, wide enough to see
/// space around the earth.
osg::ref_ptr<osgViewer::View> viewOfTheEquator()
{
  osg::ref_ptr<osgViewer::View> view = new osgViewer::View;
  osg::Camera* camera = view->getCamera();
  camera->setViewport(0, 0, 100, 100);
  // At 20000 km, half of 60 degrees covers about 11500 km at the earth's centre, well over its
  // radius of 6378 km, so the corners show space.
  camera->setProjectionMatrixAsPerspective(60.0, 1.0, 1.0e5, 1.0e8);
  // The eye is on the axis through latitude 0, longitude 0 with the pole up, so north is up and
  // east is to the right in the picture.
  camera->setViewMatrixAsLookAt(osg::Vec3d(2.0e7, 0.0, 0.0), osg::Vec3d(), osg::Vec3d(0.0, 0.0, 1.0));
  return view;
}

/// A move of the pointer to the pixel (y up) of a 100 x 100 window.
osg::ref_ptr<osgGA::GUIEventAdapter> moveTo(double x, double y)
{
  osg::ref_ptr<osgGA::GUIEventAdapter> ea = new osgGA::GUIEventAdapter;
  ea->setEventType(osgGA::GUIEventAdapter::MOVE);
  // The same size as the viewport, so event coordinates are viewport pixels.
  ea->setInputRange(0.f, 0.f, 100.f, 100.f);
  ea->setMouseYOrientation(osgGA::GUIEventAdapter::Y_INCREASING_UPWARDS);
  ea->setX(x);
  ea->setY(y);
  return ea;
}

}

TEST(MousePositionManipulator, GivesThePositionUnderThePointer)
{
  kelTest::ScratchDirectory dir;
  writeFlatHeights(dir.file("heights.tif"));
  osg::ref_ptr<osgEarth::GDALElevationLayer> heights = new osgEarth::GDALElevationLayer;
  heights->setURL(osgEarth::URI(dir.file("heights.tif")));
  ASSERT_TRUE(heights->open().isOK()) << heights->getStatus().toString();
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  mapNode->getMap()->addLayer(heights.get());

  osg::ref_ptr<osg::Group> callbacks = new osg::Group;
  // Starts without a map node, so the one seen below can only have come through the group.
  MousePositionManipulator manipulator(nullptr, callbacks.get());
  ASSERT_EQ(callbacks->getNumChildren(), 1u);
  // The scene tells the observers in the attach group of its map node.
  mapNode->notifyObservers(callbacks.get());
  EXPECT_EQ(manipulator.mapNode(), mapNode.get());

  // Knowing the map node is not enough: until the pointer has moved there is no position.
  EXPECT_EQ(manipulator.getLLA(true), osg::Vec3d(invalid, invalid, invalid));

  osg::ref_ptr<osgViewer::View> view = viewOfTheEquator();
  // Answers 0, as it only watches the pointer and leaves the event to others.
  EXPECT_EQ(manipulator.move(*moveTo(50, 50), *view), 0);
  double x = 0.0;
  double y = 0.0;
  manipulator.getLastXY(x, y);
  EXPECT_EQ(x, 50.0);
  EXPECT_EQ(y, 50.0);
  const osg::Vec3d centre = manipulator.getLLA(true);
  EXPECT_NEAR(centre.x(), 0.0, 1e-9);
  EXPECT_NEAR(centre.y(), 0.0, 1e-9);
  EXPECT_NEAR(centre.z(), 100.0, 1e-3);
  EXPECT_EQ(manipulator.getLLA(false).z(), invalid);

  // Up and to the right of the middle: north and east.
  const osg::Vec3d offCentre = manipulator.getLLA(60.0, 65.0, true);
  EXPECT_GT(offCentre.x(), 1.0);
  EXPECT_GT(offCentre.y(), 1.0);
  EXPECT_NEAR(offCentre.z(), 100.0, 1e-3);

  // A corner of the picture misses the earth.
  EXPECT_EQ(manipulator.getLLA(0.0, 0.0, true), osg::Vec3d(invalid, invalid, invalid));

  double elevation = 0.0;
  // Returns 0 on success and 1 when no height is found, as after the layer is hidden below.
  EXPECT_EQ(manipulator.getElevation(osgEarth::GeoPoint(osgEarth::SpatialReference::create("wgs84"), 10.0, 20.0),
                                     elevation),
            0);
  EXPECT_NEAR(elevation, 100.0, 1e-3);
  heights->setVisible(false);
  EXPECT_EQ(manipulator.getElevation(osgEarth::GeoPoint(osgEarth::SpatialReference::create("wgs84"), 10.0, 20.0),
                                     elevation),
            1);
  // The height is looked up at the time of the query: it turns invalid with no new move.
  EXPECT_EQ(manipulator.getLLA(true).z(), invalid);
}

TEST(MousePositionManipulator, LeavesItsAttachGroupWhenDestroyed)
{
  osg::ref_ptr<osg::Group> callbacks = new osg::Group;
  {
    // The inner scope ends the manipulator's life while the group lives on.
    MousePositionManipulator manipulator(nullptr, callbacks.get());
    EXPECT_EQ(callbacks->getNumChildren(), 1u);
  }
  EXPECT_EQ(callbacks->getNumChildren(), 0u);
}
