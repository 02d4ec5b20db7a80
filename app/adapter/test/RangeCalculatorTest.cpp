// Every calculation code of the range calculator between two platforms and a beam of a memory
// store, against values worked out here with GeographicLib's geocentric frame and geodesics.

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <gtest/gtest.h>
#include "app/adapter/RangeCalculator.h"
#include "core/extras/DatumConvert.h"
#include "core/extras/LUT1.h"
#include "core/extras/LUT2.h"
#include "core/extras/RCSLUT.h"
#include "core/extras/RcsFileParser.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/time/Angle.h"
#include "core/time/TimeStamp.h"
#include "kelData/MemoryDataStore.h"
#include "kelRF/CompositeProfileProvider.h"
#include "kelRF/LUT1ProfileDataProvider.h"
#include "kelRF/LUTProfileDataProvider.h"
#include "kelRF/OneWayPowerDataProvider.h"
#include "kelRF/PODProfileDataProvider.h"
#include "kelRF/RFPropagationFacade.h"
#include "kelRF/RFPropagationManager.h"
#include "kelRF/SNRDataProvider.h"
#include "kelRF/TwoWayPowerDataProvider.h"
#include "kelVis/ScenarioManager.h"
#include "pluginapi/ZADezuriApplication.h"
#include "platform/kelVis/test/RcsPatternFile.h"
#include "platform/kelVis/test/StoreBuilder.h"

