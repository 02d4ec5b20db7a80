// Locator chains: positions and orientations taken from a parent, with offsets in its frame.

#include <gtest/gtest.h>
#include <limits>
#include "core/time/Angle.h"
#include "kelVis/Locator.h"
#include "kelVis/Math.h"

using kelVis::Locator;

namespace {

// Builds short chains of locators, gives the root a coordinate, and compares what the locators on
// it report with values worked out by hand. The roots start at latitude and longitude 0, where
// ECEF x is the equatorial radius and the local axes fall on the ECEF axes, so expected positions
// need no conversion code of their own. A child takes the components named in its mask from its
// parent and adds its local offsets. Orientations are yaw, pitch and roll in radians. Changes are
// followed through a counting callback and through the time, which starts at 1.0 for these roots.
constexpr double kEquator = 6378137.0;
using kelCore::DEG2RAD;

/// A root locator at latitude and longitude 0, on the ellipsoid, with a yaw and pitch in degrees.
osg::ref_ptr<Locator> rootAt(double yaw, double pitch = 0.0)
{
  osg::ref_ptr<Locator> root = new Locator;
  root->setCoordinate(kelCore::Coordinate(kelCore::COORD_SYS_LLA, kelCore::Vec3(0.0, 0.0, 0.0),
    kelCore::Vec3(yaw * DEG2RAD, pitch * DEG2RAD, 0.0)), 1.0);
  return root;
}

// Compares component by component with an absolute tolerance. Angles are not wrapped, so a yaw of
// -180 degrees would fail against one of 180; the cases keep clear of that seam.
void expectNear(const osg::Vec3d& actual, const osg::Vec3d& expected, double tolerance)
{
  EXPECT_NEAR(actual.x(), expected.x(), tolerance);
  EXPECT_NEAR(actual.y(), expected.y(), tolerance);
  EXPECT_NEAR(actual.z(), expected.z(), tolerance);
}

class Counter : public Locator::Callback
{
public:
  void operator()() override { ++count; }
  int count = 0;
};

}

TEST(LocatorTest, StandsAtItsCoordinateInEitherSystem)
{
  osg::ref_ptr<Locator> root = rootAt(30.0);
  expectNear(root->getLocatorPosition(), osg::Vec3d(kEquator, 0.0, 0.0), 1e-6);
  expectNear(root->getLocatorOrientation(), osg::Vec3d(30.0 * DEG2RAD, 0.0, 0.0), 1e-9);

  // The same place and heading given in ECEF.
  kelCore::Coordinate ecef;
  // Takes the root's own ECEF form as input for the second locator, so both directions of the
  // conversion are covered without writing ECEF Euler angles by hand.
  ASSERT_TRUE(root->getCoordinate(&ecef, kelCore::COORD_SYS_ECEF));
  osg::ref_ptr<Locator> other = new Locator;
  other->setCoordinate(ecef, 2.0);
  expectNear(other->getLocatorPosition(), osg::Vec3d(kEquator, 0.0, 0.0), 1e-6);
  expectNear(other->getLocatorOrientation(), osg::Vec3d(30.0 * DEG2RAD, 0.0, 0.0), 1e-9);
  EXPECT_DOUBLE_EQ(other->getTime(), 2.0);

  kelCore::Coordinate lla;
  ASSERT_TRUE(other->getCoordinate(&lla, kelCore::COORD_SYS_LLA));
  EXPECT_NEAR(lla.position()[2], 0.0, 1e-6);
  EXPECT_FALSE(other->getCoordinate(&lla, kelCore::COORD_SYS_ENU)) << "only LLA and ECEF";
}

