// The animated line: its ends from coordinates or locators, and its moving stipple patterns.

#include <gtest/gtest.h>
#include "kelVis/AnimatedLineNode.h"

using kelVis::AnimatedLineNode;

TEST(AnimatedLineNodeTest, EndsComeFromCoordinatesOrLocators)
{
  osg::ref_ptr<AnimatedLineNode> line = new AnimatedLineNode(2.0f, false);
  // From latitude and longitude 0 on the ellipsoid, 1000 m north in the tangent plane (ECEF +z).
  line->setEndPoints(kelCore::Coordinate(kelCore::COORD_SYS_LLA, kelCore::Vec3(0.0, 0.0, 0.0)),
    kelCore::Coordinate(kelCore::COORD_SYS_XEAST, kelCore::Vec3(0.0, 1000.0, 0.0)));
  EXPECT_NEAR((line->firstEnd() - osg::Vec3d(6378137.0, 0.0, 0.0)).length(), 0.0, 1e-6);
  EXPECT_NEAR((line->secondEnd() - osg::Vec3d(6378137.0, 0.0, 1000.0)).length(), 0.0, 1e-6);

  osg::ref_ptr<kelVis::Locator> a = new kelVis::Locator, b = new kelVis::Locator;
  a->setCoordinate(kelCore::Coordinate(kelCore::COORD_SYS_ECEF, kelCore::Vec3(7.0e6, 0.0, 0.0)), 0.0);
  b->setCoordinate(kelCore::Coordinate(kelCore::COORD_SYS_ECEF, kelCore::Vec3(7.0e6, 100.0, 0.0)), 0.0);
  line->setEndPoints(a, b);
  EXPECT_EQ(line->secondEnd(), osg::Vec3d(7.0e6, 100.0, 0.0));
  b->setCoordinate(kelCore::Coordinate(kelCore::COORD_SYS_ECEF, kelCore::Vec3(7.0e6, 200.0, 0.0)), 1.0);
  line->advance(0.0);
  EXPECT_EQ(line->secondEnd(), osg::Vec3d(7.0e6, 200.0, 0.0)) << "follows the locators";
}

TEST(AnimatedLineNodeTest, PatternsShiftAtTheirRate)
{
  osg::ref_ptr<AnimatedLineNode> line = new AnimatedLineNode;
  line->setStipple1(0x000F);
  line->setStipple2(0xF000);
  line->setShiftsPerSecond(4.0);
  line->advance(0.0);
  EXPECT_EQ(line->drawnStipple1(), 0x000F);
  line->advance(0.5);  // two shifts
  EXPECT_EQ(line->drawnStipple1(), 0x003C);
  EXPECT_EQ(line->drawnStipple2(), 0xC003) << "bits wrap round";
  line->advance(4.0);  // sixteen shifts: back where it began
  EXPECT_EQ(line->drawnStipple1(), 0x000F);
}
