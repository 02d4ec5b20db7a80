// Platform points in each of the plug-in coordinate systems stored as ECEF updates and read back
// converted, the checks on the way in, the derived velocity and orientation, the frame the
// platform keeps, and batches of points merged into a track as if they came one by one.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <gtest/gtest.h>
#include "utils/qt/NullDatumConvert.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"
#include "core/time/Angle.h"
#include "kelData/DataStoreProxy.h"
#include "kelData/LinearInterpolator.h"
#include "kelData/MemoryDataStore.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "pluginserver/dataapi/PluginUtils.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"

namespace
{

using DOVeri::PI_INVALID_POINT;
using DOVeri::PIPoint;

using PIServerTest::ALT;
using PIServerTest::LAT;
using PIServerTest::LON;

/// Orientation generation on or off.
class Settings : public PIServer::DataApiSettings
{
public:
  bool generateOrientation() const override { return generate; }
  bool rejectNaN() const override { return false; }
  bool rejectDuplicateData() const override { return true; }
  bool generate = true;
};

/// Adds a fixed amount to every altitude and bearing it converts, and counts its conversions.
class ShiftingDatumConvert : public UTILS::NullDatumConvert
{
public:
  double convertMagneticDatum(const kelCore::Vec3&, const kelCore::TimeStamp&, double angle, kelCore::CoordinateSystem,
                              kelCore::MagneticVariance, kelCore::MagneticVariance, double) const override
  {
    ++conversions;
    return angle + 0.5;
  }
  double convertVerticalDatum(const kelCore::Vec3& lla, const kelCore::TimeStamp&, kelCore::CoordinateSystem,
                              kelCore::VerticalDatum, kelCore::VerticalDatum, double) override
  {
    ++conversions;
    return lla[2] + 10.0;
  }
  mutable int conversions = 0;
};

/// A memory store that counts the platform updates handed to the changes made to them.
class CountingStore : public kelData::DataStoreProxy
{
public:
  CountingStore() : DataStoreProxy(new kelData::MemoryDataStore) {}

  void modifyPlatformUpdateSlice(kelData::ObjectId id, PlatformUpdateSlice::Modifier* modifier) override
  {
    Counted counted(*modifier, handed);
    DataStoreProxy::modifyPlatformUpdateSlice(id, &counted);
  }

  size_t handed = 0;

private:
  class Counted : public PlatformUpdateSlice::Modifier
  {
  public:
    Counted(PlatformUpdateSlice::Modifier& change, size_t& count) : change_(change), count_(count) {}
    int modify(google::protobuf::Message& message) override
    {
      ++count_;
      return change_.modify(message);
    }
    std::pair<double, double> span() const override { return change_.span(); }

  private:
    PlatformUpdateSlice::Modifier& change_;
    size_t& count_;
  };
};

/// What the store does with a track sent point by point in the order given, with Generate Orientation on.
struct Sent
{
  size_t updatesChanged;
  std::vector<double> yaws;  ///< radians, in time order
};
Sent sentPointByPoint(const std::vector<DOVeri::PIPlatformPoint>& points)
{
  CountingStore store;
  PIServerTest::RecordingDataServer server;
  PIServerTest::FakeScenario scenario{store};
  PIServer::DoVeriImpl api{store};
  Settings settings;
  api.setPluginServer(&server);
  api.setScenario(&scenario);
  api.setSettings(&settings);
  const DOVeri::PIPlatformHeader header("moored");
  const DOVeri::PIPlatformPoint none;
  const uint64_t id = api.createPlatform(&header, &none);
  for (const DOVeri::PIPlatformPoint& point : points)
    EXPECT_EQ(0, api.addDataPoint(id, &point));
  std::vector<DOVeri::PIPlatformPoint> held;
  EXPECT_EQ(0, api.getDataPoints(id, -DBL_MAX, DBL_MAX, &held, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA)));
  Sent sent{store.handed, {}};
  for (const DOVeri::PIPlatformPoint& point : held)
    sent.yaws.push_back(point.orientation.x);
  api.setSettings(nullptr);
  return sent;
}

class PlatformPointsTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  PlatformPointsTest()
  {
    const DOVeri::PIPlatformHeader header("target");
    const DOVeri::PIPlatformPoint none;
    id = api.createPlatform(&header, &none);
    server.clear();
  }

  DOVeri::PIPlatformPoint lla(double time, const PIPoint& position, const PIPoint& orientation = PI_INVALID_POINT,
                              const PIPoint& velocity = PI_INVALID_POINT) const
  {
    return DOVeri::PIPlatformPoint(time, position, orientation, velocity, PI_INVALID_POINT, DOVeri::PI_COORDSYS_LLA);
  }

  /// A point with its orientation and velocity, so that nothing of it comes from the point before.
  DOVeri::PIPlatformPoint complete(double time, double altitude = ALT) const
  {
    return lla(time, PIPoint(LAT, LON, altitude), PIPoint(0.1, 0.0, 0.0), PIPoint(0.0, 50.0, 0.0));
  }

  const kelData::PlatformUpdate& update(size_t index) const
  {
    auto it = store.platformUpdateSlice(id)->lower_bound(-1e30);
    for (size_t i = 0; i < index; ++i)
      it.next();
    return *it.next();
  }

  /// Adds the point: where `result` is not 0, its refusal gives the error and stores nothing, and the answer is
  /// null; otherwise there is no error and the answer is the point stored.
  const kelData::PlatformUpdate* added(const DOVeri::PIPlatformPoint& point, int result, const std::string& refused)
  {
    const size_t before = store.platformUpdateSlice(id)->numItems();
    server.clear();
    EXPECT_EQ(result, api.addDataPoint(id, &point));
    if (result != 0)
    {
      EXPECT_EQ((std::vector<std::string>{refused}), server.texts("error"));
      EXPECT_EQ(before, store.platformUpdateSlice(id)->numItems());
      return nullptr;
    }
    EXPECT_EQ(std::vector<std::string>(), server.texts("error"));
    if (store.platformUpdateSlice(id)->numItems() != before + 1)
    {
      ADD_FAILURE() << "the point is not stored";
      return nullptr;
    }
    return &update(before);
  }

  /// A new platform of the name with the points, added one by one or in one batch.
  uint64_t platformOf(const char* name, const std::vector<DOVeri::PIPlatformPoint>& points, bool oneByOne)
  {
    const DOVeri::PIPlatformHeader header(name);
    const DOVeri::PIPlatformPoint none;
    const uint64_t track = api.createPlatform(&header, &none);
    if (!oneByOne)
    {
      EXPECT_EQ(0, api.addDataPoints(track, &points)) << name;
      return track;
    }
    for (size_t k = 0; k < points.size(); ++k)
      EXPECT_EQ(0, api.addDataPoint(track, &points[k])) << name << ", point " << k;
    return track;
  }

  uint64_t id = 0;
};

TEST_F(PlatformPointsTest, EveryCoordinateSystemLandsAtTheSameEarthFixedPosition)
{
  // One place given in each system about the origin; the store holds its ECEF position.
  kelCore::CoordinateConverter converter;
  converter.setReferenceOrigin(LAT, LON, ALT);
  const kelCore::Coordinate place(kelCore::COORD_SYS_LLA, kelCore::Vec3(LAT + 0.001, LON - 0.002, 1200.0));
  kelCore::Coordinate ecef;
  converter.convert(place, ecef, kelCore::COORD_SYS_ECEF);
  const DOVeri::PICoordSystem_t systems[] = {DOVeri::PI_COORDSYS_NED,   DOVeri::PI_COORDSYS_NWU,
                                             DOVeri::PI_COORDSYS_ENU,   DOVeri::PI_COORDSYS_LLA,
                                             DOVeri::PI_COORDSYS_ECEF,  DOVeri::PI_COORDSYS_XEAST,
                                             DOVeri::PI_COORDSYS_GTP,   DOVeri::PI_COORDSYS_ECI};
  double time = 1.0;
  for (const DOVeri::PICoordSystem_t system : systems)
  {
    kelCore::Coordinate given;
    converter.convert(place, given, PIServer::PluginUtils::convert(system));
    // The inertial frame coincides with the earth-fixed one at the point's time.
    const DOVeri::PICoordReferenceFrame frame(system, PIPoint(LAT, LON, ALT), DOVeri::PI_VERTDATA_WGS84, 0.0,
                                              DOVeri::PI_MAGVAR_TRUE, 0.0, 0.0, 0.0, 0.0, time);
    const DOVeri::PIPlatformPoint point(time, PIPoint(given.position()[0], given.position()[1], given.position()[2]),
                                        PI_INVALID_POINT, PI_INVALID_POINT, PI_INVALID_POINT, frame);
    ASSERT_EQ(0, api.addDataPoint(id, &point)) << system;
    const kelData::PlatformUpdate& stored = update(static_cast<size_t>(time - 1.0));
    EXPECT_NEAR(ecef.position()[0], stored.x(), 1e-6) << system;
    EXPECT_NEAR(ecef.position()[1], stored.y(), 1e-6) << system;
    EXPECT_NEAR(ecef.position()[2], stored.z(), 1e-6) << system;

    DOVeri::PIPlatformPoint read;
    ASSERT_EQ(0, api.getDataPoint(id, time, &read, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE, frame)) << system;
    EXPECT_EQ(time, read.time);
    EXPECT_NEAR(point.position.x, read.position.x, 1e-6) << system;
    EXPECT_NEAR(point.position.y, read.position.y, 1e-6) << system;
    EXPECT_NEAR(point.position.z, read.position.z, 1e-6) << system;
    EXPECT_EQ(system, read.referenceFrame.coordSystem);
    time += 1.0;
  }
  EXPECT_TRUE(server.messages().empty());
}