namespace {

using Orvane::Plugin::RangeCalculator;
using Triple = std::array<double, 3>;

constexpr double RADIANS_PER_DEGREE = kelCore::DEG2RAD;

/// Bearings 0.1 rad west of true north, wherever and whenever.
class WestwardVariation : public kelCore::DatumConvert
{
public:
  double convertMagneticDatum(const kelCore::Vec3&, const kelCore::TimeStamp&, double angle,
    kelCore::CoordinateSystem, kelCore::MagneticVariance, kelCore::MagneticVariance, double) const override
  {
    return angle - 0.1;
  }
  double convertVerticalDatum(const kelCore::Vec3&, const kelCore::TimeStamp&, kelCore::CoordinateSystem,
    kelCore::VerticalDatum, kelCore::VerticalDatum, double) override
  {
    return 0.0;
  }
};

/// The RF propagation of one beam.
class RangeCalcBeamPropagation : public kelRF::RFPropagationManager
{
public:
  explicit RangeCalcBeamPropagation(kelData::ObjectId beam) : facade(beam) {}
  kelRF::RFPropagationFacade* getRFPropagation(kelData::ObjectId id) const override
  {
    return id == facade.beamId() ? &facade : nullptr;
  }
  kelRF::RFPropagationFacade* getOrCreateRFPropagation(kelData::ObjectId id) override { return getRFPropagation(id); }
  int loadFiles(kelData::ObjectId, const std::vector<std::string>&) override { return 1; }
  mutable kelRF::RFPropagationFacade facade;
};

double dot3(const Triple& a, const Triple& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double length3(const Triple& a) { return std::sqrt(dot3(a, a)); }
Triple minus3(const Triple& a, const Triple& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

/// One entity of the fixture: where it is (degrees, metres), how it is turned (yaw, pitch, roll in
/// degrees against north, east, down) and how it moves (east, north, up in m/s).
struct RangeCalcPose
{
  double latDeg, lonDeg, alt;
  Triple yprDeg;
  Triple enuVelocity;

  /// Earth-centred position and the matrix taking east, north, up vectors there to earth-centred ones.
  Triple ecef(std::vector<double>* enuToEcef = nullptr) const
  {
    Triple p;
    std::vector<double> m(9);
    GeographicLib::Geocentric::WGS84().Forward(latDeg, lonDeg, alt, p[0], p[1], p[2], m);
    if (enuToEcef)
      *enuToEcef = m;
    return p;
  }
  /// An east, north, up vector at this place, earth-centred.
  Triple toEcef(const Triple& enu) const
  {
    std::vector<double> m;
    ecef(&m);
    return {m[0] * enu[0] + m[1] * enu[1] + m[2] * enu[2], m[3] * enu[0] + m[4] * enu[1] + m[5] * enu[2],
      m[6] * enu[0] + m[7] * enu[1] + m[8] * enu[2]};
  }
  /// An earth-centred vector as east, north, up here.
  Triple toEnu(const Triple& v) const
  {
    std::vector<double> m;
    ecef(&m);
    return {m[0] * v[0] + m[3] * v[1] + m[6] * v[2], m[1] * v[0] + m[4] * v[1] + m[7] * v[2],
      m[2] * v[0] + m[5] * v[1] + m[8] * v[2]};
  }
  /// Heading (radians from north) and climb angle of the velocity.
  double courseRad() const { return std::atan2(enuVelocity[0], enuVelocity[1]); }
  double climbRad() const { return std::atan2(enuVelocity[2], std::hypot(enuVelocity[0], enuVelocity[1])); }
};

/// Azimuth, elevation and off-axis angle of an east, north, up line of sight in the body frame of an
/// orientation (yaw, pitch, roll in radians; north, east, down turned by yaw, then pitch, then roll).
Triple bodyAngles(const Triple& enu, double yaw, double pitch, double roll)
{
  const Triple ned{enu[1], enu[0], -enu[2]};
  const double cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
  const double cr = std::cos(roll), sr = std::sin(roll);
  const Triple afterYaw{cy * ned[0] + sy * ned[1], -sy * ned[0] + cy * ned[1], ned[2]};
  const Triple afterPitch{cp * afterYaw[0] - sp * afterYaw[2], afterYaw[1], sp * afterYaw[0] + cp * afterYaw[2]};
  const Triple body{afterPitch[0], cr * afterPitch[1] + sr * afterPitch[2], -sr * afterPitch[1] + cr * afterPitch[2]};
  const double length = length3(body);
  return {std::atan2(body[1], body[0]), std::asin(-body[2] / length), std::acos(body[0] / length)};
}

/// Down range along the geodesic that leaves `from` at `headingDeg`, to the foot point where the
/// geodesic to `to` meets it at a right angle, and the cross range from there (positive to the
/// right), on the ellipsoid raised to the start's altitude.
std::pair<double, double> geodesicDownCross(const RangeCalcPose& from, double headingDeg, const RangeCalcPose& to)
{
  const GeographicLib::Geodesic& wgs = GeographicLib::Geodesic::WGS84();
  const GeographicLib::Geodesic raised(wgs.EquatorialRadius() + from.alt, wgs.Flattening());
  const GeographicLib::GeodesicLine line = raised.Line(from.latDeg, from.lonDeg, headingDeg);
  // Off the line's direction at the foot candidate: ahead of 90 degrees while the target is further on.
  auto turn = [&](double s, double& cross) {
    double lat, lon, azimuth, towards, back;
    line.Position(s, lat, lon, azimuth);
    raised.Inverse(lat, lon, to.latDeg, to.lonDeg, cross, towards, back);
    return std::remainder(towards - azimuth, 360.0);
  };
  double low = 0.0, high = 1.0e6, cross = 0.0;
  for (int step = 0; step < 200; ++step)
  {
    const double middle = 0.5 * (low + high);
    (std::abs(turn(middle, cross)) < 90.0 ? low : high) = middle;
  }
  const double down = 0.5 * (low + high);
  return {down, turn(down, cross) > 0.0 ? cross : -cross};
}

class RangeCalculatorTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The chase is 335 km from the lead at a bearing of 55 degrees along the geodesic: within the
    // reach of both radio horizons (4/3 earth), beyond that of both optical ones (1.06 earth).
    GeographicLib::Geodesic::WGS84().Direct(lead.latDeg, lead.lonDeg, 55.0, GROUND, chase.latDeg, chase.lonDeg);
    leadId = build.addPlatform("lead");
    addUpdate(leadId, lead);
    chaseId = build.addPlatform("chase");
    addUpdate(chaseId, chase);
    beamId = build.addBeam(leadId, 12.0, 8.0, 0x00FF00FF);
    build.addBeamUpdate(beamId, 10.0, 50.0, 2.0, 400000.0);
    {
      kelData::DataStore::Transaction txn;
      store.mutable_beamPrefs(beamId, &txn)->set_gain(31.5);
      txn.commit();
    }
    scenario->bind(&store);
    refresh();
  }
  void TearDown() override
  {
    scenario->setRFPropagationManager(nullptr);
    scenario->unbind(&store);
  }

  void refresh()
  {
    store.update(20.0);
    scenario->update();
  }

  /// One update at time 10 of the pose, earth-centred.
  void addUpdate(kelData::ObjectId id, const RangeCalcPose& pose)
  {
    const Triple position = pose.ecef();
    const Triple velocity = pose.toEcef(pose.enuVelocity);
    const double toRadians = RADIANS_PER_DEGREE;
    kelCore::Vec3 orientation;
    kelCore::CoordinateConverter::convertGeodeticOriToEcef(
      kelCore::Vec3(pose.latDeg * toRadians, pose.lonDeg * toRadians, pose.alt),
      kelCore::Vec3(pose.yprDeg[0] * toRadians, pose.yprDeg[1] * toRadians, pose.yprDeg[2] * toRadians), orientation);
    kelData::DataStore::Transaction txn;
    kelData::PlatformUpdate* update = store.addPlatformUpdate(id, &txn);
    update->set_time(10.0);
    update->set_x(position[0]);
    update->set_y(position[1]);
    update->set_z(position[2]);
    update->set_psi(static_cast<float>(orientation[0]));
    update->set_theta(static_cast<float>(orientation[1]));
    update->set_phi(static_cast<float>(orientation[2]));
    update->set_vx(static_cast<float>(velocity[0]));
    update->set_vy(static_cast<float>(velocity[1]));
    update->set_vz(static_cast<float>(velocity[2]));
    txn.commit();
  }

  double evaluate(uint64_t begin, uint64_t code) const
  {
    return calculator.evaluate(0.0, begin, chaseId, code, ZADezuri::PI_WGS84);
  }

  /// The line of sight from the lead to the chase, east, north, up at the lead.
  Triple lineOfSight() const { return lead.toEnu(minus3(chase.ecef(), lead.ecef())); }
  double trueAzimuth() const
  {
    const Triple los = lineOfSight();
    return std::atan2(los[0], los[1]);
  }
  /// The beam's gain towards the chase: 31.5 dB less 12 dB times the squares of the angles off its
  /// pointing (50 degrees, 2 degrees up) in its widths (12 and 8 degrees).
  double beamGain() const
  {
    const Triple off = bodyAngles(lineOfSight(), 50.0 * RADIANS_PER_DEGREE, 2.0 * RADIANS_PER_DEGREE, 0.0);
    const double across = off[0] / (12.0 * RADIANS_PER_DEGREE), up = off[1] / (8.0 * RADIANS_PER_DEGREE);
    return 31.5 - 12.0 * (across * across + up * up);
  }

  static constexpr double GROUND = 335000.0;
  RangeCalcPose lead{34.5, -117.2, 1000.0, {40.0, 3.0, 5.0}, {200.0, 60.0, 10.0}};
  RangeCalcPose chase{0.0, 0.0, 3000.0, {250.0, -2.0, -4.0}, {-150.0, 40.0, -6.0}};
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  kelData::ObjectId leadId = 0, chaseId = 0, beamId = 0;
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  RangeCalculator calculator{scenario.get(), std::make_shared<WestwardVariation>()};
};

}

