// Beam, gate and line-of-bearing points, stored as their hosts give them and read back over intervals.

#include <cmath>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"

namespace
{

// Starts each test with a platform that carries a beam, which in turn carries a gate. Beam and
// gate each hold one point at time 1.0, so counts and "previous" reads in the tests include that
// point.
class ChildPointsTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  ChildPointsTest()
  {
    // Hosts are made before what they carry, because each create call needs the id of its host.
    host = platform("host");
    const DOVeri::PIBeamHeader header("radar");
    const DOVeri::PIBeamPoint first(1.0, 0.1, 0.2, 500.0);
    beam = api.createBeam(host, &header, &first, true);
    const DOVeri::PIGateHeader gateHeader("gate");
    const DOVeri::PIGatePoint gatePoint(1.0, 0.1, 0.2, 0.3, 0.4, 100.0, 200.0);
    gate = api.createGate(beam, &gateHeader, &gatePoint, true);
    // Drops the announcements and console entries of the set-up, so that the tests can compare
    // whole lists of messages.
    server.clear();
  }

  // The gate's latest update by time. The slice must not be empty, since the result of previous()
  // is dereferenced unchecked; the constructor's gate point sees to that.
  const kelData::GateUpdate& lastGateUpdate() const
  {
    kelData::DataStore::GateUpdateSlice::Iterator it(*store.gateUpdateSlice(gate));
    it.toBack();
    return *it.previous();
  }

  uint64_t host = 0;
  uint64_t beam = 0;
  uint64_t gate = 0;
};

TEST_F(ChildPointsTest, BeamPointsAreStoredAndReadBackOverAnInterval)
{
  // The point below has time -1.0, which is stored as the scenario clock's time: it reads back at
  // 7.0.
  scenario.setTime(7.0);
  const DOVeri::PIBeamPoint now(-1.0, 0.3, 0.4, 900.0);
  EXPECT_EQ(0, api.addDataPoint(beam, &now));
  std::vector<DOVeri::PIBeamPoint> points;
  // The end of the interval counts, so the point at exactly 7.0 is returned along with the first
  // one at 1.0.
  EXPECT_EQ(0, api.getDataPoints(beam, 0.0, 7.0, &points));
  ASSERT_EQ(2u, points.size());
  EXPECT_EQ(7.0, points[1].time);
  EXPECT_EQ(0.3, points[1].azimuth);
  EXPECT_EQ(900.0, points[1].length);
  EXPECT_EQ(2, api.getNumberDataPoints(beam));
}

TEST_F(ChildPointsTest, ATargetBeamRefusesPointsEvenWithoutWarnings)
{
  const DOVeri::PIBeamHeader header("tracker", 0, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE,
                                    DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, 0, DOVeri::PI_BEAMTYPE_TARGET);
  const DOVeri::PIBeamPoint point(1.0, 0.1, 0.2, 500.0);
  // Creating the target beam with a point writes no warning; the one expected below comes from
  // addDataPoint().
  const uint64_t target = api.createBeam(host, &header, &point, true);
  EXPECT_EQ(1, api.addDataPoint(target, &point));
  EXPECT_EQ((std::vector<std::string>{"addDataPoint(): attempting to add to a target beam; data point ignored.\n"}),
            server.texts("warning"));
  std::vector<DOVeri::PIBeamPoint> points;
  // Reading points from a target beam is refused as well, with 1, rather than answered with an
  // empty list.
  EXPECT_EQ(1, api.getDataPoints(target, 0.0, 10.0, &points));
}

