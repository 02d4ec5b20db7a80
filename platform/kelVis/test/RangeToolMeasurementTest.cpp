// Range-tool measurements between entities of the scene, against the core geodesy of the same
// positions, orientations and velocities.

#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include "core/time/Angle.h"
#include "kelVis/PlatformNode.h"
#include "core/extras/DatumConvert.h"
#include "core/geodesy/CalculateRelAng.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/Geodesy.h"
#include "core/extras/LUT1.h"
#include "core/extras/LUT2.h"
#include "core/extras/RCSLUT.h"
#include "core/extras/RcsFileParser.h"
#include "kelRF/CompositeProfileProvider.h"
#include "kelRF/LUT1ProfileDataProvider.h"
#include "kelRF/LUTProfileDataProvider.h"
#include "kelRF/OneWayPowerDataProvider.h"
#include "kelRF/PODProfileDataProvider.h"
#include "kelRF/SNRDataProvider.h"
#include "kelRF/TwoWayPowerDataProvider.h"
#include "kelRF/RFPropagationFacade.h"
#include "kelRF/RFPropagationManager.h"
#include "kelVis/BeamNode.h"
#include "kelVis/Measurement.h"
#include "kelVis/OrvaneRangeToolState.h"
#include "kelVis/ScenarioManager.h"
#include "test/RcsPatternFile.h"
#include "test/StoreBuilder.h"

using kelCore::Vec3;