TEST_F(PlatformPointsTest, ATangentPlanePointTakesItsOwnOffsetsAfterAPointInAGeodeticFrame)
{
  // The geodetic point leaves the converter as it was, while its frame carries the next point's offsets.
  const auto frame = [](DOVeri::PICoordSystem_t system, double x, double y, double angle) {
    return DOVeri::PICoordReferenceFrame(system, PIPoint(LAT, LON, ALT), DOVeri::PI_VERTDATA_WGS84, 0.0,
                                         DOVeri::PI_MAGVAR_TRUE, 0.0, x, y, angle, 0.0);
  };
  const PIPoint local(10.0, 20.0, 30.0);
  const DOVeri::PIPlatformPoint points[] = {
    {1.0, local, PI_INVALID_POINT, PI_INVALID_POINT, PI_INVALID_POINT,
     frame(DOVeri::PI_COORDSYS_GTP, 1000.0, 2000.0, 0.5)},
    {2.0, PIPoint(LAT, LON, ALT), PI_INVALID_POINT, PI_INVALID_POINT, PI_INVALID_POINT,
     frame(DOVeri::PI_COORDSYS_LLA, 0.0, 0.0, 0.0)},
    {3.0, local, PI_INVALID_POINT, PI_INVALID_POINT, PI_INVALID_POINT, frame(DOVeri::PI_COORDSYS_GTP, 0.0, 0.0, 0.0)},
  };
  for (const DOVeri::PIPlatformPoint& point : points)
    ASSERT_EQ(0, api.addDataPoint(id, &point)) << point.time;
  kelCore::CoordinateConverter converter;
  converter.setReferenceOrigin(LAT, LON, ALT);
  kelCore::Coordinate ecef;
  converter.convert(kelCore::Coordinate(kelCore::COORD_SYS_GTP, kelCore::Vec3(local.x, local.y, local.z)), ecef,
                    kelCore::COORD_SYS_ECEF);
  EXPECT_NEAR(ecef.position()[0], update(2).x(), 1e-6);
  EXPECT_NEAR(ecef.position()[1], update(2).y(), 1e-6);
  EXPECT_NEAR(ecef.position()[2], update(2).z(), 1e-6);
}

TEST_F(PlatformPointsTest, AltitudesOverAnotherDatumGoThroughTheDatumConverterButEarthFixedPointsDoNot)
{
  auto shared = std::make_shared<ShiftingDatumConvert>();
  ShiftingDatumConvert& datum = *shared;
  api.setDatumConvert(shared);
  DOVeri::PICoordReferenceFrame msl(DOVeri::PI_COORDSYS_LLA, PIPoint(LAT, LON, 0.0), DOVeri::PI_VERTDATA_MSL);
  const DOVeri::PIPlatformPoint point(1.0, PIPoint(LAT, LON, ALT), PI_INVALID_POINT, PI_INVALID_POINT,
                                      PI_INVALID_POINT, msl);
  ASSERT_EQ(0, api.addDataPoint(id, &point));
  EXPECT_EQ(1, datum.conversions);
  DOVeri::PIPlatformPoint read;
  api.getDataPoint(id, 1.0, &read, DOVeri::PI_RETRIEVE_FIRST, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA, PIPoint(LAT, LON, 0.0)));
  EXPECT_NEAR(ALT + 10.0, read.position.z, 1e-6);

  const DOVeri::PIPlatformPoint earthFixed(2.0, PIPoint(6378137.0, 0, 0), PIPoint(0.1, 0, 0), PI_INVALID_POINT,
                                           PI_INVALID_POINT,
                                           DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF, PI_INVALID_POINT,
                                                                         DOVeri::PI_VERTDATA_WGS84, 0.0,
                                                                         DOVeri::PI_MAGVAR_WMM));
  datum.conversions = 0;
  ASSERT_EQ(0, api.addDataPoint(id, &earthFixed));
  EXPECT_EQ(0, datum.conversions);
  EXPECT_FLOAT_EQ(0.1f, update(1).psi());
}

TEST_F(PlatformPointsTest, InvalidPointsAreRefusedWithAWarning)
{
  const DOVeri::PIPlatformPoint nanVelocity = lla(1.0, PIPoint(LAT, LON, ALT), PI_INVALID_POINT, PIPoint(NAN, 0, 0));
  const DOVeri::PIPlatformPoint noTime = lla(DOVeri::PI_INVALID_DOUBLE, PIPoint(LAT, LON, ALT));
  EXPECT_EQ(1, api.addDataPoint(id, &nanVelocity));
  EXPECT_EQ(1, api.addDataPoint(id, &noTime));
  EXPECT_EQ(1, api.addDataPoint(id, static_cast<const DOVeri::PIPlatformPoint*>(nullptr)));
  EXPECT_EQ((std::vector<std::string>{"addDataPoint(): invalid data point.\n", "addDataPoint(): invalid data point.\n",
                                      "addDataPoint(): dataPoint is NULL\n"}),
            server.texts("warning"));
  EXPECT_EQ(0u, store.platformUpdateSlice(id)->numItems());
}

// NED, NWU and ENU are not defined about an origin at a pole, nor about one beyond it, which the converter takes to
// the pole: a point given in them there is refused and nothing is stored, rather than a made-up position at the
// earth's centre. Near the pole, and in the other systems about the pole, points are stored.
TEST_F(PlatformPointsTest, APointInAFlatFrameAboutAnOriginAtAPoleIsRefused)
{
  const double pole = M_PI / 2.0;
  const struct
  {
    DOVeri::PICoordSystem_t system;
    double latitude;
    int result;
  } rows[] = {
    {DOVeri::PI_COORDSYS_NED, pole, 1},         {DOVeri::PI_COORDSYS_NWU, -pole, 1},
    {DOVeri::PI_COORDSYS_ENU, pole + 0.2, 1},   {DOVeri::PI_COORDSYS_ENU, pole - 1e-3, 0},
    {DOVeri::PI_COORDSYS_LLA, pole, 0},         {DOVeri::PI_COORDSYS_XEAST, pole, 0},
  };
  const std::string refused = "addDataPoint(): the data point's coordinate system is not defined about its reference "
                              "origin (NED, NWU and ENU are not defined at a pole).\n";
  double time = 1.0;
  for (const auto& row : rows)
  {
    SCOPED_TRACE(std::to_string(row.system) + " about " + std::to_string(row.latitude));
    const DOVeri::PICoordReferenceFrame frame(row.system, PIPoint(row.latitude, 0.3, 0.0));
    const PIPoint position =
      row.system == DOVeri::PI_COORDSYS_LLA ? PIPoint(pole, 0.3, 100.0) : PIPoint(100.0, 200.0, 0.0);
    const DOVeri::PIPlatformPoint point(time, position, PI_INVALID_POINT, PI_INVALID_POINT, PI_INVALID_POINT, frame);
    const kelData::PlatformUpdate* const stored = added(point, row.result, refused);
    if (!stored)
      continue;
    EXPECT_GT(std::hypot(stored->x(), stored->y(), stored->z()), 6.3e6);
    time += 1.0;
  }
}

// A position whose earth-fixed one has no geodetic one the converter can work out (so far out that its closed form
// overflows) is refused and nothing is stored: it could not be read back in LLA. Far positions of real craft, a
// million kilometres out and more, are stored where they are given.
TEST_F(PlatformPointsTest, APointWithoutAGeodeticPositionIsRefused)
{
  const struct
  {
    DOVeri::PICoordSystem_t system;
    PIPoint position;
    int result;
    /// The console's reason for a refused point.
    std::string refused;
  } rows[] = {
    {DOVeri::PI_COORDSYS_LLA, PIPoint(0.0, 0.0, 8.5e66), 1,
     "The platform point at time 1 was not added: its altitude (8.5e+66 m) is out of range.\n"},
    {DOVeri::PI_COORDSYS_LLA, PIPoint(0.0, 0.0, 1e300), 1,
     "The platform point at time 1 was not added: its altitude (1e+300 m) is out of range.\n"},
    {DOVeri::PI_COORDSYS_ECEF, PIPoint(6.1e66, 4.3e65, 5.9e66), 1,
     "The platform point at time 1 was not added: its position is too far from the earth to have a latitude, "
     "longitude and altitude.\n"},
    {DOVeri::PI_COORDSYS_LLA, PIPoint(0.0, 0.0, 1e12), 0, ""},
    {DOVeri::PI_COORDSYS_ECEF, PIPoint(1e12, 2e11, -3e11), 0, ""},
  };
  double time = 1.0;
  for (const auto& row : rows)
  {
    SCOPED_TRACE(std::to_string(row.system) + " " + std::to_string(row.position.x) + " " +
                 std::to_string(row.position.z));
    const DOVeri::PIPlatformPoint point(time, row.position, PI_INVALID_POINT, PI_INVALID_POINT, PI_INVALID_POINT,
                                        DOVeri::PICoordReferenceFrame(row.system));
    const kelData::PlatformUpdate* const stored = added(point, row.result, row.refused);
    if (!stored)
      continue;
    // On the equator at longitude 0 a height adds to the semi-major axis along x.
    const PIPoint expected = row.system == DOVeri::PI_COORDSYS_LLA ? PIPoint(kelCore::WGS_A + row.position.z, 0.0, 0.0)
                                                                   : row.position;
    EXPECT_NEAR(expected.x, stored->x(), 1e-3);
    EXPECT_NEAR(expected.y, stored->y(), 1e-3);
    EXPECT_NEAR(expected.z, stored->z(), 1e-3);
    time += 1.0;
  }
}