TEST_F(ChildPointsTest, GateWidthsAndHeightsAreCheckedAndNegativeOnesStandForTheBeams)
{
  // Sizes go in and are stored in radians. 6.2831853 falls just short of a full turn and is stored
  // as exactly 2 * M_PI, while 6.3, about 361 degrees, is refused. With 6.3 and 3.2 both too
  // large, the height alone is reported, so it is checked first. A negative size is stored as
  // minus one degree; exactly -1.0 gets there without a warning, -5.0 and -2.0 with one each.
  const struct
  {
    double width, height;
    int result;
    // Compared only for accepted points; the refused cases leave them at 0.
    double storedWidth, storedHeight;
    std::vector<std::string> errors, warnings;
  } cases[] = {
    {6.2831853, 1.0, 0, 2 * M_PI, 1.0, {}, {}},
    {6.3, 1.0, 1, 0, 0, {"addDataPoint(): invalid gate width, > 360 deg\n"}, {}},
    {6.3, 3.2, 1, 0, 0, {"addDataPoint(): invalid gate height value, > 180 deg\n"}, {}},
    {-1.0, 1.0, 0, -kelCore::DEG2RAD, 1.0, {}, {}},
    {-5.0, -2.0, 0, -kelCore::DEG2RAD, -kelCore::DEG2RAD, {},
     {"addDataPoint(): gate width is less than 0 deg, converting to -1 deg for consistency, will use parent beam "
      "width.\n",
      "addDataPoint(): gate height is less than 0 deg, converting to -1 deg for consistency, will use parent beam "
      "height.\n"}},
  };
  // Rises by one for each case, refused or not, so the five cases use times 2.0 to 6.0 and an
  // accepted point is the latest in the slice.
  double time = 2.0;
  for (const auto& c : cases)
  {
    server.clear();
    const DOVeri::PIGatePoint point(time, 0.1, 0.2, c.width, c.height, 100.0, 300.0);
    EXPECT_EQ(c.result, api.addDataPoint(gate, &point)) << c.width;
    EXPECT_EQ(c.errors, server.texts("error")) << c.width;
    EXPECT_EQ(c.warnings, server.texts("warning")) << c.width;
    // After a refusal the latest update still belongs to an earlier case, so there is nothing to
    // compare.
    if (c.result == 0)
    {
      EXPECT_EQ(time, lastGateUpdate().time());
      EXPECT_EQ(c.storedWidth, lastGateUpdate().width());
      EXPECT_EQ(c.storedHeight, lastGateUpdate().height());
      // The centroid is not given to the point; it comes out midway between the ranges, (100 +
      // 300) / 2.
      EXPECT_EQ(200.0, lastGateUpdate().centroid());
    }
    time += 1.0;
  }
  std::vector<DOVeri::PIGatePoint> points;
  // Takes the last two cases, at 5.0 and 6.0, which are the ones with negative sizes.
  EXPECT_EQ(0, api.getDataPoints(gate, 4.5, 100.0, &points));
  ASSERT_EQ(2u, points.size());
  // The stored minus one degree comes back as the plain -1.0 that a plug-in would pass in.
  EXPECT_EQ(-1.0, points[0].width);
}

TEST_F(ChildPointsTest, BearingsAreStoredOnePerUpdate)
{
  const DOVeri::PILobHeader header("bearings");
  const uint64_t lob = api.createLobGroup(host, &header);
  const DOVeri::PILobPoint point(3.0, 1.0, 0.1, 5000.0);
  EXPECT_EQ(0, api.addDataPoint(lob, &point));
  // The group is made without a point, so the first update from time 0.0 on is the one just added.
  const kelData::LobGroupUpdate* update = store.lobGroupUpdateSlice(lob)->lower_bound(0.0).next();
  ASSERT_NE(nullptr, update);
  ASSERT_EQ(1, update->datapoints_size());
  EXPECT_EQ(3.0, update->datapoints(0).time());
  EXPECT_EQ(5000.0, update->datapoints(0).range());
  // The cast picks the overload for bearings, which a bare nullptr could not do. This call and the
  // next are both refused, but they leave one error between them.
  EXPECT_EQ(1, api.addDataPoint(beam, static_cast<const DOVeri::PILobPoint*>(nullptr)));
  EXPECT_EQ(1, api.addDataPoint(host, &point));
  EXPECT_EQ((std::vector<std::string>{"addDataPoint(): LOB does not exist.\n"}), server.texts("error"));
}