namespace {

/// Bearings 0.1 rad west of true north, whatever the place and time.
class FixedVariation : public kelCore::DatumConvert
{
public:
  // Ignores the place and both variance arguments, so a result differs from its input by the
  // constant alone: 0.5 rad in gives 0.4 rad out, and 0.05 gives -0.05, as nothing is wrapped
  // here.
  double convertMagneticDatum(const Vec3&, const kelCore::TimeStamp& time, double angle, kelCore::CoordinateSystem,
    kelCore::MagneticVariance, kelCore::MagneticVariance, double) const override
  {
    // Kept so that a test can tell which time the caller handed over. It counts from the start of
    // the reference year, so an entity updated at 10.0 shows up as 10.0.
    seconds = time.secondsSinceRefYear().toDouble();
    return angle - 0.1;
  }
  // Present because the interface demands it; the tests here convert no heights through this
  // class.
  double convertVerticalDatum(const Vec3&, const kelCore::TimeStamp&, kelCore::CoordinateSystem,
    kelCore::VerticalDatum, kelCore::VerticalDatum, double) override
  {
    return 0.0;
  }
  // Mutable because convertMagneticDatum() is const yet has to record its call. The negative start
  // value stands for "not called yet", since the times used in these tests are all positive.
  mutable double seconds = -1.0;
};

/// The RF propagation of one beam.
class OneBeamPropagation : public kelRF::RFPropagationManager
{
public:
  explicit OneBeamPropagation(kelData::ObjectId beam) : facade(beam) {}
  kelRF::RFPropagationFacade* getRFPropagation(kelData::ObjectId id) const override
  {
    // Hands out the address of a member, so the caller must not delete it and must not use it
    // after this object is gone. Any other id gives null, which is how an entity without RF data
    // appears.
    return id == facade.beamId() ? &facade : nullptr;
  }
  // Despite the name, nothing is created here: an id other than the one given to the constructor
  // still gets null.
  kelRF::RFPropagationFacade* getOrCreateRFPropagation(kelData::ObjectId id) override { return getRFPropagation(id); }
  int loadFiles(kelData::ObjectId, const std::vector<std::string>&) override { return 1; }
  // Mutable so that the const lookup can return a non-const pointer to it. Tests also write to it
  // directly to set the radar parameters, thresholds and profiles.
  mutable kelRF::RFPropagationFacade facade;
};

// Latitude and longitude go from degrees to the radians that the geodesy functions work in; the
// altitude passes through in metres. The order is latitude, longitude, altitude.
Vec3 radians(double latDeg, double lonDeg, double alt)
{
  return Vec3(latDeg * kelCore::DEG2RAD, lonDeg * kelCore::DEG2RAD, alt);
}

/// Two entity states and the range-tool state over them.
struct StatePair
{
  kelVis::OrvaneEntityState begin;
  kelVis::OrvaneEntityState end;
  // Declared last, so that both entities are constructed before their addresses are taken. The
  // state is tied to the two members of this very object, which is why pairs are passed by
  // reference and not copied.
  kelVis::OrvaneRangeToolState state{&begin, &end};
};

// Scene shared by the tests: two moving platforms some 54 km apart, one without velocity, one
// whose data starts later than the scene time, and a beam hosted by the first. Tests that need
// more add it themselves and then repeat the store and scenario updates.
class RangeToolMeasurementTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    first = build.addPlatform("first");
    addUpdate(first, 10.0, firstLla, firstYpr, firstVel);
    second = build.addPlatform("second");
    addUpdate(second, 10.0, secondLla, secondYpr, secondVel);
    still = build.addPlatform("still");
    // The position here is in degrees and no velocity is given, which the tests of the
    // velocity-based measurements rely on.
    build.addPlatformUpdate(still, 10.0, 0.5, 0.5, 100.0);
    late = build.addPlatform("late");
    // The first data is at 50.0 while the store is updated to 20.0 below, so this platform exists
    // in the scene but is not active.
    build.addPlatformUpdate(late, 50.0, 0.0, 0.0, 0.0);
    beam = build.addBeam(first, 10.0, 10.0, 0x00FF00FF);
    build.addBeamUpdate(beam, 10.0, 60.0, 5.0, 50000.0);
    scenario->bind(&store);
    // The store has to move to the time first, as the scenario then takes over the store's current
    // data. With updates at 10.0 and a scene time of 20.0, a test can tell an entity's own time
    // from the scene's.
    store.update(20.0);
    scenario->update();
  }
  // The scenario was bound to the store's address, so the tie is cut while both objects are still
  // alive.
  void TearDown() override { scenario->unbind(&store); }

  /// A platform update at a geodetic position with a local orientation and an east-north-up velocity.
  void addUpdate(kelData::ObjectId id, double time, const Vec3& lla, const Vec3& ypr, const Vec3& vel)
  {
    kelCore::Coordinate ecef;
    // The store holds earth-centred values, so position, orientation and velocity are converted
    // together. The heading of 0.5 rad from north thus becomes a different psi, and the scene has
    // to turn it back for the tests to find 0.5 again.
    kelCore::CoordinateConverter::convertGeodeticToEcef(kelCore::Coordinate(kelCore::COORD_SYS_LLA, lla, ypr, vel), ecef);
    kelData::DataStore::Transaction txn;
    kelData::PlatformUpdate* update = store.addPlatformUpdate(id, &txn);
    update->set_time(time);
    update->set_x(ecef.position()[0]);
    update->set_y(ecef.position()[1]);
    update->set_z(ecef.position()[2]);
    // Angles and velocities are narrowed to float while the position stays double. That is why the
    // tests compare orientation to 1e-6 and velocity to 1e-4, but latitude and longitude to 1e-9.
    update->set_psi(static_cast<float>(ecef.orientation()[0]));
    update->set_theta(static_cast<float>(ecef.orientation()[1]));
    update->set_phi(static_cast<float>(ecef.orientation()[2]));
    update->set_vx(static_cast<float>(ecef.velocity()[0]));
    update->set_vy(static_cast<float>(ecef.velocity()[1]));
    update->set_vz(static_cast<float>(ecef.velocity()[2]));
    txn.commit();
  }

  /// Fills a state from two entities; both fills must succeed.
  void fill(StatePair& pair, kelData::ObjectId from, kelData::ObjectId to);

  kelData::MemoryDataStore store;
  // Works on the store above by reference, so the store must stay declared before it.
  kelVisTest::StoreBuilder build{store};
  kelData::ObjectId first = 0, second = 0, still = 0, late = 0, beam = 0;
  // The second platform lies 0.3 degrees north, 0.4 degrees east and 2000 m above the first.
  // Heading, pitch, roll and velocity are chosen to differ between the two, so that a measurement
  // that mixed up the entities would show a wrong value.
  const Vec3 firstLla = radians(10.0, 20.0, 1000.0);
  const Vec3 firstYpr{0.5, 0.1, 0.0};
  const Vec3 firstVel{30.0, 100.0, 5.0};
  const Vec3 secondLla = radians(10.3, 20.4, 3000.0);
  const Vec3 secondYpr{2.0, 0.0, 0.2};
  const Vec3 secondVel{-50.0, 0.0, 0.0};
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
};

}

// A failed ASSERT leaves this function but not the test that called it, so a test goes on with a
// pair that may be half filled. The function has to return void for ASSERT to compile. The order
// matters to the result: measurements run from the begin entity to the end entity.
void RangeToolMeasurementTest::fill(StatePair& pair, kelData::ObjectId from, kelData::ObjectId to)
{
  ASSERT_EQ(pair.state.populateEntityState(*scenario, scenario->find(from), &pair.begin), 0);
  ASSERT_EQ(pair.state.populateEntityState(*scenario, scenario->find(to), &pair.end), 0);
}