// Points read in NED, NWU or ENU about an origin at a pole, the platform's or the one asked for, cannot be
// expressed: the read fails and gives no point, where it used to give the frame's origin for each.
TEST_F(PlatformPointsTest, PointsAskedForInAFlatFrameAboutAnOriginAtAPoleAreRefused)
{
  const double pole = M_PI / 2.0;
  // Points given in LLA about the pole make the platform's frame one about the pole.
  for (double time : {1.0, 2.0})
  {
    const DOVeri::PIPlatformPoint point(time, PIPoint(1.2, 0.3, 100.0 * time), PI_INVALID_POINT, PI_INVALID_POINT,
                                        PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA,
                                                                                        PIPoint(pole, 0.0, 0.0)));
    ASSERT_EQ(0, api.addDataPoint(id, &point));
  }
  const struct
  {
    DOVeri::PICoordReferenceFrame wanted;
    int result;
  } rows[] = {
    {DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ENU), 1},
    {DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_NED), 1},
    {DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_NWU, PIPoint(-pole, 0.0, 0.0)), 1},
    {DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ENU, PIPoint(1.2, 0.3, 0.0)), 0},
    {DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), 0},
  };
  for (const auto& row : rows)
  {
    SCOPED_TRACE(std::to_string(row.wanted.coordSystem) + " about " + std::to_string(row.wanted.originLLA.x));
    server.clear();
    DOVeri::PIPlatformPoint read;
    read.position = PIPoint(7.0, 8.0, 9.0);
    EXPECT_EQ(row.result, api.getDataPoint(id, 2.0, &read, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE, row.wanted));
    std::vector<DOVeri::PIPlatformPoint> points(1);
    EXPECT_EQ(row.result, api.getDataPoints(id, 0.0, 3.0, &points, row.wanted));
    if (row.result != 0)
    {
      EXPECT_EQ(7.0, read.position.x);
      EXPECT_EQ(1u, points.size());
      const std::string tail = "(): the asked coordinate system is not defined about the reference origin (NED, NWU "
                               "and ENU are not defined at a pole).\n";
      EXPECT_EQ((std::vector<std::string>{"getDataPoint" + tail, "getDataPoints" + tail}), server.texts("error"));
      continue;
    }
    EXPECT_EQ(3u, points.size());
    EXPECT_EQ(2.0, read.time);
    if (row.wanted.coordSystem == DOVeri::PI_COORDSYS_LLA)
      EXPECT_NEAR(200.0, read.position.z, 1e-6);
    else
      EXPECT_NEAR(200.0, read.position.z, 1e-3);
  }
}

TEST_F(PlatformPointsTest, PointsOfOtherEntitiesOrTimesTheScenarioRejectsAreNotStored)
{
  const DOVeri::PIPlatformPoint point = lla(3.0, PIPoint(LAT, LON, ALT));
  EXPECT_EQ(1, api.addDataPoint(99, &point));
  scenario.rejectedTime = 3.0;
  EXPECT_EQ(1, api.addDataPoint(id, &point));
  EXPECT_EQ((std::vector<std::string>{"addDataPoint(): object is not a platform.\n"}), server.texts("error"));
}

TEST_F(PlatformPointsTest, AStaticPlatformHasExactlyOnePoint)
{
  const DOVeri::PIPlatformPoint fixed = lla(-1.0, PIPoint(LAT, LON, ALT));
  EXPECT_EQ(0, api.addDataPoint(id, &fixed));
  const DOVeri::PIPlatformPoint later = lla(5.0, PIPoint(LAT, LON, ALT));
  EXPECT_EQ(1, api.addDataPoint(id, &later));
  EXPECT_EQ((std::vector<std::string>{"addDataPoint(): adding a data point to static platform ID = " +
                                      std::to_string(id) + "\n"}),
            server.texts("error"));
  DOVeri::PIPlatformPoint read;
  EXPECT_EQ(0, api.getDataPoint(id, 30.0, &read, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE,
                                DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA)));
  EXPECT_EQ(30.0, read.time);
  EXPECT_NEAR(LAT, read.position.x, 1e-12);
}

