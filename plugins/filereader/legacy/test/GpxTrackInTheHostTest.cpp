// A GPX track imported into the host's scenario data, as File > Open imports one: a track of positions only moves
// with the speed and course of its fixes, against GeographicLib's geodesics between them.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>
#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "testing/PluginDataHost.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

namespace
{

/// One fix of a track: latitude and longitude in degrees, seconds after noon of 4 March 2015.
struct Fix
{
  double latitude;
  double longitude;
  double second;
};

/// The velocity east and north of a point the host gives in earth-centred axes, turned into the point's own
/// east-north-up axes with GeographicLib's rotation.
void eastNorth(const DOVeri::PIPlatformPoint& point, double& east, double& north)
{
  double x, y, z;
  std::vector<double> rotation(9);
  GeographicLib::Geocentric::WGS84().Reverse(point.position.x, point.position.y, point.position.z, x, y, z,
    rotation);
  // The rotation takes east-north-up into earth-centred axes; its transpose takes them back.
  const double v[3] = {point.velocity.x, point.velocity.y, point.velocity.z};
  east = rotation[0] * v[0] + rotation[3] * v[1] + rotation[6] * v[2];
  north = rotation[1] * v[0] + rotation[4] * v[1] + rotation[7] * v[2];
}

std::string gpxTrack(const std::vector<Fix>& fixes)
{
  std::ostringstream text;
  text.precision(12);
  text << "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><name>Walk</name><trkseg>\n";
  for (const Fix& fix : fixes)
    text << "<trkpt lat=\"" << fix.latitude << "\" lon=\"" << fix.longitude << "\"><ele>3</ele><time>2015-03-04T12:00:"
         << (fix.second < 10 ? "0" : "") << fix.second << "Z</time></trkpt>\n";
  text << "</trkseg></trk>\n</gpx>\n";
  return text.str();
}

class GpxTrackInTheHostTest : public ::testing::Test, public kelTest::PluginDataHost
{
};

}

TEST_F(GpxTrackInTheHostTest, ATrackOfPositionsOnlyMovesWithTheSpeedAndCourseOfItsFixes)
{
  // A walk at 0.62 m/s on a course of 55 degrees, then a run at 3.1 m/s on 200 degrees, each leg made with
  // GeographicLib's direct geodesic and checked with its inverse one.
  const GeographicLib::Geodesic& earth = GeographicLib::Geodesic::WGS84();
  std::vector<Fix> fixes = {{10.0, -20.0, 0.0}};
  const struct
  {
    double speed;
    double course;
    double seconds;
  } legs[] = {{0.62, 55.0, 5.0}, {0.62, 55.0, 5.0}, {3.1, 200.0, 10.0}, {3.1, 200.0, 10.0}};
  for (const auto& leg : legs)
  {
    Fix next = fixes.back();
    earth.Direct(next.latitude, next.longitude, leg.course, leg.speed * leg.seconds, next.latitude, next.longitude);
    next.second += leg.seconds;
    fixes.push_back(next);
  }

  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("walk.gpx", gpxTrack(fixes));
  AsiScenarioFile file;
  std::vector<std::string> messages;
  {
    kelTest::StreamCapture out(std::cout);
    ASSERT_EQ(0, file.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages));
  }
  const DOVeri::UniqueID_t walk = DOVeri::findPlatform("Walk 1");
  ASSERT_NE(0u, walk);
  std::vector<DOVeri::PIPlatformPoint> points;
  ASSERT_EQ(0, DOVeri::getDataPoints(walk, DOVeri::getEarliestTime(walk), DOVeri::getLatestTime(walk), &points,
                 DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)));
  ASSERT_EQ(fixes.size(), points.size());
  for (size_t i = 0; i < points.size(); ++i)
  {
    // A point moves along the leg that ends at it; the first one along the leg that starts at it.
    const Fix& from = fixes[i == 0 ? 0 : i - 1];
    const Fix& to = fixes[i == 0 ? 1 : i];
    double distance, azimuthFrom, azimuthTo;
    earth.Inverse(from.latitude, from.longitude, to.latitude, to.longitude, distance, azimuthFrom, azimuthTo);
    const double speed = distance / (to.second - from.second);
    const double course = std::fmod((i == 0 ? azimuthFrom : azimuthTo) + 360.0, 360.0);
    double east, north;
    eastNorth(points[i], east, north);
    EXPECT_NEAR(speed, std::hypot(east, north), 1e-4 * speed) << "point " << i;
    EXPECT_NEAR(course, std::fmod(std::atan2(east, north) * 180.0 / M_PI + 360.0, 360.0), 1e-3) << "point " << i;
  }
}
