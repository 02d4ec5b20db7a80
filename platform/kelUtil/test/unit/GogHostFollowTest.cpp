// GOG overlays attached to a platform: their relative shapes follow the platform as it moves and
// turns, and hide while it is not drawn; shapes with positions of their own stay put.

#include <sstream>
#include <gtest/gtest.h>
#include <osg/CoordinateSystemNode>
#include <osg/MatrixTransform>
#include <osgUtil/UpdateVisitor>
#include "kelUtil/GogManagerImpl.h"
#include "kelUtil/GogObject.h"
#include "kelVis/EntityNode.h"
#include "kelVis/Math.h"
#include "kelVis/ScenarioManager.h"
#include "platform/kelVis/test/StoreBuilder.h"

namespace
{

const char* const attachedGog =
  "start\nline\naltitudeUnits meters\nrangeunits meters\nxyz 0 0 0\nxyz 0 1000 0\nend\n"
  "start\npoints\naltitudeUnits meters\nlla 5 5 0\nend\n";

class GogHostFollowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    platform = build.addPlatform("carrier");
    build.addPlatformUpdate(platform, 0.0, 10.0, 20.0, 100.0, 90.0);
    scenario->bind(&store);
    at(1.0);
  }
  void TearDown() override { scenario->unbind(&store); }

  void at(double time)
  {
    store.update(time);
    scenario->update();
    osgUtil::UpdateVisitor update;
    parent->accept(update);
  }

  std::shared_ptr<kelUtil::GogObject> load(kelUtil::GogManagerImpl& manager)
  {
    std::istringstream in(attachedGog);
    return manager.loadGog(in, platform);
  }

  /// Where a point of a shape's own frame lies now (ECEF).
  static osg::Vec3d worldOf(const kelUtil::GogObject& gog, unsigned shape, const osg::Vec3d& local)
  {
    return local * static_cast<const osg::MatrixTransform*>(gog.node()->getChild(shape))->getMatrix();
  }

  static osg::Vec3d ecefOf(double latDeg, double lonDeg, double alt)
  {
    osg::Vec3d ecef;
    osg::EllipsoidModel().convertLatLongHeightToXYZ(osg::DegreesToRadians(latDeg), osg::DegreesToRadians(lonDeg), alt,
      ecef.x(), ecef.y(), ecef.z());
    return ecef;
  }

  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  kelData::ObjectId platform = 0;
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  osg::ref_ptr<osg::Group> parent = new osg::Group;
};

}

TEST_F(GogHostFollowTest, RelativeShapesFollowThePlatformAsTheOffsetsSay)
{
  kelUtil::GogManagerImpl manager(parent, scenario);
  const std::shared_ptr<kelUtil::GogObject> gog = load(manager);
  ASSERT_NE(gog, nullptr);
  const kelVis::EntityNode* host = scenario->find(platform);
  at(1.0);
  const osg::Vec3d hostPosition = host->getLocator()->getLocatorPosition();

  // Not turned with the platform: 1 km north of it.
  const osg::Vec3d north = osg::Vec3d(0.0, 1000.0, 0.0) * kelVis::Math::localToWorld(hostPosition);
  EXPECT_LT((worldOf(*gog, 0, osg::Vec3d(0.0, 1000.0, 0.0)) - north).length(), 1e-6);
  EXPECT_LT((worldOf(*gog, 0, osg::Vec3d()) - hostPosition).length(), 1e-6);

  // Turned with all of the platform's angles: the platform's own frame, 1 km ahead (east here).
  gog->setOrientationOffsets(true, true, true, osg::Vec3d());
  at(1.0);
  const osg::Vec3d ahead = osg::Vec3d(0.0, 1000.0, 0.0) * host->getLocator()->getLocatorMatrix();
  EXPECT_LT((worldOf(*gog, 0, osg::Vec3d(0.0, 1000.0, 0.0)) - ahead).length(), 1e-6);
  const osg::Vec3d east = osg::Vec3d(1000.0, 0.0, 0.0) * kelVis::Math::localToWorld(hostPosition);
  EXPECT_LT((ahead - east).length(), 0.01);

  // A yaw offset of -90 degrees on the followed yaw points ahead north again.
  gog->setOrientationOffsets(true, false, false, osg::Vec3d(-90.0, 0.0, 0.0));
  at(1.0);
  EXPECT_LT((worldOf(*gog, 0, osg::Vec3d(0.0, 1000.0, 0.0)) - north).length(), 0.01);

  // The shape with a position of its own stays there.
  EXPECT_LT((worldOf(*gog, 1, osg::Vec3d()) - ecefOf(5.0, 5.0, 0.0)).length(), 1e-6);
}

TEST_F(GogHostFollowTest, HiddenWhileThePlatformIsNotDrawn)
{
  kelUtil::GogManagerImpl manager(parent, scenario);
  const std::shared_ptr<kelUtil::GogObject> gog = load(manager);
  ASSERT_NE(gog, nullptr);
  const auto shown = [&] {
    return gog->node()->getChild(0)->getNodeMask() != 0u && gog->node()->getChild(1)->getNodeMask() != 0u;
  };
  const auto hidden = [&] {
    return gog->node()->getChild(0)->getNodeMask() == 0u && gog->node()->getChild(1)->getNodeMask() == 0u;
  };
  at(1.0);
  EXPECT_TRUE(shown());
  build.setDraw(platform, false);
  at(1.0);
  EXPECT_TRUE(hidden());
  build.setDraw(platform, true);
  at(1.0);
  EXPECT_TRUE(shown());
  store.removeEntity(platform);
  at(1.0);
  EXPECT_TRUE(hidden());
}

TEST_F(GogHostFollowTest, WithoutAScenarioAttachedShapesStayAtTheirReferencePoint)
{
  kelUtil::GogManagerImpl manager(parent);
  const std::shared_ptr<kelUtil::GogObject> gog = load(manager);
  ASSERT_NE(gog, nullptr);
  at(1.0);
  const osg::Vec3d expected = osg::Vec3d(0.0, 1000.0, 0.0) * kelVis::Math::localToWorld(ecefOf(0.0, 0.0, 0.0));
  EXPECT_LT((worldOf(*gog, 0, osg::Vec3d(0.0, 1000.0, 0.0)) - expected).length(), 1e-6);
}