// Follows the values on their whole way from geodetic to earth-centred, through the store and the
// scene node, and back to geodetic in the entity state.
TEST_F(RangeToolMeasurementTest, FillsEntityStatesFromTheSceneNodes)
{
  StatePair pair;
  fill(pair, first, second);
  for (int i = 0; i < 2; ++i)
    EXPECT_NEAR(pair.begin.lla_[i], firstLla[i], 1e-9);
  // Altitude is in metres and the other two in radians, hence its own tolerance; 1e-9 rad is about
  // 6 mm on the ground.
  EXPECT_NEAR(pair.begin.lla_[2], 1000.0, 1e-3);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(pair.begin.ypr_[i], firstYpr[i], 1e-6) << i;
    EXPECT_NEAR(pair.begin.vel_[i], firstVel[i], 1e-4) << i;
  }
  EXPECT_EQ(pair.begin.type_, kelData::PLATFORM);
  EXPECT_EQ(pair.begin.id_, first);
  // The time of the platform's update, not the scene time of 20.0.
  EXPECT_EQ(pair.begin.time_, 10.0);
  EXPECT_EQ(pair.end.id_, second);
  EXPECT_EQ(pair.state.earthModel(), kelCore::WGS_84);
  EXPECT_NEAR(pair.state.coordinateConverter().referenceOrigin()[0], firstLla[0], 1e-9) << "centred at the begin entity";

  // A beam has its host's place and velocity and its own pointing.
  StatePair beamPair;
  fill(beamPair, beam, second);
  EXPECT_EQ(beamPair.begin.type_, kelData::BEAM);
  EXPECT_NEAR(beamPair.begin.vel_[1], firstVel[1], 1e-4);
  EXPECT_GT(std::abs(beamPair.begin.ypr_[0] - firstYpr[0]), 0.1) << "the beam points its own way";
}

// A return of 1 means refused and 0 means filled. A measurement accepts the state once both ends
// are filled, so the test also stops halfway to see that one end is not enough.
TEST_F(RangeToolMeasurementTest, RefusesMissingOrInactiveEntitiesAndForeignStates)
{
  StatePair pair;
  kelVis::OrvaneEntityState other;
  EXPECT_EQ(pair.state.populateEntityState(*scenario, nullptr, &pair.begin), 1);
  EXPECT_EQ(pair.state.populateEntityState(*scenario, scenario->find(late), &pair.begin), 1) << "no data yet";
  // The node is good, but the target is neither of the two entity states that this range-tool
  // state was built over.
  EXPECT_EQ(pair.state.populateEntityState(*scenario, scenario->find(first), &other), 1);
  EXPECT_EQ(pair.state.populateEntityState(*scenario, scenario->find(first), nullptr), 1);
  osg::ref_ptr<kelVis::Measurement> ground = new kelVis::GroundDistanceMeasurement;
  EXPECT_FALSE(ground->willAccept(pair.state)) << "nothing filled";
  ASSERT_EQ(pair.state.populateEntityState(*scenario, scenario->find(first), &pair.begin), 0);
  EXPECT_FALSE(ground->willAccept(pair.state)) << "the end is not filled";
}

