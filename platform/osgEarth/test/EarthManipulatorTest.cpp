/*
 * Drives an EarthManipulator without a window and checks the viewpoint and the camera matrix it
 * reports. The fixture feeds it hand-made mouse, wheel and frame events, and the tests read the
 * result back through getViewpoint() and, as the eye's position, getMatrix(). Flights advance by
 * the time stamped on frame events, not by a clock, so a test picks the exact moment it looks at.
 * Settings and viewpoints set without a duration show in the next query, with no frame between.
 * Clicks that must find a point on the ground also need a view whose camera matrices the test
 * copies from the manipulator by hand.
 */
#include <osgEarth/EarthManipulator>

#include <gtest/gtest.h>
#include <osg/MatrixTransform>
#include <osgGA/GUIActionAdapter>
#include <osgGA/GUIEventAdapter>
#include <osgViewer/View>

using osgEarth::Angle;
using osgEarth::Distance;
using osgEarth::GeoPoint;
using osgEarth::Units;
using osgEarth::Viewpoint;
using osgEarth::Util::EarthManipulator;

namespace {

// Stands in for the window that handle() wants as its second argument; requests for redraws and
// pointer warps end here.
class NullActionAdapter : public osgGA::GUIActionAdapter
{
public:
  void requestRedraw() override {}
  void requestContinuousUpdate(bool) override {}
  void requestWarpPointer(float, float) override {}
};

const osgEarth::Ellipsoid wgs84;

/// Longitude, latitude and height of the eye.
osg::Vec3d eyeOf(const EarthManipulator& manipulator)
{
  // getMatrix() places the camera in the world, so its translation is the eye in geocentric
  // metres; getInverseMatrix() is the view matrix.
  return wgs84.geocentricToGeodetic(manipulator.getMatrix().getTrans());
}

// Angles are compared as plain numbers, without wrapping, so a half turn has to be expected as
// -180, the form in which the manipulator reports it.
void expectViewpoint(const Viewpoint& actual, double lon, double lat, double heading, double pitch, double range)
{
  // ASSERT leaves just this helper, not the calling test, but it keeps the lines below from
  // reading a focal point that isn't set.
  ASSERT_TRUE(actual.focalPoint().isSet());
  EXPECT_NEAR(actual.focalPoint()->x(), lon, 1e-6);
  EXPECT_NEAR(actual.focalPoint()->y(), lat, 1e-6);
  EXPECT_NEAR(actual.heading()->as(Units::DEGREES), heading, 1e-6);
  EXPECT_NEAR(actual.pitch()->as(Units::DEGREES), pitch, 1e-6);
  // The tolerance grows with the range: 1 mm plus a billionth, so about 2 cm at 20,000 km.
  EXPECT_NEAR(actual.range()->as(Units::METERS), range, 1e-3 + range * 1e-9);
}

}

// Google Test builds a new fixture for each test, so each starts with a manipulator at its home
// viewpoint and default settings.
class EarthManipulatorTest : public ::testing::Test
{
protected:
  // Sends one mouse event. A drag is measured from the events before it, so a test sends PUSH
  // first. The adapter can be replaced by a view for actions that look up the point under the
  // pointer.
  void send(osgGA::GUIEventAdapter::EventType type, double x = 0.0, double y = 0.0, unsigned buttons = 0,
    osgGA::GUIActionAdapter* to = nullptr)
  {
    osg::ref_ptr<osgGA::GUIEventAdapter> event = new osgGA::GUIEventAdapter;
    event->setEventType(type);
    // With this input range the normalized coordinates equal x and y: 0, 0 is the centre of the
    // window and 1, 1 its upper right corner.
    event->setInputRange(-1.0f, -1.0f, 1.0f, 1.0f);
    event->setMouseYOrientation(osgGA::GUIEventAdapter::Y_INCREASING_UPWARDS);
    event->setX(float(x));
    event->setY(float(y));
    event->setButtonMask(buttons);
    event->setButton(int(buttons));
    manipulator->handle(*event, to ? *to : actions);
  }
  // Sends a frame event at the given time in seconds, the step that moves a flight on.
  void frameAt(double time)
  {
    osg::ref_ptr<osgGA::GUIEventAdapter> event = new osgGA::GUIEventAdapter;
    event->setEventType(osgGA::GUIEventAdapter::FRAME);
    event->setTime(time);
    manipulator->handle(*event, actions);
  }
  void scroll(osgGA::GUIEventAdapter::ScrollingMotion motion)
  {
    osg::ref_ptr<osgGA::GUIEventAdapter> event = new osgGA::GUIEventAdapter;
    event->setEventType(osgGA::GUIEventAdapter::SCROLL);
    event->setScrollingMotion(motion);
    manipulator->handle(*event, actions);
  }