TEST_F(ChildPointsTest, SinglePointsAreFoundByMethod)
{
  // The beam now has points at 1.0 with length 500 and at 3.0 with length 900; the reads at 2.0
  // fall between them.
  const DOVeri::PIBeamPoint later(3.0, 0.3, 0.4, 900.0);
  api.addDataPoint(beam, &later);
  DOVeri::PIBeamPoint read;
  EXPECT_EQ(0, api.getDataPoint(beam, 2.0, &read, DOVeri::PI_RETRIEVE_NEXT));
  EXPECT_EQ(900.0, read.length);
  EXPECT_EQ(0, api.getDataPoint(beam, 2.0, &read, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE));
  EXPECT_EQ(500.0, read.length);
  // 2 means that no point was found. Interpolating yields none here in spite of neighbours on both
  // sides, and the next read finds none because PI_RETRIEVE_NEXT leaves out the point at 3.0
  // itself.
  EXPECT_EQ(2, api.getDataPoint(beam, 2.0, &read, DOVeri::PI_RETRIEVE_INTERPOLATE));
  EXPECT_EQ(2, api.getDataPoint(beam, 3.0, &read, DOVeri::PI_RETRIEVE_NEXT));
  DOVeri::PIGatePoint gateRead;
  // The last point is asked for, so the time 5.0 plays no part. Its centroid is (100 + 200) / 2.
  EXPECT_EQ(0, api.getDataPoint(gate, 5.0, &gateRead, DOVeri::PI_RETRIEVE_LAST));
  EXPECT_EQ(150.0, gateRead.centroid);
  // An entity of the wrong kind answers 1 with an error, unlike the silent 2 for a point that is
  // not there.
  EXPECT_EQ(1, api.getDataPoint(beam, 5.0, &gateRead, DOVeri::PI_RETRIEVE_LAST));
  EXPECT_EQ((std::vector<std::string>{"getDataPoint(): cannot access NULL data store or object is not a gate.\n"}),
            server.texts("error"));
}

TEST_F(ChildPointsTest, LaserAndBearingIntervalsAreReadBack)
{
  const DOVeri::PILaserHeader header("laser", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
  const uint64_t laser = api.createLaser(host, &header, 0);
  const DOVeri::PILaserPoint point(2.0, 0.5, 0.25, 0.125);
  // Orientation and width are separate series: the interval read below returns the orientation at
  // 2.0 and no second point for the width at 3.0, which getLaserWidths() delivers.
  api.addLaserOriDataPoint(laser, &point);
  api.addLaserWidthDataPoint(laser, 3.0, 6);
  std::vector<DOVeri::PILaserPoint> points;
  EXPECT_EQ(0, api.getDataPoints(laser, 0.0, 5.0, &points));
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(0.125, points[0].roll);
  DOVeri::PILaserPoint read;
  EXPECT_EQ(0, api.getDataPoint(laser, 2.5, &read, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE));
  EXPECT_EQ(0.5, read.azimuth);
  std::vector<std::pair<double, int>> widths;
  EXPECT_EQ(0, api.getLaserWidths(laser, 0.0, 3.0, &widths));
  EXPECT_EQ((std::vector<std::pair<double, int>>{{3.0, 6}}), widths);

  const DOVeri::PILobHeader lobHeader("bearings");
  const uint64_t lob = api.createLobGroup(host, &lobHeader);
  const DOVeri::PILobPoint bearing(4.0, 1.0, 0.1, 5000.0);
  api.addDataPoint(lob, &bearing);
  std::vector<DOVeri::PILobPoint> bearings;
  // Start and end are the same time, and the bearing at 4.0 is still found, as both ends belong to
  // the interval.
  EXPECT_EQ(0, api.getDataPoints(lob, 4.0, 4.0, &bearings));
  ASSERT_EQ(1u, bearings.size());
  EXPECT_EQ(5000.0, bearings[0].range);
}

}