// The expected values come from the core functions, fed with the entity states as filled. Both
// sides thus start from the same rounded numbers, and a difference points at the wrong function,
// argument or order of entities in a measurement.
TEST_F(RangeToolMeasurementTest, ValuesAgreeWithTheCoreGeodesy)
{
  StatePair pair;
  fill(pair, first, second);
  const Vec3& a = pair.begin.lla_;
  const Vec3& b = pair.end.lla_;
  const Vec3& va = pair.begin.vel_;
  const Vec3& vb = pair.end.vel_;
  // The state's own converter, centred at the begin entity, so that both sides work in the same
  // local frame.
  const kelCore::CoordinateConverter* cc = &pair.state.coordinateConverter();
  const kelCore::EarthModelCalculations wgs = kelCore::WGS_84;

  double az = 0, el = 0, cmp = 0, relAz = 0, relEl = 0, relCmp = 0, velAz = 0, velEl = 0, velCmp = 0;
  kelCore::calculateAbsAzEl(a, b, &az, &el, &cmp, wgs, cc);
  kelCore::calculateRelAzEl(a, pair.begin.ypr_, b, &relAz, &relEl, &relCmp, wgs, cc);
  Vec3 fpa;
  // Turns the velocity into angles that stand in for the orientation. With 30 east, 100 north and
  // 5 up the heading is atan(30/100), about 0.29 rad, against a yaw of 0.5, so the velocity-based
  // results differ from the orientation-based ones.
  kelCore::calculateFlightPathAngles(va, fpa);
  kelCore::calculateRelAzEl(a, fpa, b, &velAz, &velEl, &velCmp, wgs, cc);
  double down = 0, cross = 0, value = 0, velDown = 0, velCross = 0;
  kelCore::calculateDRCRDownValue(a, pair.begin.ypr_[0], b, wgs, cc, &down, &cross, &value);
  kelCore::calculateDRCRDownValue(a, fpa[0], b, wgs, cc, &velDown, &velCross, nullptr);
  double geoDown = 0, geoCross = 0, velGeoDown = 0, velGeoCross = 0;
  // The geodesic variant takes just the heading, once from the yaw and once from the velocity, and
  // has no altitude part.
  kelCore::calculateGeodesicDRCR(a, pair.begin.ypr_[0], b, &geoDown, &geoCross, 3.0, 1e-4);
  kelCore::calculateGeodesicDRCR(a, fpa[0], b, &velGeoDown, &velGeoCross, 3.0, 1e-4);
  const double closing = kelCore::calculateClosingVelocity(a, b, wgs, cc, va, vb);

  struct Case { osg::ref_ptr<kelVis::Measurement> measurement; double expected; };
  // The altitude delta is end minus begin, 3000 - 1000 = 2000 m. The horizon measurements give 1.0
  // for "within the horizon", which holds at these heights over 54 km. Separation velocity is the
  // closing velocity with its sign turned. Entries 0 and 6, ground distance and true azimuth, are
  // used by index below, so new cases belong at the end.
  const Case cases[] = {
    {new kelVis::GroundDistanceMeasurement, kelCore::calculateGroundDist(a, b, wgs, cc)},
    {new kelVis::SlantDistanceMeasurement, kelCore::calculateSlant(a, b, wgs, cc)},
    {new kelVis::AltitudeDeltaMeasurement, 2000.0},
    {new kelVis::DownRangeMeasurement, down},
    {new kelVis::CrossRangeMeasurement, cross},
    {new kelVis::DownRangeCrossRangeDownValueMeasurement, value},
    {new kelVis::TrueAzimuthMeasurement, az},
    {new kelVis::TrueElevationMeasurement, el},
    {new kelVis::TrueCompositeAngleMeasurement, cmp},
    {new kelVis::RelOriAzimuthMeasurement, relAz},
    {new kelVis::RelOriElevationMeasurement, relEl},
    {new kelVis::RelOriCompositeAngleMeasurement, relCmp},
    {new kelVis::RelVelAzimuthMeasurement, velAz},
    {new kelVis::RelVelElevationMeasurement, velEl},
    {new kelVis::RelVelCompositeAngleMeasurement, velCmp},
    {new kelVis::RadioHorizonMeasurement, 1.0},
    {new kelVis::OpticalHorizonMeasurement, 1.0},
    {new kelVis::ClosingVelocityMeasurement, closing},
    {new kelVis::VelocityDeltaMeasurement, kelCore::calculateVelocityDelta(a, b, wgs, cc, va, vb)},
    {new kelVis::SeparationVelocityMeasurement, -closing},
    {new kelVis::GeoDownRangeMeasurement, geoDown},
    {new kelVis::GeoCrossRangeMeasurement, geoCross},
    {new kelVis::AspectAngleMeasurement, kelCore::calculateAspectAngle(a, b, pair.end.ypr_)},
    {new kelVis::VelAzimDownRangeMeasurement, velDown},
    {new kelVis::VelAzimCrossRangeMeasurement, velCross},
    {new kelVis::VelAzimGeoDownRangeMeasurement, velGeoDown},
    {new kelVis::VelAzimGeoCrossRangeMeasurement, velGeoCross},
  };
  for (const Case& c : cases)
  {
    ASSERT_TRUE(c.measurement->willAccept(pair.state)) << c.measurement->name();
    // The tolerance is relative for large values and absolute below 1: 2000 m is compared to 2 mm,
    // an angle of 0.5 rad to 1e-6 rad.
    EXPECT_NEAR(c.measurement->value(pair.state), c.expected, 1e-6 * std::max(1.0, std::abs(c.expected)))
      << c.measurement->name();
  }

  // Independent checks of the same pair: about 54 km apart, bearing north-east.
  EXPECT_NEAR(cases[0].measurement->value(pair.state), kelCore::sodanoInverse(a[0], a[1], 0.0, b[0], b[1], nullptr, nullptr), 1.0);
  EXPECT_GT(az, 0.0);
  EXPECT_LT(az, M_PI / 2.0);
  EXPECT_EQ(cases[0].measurement->units(), kelCore::Units::METERS);
  EXPECT_EQ(cases[6].measurement->units(), kelCore::Units::RADIANS);
}

// Seen from 100 m and 1000 m, the two horizons together reach less than 200 km, even with the
// longer reach of radio, so both measurements must give 0.0.
TEST_F(RangeToolMeasurementTest, HorizonsHideEntitiesFarApartNearTheGround)
{
  StatePair pair;
  fill(pair, still, first);  // 100 m up, over 1000 km away
  osg::ref_ptr<kelVis::Measurement> radio = new kelVis::RadioHorizonMeasurement;
  osg::ref_ptr<kelVis::Measurement> optical = new kelVis::OpticalHorizonMeasurement;
  EXPECT_EQ(radio->value(pair.state), 0.0);
  EXPECT_EQ(optical->value(pair.state), 0.0);
}