  osg::ref_ptr<EarthManipulator> manipulator = new EarthManipulator;
  NullActionAdapter actions;
};

// Looking straight down, the eye is right above the focal point, so its height equals the range.
TEST_F(EarthManipulatorTest, StartsAtHomeLookingDownOnTheEquatorFrom20000Km)
{
  expectViewpoint(manipulator->getViewpoint(), 0.0, 0.0, 0.0, -90.0, 2.0e7);
  const osg::Vec3d eye = eyeOf(*manipulator);
  EXPECT_NEAR(eye.x(), 0.0, 1e-9);
  EXPECT_NEAR(eye.y(), 0.0, 1e-9);
  EXPECT_NEAR(eye.z(), 2.0e7, 1e-3);
}

TEST_F(EarthManipulatorTest, PutsTheEyeBehindTheFocalPointAlongTheHeadingAndPitch)
{
  // Looking east and 45 degrees down from 100 km: the eye is west of the focal point, about 70.7 km up,
  // and north is to the camera's left.
  manipulator->setViewpoint(Viewpoint("", 10.0, 20.0, 0.0, 90.0, -45.0, 1.0e5));
  expectViewpoint(manipulator->getViewpoint(), 10.0, 20.0, 90.0, -45.0, 1.0e5);
  const osg::Vec3d eye = eyeOf(*manipulator);
  EXPECT_LT(eye.x(), 10.0);
  // West is a straight line here, not the curved parallel, so the eye ends roughly 0.001 degree
  // off latitude 20.
  EXPECT_NEAR(eye.y(), 20.0, 0.01);
  // 100 km times sin 45° is 70,711 m above the plane touching the focal point. The ellipsoid falls
  // away below that plane by about 390 m over the 70.7 km to the eye, which the 500 m allow for.
  EXPECT_NEAR(eye.z(), 70711.0, 500.0);

  const osg::Matrixd camera = manipulator->getMatrix();
  // The camera's left is -x in its own axes; transform3x3 turns it into the world without the
  // translation.
  const osg::Vec3d left = osg::Matrixd::transform3x3(osg::Vec3d(-1.0, 0.0, 0.0), camera);
  const osg::Vec3d focal = wgs84.geodeticToGeocentric(osg::Vec3d(10.0, 20.0, 0.0));
  const osg::Vec3d north = wgs84.geodeticToGeocentric(osg::Vec3d(10.0, 20.01, 0.0)) - focal;
  // The product is a dot product. As left has length 1, it exceeds 0.99 of north's length when the
  // two are within about 8 degrees of each other.
  EXPECT_GT(left * north, 0.99 * north.length());
}

TEST_F(EarthManipulatorTest, ChangesOnlyThePartsAViewpointSets)
{
  // After the name come longitude, latitude, height, heading, pitch and range, in degrees and
  // metres.
  manipulator->setViewpoint(Viewpoint("", -30.0, 40.0, 0.0, 10.0, -60.0, 5.0e5));
  Viewpoint zoom;
  // Nothing but the range is set, so the focal point, heading and pitch stay; 2 km must come back
  // as 2000 m.
  zoom.range() = Distance(2.0, Units::KILOMETERS);
  manipulator->setViewpoint(zoom);
  expectViewpoint(manipulator->getViewpoint(), -30.0, 40.0, 10.0, -60.0, 2000.0);

  Viewpoint turn;
  // Pi radians is 180 degrees, which is reported as -180. The range is still the 2000 m of the
  // zoom before.
  turn.heading() = Angle(osg::PI, Units::RADIANS);
  manipulator->setViewpoint(turn);
  expectViewpoint(manipulator->getViewpoint(), -30.0, 40.0, -180.0, -60.0, 2000.0);
}