TEST_F(PlatformPointsTest, AVetoingPluginKeepsThePointOutAndAnAcceptingOneMayChangeIt)
{
  const auto veto = [](unsigned long, DOVeri::PIPlatformPoint*, void*) { return 1; };
  const auto lift = [](unsigned long, DOVeri::PIPlatformPoint* point, void*) {
    point->position.z += 100.0;
    return 0;
  };
  PluginClientData plugin("vetting.so");
  void* handle = api.regCBPreAuthorizePlatformData(&plugin, id, veto, nullptr);
  const DOVeri::PIPlatformPoint point = lla(1.0, PIPoint(LAT, LON, ALT));
  EXPECT_EQ(2, api.addDataPoint(id, &point));
  EXPECT_EQ(0u, store.platformUpdateSlice(id)->numItems());
  EXPECT_EQ(0, api.removeCBPreAuthorize(handle));
  api.regCBPreAuthorizePlatformData(&plugin, id, lift, nullptr);
  EXPECT_EQ(0, api.addDataPoint(id, &point));
  DOVeri::PIPlatformPoint read;
  api.getDataPoint(id, 1.0, &read, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE,
                   DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  EXPECT_NEAR(ALT + 100.0, read.position.z, 1e-6);
}

TEST_F(PlatformPointsTest, VelocityIsDerivedAndAStandingPlatformKeepsItsOrientation)
{
  const DOVeri::PIPlatformPoint first(1.0, PIPoint(6378137.0, 0, 0), PIPoint(0.1, 0.2, 0.3), PI_INVALID_POINT,
                                      PI_INVALID_POINT, DOVeri::PI_COORDSYS_ECEF);
  const DOVeri::PIPlatformPoint moved(3.0, PIPoint(6378137.0, 20.0, 0), PIPoint(0.1, 0.2, 0.3), PI_INVALID_POINT,
                                      PI_INVALID_POINT, DOVeri::PI_COORDSYS_ECEF);
  const DOVeri::PIPlatformPoint still(4.0, PIPoint(6378137.0, 20.0, 0), PI_INVALID_POINT, PI_INVALID_POINT,
                                      PI_INVALID_POINT, DOVeri::PI_COORDSYS_ECEF);
  ASSERT_EQ(0, api.addDataPoint(id, &first));
  ASSERT_EQ(0, api.addDataPoint(id, &moved));
  ASSERT_EQ(0, api.addDataPoint(id, &still));
  // The velocity with which the leg along the equator ends: (a + h) dlon / dt along the equator, and the height's
  // rate up.
  const double longitude = std::atan2(20.0, 6378137.0);
  const double height = std::hypot(6378137.0, 20.0) - 6378137.0;
  const double speed = (6378137.0 + height) * longitude / 2.0;
  EXPECT_NEAR(speed * std::cos(longitude) + height / 2.0 * std::sin(longitude), update(1).vy(), 1e-5);
  EXPECT_NEAR(-speed * std::sin(longitude) + height / 2.0 * std::cos(longitude), update(1).vx(), 1e-9);
  EXPECT_FLOAT_EQ(0.0f, update(2).vy());
  EXPECT_FLOAT_EQ(0.1f, update(2).psi());
  EXPECT_FLOAT_EQ(0.3f, update(2).phi());
}

TEST_F(PlatformPointsTest, TheTimesOfWorkedOutVelocitiesAndOrientationsFollowEachTimesLastPoint)
{
  Settings settings;
  api.setSettings(&settings);
  using Read = int (PIServer::DoVeriImpl::*)(unsigned long, double, double, std::vector<double>*);
  // Each row's points give the one value it reads the marks of, or leave it to the host; the other is always left.
  const struct
  {
    const char* call;
    Read read;
    bool givesVelocity;
  } rows[] = {
    {"getCalculatedVelocityTimes", &PIServer::DoVeriImpl::getCalculatedVelocityTimes, true},
    {"getCalculatedOrientationTimes", &PIServer::DoVeriImpl::getCalculatedOrientationTimes, false},
  };
  for (const auto& row : rows)
  {
    api.flushEntityData(id, DOVeri::FLUSH_TSPI);
    server.clear();
    const auto at = [&](double time, double east, bool given) {
      const PIPoint value = given ? PIPoint(0.0, 0.1, 0.0) : PI_INVALID_POINT;
      const DOVeri::PIPlatformPoint point(time, PIPoint(6378137.0, east, 0), row.givesVelocity ? PI_INVALID_POINT : value,
                                          row.givesVelocity ? value : PI_INVALID_POINT, PI_INVALID_POINT,
                                          DOVeri::PI_COORDSYS_ECEF);
      ASSERT_EQ(0, api.addDataPoint(id, &point));
    };
    const auto calculated = [&](double start, double end) {
      std::vector<double> times;
      EXPECT_EQ(0, (api.*row.read)(id, start, end, &times)) << row.call;
      return times;
    };
    at(1.0, 0.0, false);
    at(3.0, 20.0, true);
    at(4.0, 20.0, false);
    at(6.0, 40.0, false);
    EXPECT_EQ((std::vector<double>{1.0, 4.0, 6.0}), calculated(-DBL_MAX, DBL_MAX)) << row.call;
    EXPECT_EQ((std::vector<double>{4.0}), calculated(2.0, 5.0)) << row.call;
    // The times are appended after what the vector held, which is kept as it was, also where it ends in a time of
    // the range.
    std::vector<double> held{4.0};
    EXPECT_EQ(0, (api.*row.read)(id, 2.0, 5.0, &held));
    EXPECT_EQ((std::vector<double>{4.0, 4.0}), held) << row.call;
    // A point given again at a time with the value has a given one.
    at(6.0, 40.0, true);
    EXPECT_EQ((std::vector<double>{1.0, 4.0}), calculated(-DBL_MAX, DBL_MAX)) << row.call;
    api.flushEntityData(id, DOVeri::FLUSH_TSPI);
    at(4.0, 20.0, true);
    EXPECT_EQ(std::vector<double>(), calculated(-DBL_MAX, DBL_MAX)) << row.call;

    std::vector<double> times;
    EXPECT_EQ(1, (api.*row.read)(id, -DBL_MAX, DBL_MAX, nullptr));
    EXPECT_EQ(1, (api.*row.read)(id + 100, -DBL_MAX, DBL_MAX, &times));
    EXPECT_EQ((std::vector<std::string>{std::string(row.call) + "(): times is NULL.\n",
                std::string(row.call) + "(): object is not a platform.\n"}),
              server.texts("error"));
  }
}

// Each of the points of one time has its own marks of what the host worked out at it, in the order the points are
// read: a point given a velocity and an orientation beside one given neither, in either order.
TEST_F(PlatformPointsTest, EachPointHasItsOwnMarksOfWhatTheHostWorkedOut)
{
  Settings settings;
  api.setSettings(&settings);
  const PIPoint given(0.0, 0.1, 0.0);
  const auto at = [&](double time, double east, bool withValues) {
    const DOVeri::PIPlatformPoint point(time, PIPoint(6378137.0, east, 0), withValues ? given : PI_INVALID_POINT,
                                        withValues ? given : PI_INVALID_POINT, PI_INVALID_POINT,
                                        DOVeri::PI_COORDSYS_ECEF);
    ASSERT_EQ(0, api.addDataPoint(id, &point));
  };
  const int both = DOVeri::WORKED_OUT_VELOCITY | DOVeri::WORKED_OUT_ORIENTATION;
  at(1.0, 0.0, false);
  at(3.0, 20.0, true);
  at(3.0, 20.0, false);
  at(6.0, 40.0, false);
  at(6.0, 40.0, true);
  settings.generate = false;
  at(8.0, 60.0, false);
  std::vector<std::pair<double, int>> marks{{-5.0, 7}};
  EXPECT_EQ(0, api.getWorkedOutMarks(id, 2.0, DBL_MAX, &marks));
  EXPECT_EQ((std::vector<std::pair<double, int>>{
              {-5.0, 7}, {3.0, 0}, {3.0, both}, {6.0, both}, {6.0, 0}, {8.0, DOVeri::WORKED_OUT_VELOCITY}}),
            marks);
  // The times tell those of each time's last point.
  std::vector<double> times;
  EXPECT_EQ(0, api.getCalculatedOrientationTimes(id, -DBL_MAX, DBL_MAX, &times));
  EXPECT_EQ((std::vector<double>{1.0, 3.0}), times);

  server.clear();
  EXPECT_EQ(1, api.getWorkedOutMarks(id, -DBL_MAX, DBL_MAX, nullptr));
  EXPECT_EQ(1, api.getWorkedOutMarks(id + 100, -DBL_MAX, DBL_MAX, &marks));
  EXPECT_EQ((std::vector<std::string>{"getWorkedOutMarks(): marks is NULL.\n",
                                      "getWorkedOutMarks(): object is not a platform.\n"}),
            server.texts("error"));

  // A static platform's one point, whatever the span.
  const DOVeri::PIPlatformHeader header("fixed");
  const DOVeri::PIPlatformPoint none;
  const uint64_t fixed = api.createPlatform(&header, &none);
  const DOVeri::PIPlatformPoint point = lla(-1.0, PIPoint(LAT, LON, ALT));
  ASSERT_EQ(0, api.addDataPoint(fixed, &point));
  std::vector<std::pair<double, int>> held;
  EXPECT_EQ(0, api.getWorkedOutMarks(fixed, 5.0, 10.0, &held));
  EXPECT_EQ((std::vector<std::pair<double, int>>{{-1.0, DOVeri::WORKED_OUT_VELOCITY}}), held);
}

TEST_F(PlatformPointsTest, TheTimesOfWorkedOutVelocitiesGoWithThePointsTheDataLimitDrops)
{
  {
    kelData::DataStore::Transaction txn;
    store.mutable_commonPrefs(id, &txn)->set_datalimitpoints(3);
    txn.commit();
  }
  store.setDataLimiting(true);
  const auto calculated = [this] {
    std::vector<double> times;
    EXPECT_EQ(0, api.getCalculatedVelocityTimes(id, -DBL_MAX, DBL_MAX, &times));
    return times;
  };
  for (int second = 1; second <= 6; ++second)
  {
    const DOVeri::PIPlatformPoint point(second, PIPoint(6378137.0, 10.0 * second, 0), PI_INVALID_POINT,
                                        PI_INVALID_POINT, PI_INVALID_POINT, DOVeri::PI_COORDSYS_ECEF);
    ASSERT_EQ(0, api.addDataPoint(id, &point));
    if (second < 6)
      store.update(second);
  }
  // The limit kept 3, 4 and 5 when the point of 6 came: every point held keeps its mark, the first one's too.
  EXPECT_EQ((std::vector<double>{3.0, 4.0, 5.0, 6.0}), calculated());
  store.update(6.0);
  EXPECT_EQ((std::vector<double>{4.0, 5.0, 6.0}), calculated());
}

TEST_F(PlatformPointsTest, OrientationIsDerivedOnlyWhenTheSettingIsOn)
{
  // At latitude and longitude 0 the ECEF y axis points east.
  Settings settings;
  api.setSettings(&settings);
  const auto ecef = [](double time, double y) {
    return DOVeri::PIPlatformPoint(time, PIPoint(6378137.0, y, 0), PI_INVALID_POINT, PI_INVALID_POINT,
                                   PI_INVALID_POINT, DOVeri::PI_COORDSYS_ECEF);
  };
  const DOVeri::PIPlatformPoint points[] = {ecef(1.0, 0.0), ecef(2.0, 50.0), ecef(3.0, 100.0)};
  api.addDataPoint(id, &points[0]);
  api.addDataPoint(id, &points[1]);
  EXPECT_FLOAT_EQ(50.0f, update(1).vy());
  EXPECT_NE(0.0f, update(1).psi());
  settings.generate = false;
  api.addDataPoint(id, &points[2]);
  EXPECT_FLOAT_EQ(50.0f, update(2).vy());
  EXPECT_EQ(FLT_MAX, update(2).psi());
  EXPECT_EQ(FLT_MAX, update(2).theta());
}

TEST_F(PlatformPointsTest, APointWithoutAnOrientationIsStoredAndReadBackWithoutOne)
{
  Settings settings;
  settings.generate = false;
  api.setSettings(&settings);
  const DOVeri::PIPlatformPoint points[] = {lla(1.0, PIPoint(LAT, LON, ALT)), lla(2.0, PIPoint(LAT + 0.001, LON, ALT)),
    DOVeri::PIPlatformPoint(3.0, PIPoint(6378137.0, 0, 0), PI_INVALID_POINT, PI_INVALID_POINT, PI_INVALID_POINT,
      DOVeri::PI_COORDSYS_ECEF)};
  for (const DOVeri::PIPlatformPoint& point : points)
    ASSERT_EQ(0, api.addDataPoint(id, &point));
  for (size_t i = 0; i < std::size(points); ++i)
  {
    EXPECT_EQ(FLT_MAX, update(i).psi()) << i;
    EXPECT_EQ(FLT_MAX, update(i).theta()) << i;
    EXPECT_EQ(FLT_MAX, update(i).phi()) << i;
  }
  for (const DOVeri::PICoordSystem_t system : {DOVeri::PI_COORDSYS_ECEF, DOVeri::PI_COORDSYS_LLA})
  {
    DOVeri::PIPlatformPoint read;
    ASSERT_EQ(0, api.getDataPoint(id, 2.0, &read, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE,
                   DOVeri::PICoordReferenceFrame(system, PIPoint(LAT, LON, 0.0))));
    EXPECT_DOUBLE_EQ(2.0, read.time);
    EXPECT_FALSE(DOVeri::isDefined(read.orientation)) << system;
  }
}

TEST_F(PlatformPointsTest, PointsOutOfOrderWarnAndAreStored)
{
  const DOVeri::PIPlatformPoint later = lla(5.0, PIPoint(LAT, LON, ALT));
  const DOVeri::PIPlatformPoint earlier = lla(2.0, PIPoint(LAT, LON + 0.001, ALT));
  api.addDataPoint(id, &later);
  EXPECT_EQ(0, api.addDataPoint(id, &earlier));
  EXPECT_EQ((std::vector<std::string>{"addDataPoint(): Data points values received out of order. Calculated "
                                      "velocity and/or orientation may not be valid.\n"}),
            server.texts("warning"));
  EXPECT_EQ(2u, store.platformUpdateSlice(id)->numItems());
}

// A live feed's point that arrives between two stored ones starts the leg to the later one: the later one, and the
// track's first one where the point is its second now, hold what the host works out for the track as it is now, as
// though the points had come in order.
TEST_F(PlatformPointsTest, APointPutBetweenTwoStoredOnesEndsTheLegTheLaterOneEnded)
{
  Settings settings;
  api.setSettings(&settings);
  // At latitude and longitude 0 the ECEF y axis points east and z north.
  enum Given
  {
    NOTHING,
    BOTH,
    ORIENTATION,
    VELOCITY
  };
  const auto ecef = [](double time, double east, double north, Given given = NOTHING) {
    const PIPoint value(0.3, 0.2, 0.1);
    return DOVeri::PIPlatformPoint(time, PIPoint(6378137.0, east, north),
                                   given == BOTH || given == ORIENTATION ? value : PI_INVALID_POINT,
                                   given == BOTH || given == VELOCITY ? value : PI_INVALID_POINT, PI_INVALID_POINT,
                                   DOVeri::PI_COORDSYS_ECEF);
  };
  const struct
  {
    const char* name;
    std::vector<DOVeri::PIPlatformPoint> stored;
    DOVeri::PIPlatformPoint between;
    bool generateOrientation = true;
  } cases[] = {
    {"a point of positions only north of the leg", {ecef(0.0, 0.0, 0.0), ecef(20.0, 200.0, 0.0), ecef(30.0, 300.0, 0.0)},
     ecef(10.0, 100.0, 150.0)},
    {"a point after the second one", {ecef(0.0, 0.0, 0.0), ecef(10.0, 100.0, 0.0), ecef(30.0, 300.0, 0.0)},
     ecef(20.0, 200.0, -90.0)},
    {"a point with its own velocity and orientation", {ecef(0.0, 0.0, 0.0), ecef(10.0, 100.0, 0.0), ecef(30.0, 300.0, 0.0)},
     ecef(20.0, 200.0, 150.0, BOTH)},
    {"a point where the later one stands", {ecef(0.0, 0.0, 0.0), ecef(20.0, 200.0, 0.0), ecef(30.0, 300.0, 0.0)},
     ecef(10.0, 200.0, 0.0)},
    {"a point where the later one stands, which was given a velocity across the leg",
     {ecef(0.0, 0.0, 0.0), ecef(20.0, 200.0, 0.0, VELOCITY), ecef(30.0, 300.0, 0.0)}, ecef(10.0, 200.0, 0.0)},
    {"a point before a later one with its own values", {ecef(0.0, 0.0, 0.0), ecef(20.0, 200.0, 0.0, BOTH)},
     ecef(10.0, 100.0, 150.0)},
    {"a second point with its own orientation", {ecef(0.0, 0.0, 0.0), ecef(20.0, 200.0, 0.0), ecef(30.0, 300.0, 0.0)},
     ecef(10.0, 100.0, 150.0, ORIENTATION)},
    {"a point of positions only with Generate Orientation off",
     {ecef(0.0, 0.0, 0.0), ecef(10.0, 100.0, 0.0), ecef(30.0, 300.0, 0.0)}, ecef(20.0, 200.0, 150.0), false},
    {"a point at the time of a stored one", {ecef(0.0, 0.0, 0.0), ecef(10.0, 100.0, 0.0), ecef(20.0, 200.0, 0.0)},
     ecef(10.0, 100.0, 150.0)},
    {"a point before a stop, from where the platform drives north-west into it",
     {ecef(0.0, 0.0, 0.0), ecef(20.0, 200.0, 0.0), ecef(30.0, 200.0, 0.0), ecef(40.0, 200.0, 0.0), ecef(50.0, 300.0, 0.0)},
     ecef(10.0, 300.0, -100.0)},
    // Every leg runs in the plane of the equator, where a heading east and its pitch hold one roll about the earth's axes.
    {"a point above the leg into a stop, from where the platform dives into it",
     {ecef(0.0, 0.0, 0.0), ecef(20.0, 200.0, 0.0), ecef(30.0, 200.0, 0.0), ecef(40.0, 200.0, 0.0), ecef(50.0, 300.0, 0.0)},
     DOVeri::PIPlatformPoint(10.0, PIPoint(6378137.0 + 50.0, 100.0, 0.0), PI_INVALID_POINT, PI_INVALID_POINT,
                             PI_INVALID_POINT, DOVeri::PI_COORDSYS_ECEF)},
    {"a point before a stop that a given orientation breaks",
     {ecef(0.0, 0.0, 0.0), ecef(20.0, 200.0, 0.0), ecef(30.0, 200.0, 0.0, ORIENTATION), ecef(40.0, 200.0, 0.0),
      ecef(50.0, 300.0, 0.0)},
     ecef(10.0, 300.0, -100.0)},
    {"a point before the platform's first", {ecef(10.0, 100.0, 0.0), ecef(20.0, 200.0, 0.0)}, ecef(0.0, 0.0, 150.0)},
    {"a point before the platform's first, where it stands",
     {ecef(10.0, 100.0, 0.0), ecef(20.0, 100.0, 0.0), ecef(30.0, 200.0, 50.0)}, ecef(0.0, 100.0, 0.0)},
    {"a point inside a standing start, elsewhere",
     {ecef(0.0, 0.0, 0.0), ecef(10.0, 0.0, 0.0), ecef(20.0, 0.0, 0.0), ecef(30.0, 0.0, 0.0), ecef(40.0, 100.0, 0.0)},
     ecef(15.0, -50.0, 80.0)},
    {"a point at the end of a standing start, where it stands",
     {ecef(0.0, 0.0, 0.0), ecef(10.0, 0.0, 0.0), ecef(20.0, 0.0, 0.0), ecef(40.0, 100.0, 100.0)}, ecef(30.0, 0.0, 0.0)},
    {"a point with its own velocity between points with theirs",
     {ecef(0.0, 0.0, 0.0, VELOCITY), ecef(20.0, 200.0, 0.0, VELOCITY), ecef(30.0, 200.0, 0.0)},
     ecef(10.0, 100.0, 150.0, VELOCITY)},
  };
  for (const auto& c : cases)
  {
    settings.generate = c.generateOrientation;
    const DOVeri::PIPlatformHeader header(c.name);
    const DOVeri::PIPlatformPoint none;
    const uint64_t live = api.createPlatform(&header, &none);
    const uint64_t inOrder = api.createPlatform(&header, &none);
    std::vector<DOVeri::PIPlatformPoint> ordered;
    for (const DOVeri::PIPlatformPoint& point : c.stored)
    {
      ASSERT_EQ(0, api.addDataPoint(live, &point)) << c.name;
      if (point.time != c.between.time)
        ordered.push_back(point);
    }
    ASSERT_EQ(0, api.addDataPoint(live, &c.between)) << c.name;
    ordered.push_back(c.between);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    for (const DOVeri::PIPlatformPoint& point : ordered)
      ASSERT_EQ(0, api.addDataPoint(inOrder, &point)) << c.name;

    auto expected = store.platformUpdateSlice(inOrder)->lower_bound(-1e30);
    auto held = store.platformUpdateSlice(live)->upper_bound(-1e30);
    while (const kelData::PlatformUpdate* want = expected.next())
    {
      const kelData::PlatformUpdate* got = nullptr;
      // Of the points at one time, the last one given stands.
      while (const kelData::PlatformUpdate* next = held.peekNext())
      {
        if (next->time() > want->time())
          break;
        got = held.next();
      }
      ASSERT_TRUE(got && got->time() == want->time()) << c.name << " at " << want->time();
      const std::string at = std::string(c.name) + " at " + std::to_string(want->time());
      EXPECT_FLOAT_EQ(want->vx(), got->vx()) << at;
      EXPECT_FLOAT_EQ(want->vy(), got->vy()) << at;
      EXPECT_FLOAT_EQ(want->vz(), got->vz()) << at;
      EXPECT_FLOAT_EQ(want->psi(), got->psi()) << at;
      EXPECT_FLOAT_EQ(want->theta(), got->theta()) << at;
      EXPECT_FLOAT_EQ(want->phi(), got->phi()) << at;
      EXPECT_EQ(want->velocitycalculated(), got->velocitycalculated()) << at;
      EXPECT_EQ(want->orientationcalculated(), got->orientationcalculated()) << at;
    }
    EXPECT_EQ(nullptr, held.next()) << c.name;
  }
}

TEST_F(PlatformPointsTest, ThePlatformsFrameFollowsItsPointsAndAMissingOriginComesFromTheScenario)
{
  {
    kelData::DataStore::Transaction txn;
    auto* origin = store.mutable_scenarioProperties(&txn)->mutable_coordinateframe()->mutable_referencella();
    origin->set_lat(LAT);
    origin->set_lon(LON);
    origin->set_alt(ALT);
    txn.commit();
  }
  const DOVeri::PIPlatformPoint local(1.0, PIPoint(100.0, 200.0, 0.0), PI_INVALID_POINT, PI_INVALID_POINT,
                                      PI_INVALID_POINT, DOVeri::PI_COORDSYS_ENU);
  EXPECT_EQ(0, api.addDataPoint(id, &local));
  kelData::DataStore::Transaction txn;
  const kelData::CoordinateFrame& frame = store.platformProperties(id, &txn)->coordinateframe();
  EXPECT_EQ(kelData::ENU, frame.coordinatesystem());
  EXPECT_EQ(LAT, frame.referencella().lat());
  EXPECT_EQ(LON, frame.referencella().lon());
  EXPECT_EQ(ALT, frame.referencella().alt());

  // Read back in the platform's own frame: the wanted frame has no origin.
  DOVeri::PIPlatformPoint read;
  EXPECT_EQ(0, api.getDataPoint(id, 1.0, &read, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE,
                                DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ENU)));
  EXPECT_NEAR(100.0, read.position.x, 1e-6);
  EXPECT_NEAR(200.0, read.position.y, 1e-6);
  EXPECT_EQ(LAT, read.referenceFrame.originLLA.x);
}