TEST_F(RangeCalculatorTest, EveryCodeAnswersItsMeasurement)
{
  const Triple los = lineOfSight();
  const double slant = length3(los);
  const double horizontal = std::hypot(los[0], los[1]);
  const double azimuth = trueAzimuth();
  const double yaw = lead.yprDeg[0] * RADIANS_PER_DEGREE, course = lead.courseRad();
  const Triple oriented =
    bodyAngles(los, yaw, lead.yprDeg[1] * RADIANS_PER_DEGREE, lead.yprDeg[2] * RADIANS_PER_DEGREE);
  const Triple moving = bodyAngles(los, course, lead.climbRad(), 0.0);

  const Triple closingLine = minus3(chase.ecef(), lead.ecef());
  const Triple relative = minus3(lead.toEcef(lead.enuVelocity), chase.toEcef(chase.enuVelocity));
  const double closing = dot3(relative, closingLine) / length3(closingLine);
  // The chase's nose against the direction from the chase back to the lead.
  const double chaseYaw = chase.yprDeg[0] * RADIANS_PER_DEGREE, chasePitch = chase.yprDeg[1] * RADIANS_PER_DEGREE;
  const Triple nose = chase.toEcef(
    {std::cos(chasePitch) * std::sin(chaseYaw), std::cos(chasePitch) * std::cos(chaseYaw), std::sin(chasePitch)});
  const double aspect = std::acos(-dot3(nose, closingLine) / length3(closingLine));
  const auto [geoDown, geoCross] = geodesicDownCross(lead, lead.yprDeg[0], chase);
  const auto [velGeoDown, velGeoCross] = geodesicDownCross(lead, course / RADIANS_PER_DEGREE, chase);

  struct Row
  {
    uint64_t code;
    uint64_t begin;
    double expected;
    double tolerance;
  };
  // The scene's ground distance is a series solution (a few parts in 1e7 of the distance) and its
  // geodesic ranges end their foot-point search within 1e-6 rad of a right angle; orientations and
  // velocities are stored in single precision.
  const double metres = 0.05, geodesicMetres = 0.5, radians = 1e-6, speed = 1e-3;
  const Row rows[] = {
    {ZADezuri::PI_RANGECALC_GROUND, leadId, GROUND, metres},
    {ZADezuri::PI_RANGECALC_SLANT, leadId, slant, metres},
    {ZADezuri::PI_RANGECALC_ALTITUDE, leadId, 2000.0, metres},
    {ZADezuri::PI_RANGECALC_BEAMGROUNDDISTANCE, beamId, GROUND, metres},
    {ZADezuri::PI_RANGECALC_BEAMSLANTDISTANCE, beamId, slant, metres},
    {ZADezuri::PI_RANGECALC_BEAMALTITUDE, beamId, 2000.0, metres},
    {ZADezuri::PI_RANGECALC_DOWNRANGE, leadId, los[0] * std::sin(yaw) + los[1] * std::cos(yaw), metres},
    {ZADezuri::PI_RANGECALC_CROSSRANGE, leadId, los[0] * std::cos(yaw) - los[1] * std::sin(yaw), metres},
    {ZADezuri::PI_RANGECALC_DOWNVALUE, leadId, los[2], metres},
    {ZADezuri::PI_RANGECALC_AZIMUTHTRUE, leadId, azimuth, radians},
    {ZADezuri::PI_RANGECALC_ELEVATIONTRUE, leadId, std::atan2(los[2], horizontal), radians},
    {ZADezuri::PI_RANGECALC_COMPOSITEANGLETRUE, leadId, std::acos(los[1] / slant), radians},
    {ZADezuri::PI_RANGECALC_AZIMUTHRELATIVEORI, leadId, oriented[0], radians},
    {ZADezuri::PI_RANGECALC_ELEVATIONRELATIVEORI, leadId, oriented[1], radians},
    {ZADezuri::PI_RANGECALC_COMPOSITEANGLERELATIVEORI, leadId, oriented[2], radians},
    {ZADezuri::PI_RANGECALC_AZIMUTHRELATIVEVEL, leadId, moving[0], radians},
    {ZADezuri::PI_RANGECALC_ELEVATIONRELATIVEVEL, leadId, moving[1], radians},
    {ZADezuri::PI_RANGECALC_COMPOSITEANGLERELATIVEVEL, leadId, moving[2], radians},
    {ZADezuri::PI_RANGECALC_GAIN, beamId, beamGain(), 1e-4},
    {ZADezuri::PI_RANGECALC_POWER, beamId, RangeCalculator::NO_VALUE, 0.0},
    {ZADezuri::PI_RANGECALC_ABOVERADIOHORIZON, leadId, 1.0, 0.0},
    {ZADezuri::PI_RANGECALC_ABOVEOPTICALHORIZON, leadId, 0.0, 0.0},
    {ZADezuri::PI_RANGECALC_CLOSINGVELOCITY, leadId, closing, speed},
    {ZADezuri::PI_RANGECALC_VELOCITYDELTA, leadId, length3(relative), speed},
    {ZADezuri::PI_RANGECALC_SEPARATIONVELOCITY, leadId, -closing, speed},
    {ZADezuri::PI_RANGECALC_AZIMUTHMAGNETIC, leadId, azimuth - 0.1, radians},
    {ZADezuri::PI_RANGECALC_RCS, leadId, RangeCalculator::NO_VALUE, 0.0},
    {ZADezuri::PI_RANGECALC_SNR, beamId, RangeCalculator::NO_VALUE, 0.0},
    {ZADezuri::PI_RANGECALC_ONE_WAY_POWER, beamId, RangeCalculator::NO_VALUE, 0.0},
    {ZADezuri::PI_RANGECALC_RFPROP_LOSS, beamId, RangeCalculator::NO_VALUE, 0.0},
    {ZADezuri::PI_RANGECALC_RFPROP_POD, beamId, RangeCalculator::NO_VALUE, 0.0},
    {ZADezuri::PI_RANGECALC_RFPROP_PPF, beamId, RangeCalculator::NO_VALUE, 0.0},
    {ZADezuri::PI_RANGECALC_RFPROP_CNR, beamId, RangeCalculator::NO_VALUE, 0.0},
    {ZADezuri::PI_RANGECALC_GEODESICDOWNRANGE, leadId, geoDown, geodesicMetres},
    {ZADezuri::PI_RANGECALC_GEODESICCROSSRANGE, leadId, geoCross, geodesicMetres},
    {ZADezuri::PI_RANGECALC_ASPECTANGLE, leadId, aspect, radians},
    {ZADezuri::PI_RANGECALC_VELAZIMDOWNRANGE, leadId, los[0] * std::sin(course) + los[1] * std::cos(course), metres},
    {ZADezuri::PI_RANGECALC_VELAZIMCROSSRANGE, leadId, los[0] * std::cos(course) - los[1] * std::sin(course), metres},
    {ZADezuri::PI_RANGECALC_VELAZIMGEODESICDOWNRANGE, leadId, velGeoDown, geodesicMetres},
    {ZADezuri::PI_RANGECALC_VELAZIMGEODESICCROSSRANGE, leadId, velGeoCross, geodesicMetres},
  };
  uint64_t covered = 0;
  for (const Row& row : rows)
  {
    covered |= row.code;
    EXPECT_NEAR(evaluate(row.begin, row.code), row.expected, row.tolerance) << "code " << row.code;
  }
  EXPECT_EQ(covered, (1ull << 40) - 1) << "every code of the table once";
  EXPECT_EQ(std::size(rows), 40u);

  // The fixture keeps the horizons apart: the ground distance lies between the sums of the two
  // optical and the two radio horizon distances, sqrt(2 R k h + h^2) with R the geocentric radius.
  auto reach = [](const RangeCalcPose& pose, double k) {
    double x, y, z;
    GeographicLib::Geocentric::WGS84().Forward(pose.latDeg, pose.lonDeg, 0.0, x, y, z);
    const double radius = std::sqrt(x * x + y * y + z * z);
    return std::sqrt(2.0 * radius * k * pose.alt + pose.alt * pose.alt);
  };
  EXPECT_GT(GROUND, reach(lead, 1.06) + reach(chase, 1.06));
  EXPECT_LT(GROUND, reach(lead, 4.0 / 3.0) + reach(chase, 4.0 / 3.0));
}