// Acceptance depends on the begin entity here, as both pairs end at the same platform.
TEST_F(RangeToolMeasurementTest, MeasurementsAcceptOnlyTheKindsTheyNeed)
{
  StatePair platforms;
  fill(platforms, still, second);
  StatePair fromBeam;
  fill(fromBeam, beam, second);

  struct Case { osg::ref_ptr<kelVis::Measurement> measurement; bool platforms; bool fromBeam; };
  // The velocity-based entries are refused for the still platform although the end platform moves,
  // so it is the begin entity's velocity that counts; the beam passes with that of its host. The
  // gain needs a beam but no RF propagation manager, as none is set in this test.
  const Case cases[] = {
    {new kelVis::BeamGroundDistanceMeasurement, false, true},
    {new kelVis::BeamSlantDistanceMeasurement, false, true},
    {new kelVis::BeamAltitudeDeltaMeasurement, false, true},
    {new kelVis::RFGainMeasurement, false, true},
    {new kelVis::RelVelAzimuthMeasurement, false, true},  // the still platform has no velocity
    {new kelVis::VelAzimGeoCrossRangeMeasurement, false, true},
    {new kelVis::GroundDistanceMeasurement, true, true},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.measurement->willAccept(platforms.state), c.platforms) << c.measurement->name();
    EXPECT_EQ(c.measurement->willAccept(fromBeam.state), c.fromBeam) << c.measurement->name();
  }

  // Beam distances are taken from the beam's origin on its host.
  osg::ref_ptr<kelVis::Measurement> beamSlant = new kelVis::BeamSlantDistanceMeasurement;
  EXPECT_NEAR(beamSlant->value(fromBeam.state),
    kelCore::calculateSlant(firstLla, fromBeam.end.lla_, kelCore::WGS_84, nullptr), 0.01);
  // The gain is the beam's gain towards the end entity, off its pointing.
  double relAz = 0, relEl = 0;
  // The end entity's direction relative to the beam's own pointing, not to its host's orientation;
  // these two angles are what the beam's gain is looked up with.
  kelCore::calculateRelAzEl(fromBeam.begin.lla_, fromBeam.begin.ypr_, fromBeam.end.lla_, &relAz, &relEl, nullptr,
    kelCore::WGS_84, &fromBeam.state.coordinateConverter());
  osg::ref_ptr<kelVis::Measurement> gain = new kelVis::RFGainMeasurement;
  const kelVis::BeamNode* beamNode = dynamic_cast<const kelVis::BeamNode*>(scenario->find(beam));
  ASSERT_NE(beamNode, nullptr);
  EXPECT_DOUBLE_EQ(gain->value(fromBeam.state), beamNode->gain(relAz, relEl));
}

// The true azimuth of this pair is about 0.9 rad, so taking 0.1 off crosses neither zero nor a
// full turn and the plain difference can be compared.
TEST_F(RangeToolMeasurementTest, MagneticAzimuthGoesThroughTheDatumConverter)
{
  StatePair pair;
  fill(pair, first, second);
  osg::ref_ptr<kelVis::Measurement> none = new kelVis::MagneticAzimuthMeasurement(nullptr);
  EXPECT_FALSE(none->willAccept(pair.state)) << "no datum converter";

  // Held by the test as well as by the measurement, so that the recorded time can be read back at
  // the end.
  auto variation = std::make_shared<FixedVariation>();
  osg::ref_ptr<kelVis::Measurement> magnetic = new kelVis::MagneticAzimuthMeasurement(variation);
  osg::ref_ptr<kelVis::Measurement> trueAzimuth = new kelVis::TrueAzimuthMeasurement;
  ASSERT_TRUE(magnetic->willAccept(pair.state));
  EXPECT_DOUBLE_EQ(magnetic->value(pair.state), trueAzimuth->value(pair.state) - 0.1);
  EXPECT_EQ(variation->seconds, 10.0) << "at the time of the begin entity's position";
}