TEST_F(EarthManipulatorTest, KeepsPitchAndRangeInTheirLimits)
{
  struct Case { double pitch, range, expectedPitch, expectedRange; };
  // Pitch is held between -90 and 0 degrees and range between 1 m and 1e9 m. The first case
  // exceeds the upper pitch and the lower range, the second the opposite ends, and the third
  // passes unchanged.
  const Case cases[] = {{30.0, -1.0, 0.0, 1.0}, {-120.0, 2.0e10, -90.0, 1.0e9}, {-45.0, 10.0, -45.0, 10.0}};
  for (const Case& c : cases)
  {
    manipulator->setViewpoint(Viewpoint("", 0.0, 0.0, 0.0, 0.0, c.pitch, c.range));
    EXPECT_DOUBLE_EQ(manipulator->getViewpoint().pitch()->as(Units::DEGREES), c.expectedPitch);
    EXPECT_DOUBLE_EQ(manipulator->getViewpoint().range()->as(Units::METERS), c.expectedRange);
  }
}

// A matrix holds no focal point or range, so both have to be recovered from where the line of
// sight meets the ellipsoid.
TEST_F(EarthManipulatorTest, ReadsTheViewpointBackFromACameraMatrix)
{
  // The second case looks straight down, where the direction of sight has no heading; it can be
  // told just from which way the camera's up points. The third looks at a shallow 10 degrees.
  const struct { double lon, lat, heading, pitch, range; } cases[] = {
    {15.0, -35.0, 30.0, -50.0, 8.0e5}, {-120.0, 60.0, -150.0, -90.0, 3.0e6}, {170.0, 5.0, 0.0, -10.0, 2.0e4}};
  for (const auto& c : cases)
  {
    manipulator->setViewpoint(Viewpoint("", c.lon, c.lat, 0.0, c.heading, c.pitch, c.range));
    // A fresh manipulator, so that nothing but the matrix can carry the viewpoint over.
    osg::ref_ptr<EarthManipulator> other = new EarthManipulator;
    other->setByMatrix(manipulator->getMatrix());
    const Viewpoint read = other->getViewpoint();
    EXPECT_NEAR(read.focalPoint()->x(), c.lon, 1e-6);
    EXPECT_NEAR(read.focalPoint()->y(), c.lat, 1e-6);
    EXPECT_NEAR(read.heading()->as(Units::DEGREES), c.heading, 1e-5);
    EXPECT_NEAR(read.pitch()->as(Units::DEGREES), c.pitch, 1e-5);
    EXPECT_NEAR(read.range()->as(Units::METERS), c.range, 1e-3);
  }
}

TEST_F(EarthManipulatorTest, FliesToAViewpointOverItsDurationInFrameTime)
{
  // Without a duration the viewpoint applies at once and gives the flight a known start.
  manipulator->setViewpoint(Viewpoint("", 0.0, 0.0, 0.0, 0.0, -90.0, 1.0e6));
  manipulator->setViewpoint(Viewpoint("", 40.0, 0.0, 0.0, 0.0, -90.0, 4.0e6), 2.0);
  EXPECT_TRUE(manipulator->isSettingViewpoint());
  frameAt(100.0);  // the flight starts with the first frame
  expectViewpoint(manipulator->getViewpoint(), 0.0, 0.0, 0.0, -90.0, 1.0e6);
  frameAt(101.0);  // half way, eased: half the angle, the geometric mean of the ranges
  // The geometric mean is sqrt(1e6 * 4e6) = 2e6 m, where a linear blend would give 2.5e6.
  expectViewpoint(manipulator->getViewpoint(), 20.0, 0.0, 0.0, -90.0, 2.0e6);
  // Half a second past the end: the flight must stop at its target instead of running on to 50
  // degrees.
  frameAt(102.5);
  expectViewpoint(manipulator->getViewpoint(), 40.0, 0.0, 0.0, -90.0, 4.0e6);
  EXPECT_FALSE(manipulator->isSettingViewpoint());
}

TEST_F(EarthManipulatorTest, RisesInAnArcWhenArcTransitionsAreOn)
{
  manipulator->getSettings()->setArcViewpointTransitions(true);
  manipulator->setViewpoint(Viewpoint("", 0.0, 0.0, 0.0, 0.0, -90.0, 1.0e6));
  // Both ranges are 1000 km, so whatever the range gains on the way comes from the arc.
  manipulator->setViewpoint(Viewpoint("", 90.0, 0.0, 0.0, 0.0, -90.0, 1.0e6), 2.0);
  frameAt(0.0);
  frameAt(1.0);
  // Half the distance flown, a quarter of the equator, above the straight path.
  EXPECT_NEAR(manipulator->getViewpoint().range()->as(Units::METERS), 1.0e6 + 0.25 * osg::PI * 6378137.0, 1.0);
}

