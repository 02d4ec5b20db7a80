// Cylinders and rocket burns carried by a platform: shown from the time of their state, replaced by
// later states, gone when cleared, when their duration is over, when the platform is not drawn or
// when they are removed, and placed in the platform's frame.

#include <gtest/gtest.h>
#include <osg/Geode>
#include <osg/Geometry>
#include "kelVis/CylinderStorage.h"
#include "kelVis/RocketBurnStorage.h"
#include "test/StoreBuilder.h"

using kelVis::CylinderStorage;
using kelVis::RocketBurnStorage;

namespace {

const double EARTH_RADIUS = 6378137.0;

class TimedShapeStorageTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    platform = build.addPlatform("carrier");
    build.addPlatformUpdate(platform, 10.0, 0.0, 0.0, 0.0);
    build.addPlatformUpdate(platform, 30.0, 0.0, 0.0, 0.0);
    scenario->bind(&store);
  }
  void TearDown() override { scenario->unbind(&store); }

  /// Moves the store, the scene and the storage to `time`.
  template <class Storage>
  void at(Storage& storage, double time)
  {
    store.update(time);
    scenario->update();
    storage.update(time);
  }

  /// Whether the shape is drawn now.
  static bool shown(const osg::MatrixTransform* node) { return node && node->getNodeMask() != 0; }

  /// The far-end colour of the drawn frustum.
  static osg::Vec4f farColor(const osg::MatrixTransform* node)
  {
    const osg::Geometry* side = node->getChild(0)->asGeode()->getDrawable(0)->asGeometry();
    return static_cast<const osg::Vec4Array*>(side->getColorArray())->at(1);
  }

  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  kelData::ObjectId platform = 0;
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
};

}

TEST_F(TimedShapeStorageTest, CylindersAppearChangeAndExpireWithTheClock)
{
  CylinderStorage cylinders(store, *scenario);
  EXPECT_EQ(cylinders.group()->getParent(0), scenario.get());
  kelVis::CylinderGeode::ShapeData red;
  red.colorNear = red.colorFar = osg::Vec4f(1, 0, 0, 1);
  red.length = 50.0;
  kelVis::CylinderGeode::ShapeData blue = red;
  blue.colorFar = osg::Vec4f(0, 0, 1, 1);
  cylinders.addCylinderData(platform, 7, 12.0, CylinderStorage::Update(red, {}, {0.0, 100.0, 0.0}, -1.0));
  cylinders.addCylinderData(platform, 7, 16.0, CylinderStorage::Update(blue, {}, {}, -1.0));
  CylinderStorage::Update clear;
  clear.shape.length = 0.0;
  clear.duration = 0.0;
  cylinders.addCylinderData(platform, 7, 20.0, clear);

  at(cylinders, 11.0);
  EXPECT_FALSE(shown(cylinders.shapeNode(platform, 7))) << "before its first state";
  at(cylinders, 12.0);
  ASSERT_TRUE(shown(cylinders.shapeNode(platform, 7)));
  EXPECT_EQ(farColor(cylinders.shapeNode(platform, 7)), osg::Vec4f(1, 0, 0, 1));
  // 100 m forward of a platform heading north at latitude and longitude 0.
  const osg::Vec3d placed = cylinders.shapeNode(platform, 7)->getMatrix().getTrans();
  EXPECT_NEAR(placed.x(), EARTH_RADIUS, 1e-3);
  EXPECT_NEAR(placed.y(), 0.0, 1e-3);
  EXPECT_NEAR(placed.z(), 100.0, 1e-3);
  at(cylinders, 17.0);
  EXPECT_EQ(farColor(cylinders.shapeNode(platform, 7)), osg::Vec4f(0, 0, 1, 1)) << "the later state";
  at(cylinders, 25.0);
  EXPECT_FALSE(shown(cylinders.shapeNode(platform, 7))) << "cleared";
  at(cylinders, 13.0);
  EXPECT_TRUE(shown(cylinders.shapeNode(platform, 7))) << "back in time";
  EXPECT_EQ(farColor(cylinders.shapeNode(platform, 7)), osg::Vec4f(1, 0, 0, 1));

  // A state at a time already held takes its place.
  cylinders.addCylinderData(platform, 7, 12.0, CylinderStorage::Update(blue, {}, {}, -1.0));
  at(cylinders, 13.0);
  EXPECT_EQ(farColor(cylinders.shapeNode(platform, 7)), osg::Vec4f(0, 0, 1, 1));

  at(cylinders, 35.0);
  EXPECT_FALSE(shown(cylinders.shapeNode(platform, 7))) << "the platform has no data then";

  const kelData::ObjectId other = build.addPlatform("other");
  build.addPlatformUpdate(other, 10.0, 1.0, 1.0, 0.0);
  cylinders.addCylinderData(platform, 8, 12.0, CylinderStorage::Update(red, {}, {}, -1.0));
  cylinders.addCylinderData(other, 8, 12.0, CylinderStorage::Update(red, {}, {}, -1.0));
  cylinders.addCylinderData(999, 1, 12.0, CylinderStorage::Update(red, {}, {}, -1.0));
  at(cylinders, 13.0);
  EXPECT_EQ(cylinders.group()->getNumChildren(), 3u);
  EXPECT_FALSE(shown(cylinders.shapeNode(999, 1))) << "no such entity";
  cylinders.removeCylindersForPlatform(platform);
  EXPECT_EQ(cylinders.shapeNode(platform, 7), nullptr);
  EXPECT_EQ(cylinders.shapeNode(platform, 8), nullptr);
  EXPECT_EQ(cylinders.group()->getNumChildren(), 1u);
  EXPECT_TRUE(shown(cylinders.shapeNode(other, 8))) << "other entities keep theirs";
}

TEST_F(TimedShapeStorageTest, RocketBurnsLastTheirDurationAndFadeWhenScaled)
{
  {
    RocketBurnStorage burns(store, *scenario);
    kelVis::RocketBurn::ShapeData flame;
    flame.color = osg::Vec4f(1, 1, 0, 1);
    flame.scaleAlpha = true;
    // Pointing backwards: turned half a turn in pitch.
    burns.addBurnData(platform, 3, 12.0, RocketBurnStorage::Update(flame, {0.0, osg::PI, 0.0}, {}, 2.0));

    at(burns, 13.5);
    ASSERT_TRUE(shown(burns.shapeNode(platform, 3)));
    EXPECT_EQ(farColor(burns.shapeNode(platform, 3)), osg::Vec4f(1, 1, 0, 0));
    // The far end (forward 1 m in the shape's frame) lies 1 m south of the platform.
    const osg::Vec3d farEnd = osg::Vec3d(0.0, 1.0, 0.0) * burns.shapeNode(platform, 3)->getMatrix();
    EXPECT_NEAR(farEnd.z(), -1.0, 1e-6);
    at(burns, 14.0);
    EXPECT_FALSE(shown(burns.shapeNode(platform, 3))) << "its two seconds are over";
  }
  EXPECT_EQ(scenario->getNumChildren(), 1u) << "the storage took its group away; the platform stays";
}