TEST_F(RangeCalculatorTest, BeamValuesNeedABeamAtTheBegin)
{
  for (const uint64_t code : {ZADezuri::PI_RANGECALC_BEAMGROUNDDISTANCE, ZADezuri::PI_RANGECALC_BEAMSLANTDISTANCE,
         ZADezuri::PI_RANGECALC_BEAMALTITUDE, ZADezuri::PI_RANGECALC_GAIN})
    EXPECT_EQ(evaluate(leadId, code), RangeCalculator::NO_VALUE) << "code " << code;
}

TEST_F(RangeCalculatorTest, RfValuesComeFromTheBeamsPropagationAndTheChasesCrossSection)
{
  // The chase's cross section differs by frequency (1 and 3 GHz), polarity, elevation (-10 and 10 degrees)
  // and azimuth, so that each of them shows: the platform's shown frequency and polarity (3 GHz, vertical)
  // are not the beam's (1 GHz, horizontal).
  const std::string path = ::testing::TempDir() + "rangecalculator-chase.rcs";
  kelVisTest::writeRcsPatternFile(path, -10, 10);
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(chaseId, &txn);
    prefs->set_rcsfile(path);
    prefs->set_rcspolarity(kelData::POL_VERTICAL);
    prefs->set_rcsfrequency(3000.0);
    store.mutable_beamPrefs(beamId, &txn)->set_polarity(kelData::POL_HORIZONTAL);
    txn.commit();
  }
  refresh();
  // The lead as the chase sees it, in the chase's body frame.
  const Triple fromChase = bodyAngles(chase.toEnu(minus3(lead.ecef(), chase.ecef())),
    chase.yprDeg[0] * RADIANS_PER_DEGREE, chase.yprDeg[1] * RADIANS_PER_DEGREE, chase.yprDeg[2] * RADIANS_PER_DEGREE);
  const std::unique_ptr<kelCore::RCSLUT> pattern(kelCore::RcsFileParser::loadRCSFile(path));
  ASSERT_NE(pattern, nullptr);
  const double shownRcs = pattern->RCSdB(3000.0f, fromChase[0], fromChase[1], kelCore::POLARITY_VERTICAL);
  const double beamRcs = pattern->RCSdB(1000.0f, fromChase[0], fromChase[1], kelCore::POLARITY_HORIZONTAL);
  // Away from the table's samples and its other cuts: no wrong angle, frequency or polarity gives these.
  ASSERT_GT(shownRcs, 30.0);
  ASSERT_LT(shownRcs, 42.0);
  ASSERT_GT(beamRcs, 1.0);
  ASSERT_LT(beamRcs, 12.0);
  EXPECT_NEAR(evaluate(leadId, ZADezuri::PI_RANGECALC_RCS), shownRcs, 1e-4);
  EXPECT_EQ(evaluate(beamId, ZADezuri::PI_RANGECALC_POWER), RangeCalculator::NO_VALUE) << "no RF propagation yet";

  // Loss, factor and clutter-to-noise grow with the height and the range (tenths of a dB), so that the
  // chase's height (not the lead's) and the ground range (not the slant range) show.
  auto rf = std::make_shared<RangeCalcBeamPropagation>(beamId);
  kelCore::RadarParameters radar;
  radar.frequency = 1000.0;
  radar.transmitPower = 1.0;
  radar.pulseWidth = 1.0;
  radar.horizontalBeamWidth = 12.0;
  rf->facade.setRadarParams(radar);
  std::vector<float> thresholds;
  for (int i = 0; i < 100; ++i)
    thresholds.push_back(200.0f - 0.5f * i);
  rf->facade.setPODLossThreshold(thresholds);
  // Heights 0 and 5000 m, ranges 0, 200 and 400 km: linear in both, so that the bilinear value is the line's.
  auto byHeightAndRange = [](short base, short perHeight, short perRange) {
    auto table = std::make_unique<kelCore::LUT::LUT2<short>>();
    table->initialize(0.0, 5000.0, 5000.0, 2, 0.0, 400000.0, 200000.0, 3);
    for (unsigned h = 0; h < 2; ++h)
      for (unsigned r = 0; r < 3; ++r)
        (*table)(h, r) = static_cast<short>(base + perHeight * h + perRange * r);
    return table;
  };
  auto cnr = std::make_unique<kelCore::LUT::LUT1<short>>();
  cnr->initialize(0.0, 400000.0, 200000.0, 3);
  for (unsigned r = 0; r < 3; ++r)
    (*cnr)(r) = static_cast<short>(100 + 100 * r);
  auto profile = std::make_shared<kelRF::Profile>();
  kelRF::CompositeProfileProvider& providers = profile->dataProvider();
  providers.addProvider(std::make_shared<kelRF::LUT1ProfileDataProvider>(std::move(cnr), kelRF::THRESHOLD_CNR, 0.1));
  auto loss =
    std::make_shared<kelRF::LUTProfileDataProvider>(byHeightAndRange(800, 100, 600), kelRF::THRESHOLD_LOSS, 0.1);
  providers.addProvider(loss);
  providers.addProvider(std::make_shared<kelRF::PODProfileDataProvider>(loss, rf->facade.getPODLossThreshold()));
  auto ppf =
    std::make_shared<kelRF::LUTProfileDataProvider>(byHeightAndRange(-30, -20, -50), kelRF::THRESHOLD_PPF, 0.1);
  providers.addProvider(ppf);
  providers.addProvider(std::make_shared<kelRF::OneWayPowerDataProvider>(ppf, rf->facade.radarParams()));
  auto twoWay = std::make_shared<kelRF::TwoWayPowerDataProvider>(ppf, rf->facade.radarParams());
  providers.addProvider(twoWay);
  providers.addProvider(std::make_shared<kelRF::SNRDataProvider>(twoWay, rf->facade.radarParams()));
  profile->setBearing(55.0 * RADIANS_PER_DEGREE);
  profile->setHalfBeamWidth(6.0 * RADIANS_PER_DEGREE);
  ASSERT_EQ(rf->facade.setSlotData(profile), 0);
  scenario->setRFPropagationManager(rf);

  // The table values at the chase's height (3000 m, 0.6 of the height step) and the ground range (335 km,
  // 1.675 range steps); the power values are the facade's own, at the bearing, ranges, gain and the beam's
  // cross section (square metres) worked out here.
  const double azimuth = trueAzimuth(), slant = length3(lineOfSight()), gain = beamGain();
  const double beamSquareMetres = std::pow(10.0, beamRcs / 10.0);
  const double lossDb = 80.0 + 10.0 * 0.6 + 60.0 * 1.675;
  const struct
  {
    uint64_t code;
    double expected;
  } rows[] = {
    {ZADezuri::PI_RANGECALC_RFPROP_LOSS, lossDb},
    {ZADezuri::PI_RANGECALC_RFPROP_POD, 27.0},  // 186.5 dB meets 200 - 0.5 i up to i = 27
    {ZADezuri::PI_RANGECALC_RFPROP_PPF, -3.0 - 2.0 * 0.6 - 5.0 * 1.675},
    {ZADezuri::PI_RANGECALC_RFPROP_CNR, 10.0 + 10.0 * 1.675},
    {ZADezuri::PI_RANGECALC_ONE_WAY_POWER, rf->facade.getOneWayPower(azimuth, slant, chase.alt, gain, GROUND, 0.0)},
    {ZADezuri::PI_RANGECALC_POWER,
      rf->facade.getReceivedPower(azimuth, slant, chase.alt, gain, gain, beamSquareMetres, GROUND)},
    {ZADezuri::PI_RANGECALC_SNR, rf->facade.getSNR(azimuth, slant, chase.alt, gain, gain, beamSquareMetres, GROUND)},
  };
  EXPECT_DOUBLE_EQ(lossDb, 186.5);
  for (const auto& row : rows)
  {
    EXPECT_NEAR(evaluate(beamId, row.code), row.expected, 1e-3) << "code " << row.code;
    EXPECT_EQ(evaluate(leadId, row.code), RangeCalculator::NO_VALUE) << "code " << row.code << " not from a beam";
  }
  std::remove(path.c_str());
}