TEST(LocatorTest, AnOrientationReadsAsTheLastCoordinateGiven)
{
  // A heading of 30 degrees at latitude and longitude 0, in ECEF Euler angles.
  kelCore::Coordinate headed;
  ASSERT_TRUE(rootAt(30.0)->getCoordinate(&headed, kelCore::COORD_SYS_ECEF));
  // Built without an orientation, which is not the same as giving zero ECEF angles: the case below
  // expects it to read as level and facing north, yaw 0.
  const kelCore::Coordinate ecefUnturned(kelCore::COORD_SYS_ECEF, headed.position());
  const kelCore::Coordinate llaHeaded(kelCore::COORD_SYS_LLA, kelCore::Vec3(0.0, 0.0, 0.0), kelCore::Vec3(45.0 * DEG2RAD, 0.0, 0.0));
  const kelCore::Coordinate llaUnturned(kelCore::COORD_SYS_LLA, kelCore::Vec3(0.0, 0.0, 0.0));
  kelCore::Coordinate ecefTurnedBack;
  ASSERT_TRUE(rootAt(120.0)->getCoordinate(&ecefTurnedBack, kelCore::COORD_SYS_ECEF));
  struct Case
  {
    const char* what;
    // Refers to the named coordinates above, which must outlive the loop over the cases.
    const kelCore::Coordinate& next;
    double expectedYaw;
  };
  const Case cases[] = {
    {"ECEF after ECEF", ecefTurnedBack, 120.0},
    {"ECEF without orientation", ecefUnturned, 0.0},
    {"LLA after ECEF", llaHeaded, 45.0},
    {"LLA without orientation", llaUnturned, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    osg::ref_ptr<Locator> locator = new Locator;
    // Each case starts from a fresh locator turned to 30 degrees. No case expects 30, so an
    // orientation left over from this first coordinate shows up as a failure.
    locator->setCoordinate(headed, 1.0);
    locator->setCoordinate(c.next, 2.0);
    expectNear(locator->getLocatorOrientation(), osg::Vec3d(c.expectedYaw * DEG2RAD, 0.0, 0.0), 1e-9);
  }
}

// A refused coordinate must leave the locator whole: no callback, and the time, position and
// orientation of the last good one. The counter is added after the root got its coordinate, so it
// starts from 0.
TEST(LocatorTest, RefusesAnEcefPositionThatIsNotFinite)
{
  osg::ref_ptr<Locator> locator = rootAt(30.0);
  osg::ref_ptr<Counter> counter = new Counter;
  locator->addCallback(counter);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // One bad component per position, each on a different axis, so checking a single axis would not
  // be enough. The time offered is 2.0, and the time read afterwards must still be 1.0.
  for (const kelCore::Vec3& position : {kelCore::Vec3(nan, 0.0, 0.0), kelCore::Vec3(0.0, inf, 0.0), kelCore::Vec3(0.0, 0.0, -inf)})
    locator->setCoordinate(kelCore::Coordinate(kelCore::COORD_SYS_ECEF, position, kelCore::Vec3()), 2.0);
  EXPECT_EQ(counter->count, 0);
  EXPECT_DOUBLE_EQ(locator->getTime(), 1.0);
  expectNear(locator->getLocatorPosition(), osg::Vec3d(kEquator, 0.0, 0.0), 1e-6);
  expectNear(locator->getLocatorOrientation(), osg::Vec3d(30.0 * DEG2RAD, 0.0, 0.0), 1e-9);
}

TEST(LocatorTest, OffsetsApplyInTheInheritedFrame)
{
  // At latitude 0, longitude 0: east is ECEF +y, north +z, up +x.
  struct Case
  {
    const char* what;
    double parentYaw;
    unsigned int components;
    osg::Vec3d offset;  // right, forward, up
    // In ECEF axes, which read up, east, north here: right 10, forward 20, up 30 in an unturned
    // frame gives {30, 10, 20}.
    osg::Vec3d expectedShift;
  };
  // The first case has a parent yaw of 90 but inherits position only, so the yaw must not turn the
  // offset. The third inherits the same yaw: forward 20 goes to +y and right 10 to -z, giving {0,
  // 20, -10}.
  const Case cases[] = {
    {"position only: axes are east, north, up", 90.0, Locator::COMP_POSITION, {10.0, 20.0, 30.0}, {30.0, 10.0, 20.0}},
    {"facing north", 0.0, Locator::COMP_ALL, {10.0, 20.0, 30.0}, {30.0, 10.0, 20.0}},
    {"facing east: forward is east, right is south", 90.0, Locator::COMP_ALL, {10.0, 20.0, 0.0}, {0.0, 20.0, -10.0}},
    {"heading only", 90.0, Locator::COMP_HEADING | Locator::COMP_POSITION, {0.0, 20.0, 0.0}, {0.0, 20.0, 0.0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    osg::ref_ptr<Locator> root = rootAt(c.parentYaw);
    osg::ref_ptr<Locator> child = new Locator(root, c.components);
    child->setLocalOffsets(c.offset, osg::Vec3d());
    expectNear(child->getLocatorPosition() - root->getLocatorPosition(), c.expectedShift, 1e-6);
  }
}

// The comparisons are exact, without a tolerance, so the position read alone, the one read with
// the orientation and the matrix translation must agree to the last bit. A shortcut in one of them
// that rounds differently fails here.
TEST(LocatorTest, ThePositionIsTheMatrixOrigin)
{
  struct Case
  {
    const char* what;
    unsigned int components;
    osg::Vec3d positionOffset;
    osg::Vec3d orientationOffset;
  };
  const Case cases[] = {
    {"inherited", Locator::COMP_ALL, {}, {}},
    {"turned only", Locator::COMP_ALL, {}, {0.5, 0.1, 0.0}},
    {"moved", Locator::COMP_ALL, {10.0, -20.0, 30.0}, {}},
    {"orientation only: at the earth's centre", Locator::COMP_ORIENTATION, {}, {}},
    {"orientation only, moved", Locator::COMP_ORIENTATION, {1.0, 2.0, 3.0}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    osg::ref_ptr<Locator> root = rootAt(20.0, 5.0);
    osg::ref_ptr<Locator> middle = new Locator(root);
    // Hangs from a middle locator without offsets, so the result passes through two levels. With
    // orientation only, the root's position is not inherited and offsets start from the ECEF
    // origin.
    osg::ref_ptr<Locator> child = new Locator(middle, c.components);
    child->setLocalOffsets(c.positionOffset, c.orientationOffset);
    osg::Vec3d position, orientation;
    child->getLocatorPositionOrientation(&position, &orientation);
    EXPECT_EQ(child->getLocatorPosition(), child->getLocatorMatrix().getTrans());
    EXPECT_EQ(child->getLocatorPosition(), position);
  }
}

TEST(LocatorTest, OrientationOffsetsComposeWithTheInheritedOrientation)
{
  osg::ref_ptr<Locator> root = rootAt(90.0, 10.0);
  osg::ref_ptr<Locator> body = new Locator(root, Locator::COMP_ALL);
  osg::ref_ptr<Locator> absolute = new Locator(root, Locator::COMP_POSITION);
  body->setLocalOffsets(osg::Vec3d(), osg::Vec3d(0.0, 5.0 * DEG2RAD, 0.0));
  absolute->setLocalOffsets(osg::Vec3d(), osg::Vec3d(30.0 * DEG2RAD, 5.0 * DEG2RAD, 0.0));
  // The body inherits pitch 10 and adds 5, giving 15 with the yaw kept at 90. The other locator
  // inherits position only, so its offsets 30 and 5 are its whole orientation.
  expectNear(body->getLocatorOrientation(), osg::Vec3d(90.0 * DEG2RAD, 15.0 * DEG2RAD, 0.0), 1e-9);
  expectNear(absolute->getLocatorOrientation(), osg::Vec3d(30.0 * DEG2RAD, 5.0 * DEG2RAD, 0.0), 1e-9);

  // A beam 30 degrees right of a host facing east points 30 degrees south of east.
  osg::ref_ptr<Locator> level = rootAt(90.0);
  osg::ref_ptr<Locator> beam = new Locator(level, Locator::COMP_ALL);
  beam->setLocalOffsets(osg::Vec3d(), osg::Vec3d(30.0 * DEG2RAD, 0.0, 0.0));
  // Forward is local +y. The 3x3 transform leaves out the translation, so a pure direction
  // results: cos 30 = 0.866 along east (+y) and -0.5 along north (+z).
  const osg::Vec3d forward = osg::Matrixd::transform3x3(osg::Vec3d(0.0, 1.0, 0.0), beam->getLocatorMatrix());
  expectNear(forward, osg::Vec3d(0.0, std::cos(30.0 * DEG2RAD), -std::sin(30.0 * DEG2RAD)), 1e-9);
  // The matrix carries a body point to the world.
  expectNear(osg::Vec3d(0.0, 100.0, 0.0) * beam->getLocatorMatrix() - beam->getLocatorPosition(), forward * 100.0, 1e-6);
}

TEST(LocatorTest, EulerAnglesRoundTripThroughQuaternions)
{
  // Yaw and roll stay within ±pi and pitch within ±pi/2. Beyond these ranges the same rotation has
  // another set of angles, and the trip back could not return the input.
  const osg::Vec3d angles[] = {{0.3, 0.2, 0.1}, {-2.5, -0.7, 1.2}, {3.0, 1.4, -3.0}};
  for (const osg::Vec3d& a : angles)
    expectNear(kelVis::Math::quatToEulerRad(kelVis::Math::eulerRadToQuat(a.x(), a.y(), a.z())), a, 1e-12);
}

TEST(LocatorTest, ChangesReachTheLocatorsOnIt)
{
  osg::ref_ptr<Locator> root = rootAt(0.0);
  osg::ref_ptr<Locator> child = new Locator(root);
  osg::ref_ptr<Counter> counter = new Counter;
  child->addCallback(counter);
  root->setCoordinate(kelCore::Coordinate(kelCore::COORD_SYS_LLA, kelCore::Vec3(0.1, 0.2, 0.0)), 3.0);
  EXPECT_EQ(counter->count, 1);
  EXPECT_DOUBLE_EQ(child->getTime(), 3.0);
  // The last argument, false, moves the root without telling its listeners, so the child's counter
  // stays at 1.
  root->setCoordinate(kelCore::Coordinate(kelCore::COORD_SYS_LLA, kelCore::Vec3(0.1, 0.3, 0.0)), 4.0, DBL_MAX, false);
  EXPECT_EQ(counter->count, 1) << "not told when asked not to";
  child->removeCallback(counter);
  root->notifyListeners();
  EXPECT_EQ(counter->count, 1);

  // A locator cannot sit on itself through its chain.
  root->setParentLocator(child);
  // The child already sits on the root, so taking it as parent would close a loop. The call is
  // refused and the root stays without a parent.
  EXPECT_EQ(root->getParentLocator(), nullptr);
}