TEST_F(PlatformPointsTest, ReadsFindByMethodAndAppendIntervals)
{
  for (double time : {1.0, 2.0, 3.0})
  {
    const DOVeri::PIPlatformPoint point = lla(time, PIPoint(LAT, LON, ALT + time));
    api.addDataPoint(id, &point);
  }
  const DOVeri::PICoordReferenceFrame frame(DOVeri::PI_COORDSYS_LLA);
  const struct
  {
    double time;
    DOVeri::DOVeriRetrievalMethod_t method;
    int result;
    double found;
  } cases[] = {
    {2.0, DOVeri::PI_RETRIEVE_NEXT, 0, 3.0},           {2.0, DOVeri::PI_RETRIEVE_PREVIOUS, 0, 1.0},
    {2.0, DOVeri::PI_RETRIEVE_NEXT_INCLUSIVE, 0, 2.0}, {2.5, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE, 0, 2.0},
    {0.0, DOVeri::PI_RETRIEVE_LAST, 0, 3.0},           {9.0, DOVeri::PI_RETRIEVE_FIRST, 0, 1.0},
    {9.0, DOVeri::PI_RETRIEVE_INTERPOLATE, 2, 0.0},    {3.0, DOVeri::PI_RETRIEVE_NEXT, 2, 0.0},
  };
  for (const auto& c : cases)
  {
    DOVeri::PIPlatformPoint read;
    EXPECT_EQ(c.result, api.getDataPoint(id, c.time, &read, c.method, frame)) << c.method << " at " << c.time;
    if (c.result == 0)
    {
      EXPECT_NEAR(ALT + c.found, read.position.z, 1e-6) << c.method << " at " << c.time;
    }
  }
  std::vector<DOVeri::PIPlatformPoint> points(1);
  EXPECT_EQ(0, api.getDataPoints(id, 2.0, 3.0, &points, frame));
  ASSERT_EQ(3u, points.size());
  EXPECT_EQ(2.0, points[1].time);
  EXPECT_EQ(3.0, points[2].time);
  EXPECT_EQ(1, api.getDataPoint(id, 1.0, nullptr, DOVeri::PI_RETRIEVE_FIRST, frame));
}

