/*
 * Checks where geographic positions and entities land on the screen of a view, and the flags for
 * points that cannot be seen there. Both tests set up the same camera, 20000 km out over latitude
 * 0, longitude 0, and hand the view to the calculator before asking for coordinates. One test
 * passes positions directly, the other moves a data store through time so that an entity gains and
 * loses its position.
 */
#include <gtest/gtest.h>
#include <osgViewer/View>
#include "kelUtil/ScreenCoordinateCalculator.h"
#include "kelVis/ScenarioManager.h"
#include "platform/kelVis/test/StoreBuilder.h"

using kelUtil::ScreenCoordinate;

TEST(ScreenCoordinateCalculator, PlacesPositionsOnTheScreenOfAView)
{
  osg::ref_ptr<osgViewer::View> view = new osgViewer::View;
  osg::Camera* camera = view->getCamera();
  camera->setViewport(0, 0, 200, 100);
  // The aspect ratio of 2 matches the 200 x 100 viewport. The narrow 20 degrees leave parts of the
  // visible earth outside the picture, which the off-screen case needs.
  camera->setProjectionMatrixAsPerspective(20.0, 2.0, 1.0e5, 1.0e8);
  camera->setViewMatrixAsLookAt(osg::Vec3d(2.0e7, 0.0, 0.0), osg::Vec3d(), osg::Vec3d(0.0, 0.0, 1.0));
  kelUtil::ScreenCoordinateCalculator calculator;
  // Comes after the camera is set up, because the calculations below are given no view.
  calculator.updateMatrix(*view);

  // Latitude and longitude in radians, then the altitude in metres.
  const ScreenCoordinate centre = calculator.calculateLla(osg::Vec3d(0.0, 0.0, 0.0));
  EXPECT_NEAR(centre.position().x(), 100.0, 1e-3);
  EXPECT_NEAR(centre.position().y(), 50.0, 1e-3);
  EXPECT_FALSE(centre.isBehindCamera());
  EXPECT_FALSE(centre.isOffScreen());
  EXPECT_FALSE(centre.isOverHorizon());

  // North of the middle is higher up the screen.
  const ScreenCoordinate north = calculator.calculateLla(osg::Vec3d(osg::DegreesToRadians(5.0), 0.0, 0.0));
  // Five degrees north is about 550 km up, where half the picture is some 2400 km high, so y comes
  // to about 61.5.
  EXPECT_NEAR(north.position().x(), 100.0, 1e-3);
  EXPECT_GT(north.position().y(), 55.0);
  EXPECT_FALSE(north.isOffScreen());

  struct Case
  {
    double latDeg;
    double lonDeg;
    double alt;
    bool behind;
    bool off;
    bool overHorizon;
  };
  // The three flags are independent. From this eye the horizon lies at acos(6378 / 20000), about
  // 71 degrees from the centre point, so latitude 60 is in front of it and longitude 100 beyond
  // it. The altitude in the second case puts the point 30000 km from the earth's centre, 10000 km
  // behind the eye.
  const Case cases[] = {
    {0.0, 180.0, 0.0, false, false, true},     // the far side, straight behind the earth
    {0.0, 0.0, 3.0e7 - 6378137.0, true, true, false},  // behind the eye
    {60.0, 0.0, 0.0, false, true, false},      // visible from the eye, above the narrow view
    {0.0, 100.0, 0.0, false, false, true},     // in the view's direction, beyond the horizon
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.latDeg) + " " + std::to_string(c.lonDeg) + " " + std::to_string(c.alt));
    const ScreenCoordinate coordinate =
      calculator.calculateLla(osg::Vec3d(osg::DegreesToRadians(c.latDeg), osg::DegreesToRadians(c.lonDeg), c.alt));
    EXPECT_EQ(coordinate.isBehindCamera(), c.behind);
    EXPECT_EQ(coordinate.isOffScreen(), c.off);
    EXPECT_EQ(coordinate.isOverHorizon(), c.overHorizon);
  }
}

TEST(ScreenCoordinateCalculator, PlacesAnEntityWhileItHasAPosition)
{
  osg::ref_ptr<osgViewer::View> view = new osgViewer::View;
  osg::Camera* camera = view->getCamera();
  camera->setViewport(0, 0, 200, 100);
  camera->setProjectionMatrixAsPerspective(20.0, 2.0, 1.0e5, 1.0e8);
  camera->setViewMatrixAsLookAt(osg::Vec3d(2.0e7, 0.0, 0.0), osg::Vec3d(), osg::Vec3d(0.0, 0.0, 1.0));
  kelUtil::ScreenCoordinateCalculator calculator;
  calculator.updateMatrix(*view);

  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build(store);
  const kelData::ObjectId platform = build.addPlatform("carrier");
  // The only point is at time 10, over latitude 0, longitude 0, so the entity should land in the
  // middle of the picture.
  build.addPlatformUpdate(platform, 10.0, 0.0, 0.0, 0.0);
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  scenario->bind(&store);
  const kelVis::EntityNode* entity = scenario->find(platform);
  ASSERT_NE(entity, nullptr);

  // The store moves to the new time first; the scenario then brings its entities up to date from
  // it.
  store.update(10.0);
  scenario->update();
  const ScreenCoordinate placed = calculator.calculate(*entity);
  EXPECT_NEAR(placed.position().x(), 100.0, 1e-3);
  EXPECT_NEAR(placed.position().y(), 50.0, 1e-3);
  EXPECT_FALSE(placed.isBehindCamera());
  EXPECT_FALSE(placed.isOffScreen());

  // Before its first point the entity has no position.
  store.update(5.0);
  scenario->update();
  // Both flags are set, so a caller that tests either one leaves the entity out.
  const ScreenCoordinate none = calculator.calculate(*entity);
  EXPECT_TRUE(none.isBehindCamera());
  EXPECT_TRUE(none.isOffScreen());
  // Unbound while the store and the scenario both still exist.
  scenario->unbind(&store);
}