TEST_F(RangeCalculatorTest, WithoutADatumConverterThereIsNoMagneticAzimuth)
{
  const RangeCalculator withoutConverter(scenario.get(), nullptr);
  EXPECT_EQ(withoutConverter.evaluate(0.0, leadId, chaseId, ZADezuri::PI_RANGECALC_AZIMUTHMAGNETIC, ZADezuri::PI_WGS84),
    RangeCalculator::NO_VALUE);
  EXPECT_NEAR(withoutConverter.evaluate(0.0, leadId, chaseId, ZADezuri::PI_RANGECALC_AZIMUTHTRUE, ZADezuri::PI_WGS84),
    trueAzimuth(), 1e-6);
}

TEST_F(RangeCalculatorTest, CombinedCodesOtherEarthModelsAndMissingEntitiesGiveNoValue)
{
  EXPECT_EQ(evaluate(leadId, ZADezuri::PI_RANGECALC_ALL), RangeCalculator::NO_VALUE);
  EXPECT_EQ(evaluate(leadId, ZADezuri::PI_RANGECALC_GROUND | ZADezuri::PI_RANGECALC_SLANT), RangeCalculator::NO_VALUE);
  EXPECT_EQ(evaluate(leadId, 1ull << 40), RangeCalculator::NO_VALUE);
  EXPECT_EQ(calculator.evaluate(0.0, leadId, chaseId, ZADezuri::PI_RANGECALC_GROUND, ZADezuri::PI_FlatEarth),
    RangeCalculator::NO_VALUE);
  EXPECT_EQ(calculator.evaluate(0.0, leadId, 999, ZADezuri::PI_RANGECALC_GROUND, ZADezuri::PI_WGS84),
    RangeCalculator::NO_VALUE);
}