TEST_F(EarthManipulatorTest, ClearingTheViewpointStopsAFlightWhereItIs)
{
  manipulator->setViewpoint(Viewpoint("", 0.0, 0.0, 0.0, 0.0, -90.0, 1.0e6));
  manipulator->setViewpoint(Viewpoint("", 40.0, 0.0, 0.0, 0.0, -90.0, 1.0e6), 2.0);
  frameAt(0.0);
  frameAt(1.0);
  manipulator->clearViewpoint();
  // By this time the flight would have reached 40 degrees; staying at 20 shows that it was
  // dropped.
  frameAt(2.0);
  EXPECT_FALSE(manipulator->isSettingViewpoint());
  EXPECT_NEAR(manipulator->getViewpoint().focalPoint()->x(), 20.0, 1e-6);
}

TEST_F(EarthManipulatorTest, KeepsTheEyeAboveTheMinimumDistanceWithTerrainAvoidance)
{
  // Looking along the horizon from 1 km away, the eye is only centimetres above the ellipsoid.
  manipulator->setViewpoint(Viewpoint("", 0.0, 0.0, 0.0, 0.0, 0.0, 1000.0));
  // The test doesn't switch avoidance on, so this also relies on it being on by default.
  manipulator->getSettings()->setTerrainAvoidanceMinimumDistance(50.0);
  EXPECT_NEAR(eyeOf(*manipulator).z(), 50.0, 1e-3);
  manipulator->getSettings()->setTerrainAvoidanceEnabled(false);
  // Over 1000 m the ellipsoid drops by 1000² / (2 * 6.37e6), about 0.08 m. The eye returning there
  // shows that avoidance lifts the camera without changing the viewpoint.
  EXPECT_NEAR(eyeOf(*manipulator).z(), 0.08, 0.01);
}

TEST_F(EarthManipulatorTest, ZoomsWithTheWheelAndTheRightButtonAndOrbitsWithTheLeft)
{
  manipulator->setViewpoint(Viewpoint("", 0.0, 0.0, 0.0, 0.0, -90.0, 1.0e6));
  scroll(osgGA::GUIEventAdapter::SCROLL_UP);
  // One notch up multiplies the range by 0.8. A notch down divides by 0.8, so the two cancel;
  // multiplying by 1.2 would end at 960 km.
  EXPECT_NEAR(manipulator->getViewpoint().range()->as(Units::METERS), 8.0e5, 1e-6);
  scroll(osgGA::GUIEventAdapter::SCROLL_DOWN);
  EXPECT_NEAR(manipulator->getViewpoint().range()->as(Units::METERS), 1.0e6, 1e-6);

  send(osgGA::GUIEventAdapter::PUSH, 0.0, 0.0, osgGA::GUIEventAdapter::RIGHT_MOUSE_BUTTON);
  send(osgGA::GUIEventAdapter::DRAG, 0.0, 0.5, osgGA::GUIEventAdapter::RIGHT_MOUSE_BUTTON);
  // Dragging up by 0.5 scales the range by exp(-1), to about 367.9 km.
  EXPECT_NEAR(manipulator->getViewpoint().range()->as(Units::METERS), 1.0e6 * std::exp(-1.0), 1e-3);

  // Dragging the ground to the right, north up, brings the camera westwards.
  send(osgGA::GUIEventAdapter::PUSH, 0.0, 0.0, osgGA::GUIEventAdapter::LEFT_MOUSE_BUTTON);
  send(osgGA::GUIEventAdapter::DRAG, 0.5, 0.0, osgGA::GUIEventAdapter::LEFT_MOUSE_BUTTON);
  const Viewpoint moved = manipulator->getViewpoint();
  // Just the direction and a least distance are checked, as the pan starts from the range that the
  // zoom left.
  EXPECT_LT(moved.focalPoint()->x(), -0.1);
  EXPECT_NEAR(moved.focalPoint()->y(), 0.0, 1e-9);
}