TEST_F(PlatformPointsTest, AnIntervalReadPassesOverARecordAtTheLargestTime)
{
  // The largest double is the store's marker of no time; a record that carries it is no point of a track.
  for (double time : {1.0, DBL_MAX})
  {
    const DOVeri::PIPlatformPoint point = lla(time, PIPoint(LAT, LON, ALT));
    ASSERT_EQ(0, api.addDataPoint(id, &point)) << time;
  }
  std::vector<DOVeri::PIPlatformPoint> points;
  EXPECT_EQ(0, api.getDataPoints(id, 0.0, DBL_MAX, &points, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA)));
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(1.0, points[0].time);
}

TEST_F(PlatformPointsTest, APointBetweenTwoIsInterpolatedWithTheStoresInterpolator)
{
  kelData::LinearInterpolator linear;
  store.setInterpolator(&linear);
  const DOVeri::PIPlatformPoint first(1.0, PIPoint(6378137.0, 0, 0), PI_INVALID_POINT, PI_INVALID_POINT,
                                      PI_INVALID_POINT, DOVeri::PI_COORDSYS_ECEF);
  const DOVeri::PIPlatformPoint second(3.0, PIPoint(6378137.0, 100.0, 0), PI_INVALID_POINT, PI_INVALID_POINT,
                                       PI_INVALID_POINT, DOVeri::PI_COORDSYS_ECEF);
  api.addDataPoint(id, &first);
  api.addDataPoint(id, &second);
  DOVeri::PIPlatformPoint read;
  EXPECT_EQ(0, api.getDataPoint(id, 2.0, &read, DOVeri::PI_RETRIEVE_INTERPOLATE,
                                DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)));
  // Both points move at their leg's velocity, so halfway along it the platform is at its middle.
  EXPECT_NEAR(50.0, read.position.y, 1e-8);
  EXPECT_EQ(2.0, read.time);
}

// A track's first point has no point before it to give it a velocity: where it comes without one, it takes
// its first leg's from the point after it, as that point takes it from the first, so that the platform
// moves at that leg's speed all along it. A velocity the first point comes with is its own, zero included,
// and a second point where the first stands gives it none.
TEST_F(PlatformPointsTest, TheFirstPointWithoutAVelocityTakesItsFirstLegs)
{
  kelData::LinearInterpolator linear;
  store.setInterpolator(&linear);
  const auto ecef = [](double time, double y, const PIPoint& velocity) {
    return DOVeri::PIPlatformPoint(time, PIPoint(6378137.0, y, 0), PI_INVALID_POINT, velocity, PI_INVALID_POINT,
                                   DOVeri::PI_COORDSYS_ECEF);
  };
  const PIPoint still(0.0, 0.0, 0.0);
  const struct
  {
    const char* name;
    std::vector<DOVeri::PIPlatformPoint> points;
    bool oneByOne;
    float firstSpeed;   ///< m/s along y
    float secondSpeed;
  } cases[] = {
    { "points added one by one", {ecef(1.0, 0.0, PI_INVALID_POINT), ecef(3.0, 80.0, PI_INVALID_POINT)}, true, 40.0f, 40.0f },
    { "points added in a batch", {ecef(1.0, 0.0, PI_INVALID_POINT), ecef(3.0, 80.0, PI_INVALID_POINT)}, false, 40.0f, 40.0f },
    { "a first point at rest", {ecef(1.0, 0.0, still), ecef(3.0, 80.0, PI_INVALID_POINT)}, true, 0.0f, 40.0f },
    { "a second point where the first stands", {ecef(1.0, 0.0, PI_INVALID_POINT), ecef(3.0, 0.0, PI_INVALID_POINT)}, true,
      0.0f, 0.0f },
  };
  for (const auto& c : cases)
  {
    const uint64_t track = platformOf(c.name, c.points, c.oneByOne);
    auto it = store.platformUpdateSlice(track)->lower_bound(-1e30);
    EXPECT_FLOAT_EQ(c.firstSpeed, it.next()->vy()) << c.name;
    EXPECT_FLOAT_EQ(c.secondSpeed, it.next()->vy()) << c.name;
    DOVeri::PIPlatformPoint read;
    ASSERT_EQ(0, api.getDataPoint(track, 2.0, &read, DOVeri::PI_RETRIEVE_INTERPOLATE,
                                  DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF))) << c.name;
    // Midway the platform moves with the velocity of its leg, from a first point at rest too.
    EXPECT_NEAR(c.secondSpeed, read.velocity.y, 1e-4) << c.name;
  }

  // The first point's velocity is level with the surface, where the chord of a long leg points under it:
  // a ship at sea level between points 0.02 rad of longitude (100 km) and an hour apart stays at sea level
  // along the surface, where the chord passes 200 m under the sea, and moves at its leg's speed.
  const DOVeri::PIPlatformHeader header("ship");
  const DOVeri::PIPlatformPoint none;
  const uint64_t ship = api.createPlatform(&header, &none);
  const std::vector<DOVeri::PIPlatformPoint> leg{lla(0.0, PIPoint(LAT, LON, 0.0)), lla(3600.0, PIPoint(LAT, LON + 0.02, 0.0))};
  ASSERT_EQ(0, api.addDataPoints(ship, &leg));
  const double speed = kelCore::WGS_A * std::cos(LAT) * 0.02 / 3600.0;
  for (const double time : {0.0, 1800.0})
  {
    DOVeri::PIPlatformPoint read;
    ASSERT_EQ(0, api.getDataPoint(ship, time, &read, DOVeri::PI_RETRIEVE_INTERPOLATE,
                                  DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA))) << time;
    EXPECT_NEAR(0.0, read.position.z, 1.0) << time;
    EXPECT_NEAR(speed, std::hypot(read.velocity.x, read.velocity.y, read.velocity.z), 0.01 * speed) << time;
  }
  DOVeri::PIPlatformPoint first;
  ASSERT_EQ(0, api.getDataPoint(ship, 0.0, &first, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE,
                                DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA)));
  EXPECT_NEAR(0.0, first.velocity.z, 1e-3);
}