TEST_F(RangeToolMeasurementTest, RfMeasurementsReadTheBeamsPropagationAtTheEndEntity)
{
  // About 2000 m north of the first platform, 50 m up: inside samples of 1000 to 3000 m and 0 to 100 m.
  const kelData::ObjectId target = build.addPlatform("target");
  build.addPlatformUpdate(target, 10.0, 10.018, 20.0, 50.0);
  // The platform was added after the fixture's updates, so both steps are repeated to bring it
  // into the scene.
  store.update(20.0);
  scenario->update();

  osg::ref_ptr<kelVis::Measurement> loss = new kelVis::LossMeasurement;
  StatePair withoutRf;
  fill(withoutRf, beam, target);
  EXPECT_FALSE(loss->willAccept(withoutRf.state)) << "no RF propagation manager";

  auto rf = std::make_shared<OneBeamPropagation>(beam);
  kelCore::RadarParameters radar;
  radar.frequency = 1000.0;
  radar.transmitPower = 1.0;
  radar.pulseWidth = 1.0;
  radar.horizontalBeamWidth = 10.0;
  rf->facade.setRadarParams(radar);
  std::vector<float> thresholds;
  // Entry i is the loss threshold for a detection probability of i percent, falling from 130.0 dB
  // at 0 to 80.5 dB at 99.
  for (int i = 0; i < 100; ++i)
    thresholds.push_back(130.0f - 0.5f * i);
  rf->facade.setPODLossThreshold(thresholds);
  // Loss, factor and clutter-to-noise grow with the height and the range (tenths of a dB), linear in both, so
  // that the end entity's height (not the beam's) and the ground range (not the slant range) show.
  auto heightByRange = [](short base, short perHeight, short perRange) {
    auto table = std::make_unique<kelCore::LUT::LUT2<short>>();
    // Two heights, 0 and 100 m, by three ranges, 1000, 2000 and 3000 m. For the loss table (1000,
    // 40, 100) the last cell is 1000 + 40 + 200 = 1240, read as 124.0 dB with the provider's scale
    // of 0.1. The sums are unsigned, so negative tables wrap and get their sign back in the cast
    // to short: the factor's last cell is -30 - 10 - 40 = -80, or -8.0 dB.
    table->initialize(0.0, 100.0, 100.0, 2, 1000.0, 3000.0, 1000.0, 3);
    for (unsigned h = 0; h < 2; ++h)
      for (unsigned r = 0; r < 3; ++r)
        (*table)(h, r) = static_cast<short>(base + perHeight * h + perRange * r);
    return table;
  };
  // Clutter-to-noise depends on the range alone: 100, 150 and 200, read as 10, 15 and 20 dB.
  auto cnr = std::make_unique<kelCore::LUT::LUT1<short>>();
  cnr->initialize(1000.0, 3000.0, 1000.0, 3);
  for (unsigned r = 0; r < 3; ++r)
    (*cnr)(r) = static_cast<short>(100 + 50 * r);
  auto profile = std::make_shared<kelRF::Profile>();
  kelRF::CompositeProfileProvider& providers = profile->dataProvider();
  providers.addProvider(std::make_shared<kelRF::LUT1ProfileDataProvider>(std::move(cnr), kelRF::THRESHOLD_CNR, 0.1));
  // Kept in a variable because the detection probability is derived from the same loss provider.
  // In the same way the factor provider below feeds both powers, and the two-way power feeds the
  // signal-to-noise ratio. The thresholds and radar parameters are passed in here, so they have to
  // be set on the facade beforehand.
  auto lossProvider = std::make_shared<kelRF::LUTProfileDataProvider>(heightByRange(1000, 40, 100), kelRF::THRESHOLD_LOSS, 0.1);
  providers.addProvider(lossProvider);
  providers.addProvider(std::make_shared<kelRF::PODProfileDataProvider>(lossProvider, rf->facade.getPODLossThreshold()));
  auto ppfProvider = std::make_shared<kelRF::LUTProfileDataProvider>(heightByRange(-30, -10, -20), kelRF::THRESHOLD_PPF, 0.1);
  providers.addProvider(ppfProvider);
  providers.addProvider(std::make_shared<kelRF::OneWayPowerDataProvider>(ppfProvider, rf->facade.radarParams()));
  auto twoWay = std::make_shared<kelRF::TwoWayPowerDataProvider>(ppfProvider, rf->facade.radarParams());
  providers.addProvider(twoWay);
  providers.addProvider(std::make_shared<kelRF::SNRDataProvider>(twoWay, rf->facade.radarParams()));
  // The profile covers 5 degrees to either side of north, and the target lies due north of the
  // beam's host.
  profile->setBearing(0.0);
  profile->setHalfBeamWidth(5.0 * kelCore::DEG2RAD);
  ASSERT_EQ(rf->facade.setSlotData(profile), 0);
  // Has to come before the fill below, as the entity state picks up the beam's propagation when it
  // is filled.
  scenario->setRFPropagationManager(rf);

  StatePair pair;
  fill(pair, beam, target);
  EXPECT_EQ(pair.begin.rfPropagation_, &rf->facade);
  osg::ref_ptr<kelVis::Measurement> trueAzimuth = new kelVis::TrueAzimuthMeasurement;
  ASSERT_LT(std::abs(trueAzimuth->value(pair.state)), 1e-3) << "the target is due north";
  osg::ref_ptr<kelVis::Measurement> ground = new kelVis::GroundDistanceMeasurement;
  osg::ref_ptr<kelVis::Measurement> slant = new kelVis::SlantDistanceMeasurement;
  osg::ref_ptr<kelVis::Measurement> gain = new kelVis::RFGainMeasurement;
  const double groundRange = ground->value(pair.state);
  ASSERT_GT(groundRange, 1000.0);
  ASSERT_LT(groundRange, 3000.0);

  // At 50 m, half the height step, and the ground range's part of the range step.
  const double rangeSteps = (groundRange - 1000.0) / 1000.0;
  const double lossDb = 100.0 + 4.0 * 0.5 + 10.0 * rangeSteps;
  struct Case { osg::ref_ptr<kelVis::Measurement> measurement; double expected; };
  // With a loss of about 111.9 dB the detection probability is floor(18.09 / 0.5) = 36: threshold
  // 36 is 112.0 and still meets the loss, threshold 37 is 111.5 and does not. The one-way power is
  // taken from the facade itself, so that case checks which azimuth, ranges, height and gain the
  // measurement passes on. Its index, 4, is used after the loop.
  const Case cases[] = {
    {loss, lossDb},
    {new kelVis::PodMeasurement, std::floor((130.0 - lossDb) / 0.5)},  // the last i where 130 - 0.5 i meets the loss
    {new kelVis::PpfMeasurement, -3.0 - 1.0 * 0.5 - 2.0 * rangeSteps},
    {new kelVis::CnrMeasurement, 10.0 + 5.0 * rangeSteps},
    {new kelVis::RFOneWayPowerMeasurement, rf->facade.getOneWayPower(trueAzimuth->value(pair.state),
      slant->value(pair.state), 50.0, gain->value(pair.state), groundRange, 0.0)},
  };
  for (const Case& c : cases)
  {
    ASSERT_TRUE(c.measurement->willAccept(pair.state)) << c.measurement->name();
    EXPECT_NEAR(c.measurement->value(pair.state), c.expected, 1e-6) << c.measurement->name();
    StatePair platforms;
    fill(platforms, first, target);
    EXPECT_FALSE(c.measurement->willAccept(platforms.state)) << c.measurement->name() << ": not from a beam";
  }
  // The facade and the measurement would also agree if both had found no data and returned -300,
  // so the comparison above means something only with this check.
  EXPECT_NE(cases[4].expected, -300.0) << "the power has data";
  scenario->setRFPropagationManager(nullptr);
}