TEST_F(EarthManipulatorTest, TheLeftButtonSpinsOrZoomsWhenSetTo)
{
  using Event = osgGA::GUIEventAdapter;
  // Panning is the default of the left button, which the drag test above relies on.
  EXPECT_EQ(manipulator->getSettings()->getLeftButtonAction(), EarthManipulator::Settings::ACTION_PAN);
  manipulator->setViewpoint(Viewpoint("", 10.0, 40.0, 0.0, 0.0, -90.0, 1.0e6));

  // A spin turns the globe about its axis: the latitude stays, whatever the drag up or down.
  manipulator->getSettings()->setLeftButtonAction(EarthManipulator::Settings::ACTION_SPIN);
  send(Event::PUSH, 0.0, 0.0, Event::LEFT_MOUSE_BUTTON);
  // The upward 0.3 is there to show that a spin ignores it.
  send(Event::DRAG, 0.5, 0.3, Event::LEFT_MOUSE_BUTTON);
  Viewpoint moved = manipulator->getViewpoint();
  EXPECT_LT(moved.focalPoint()->x(), 10.0 - 0.1);
  EXPECT_NEAR(moved.focalPoint()->y(), 40.0, 1e-9);
  EXPECT_NEAR(moved.range()->as(Units::METERS), 1.0e6, 1e-3);

  // A zoom drag up comes nearer and leaves the focal point.
  manipulator->getSettings()->setLeftButtonAction(EarthManipulator::Settings::ACTION_ZOOM);
  // The spin has moved the focal point, so the zoom is compared with where it stands now. The spin
  // left the range alone, so exp(-1) again applies to 1000 km.
  const double lon = moved.focalPoint()->x();
  send(Event::PUSH, 0.0, 0.0, Event::LEFT_MOUSE_BUTTON);
  send(Event::DRAG, 0.0, 0.5, Event::LEFT_MOUSE_BUTTON);
  moved = manipulator->getViewpoint();
  EXPECT_NEAR(moved.range()->as(Units::METERS), 1.0e6 * std::exp(-1.0), 1e-3);
  EXPECT_NEAR(moved.focalPoint()->x(), lon, 1e-9);
}

TEST_F(EarthManipulatorTest, AClickCentresOnThePointWhenSetTo)
{
  using Event = osgGA::GUIEventAdapter;
  manipulator->getSettings()->setLeftButtonAction(EarthManipulator::Settings::ACTION_CENTER);
  manipulator->setViewpoint(Viewpoint("", 0.0, 0.0, 0.0, 0.0, -90.0, 1.0e6));
  // A view is itself an action adapter, and its camera's matrices let the manipulator turn the
  // pointer's position into a line of sight.
  osg::ref_ptr<osgViewer::View> view = new osgViewer::View;
  // No viewer runs to update the camera, so the view matrix must be copied again after each change
  // of viewpoint that a later click depends on.
  view->getCamera()->setViewMatrix(manipulator->getInverseMatrix());
  view->getCamera()->setProjectionMatrixAsPerspective(30.0, 1.0, 1.0, 1.0e8);

  // A drag does nothing; a click right of the centre moves the focal point east to the ground clicked.
  send(Event::PUSH, 0.0, 0.0, Event::LEFT_MOUSE_BUTTON, view.get());
  send(Event::DRAG, 0.5, 0.0, Event::LEFT_MOUSE_BUTTON, view.get());
  // The button comes up at 0.5 after going down at 0, so this isn't a click, though the release is
  // at the same place as the click below.
  send(Event::RELEASE, 0.5, 0.0, Event::LEFT_MOUSE_BUTTON, view.get());
  EXPECT_NEAR(manipulator->getViewpoint().focalPoint()->x(), 0.0, 1e-9);

  send(Event::PUSH, 0.5, 0.0, Event::LEFT_MOUSE_BUTTON, view.get());
  send(Event::RELEASE, 0.5, 0.0, Event::LEFT_MOUSE_BUTTON, view.get());
  // Half way to the edge of a 30 degree view from 1000 km: atan(0.5 tan 15°) off the nadir.
  const double offNadir = std::atan(0.5 * std::tan(osg::DegreesToRadians(15.0)));
  const Viewpoint centred = manipulator->getViewpoint();
  EXPECT_GT(centred.focalPoint()->x(), 0.0);
  // On flat ground the point lies 1e6 * 0.5 * tan 15°, about 134 km, to the east, or 1.2 degrees
  // of longitude. The curve of the globe carries the true hit a little further, well within the 3
  // km.
  EXPECT_NEAR(osg::DegreesToRadians(centred.focalPoint()->x()) * 6378137.0, 1.0e6 * std::tan(offNadir), 3.0e3);
  EXPECT_NEAR(centred.focalPoint()->y(), 0.0, 1e-6);
  EXPECT_NEAR(centred.range()->as(Units::METERS), 1.0e6, 1e-3);

  // Off the globe nothing changes.
  manipulator->setViewpoint(Viewpoint("", 0.0, 0.0, 0.0, 0.0, -90.0, 2.0e7));
  view->getCamera()->setViewMatrix(manipulator->getInverseMatrix());
  // From 20,000 km the globe reaches about 14 degrees from the centre of the view, while this
  // corner is about 20.6 degrees off.
  send(Event::PUSH, 0.99, 0.99, Event::LEFT_MOUSE_BUTTON, view.get());
  send(Event::RELEASE, 0.99, 0.99, Event::LEFT_MOUSE_BUTTON, view.get());
  EXPECT_NEAR(manipulator->getViewpoint().focalPoint()->x(), 0.0, 1e-9);
}