// A track that begins at rest (a watch started before the ride) has no heading until it first moves: the host gives
// its points from the first on the heading of that move, where it works theirs out, as a track's first point takes
// its first leg's; a stop after a move keeps the heading the platform came with. A heading is worked out along a
// velocity the point was given rather than along its leg, and a given velocity of zero keeps the heading before.
TEST_F(PlatformPointsTest, ATrackThatBeginsAtRestHeadsFromItsFirstPointOnAsItFirstMoves)
{
  Settings settings;
  api.setSettings(&settings);
  // Steps of 25 m east and north, as at 2.5 m/s a fix every 10 s.
  const double east = 25.0 / (6378137.0 * std::cos(LAT));
  const double north = 25.0 / 6378137.0;
  const auto at = [&](double time, double eastSteps, double northSteps, const PIPoint& orientation = PI_INVALID_POINT,
                      const PIPoint& velocity = PI_INVALID_POINT) {
    return lla(time, PIPoint(LAT + northSteps * north, LON + eastSteps * east, ALT), orientation, velocity);
  };
  const PIPoint still(0.0, 0.0, 0.0);
  const PIPoint eastward(2.5, 0.0, 0.0);
  const PIPoint heading30(30.0 * kelCore::DEG2RAD, 0.0, 0.0);
  const double noHeading = NAN;
  const struct
  {
    const char* name;
    std::vector<DOVeri::PIPlatformPoint> points;
    std::vector<double> yaws;  ///< degrees; none where the point has no heading
    bool oneByOne = true;
    bool generate = true;
  } cases[] = {
    {"positions only, one by one", {at(0, 0, 0), at(10, 0, 0), at(20, 0, 0), at(30, 0, 0), at(40, 1, 0), at(50, 2, 0)},
     {90, 90, 90, 90, 90, 90}},
    {"positions only, in a batch", {at(0, 0, 0), at(10, 0, 0), at(20, 0, 0), at(30, 0, 0), at(40, 1, 0), at(50, 2, 0)},
     {90, 90, 90, 90, 90, 90}, false},
    {"velocities of zero at fixes that wander, then one east",
     {at(0, 0, 0, PI_INVALID_POINT, still), at(10, 0.02, 0.01, PI_INVALID_POINT, still),
      at(20, 0.0, 0.02, PI_INVALID_POINT, still), at(30, 1.0, 0.3, PI_INVALID_POINT, eastward)},
     {90, 90, 90, 90}},
    {"a first point with a heading of its own", {at(0, 0, 0, heading30), at(10, 0, 0), at(20, 0, 0), at(30, 1, 0)},
     {30, 30, 30, 90}},
    {"a stop after a move north", {at(0, 0, 0), at(10, 0, 1), at(20, 0, 1), at(30, 0, 1), at(40, 1, 1)},
     {0, 0, 0, 0, 90}},
    {"a velocity given east beside a leg north-east", {at(0, 0, 0, PI_INVALID_POINT, eastward), at(10, 1, 1, PI_INVALID_POINT, eastward)},
     {90, 90}},
    {"a velocity of zero given away from the point before", {at(0, 0, 0), at(10, 0, 1), at(20, 1, 1, PI_INVALID_POINT, still),
      at(30, 1, 2)}, {0, 0, 0, 0}},
    {"positions only with Generate Orientation off", {at(0, 0, 0), at(10, 0, 0), at(20, 1, 0)}, {noHeading, noHeading, noHeading},
     true, false},
    {"a stand that two points at one time end, the second on east with a heading of its own",
     {at(0, 0, 0), at(10, 0, 0), at(20, 0, 0), at(20, 1, 0, heading30), at(30, 2, 0)}, {90, 90, 90, 30, 90}},
  };
  for (const auto& c : cases)
  {
    settings.generate = c.generate;
    const uint64_t track = platformOf(c.name, c.points, c.oneByOne);
    std::vector<DOVeri::PIPlatformPoint> held;
    ASSERT_EQ(0, api.getDataPoints(track, -DBL_MAX, DBL_MAX, &held, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA)));
    ASSERT_EQ(c.yaws.size(), held.size()) << c.name;
    for (size_t k = 0; k < held.size(); ++k)
    {
      EXPECT_EQ(!std::isnan(c.yaws[k]), DOVeri::isDefined(held[k].orientation)) << c.name << ", point " << k;
      if (!std::isnan(c.yaws[k]) && DOVeri::isDefined(held[k].orientation))
      {
        EXPECT_NEAR(0.0, kelCore::angleDifferenceDeg(c.yaws[k], held[k].orientation.x * kelCore::RAD2DEG), 0.05)
          << c.name << ", point " << k;
      }
    }
  }
}

// At a time that two points share the platform is drawn as the last of them, with the heading given there, whether or
// not the first has one: where the two end a stand at a track's start, the second on from the first, the stand up to
// them, the first included, is drawn with the heading of that move, as the points it holds before them.
TEST_F(PlatformPointsTest, AtATimeTwoPointsShareTheLastIsDrawnWithTheHeadingGivenThere)
{
  Settings settings;
  api.setSettings(&settings);
  kelData::LinearInterpolator linear;
  store.setInterpolator(&linear);
  const double east = 25.0 / (6378137.0 * std::cos(LAT));
  const auto at = [&](double time, double eastSteps, double yaw = NAN) {
    return lla(time, PIPoint(LAT, LON + eastSteps * east, ALT),
               std::isnan(yaw) ? PI_INVALID_POINT : PIPoint(yaw * kelCore::DEG2RAD, 0.0, 0.0));
  };
  const struct
  {
    const char* name;
    std::vector<DOVeri::PIPlatformPoint> points;
    std::map<double, double> yaws;  ///< degrees drawn, by time
    bool generate = true;
  } cases[] = {
    {"a stand that two points at one time end, the second on east with a heading of its own",
     {at(0, 0), at(10, 0), at(20, 0), at(20, 1, 30.0), at(30, 2)}, {{5.0, 90.0}, {15.0, 90.0}, {20.0, 30.0}}},
    {"a point without a heading and one with a heading of its own at one time, with Generate Orientation off",
     {at(0, 0, 50.0), at(10, 1), at(10, 2, 30.0), at(20, 3, 70.0)}, {{10.0, 30.0}}, false},
  };
  for (const auto& c : cases)
  {
    settings.generate = c.generate;
    const uint64_t track = platformOf(c.name, c.points, true);
    for (const auto& [time, yaw] : c.yaws)
    {
      DOVeri::PIPlatformPoint read;
      ASSERT_EQ(0, api.getDataPoint(track, time, &read, DOVeri::PI_RETRIEVE_INTERPOLATE,
                                    DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA))) << c.name << " at " << time;
      ASSERT_TRUE(DOVeri::isDefined(read.orientation)) << c.name << " at " << time;
      EXPECT_NEAR(0.0, kelCore::angleDifferenceDeg(yaw, read.orientation.x * kelCore::RAD2DEG), 0.05)
        << c.name << " at " << time;
    }
  }
}

TEST_F(PlatformPointsTest, BatchesSumTheirResultsAndGoOnPastAFailure)
{
  const std::vector<DOVeri::PIPlatformPoint> points{lla(1.0, PIPoint(LAT, LON, ALT)),
                                                    lla(DOVeri::PI_INVALID_DOUBLE, PIPoint(LAT, LON, ALT)),
                                                    lla(3.0, PIPoint(LAT, LON, ALT))};
  EXPECT_EQ(1, api.addDataPoints(id, &points));
  EXPECT_EQ(2u, store.platformUpdateSlice(id)->numItems());
  const std::multimap<unsigned long, DOVeri::PIPlatformPoint> byId{{id, lla(4.0, PIPoint(LAT, LON, ALT))}};
  EXPECT_EQ(0, api.addDataPoints(&byId));
}

TEST_F(PlatformPointsTest, AMissingOrEmptyBatchOfOnePlatformAnswersMinusOneAndTheOtherFormsOne)
{
  const std::vector<DOVeri::PIPlatformPoint> points;
  const std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>> pairs;
  const std::multimap<unsigned long, DOVeri::PIPlatformPoint> byId;
  const struct
  {
    const char* form;
    std::function<int()> call;
    int result;
    const char* error;
  } cases[] = {
    {"one platform, missing", [&] { return api.addDataPoints(id, nullptr); }, -1,
     "addDataPoints(): data points are NULL or empty.\n"},
    {"one platform, empty", [&] { return api.addDataPoints(id, &points); }, -1,
     "addDataPoints(): data points are NULL or empty.\n"},
    {"pairs, missing", [&] { return api.addDataPoints(static_cast<decltype(&pairs)>(nullptr)); }, 1,
     "addDataPoints(): data points are NULL or empty.\n"},
    {"pairs, empty", [&] { return api.addDataPoints(&pairs); }, 1, "addDataPoints(): data points are NULL or empty.\n"},
    {"map, missing", [&] { return api.addDataPoints(static_cast<decltype(&byId)>(nullptr)); }, 1,
     "addDataPoints(): data map is NULL or empty.\n"},
    {"map, empty", [&] { return api.addDataPoints(&byId); }, 1, "addDataPoints(): data map is NULL or empty.\n"},
  };
  for (const auto& c : cases)
  {
    server.clear();
    EXPECT_EQ(c.result, c.call()) << c.form;
    EXPECT_EQ(std::vector<std::string>{c.error}, server.texts("error")) << c.form;
  }
  EXPECT_EQ(0u, store.platformUpdateSlice(id)->numItems());
}

/// The times and altitudes of the platform's points, read back as LLA.
std::vector<std::pair<double, double>> timesAndAltitudes(PIServer::DoVeriImpl& api, uint64_t id)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  api.getDataPoints(id, -DBL_MAX, DBL_MAX, &points, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  std::vector<std::pair<double, double>> out;
  for (const DOVeri::PIPlatformPoint& point : points)
    out.emplace_back(point.time, std::round(point.position.z));
  return out;
}

TEST_F(PlatformPointsTest, ABatchIsMergedIntoTheTrackBeforeInsideAndAfterItsPoints)
{
  const std::vector<DOVeri::PIPlatformPoint> track{complete(1.0, 1.0), complete(2.0, 2.0), complete(3.0, 3.0),
                                                   complete(4.0, 4.0)};
  ASSERT_EQ(0, api.addDataPoints(id, &track));
  // Unsorted, with a time already held: the new points of that time follow the held one in their order.
  const std::vector<DOVeri::PIPlatformPoint> batch{complete(2.5, 25.0), complete(0.5, 5.0), complete(3.0, 30.0),
                                                   complete(9.0, 90.0), complete(3.0, 31.0)};
  EXPECT_EQ(0, api.addDataPoints(id, &batch));
  const std::vector<std::pair<double, double>> expected{{0.5, 5.0}, {1.0, 1.0},  {2.0, 2.0},  {2.5, 25.0}, {3.0, 3.0},
                                                        {3.0, 30.0}, {3.0, 31.0}, {4.0, 4.0}, {9.0, 90.0}};
  EXPECT_EQ(expected, timesAndAltitudes(api, id));
  EXPECT_TRUE(server.messages().empty());
}