TEST_F(RangeToolMeasurementTest, CrossSectionMeasurementsReadTheEndPlatformsTable)
{
  // The pattern differs by frequency, polarity, elevation (-10 and 40 degrees) and azimuth; the target's
  // shown frequency and polarity (3 GHz, vertical) are not the beam's (1 GHz, horizontal). Turned, the target
  // sees the first platform neither ahead nor astern.
  const std::string path = ::testing::TempDir() + "rangetool-rcs.rcs";
  // The file must exist before the scenario update that loads the platform's table. It is read
  // once more below for the expected values and removed at the end.
  kelVisTest::writeRcsPatternFile(path, -10, 40);
  const kelData::ObjectId target = build.addPlatform("target");
  const Vec3 targetLla = radians(10.018, 20.0, 50.0), targetYpr{2.5, 0.05, 0.1};
  addUpdate(target, 10.0, targetLla, targetYpr, Vec3(0.0, 0.0, 0.0));
  {
    // The preferences are what makes the scene load a table for the target. Frequency is in MHz,
    // so 3000 is the 3 GHz of the shown pattern.
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(target, &txn);
    prefs->set_rcsfile(path);
    prefs->set_rcspolarity(kelData::POL_VERTICAL);
    prefs->set_rcsfrequency(3000.0);
    txn.commit();
  }
  {
    kelData::DataStore::Transaction txn;
    store.mutable_beamPrefs(beam, &txn)->set_polarity(kelData::POL_HORIZONTAL);
    txn.commit();
  }
  store.update(20.0);
  scenario->update();
  const kelVis::PlatformNode* platform = scenario->find<kelVis::PlatformNode>(target);
  ASSERT_NE(platform, nullptr);
  ASSERT_NE(platform->getRcs(), nullptr) << "the table of " << path;
  EXPECT_EQ(scenario->find<kelVis::PlatformNode>(first)->getRcs(), nullptr) << "no rcsFile";

  StatePair pair;
  fill(pair, first, target);
  osg::ref_ptr<kelVis::Measurement> rcs = new kelVis::RcsMeasurement;
  ASSERT_TRUE(rcs->willAccept(pair.state));
  // The first platform seen from the target, in the target's body frame.
  double fromTarget[2] = {0.0, 0.0};
  // The roles are swapped compared with other measurements: the look goes from the end entity to
  // the begin entity, using the target's orientation, because a cross section depends on the side
  // that the target turns to the observer.
  kelCore::calculateRelAzEl(pair.end.lla_, targetYpr, pair.begin.lla_, &fromTarget[0], &fromTarget[1], nullptr,
    kelCore::WGS_84, &pair.state.coordinateConverter());
  const std::unique_ptr<kelCore::RCSLUT> pattern(kelCore::RcsFileParser::loadRCSFile(path));
  ASSERT_NE(pattern, nullptr);
  // Same direction, two readings. The cross-section measurement uses the frequency and polarity
  // set on the target, while the power measurements use the radar's frequency and the beam's
  // polarity. Swapping them gives another value, as the pattern differs in both.
  const double shownRcs = pattern->RCSdB(3000.0f, fromTarget[0], fromTarget[1], kelCore::POLARITY_VERTICAL);
  const double beamRcs = pattern->RCSdB(1000.0f, fromTarget[0], fromTarget[1], kelCore::POLARITY_HORIZONTAL);
  EXPECT_NEAR(rcs->value(pair.state), shownRcs, 1e-4);
  StatePair reversed;
  // The table is looked for at the end entity, so turning the pair round leaves none to read.
  fill(reversed, target, first);
  EXPECT_FALSE(rcs->willAccept(reversed.state)) << "the first platform has no table";

  // The beam's received power and signal-to-noise ratio take its cross section in square metres; the factor
  // falls with the range.
  auto rf = std::make_shared<OneBeamPropagation>(beam);
  kelCore::RadarParameters radar;
  radar.frequency = 1000.0;
  radar.transmitPower = 1.0;
  radar.pulseWidth = 1.0;
  radar.horizontalBeamWidth = 10.0;
  rf->facade.setRadarParams(radar);
  auto ppf = std::make_unique<kelCore::LUT::LUT2<short>>();
  ppf->initialize(0.0, 100.0, 100.0, 2, 1000.0, 3000.0, 1000.0, 3);
  // Unsigned arithmetic again, with the sign restored by the cast: the cell for 100 m and 3000 m
  // is -10 - 40 = -50, read as -5.0 dB.
  for (unsigned h = 0; h < 2; ++h)
    for (unsigned r = 0; r < 3; ++r)
      (*ppf)(h, r) = static_cast<short>(-10 * h - 20 * r);
  auto profile = std::make_shared<kelRF::Profile>();
  auto ppfProvider = std::make_shared<kelRF::LUTProfileDataProvider>(std::move(ppf), kelRF::THRESHOLD_PPF, 0.1);
  profile->dataProvider().addProvider(ppfProvider);
  auto twoWay = std::make_shared<kelRF::TwoWayPowerDataProvider>(ppfProvider, rf->facade.radarParams());
  profile->dataProvider().addProvider(twoWay);
  profile->dataProvider().addProvider(std::make_shared<kelRF::SNRDataProvider>(twoWay, rf->facade.radarParams()));
  profile->setBearing(0.0);
  profile->setHalfBeamWidth(5.0 * kelCore::DEG2RAD);
  ASSERT_EQ(rf->facade.setSlotData(profile), 0);
  scenario->setRFPropagationManager(rf);

  StatePair fromBeam;
  fill(fromBeam, beam, target);
  osg::ref_ptr<kelVis::Measurement> azimuth = new kelVis::TrueAzimuthMeasurement;
  osg::ref_ptr<kelVis::Measurement> slant = new kelVis::SlantDistanceMeasurement;
  osg::ref_ptr<kelVis::Measurement> ground = new kelVis::GroundDistanceMeasurement;
  osg::ref_ptr<kelVis::Measurement> gain = new kelVis::RFGainMeasurement;
  const double az = azimuth->value(fromBeam.state), range = slant->value(fromBeam.state);
  const double groundRange = ground->value(fromBeam.state), g = gain->value(fromBeam.state);
  osg::ref_ptr<kelVis::Measurement> power = new kelVis::RFPowerMeasurement;
  osg::ref_ptr<kelVis::Measurement> snr = new kelVis::SnrMeasurement;
  ASSERT_TRUE(power->willAccept(fromBeam.state));
  ASSERT_TRUE(snr->willAccept(fromBeam.state));
  // The table gives decibels and the facade takes square metres: 10 dB becomes 10, 0 dB becomes 1
  // and -10 dB becomes 0.1.
  const double squareMetres = std::pow(10.0, beamRcs / 10.0);
  // The beam's gain is passed for both gain arguments. The height is the target's 50 m, and slant
  // and ground range are handed over separately.
  EXPECT_NEAR(power->value(fromBeam.state),
    rf->facade.getReceivedPower(az, range, 50.0, g, g, squareMetres, groundRange), 1e-4);
  EXPECT_NEAR(snr->value(fromBeam.state), rf->facade.getSNR(az, range, 50.0, g, g, squareMetres, groundRange), 1e-4);
  // Rules out that the two sides agreed merely because neither had data.
  EXPECT_NE(power->value(fromBeam.state), -300.0) << "the power has data";
  EXPECT_FALSE(power->willAccept(pair.state)) << "not from a beam";
  // The manager is taken away while the local rf is still alive, and the filled states are not
  // evaluated after this.
  scenario->setRFPropagationManager(nullptr);
  std::remove(path.c_str());
}