TEST_F(EarthManipulatorTest, FollowsATetheredNodeUntilAFocalPointIsSet)
{
  // The transform has no parent, so its own matrix is its place in the world.
  osg::ref_ptr<osg::MatrixTransform> platform =
    new osg::MatrixTransform(osg::Matrixd::translate(wgs84.geodeticToGeocentric(osg::Vec3d(5.0, 6.0, 1000.0))));
  Viewpoint follow;
  // A node takes the place of a focal point; the heading and pitch not set here stay at the home
  // view, straight down.
  follow.setNode(platform);
  follow.range() = Distance(5000.0);
  manipulator->setViewpoint(follow);
  Viewpoint seen = manipulator->getViewpoint();
  EXPECT_EQ(seen.getNode(), platform.get());
  EXPECT_NEAR(seen.focalPoint()->x(), 5.0, 1e-9);
  EXPECT_NEAR(seen.focalPoint()->z(), 1000.0, 1e-6);

  platform->setMatrix(osg::Matrixd::translate(wgs84.geodeticToGeocentric(osg::Vec3d(7.0, 6.0, 1000.0))));
  // No event or new viewpoint comes between, so the node's position has to be looked up when the
  // viewpoint is asked for.
  EXPECT_NEAR(manipulator->getViewpoint().focalPoint()->x(), 7.0, 1e-9);
  EXPECT_NEAR(eyeOf(*manipulator).x(), 7.0, 1e-6);

  // A viewpoint with a focal point ends the tether; otherwise the node would keep pulling the
  // camera back to 7 degrees.
  manipulator->setViewpoint(Viewpoint("", -20.0, 0.0, 0.0, 0.0, -90.0, 1.0e4));
  EXPECT_EQ(manipulator->getViewpoint().getNode(), nullptr);
  EXPECT_NEAR(manipulator->getViewpoint().focalPoint()->x(), -20.0, 1e-9);
}

TEST_F(EarthManipulatorTest, KeepsAViewpointsPartsAndItsTether)
{
  Viewpoint viewpoint("Paris", 2.35, 48.85, 35.0, 10.0, -30.0, 1500.0);
  EXPECT_EQ(viewpoint.name().get(), "Paris");
  // A viewpoint is valid with a focal point or with a node, and an empty one has neither.
  EXPECT_TRUE(viewpoint.isValid());
  EXPECT_FALSE(viewpoint.positionOffset().isSet());
  EXPECT_FALSE(Viewpoint().isValid());

  osg::ref_ptr<osg::Node> node = new osg::Node;
  Viewpoint tethered;
  tethered.setNode(node);
  EXPECT_TRUE(tethered.isValid());
  EXPECT_TRUE(tethered.nodeIsSet());
  // Setting null removes the tether and, with no focal point to fall back on, the validity too.
  tethered.setNode(nullptr);
  EXPECT_FALSE(tethered.nodeIsSet());
  EXPECT_FALSE(tethered.isValid());
}