TEST_F(PlatformPointsTest, InABatchEachPointSeesThePointsBeforeIt)
{
  // Velocity and orientation derived from the batch's own earlier points, which were staged with theirs.
  const auto ecef = [](double time, double y, const PIPoint& orientation, const PIPoint& velocity) {
    return DOVeri::PIPlatformPoint(time, PIPoint(6378137.0, y, 0), orientation, velocity, PI_INVALID_POINT,
                                   DOVeri::PI_COORDSYS_ECEF);
  };
  const PIPoint heading(0.1, 0.2, 0.3);
  const PIPoint given(0.0, 7.0, 0.0);
  const std::vector<DOVeri::PIPlatformPoint> moving{ecef(1.0, 0.0, heading, given), ecef(3.0, 20.0, heading, given),
                                                    ecef(4.0, 20.0, PI_INVALID_POINT, PI_INVALID_POINT),
                                                    ecef(5.0, 40.0, heading, PI_INVALID_POINT)};
  ASSERT_EQ(0, api.addDataPoints(id, &moving));
  EXPECT_FLOAT_EQ(7.0f, update(1).vy());
  EXPECT_FLOAT_EQ(0.0f, update(2).vy());
  EXPECT_FLOAT_EQ(0.1f, update(2).psi());
  EXPECT_FLOAT_EQ(20.0f, update(3).vy());

  // The static checks count the batch's earlier points.
  const DOVeri::PIPlatformHeader header("fixed");
  const DOVeri::PIPlatformPoint none;
  const uint64_t fixed = api.createPlatform(&header, &none);
  const uint64_t timed = api.createPlatform(&header, &none);
  server.clear();
  const std::vector<DOVeri::PIPlatformPoint> staticFirst{complete(-1.0), complete(5.0)};
  EXPECT_EQ(1, api.addDataPoints(fixed, &staticFirst));
  const std::vector<DOVeri::PIPlatformPoint> staticLast{complete(5.0), complete(-1.0)};
  EXPECT_EQ(1, api.addDataPoints(timed, &staticLast));
  EXPECT_EQ((std::vector<std::string>{
              "addDataPoint(): adding a data point to static platform ID = " + std::to_string(fixed) + "\n",
              "addDataPoint(): adding a static data point to non-static platform ID = " + std::to_string(timed) + "\n"}),
            server.texts("error"));
  EXPECT_EQ(1u, store.platformUpdateSlice(fixed)->numItems());
  EXPECT_EQ(1u, store.platformUpdateSlice(timed)->numItems());
}

/// What a vetting plug-in saw: the number of the platform's stored points at each point it was shown.
struct Vetting
{
  const kelData::DataStore* store;
  uint64_t id;
  std::vector<size_t> stored;
};

TEST_F(PlatformPointsTest, APluginVettingABatchSeesItsEarlierPointsStoredAndRefusalsCountTwo)
{
  const auto vet = [](unsigned long id, DOVeri::PIPlatformPoint* point, void* data) {
    Vetting& vetting = *static_cast<Vetting*>(data);
    vetting.stored.push_back(vetting.store->platformUpdateSlice(id)->numItems());
    return point->time == 2.0 ? 1 : 0;
  };
  Vetting vetting{&store, id, {}};
  PluginClientData plugin("vetting.so");
  api.regCBPreAuthorizePlatformData(&plugin, id, vet, &vetting);
  const std::vector<DOVeri::PIPlatformPoint> batch{complete(1.0), complete(2.0), complete(3.0),
                                                   complete(DOVeri::PI_INVALID_DOUBLE)};
  EXPECT_EQ(3, api.addDataPoints(id, &batch));
  EXPECT_EQ((std::vector<size_t>{0, 1, 1}), vetting.stored);
  EXPECT_EQ((std::vector<std::pair<double, double>>{{1.0, ALT}, {3.0, ALT}}), timesAndAltitudes(api, id));
}

}

// A platform that stands for n points and then moves north, sent newest first, as a feed may replay its log: each
// point put before the stored first changes a bounded number of updates, so that twice the points change at most
// about twice the updates (each point carried over the whole stop after it changed some n * n / 2), and the track
// is headed as the one sent in order, north from its first point on.
TEST(PlatformPointsGrowthTest, AStandingTrackSentNewestFirstChangesABoundedNumberOfUpdatesAPoint)
{
  const auto standingThenNorth = [](size_t count) {
    std::vector<DOVeri::PIPlatformPoint> points;
    for (size_t k = 0; k < count; ++k)
      points.emplace_back(static_cast<double>(k), PIPoint(LAT, LON, ALT), PI_INVALID_POINT, PI_INVALID_POINT,
        PI_INVALID_POINT, DOVeri::PI_COORDSYS_LLA);
    points.emplace_back(static_cast<double>(count), PIPoint(LAT + 1e-5, LON, ALT), PI_INVALID_POINT, PI_INVALID_POINT,
      PI_INVALID_POINT, DOVeri::PI_COORDSYS_LLA);
    return points;
  };
  std::vector<size_t> changed;
  for (const size_t count : {500u, 1000u})
  {
    SCOPED_TRACE(count);
    std::vector<DOVeri::PIPlatformPoint> points = standingThenNorth(count);
    const Sent inOrder = sentPointByPoint(points);
    std::reverse(points.begin(), points.end());
    const Sent newestFirst = sentPointByPoint(points);
    ASSERT_EQ(count + 1, newestFirst.yaws.size());
    EXPECT_EQ(inOrder.yaws, newestFirst.yaws);
    for (const double yaw : newestFirst.yaws)
      EXPECT_NEAR(0.0, kelCore::angleDifference(0.0, yaw), 1e-6);
    EXPECT_LE(newestFirst.updatesChanged, 3 * (count + 1));
    changed.push_back(newestFirst.updatesChanged);
  }
  EXPECT_LE(changed[1], 2 * changed[0] + 4);
}

// Tracks sent in orders that put each point before stored ones: a platform standing at a berth from its first fix, or
// with all its first fixes at one time, that moves north to a second berth and stands there, whose fixes at the second
// berth come newest first, as a feed sends the first stand live and replays the rest; a ride north with a long stop
// inside, whose fixes after the stop come newest first; and a ride north whose every other fix comes late, newest
// first. Each point changes a bounded number of updates, so that twice the points change at most about twice the
// updates (each fix put first at the second berth headed the whole first stand again along the move it already
// held), and each track is headed north throughout, as the one sent in order.
TEST(PlatformPointsGrowthTest, EveryPointPutBeforeStoredOnesChangesABoundedNumberOfUpdates)
{
  const auto at = [](double time, double north) {
    return DOVeri::PIPlatformPoint(time, PIPoint(LAT + north, LON, ALT), PI_INVALID_POINT, PI_INVALID_POINT,
      PI_INVALID_POINT, DOVeri::PI_COORDSYS_LLA);
  };
  /// The track of `count` fixes in time order, and the order in which it is sent.
  struct Order
  {
    const char* what;
    std::function<std::vector<DOVeri::PIPlatformPoint>(size_t count)> track;
    std::function<void(std::vector<DOVeri::PIPlatformPoint>& points)> send;
  };
  const auto twoBerths = [at](size_t count, bool atOneTime) {
    std::vector<DOVeri::PIPlatformPoint> points;
    for (size_t k = 0; k < count; ++k)
      points.push_back(at(atOneTime ? 0.0 : static_cast<double>(k), 0.0));
    for (size_t k = 0; k < count; ++k)
      points.push_back(at(static_cast<double>(count + k), 1e-3));
    return points;
  };
  const auto secondBerthNewestFirst = [](std::vector<DOVeri::PIPlatformPoint>& points) {
    std::reverse(points.begin() + static_cast<std::ptrdiff_t>(points.size() / 2), points.end());
  };
  const Order orders[] = {
    {"standing from its first fix, the fixes at the second berth newest first",
      [&](size_t count) { return twoBerths(count, false); }, secondBerthNewestFirst},
    {"its first fixes at one time, the fixes at the second berth newest first",
      [&](size_t count) { return twoBerths(count, true); }, secondBerthNewestFirst},
    {"a long stop inside, the fixes after it newest first",
      [at](size_t count) {
        std::vector<DOVeri::PIPlatformPoint> points;
        for (size_t k = 0; k < 3 * count; ++k)
        {
          const size_t moved = std::min(k, count) + (k > 2 * count ? k - 2 * count : 0);
          points.push_back(at(static_cast<double>(k), 1e-5 * static_cast<double>(moved)));
        }
        return points;
      },
      [](std::vector<DOVeri::PIPlatformPoint>& points) {
        std::reverse(points.begin() + static_cast<std::ptrdiff_t>(2 * points.size() / 3 + 1), points.end());
      }},
    {"every other fix late, newest first",
      [at](size_t count) {
        std::vector<DOVeri::PIPlatformPoint> points;
        for (size_t k = 0; k < 2 * count; ++k)
          points.push_back(at(static_cast<double>(k), 1e-5 * static_cast<double>(k)));
        return points;
      },
      [](std::vector<DOVeri::PIPlatformPoint>& points) {
        std::stable_partition(points.begin(), points.end(),
          [](const DOVeri::PIPlatformPoint& point) { return static_cast<int>(point.time) % 2 == 0; });
        std::reverse(points.begin() + static_cast<std::ptrdiff_t>(points.size() / 2), points.end());
      }},
  };
  for (const Order& order : orders)
  {
    SCOPED_TRACE(order.what);
    std::vector<size_t> changed;
    for (const size_t count : {500u, 1000u})
    {
      SCOPED_TRACE(count);
      std::vector<DOVeri::PIPlatformPoint> points = order.track(count);
      const Sent inOrder = sentPointByPoint(points);
      order.send(points);
      const Sent sent = sentPointByPoint(points);
      ASSERT_EQ(points.size(), sent.yaws.size());
      EXPECT_EQ(inOrder.yaws, sent.yaws);
      for (const double yaw : sent.yaws)
        EXPECT_NEAR(0.0, kelCore::angleDifference(0.0, yaw), 1e-6);
      EXPECT_LE(sent.updatesChanged, 3 * points.size());
      changed.push_back(sent.updatesChanged);
    }
    EXPECT_LE(changed[1], 2 * changed[0] + 4);
  }
}
