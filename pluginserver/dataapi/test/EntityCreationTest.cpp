// Creating every kind of entity, its headers written and read back, and the identity calls, checked
// against what the store holds.

#include <cmath>
#include <gtest/gtest.h>
#include "pluginserver/dataapi/test/DataApiTestSupport.h"

using PIServerTest::Announcement;

namespace
{

// Tests call the data interface and then look in the store, so a wrong answer from the interface
// cannot hide a wrong record. The mixed-in fixture supplies the interface, the store, the scenario
// and the server that collects messages and announcements.
class EntityCreationTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  // Creates a beam from the given header and one point at the given time. The closing true is the
  // on/off state, which the beam's start command must later carry as its data-draw flag.
  uint64_t beam(uint64_t host, const DOVeri::PIBeamHeader& header, double time = 2.0)
  {
    const DOVeri::PIBeamPoint point(time, 0.5, 0.1, 1000.0);
    return api.createBeam(host, &header, &point, true);
  }

  // Shared by the store lookups of a test. The tests here only read through it, so it is never
  // committed.
  kelData::DataStore::Transaction txn;
};

TEST_F(EntityCreationTest, PlatformTakesItsHeaderTheScenarioSwitchesAndItsFirstPoint)
{
  const DOVeri::PIPlatformHeader header("Eagle 1", 77, "f15.ive");
  const DOVeri::PIPlatformPoint point(10.0, DOVeri::PIPoint(0.5, 0.25, 1000.0), DOVeri::PI_INVALID_POINT,
                                      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_COORDSYS_LLA);
  // The header and the first point go in together, so the checks below cover settings, properties
  // and data from a single call.
  const uint64_t id = api.createPlatform(&header, &point);
  ASSERT_NE(0u, id);
  const kelData::PlatformPrefs* prefs = store.platformPrefs(id, &txn);
  EXPECT_EQ("Eagle 1", prefs->commonprefs().name());
  EXPECT_EQ("f15.ive", prefs->icon());
  EXPECT_TRUE(prefs->commonprefs().draw());
  // The label stays off although the platform itself is drawn: the two draw flags are set
  // independently.
  EXPECT_FALSE(prefs->commonprefs().labelprefs().draw());
  EXPECT_EQ(kelData::TrackPrefs::LINE, prefs->trackprefs().trackdrawmode());
  EXPECT_TRUE(prefs->dynamicscale());
  // The original id is kept in the properties, not in the preferences that hold the name and the
  // icon.
  EXPECT_EQ(77u, store.platformProperties(id, &txn)->originalid());
  // The point handed to the creation call is already stored, with no separate call to add it.
  EXPECT_EQ(1u, store.platformUpdateSlice(id)->numItems());
  // Comparing the whole list also proves that one creation makes one announcement and no other.
  EXPECT_EQ((std::vector<Announcement>{{PI_APPEVENT_ADDPLATFORM, id}}), server.announcements);

  // Reading the header back has to gather it from both places again: name and icon from the
  // preferences, original id from the properties.
  DOVeri::PIPlatformHeader read;
  EXPECT_EQ(0, api.getHeader(id, &read));
  EXPECT_EQ("Eagle 1", read.callsign);
  EXPECT_EQ("f15.ive", read.iconName);
  EXPECT_EQ(77u, read.originalID);
}

TEST_F(EntityCreationTest, PlatformNeedsAnInitialisedScenarioAndAHeaderAndAPoint)
{
  const DOVeri::PIPlatformHeader header("Eagle 1");
  // The scenario is still initialised here, so the absent point is the only reason to fail.
  EXPECT_EQ(0u, api.createPlatform(&header, nullptr));
  // Mode 0 makes the scenario count as not initialised. The next call passes a complete header and
  // point, so its failure can come from the scenario alone.
  scenario.mode = 0;
  const DOVeri::PIPlatformPoint point(10.0, DOVeri::PIPoint(1.0, 2.0, 3.0));
  EXPECT_EQ(0u, api.createPlatform(&header, &point));
  EXPECT_EQ((std::vector<std::string>{"createPlatform(): header or data point is NULL.\n",
                                      "createPlatform(): must initialize scenario before creating platform.\n"}),
            server.texts("error"));
  std::vector<unsigned long> ids;
  EXPECT_EQ(0, api.getObjectList(&ids));
}

TEST_F(EntityCreationTest, BeamWidthsAndOffsetsAreKeptInTheirRanges)
{
  const uint64_t host = platform("host");
  // Each row gives four inputs and then the four values expected in the store. Unset inputs become
  // zero offsets and widths of pi/18, which is ten degrees. In the second row an azimuth of -pi/2
  // gains a full turn and becomes 3pi/2, and an elevation of 3pi/2 loses one and becomes -pi/2. A
  // horizontal width of 0 becomes the full 2pi, and a vertical width of 4.0 is cut to pi.
  const struct
  {
    double azimuthIn, elevationIn, horizontalIn, verticalIn;
    double azimuth, elevation, horizontal, vertical;
    // False only for the row whose offsets are both unset; giving offsets switches their use on,
    // even where one wraps to zero.
    bool useOffset;
  } cases[] = {
    {DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, 0.0,
     0.0, 0.17453292519943295, 0.17453292519943295, false},
    {-M_PI / 2, 3 * M_PI / 2, 0.0, 4.0, 3 * M_PI / 2, -M_PI / 2, 2 * M_PI, M_PI, true},
    {0.25, -0.5, 1.0, 0.5, 0.25, -0.5, 1.0, 0.5, true},
    // The open ends of the ranges: a full turn of azimuth is none, an elevation of -pi is pi.
    {2 * M_PI, -M_PI, 7.0, M_PI, 0.0, M_PI, 2 * M_PI, M_PI, true},
  };
  for (const auto& c : cases)
  {
    const uint64_t id = beam(host, DOVeri::PIBeamHeader("radar", 0, c.azimuthIn, c.elevationIn, c.horizontalIn,
                                                        c.verticalIn, 0, DOVeri::PI_BEAMTYPE_ABSOLUTE));
    const kelData::BeamPrefs* prefs = store.beamPrefs(id, &txn);
    // The comparison allows a few units in the last place, because wrapping by a full turn rounds.
    // The input is printed on failure to tell which row was at work.
    EXPECT_DOUBLE_EQ(c.azimuth, prefs->azimuthoffset()) << c.azimuthIn;
    EXPECT_DOUBLE_EQ(c.elevation, prefs->elevationoffset()) << c.elevationIn;
    EXPECT_DOUBLE_EQ(c.horizontal, prefs->horizontalwidth()) << c.horizontalIn;
    EXPECT_DOUBLE_EQ(c.vertical, prefs->verticalwidth()) << c.verticalIn;
    EXPECT_EQ(c.useOffset, prefs->useoffsetbeam());
  }
}

TEST_F(EntityCreationTest, BeamsOfTheFileReadersTypesKeepTheirPointsAndTargetBeamsHaveNone)
{
  const uint64_t host = platform("host");
  // An unknown type is stored as an absolute beam and keeps its point. Only the target type drops
  // the point it was created with, so its update slice stays empty.
  const struct
  {
    DOVeri::PIBeamType_t type;
    kelData::BeamProperties::BeamType stored;
    size_t points;
  } cases[] = {
    {DOVeri::PI_BEAMTYPE_ABSOLUTE, kelData::BeamProperties::ABSOLUTE_POSITION, 1},
    {DOVeri::PI_BEAMTYPE_BODY_AXIS, kelData::BeamProperties::BODY_RELATIVE, 1},
    {DOVeri::PI_BEAMTYPE_UNKNOWN, kelData::BeamProperties::ABSOLUTE_POSITION, 1},
    {DOVeri::PI_BEAMTYPE_TARGET, kelData::BeamProperties::TARGET, 0},
  };
  for (const auto& c : cases)
  {
    const uint64_t id =
      beam(host, DOVeri::PIBeamHeader("b", 0, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE,
                                      DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, 0, c.type));
    EXPECT_EQ(c.stored, store.beamProperties(id, &txn)->type()) << c.type;
    EXPECT_EQ(c.points, store.beamUpdateSlice(id)->numItems()) << c.type;
    // The start command carries the on/off state in every case.
    const kelData::BeamCommand* start = store.beamCommandSlice(id)->lower_bound(0.0).next();
    // Stops the test before a null command is dereferenced below.
    ASSERT_NE(nullptr, start);
    // The command takes the time of the creation point, 2.0 by the helper's default, even for the
    // target beam that does not store that point.
    EXPECT_EQ(2.0, start->time());
    EXPECT_TRUE(start->updateprefs().commonprefs().datadraw());
  }
}

TEST_F(EntityCreationTest, StartCommandOfABeamWithoutTimeIsStampedWithTheClock)
{
  const uint64_t host = platform("host");
  scenario.setTime(42.0);
  // A time of -1.0 stands for no time. The clock is set beforehand to a value that appears nowhere
  // else, so a 42 in the store can only have come from it.
  const uint64_t id = beam(host, DOVeri::PIBeamHeader("b"), -1.0);
  EXPECT_EQ(42.0, store.beamCommandSlice(id)->lower_bound(0.0).next()->time());
  // The stored point gets the same stamp as the command, so the beam's state and its data begin
  // together.
  EXPECT_EQ(42.0, store.beamUpdateSlice(id)->lower_bound(0.0).next()->time());
}

TEST_F(EntityCreationTest, ABeamsTargetIsSetAtItsFirstPointsTime)
{
  const uint64_t host = platform("host");
  const uint64_t target = platform("target");
  // The target's id travels in the header, and the point at 7.0 decides when it takes effect.
  const uint64_t id = beam(host, DOVeri::PIBeamHeader("b", 0, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE,
                                                      DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, target,
                                                      DOVeri::PI_BEAMTYPE_TARGET),
                           7.0);
  // At 8.0 the target set at 7.0 holds. At 6.0 nothing has been set yet, and the answer is 0,
  // which stands for no target.
  EXPECT_EQ(target, api.getTarget(id, 8.0));
  EXPECT_EQ(0u, api.getTarget(id, 6.0));
}

TEST_F(EntityCreationTest, ChildEntitiesNeedTheirKindOfHost)
{
  const uint64_t host = platform("host");
  const uint64_t beamId = beam(host, DOVeri::PIBeamHeader("b"));
  const DOVeri::PIGateHeader gateHeader("g", 3, DOVeri::PI_GATETYPE_COVERAGE);
  const DOVeri::PIGatePoint gatePoint(2.0, 0.1, 0.2, 0.3, 0.4, 100.0, 300.0);
  // Created switched off, so that the draw flag checked below differs from the true used for
  // beams.
  const uint64_t gateId = api.createGate(beamId, &gateHeader, &gatePoint, false);
  ASSERT_NE(0u, gateId);
  EXPECT_FALSE(store.gatePrefs(gateId, &txn)->commonprefs().draw());
  // The same header and point that just worked on a beam are refused on a platform, so the kind of
  // host is the only difference.
  EXPECT_EQ(0u, api.createGate(host, &gateHeader, &gatePoint, false));
  EXPECT_EQ(0u, api.createBeam(host, nullptr, nullptr, false));
  const DOVeri::PIProjectorHeader projector("p");
  // A projector takes a platform or a beam but not a gate, and it cannot do without a host: id 0
  // gets a message of its own.
  EXPECT_EQ(0u, api.createProjector(gateId, &projector));
  EXPECT_EQ(0u, api.createProjector(0, &projector));
  EXPECT_NE(0u, api.createProjector(beamId, &projector));
  const DOVeri::PICustomRenderingHeader rendering("r", "shapes");
  // A custom rendering may have no host, but if it names one, that must be a platform; a beam is
  // refused.
  EXPECT_EQ(0u, api.createCustomRendering(beamId, &rendering));
  // The list is compared whole and in order, so the calls that succeed in between must not report
  // any error.
  EXPECT_EQ((std::vector<std::string>{"createGate(): Host object is not a beam.\n",
                                      "createBeam(): header or data point is NULL.\n",
                                      "createProjector(): Must provide a platform or beam as a host.\n",
                                      "createProjector(): Must provide a host for the projector.\n",
                                      "createCustomRendering(): If host is provided, host must be a platform.\n"}),
            server.texts("error"));

  DOVeri::PIGateHeader read;
  EXPECT_EQ(0, api.getHeader(gateId, &read));
  EXPECT_EQ(DOVeri::PI_GATETYPE_COVERAGE, read.gateType);
  EXPECT_EQ(3u, read.originalID);
  // The host of a gate is the beam directly above it, not the platform at the top. A platform has
  // no host and answers 0.
  EXPECT_EQ(beamId, api.getObjectHost(gateId));
  EXPECT_EQ(0u, api.getObjectHost(host));
}

TEST_F(EntityCreationTest, LaserWithAnEcefFrameWarnsAndIsStillCreated)
{
  const uint64_t host = platform("host");
  const DOVeri::PILaserHeader header("laser", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF), true);
  // The last argument is the original id, which a laser header does not carry; it is read back
  // separately below.
  const uint64_t id = api.createLaser(host, &header, 12);
  ASSERT_NE(0u, id);
  // The frame brings a warning, not an error, and the creation goes on.
  EXPECT_EQ((std::vector<std::string>{"createLaser(): Unsupported coordinate frame ECEF.\n"}), server.texts("warning"));
  EXPECT_EQ(12u, api.getOriginalId(id));
  DOVeri::PILaserHeader read;
  EXPECT_EQ(0, api.getHeader(id, &read));
  EXPECT_EQ("laser", read.name);
  EXPECT_TRUE(read.azElBodyFlag);
  // The unsupported frame is kept as given, not replaced by another.
  EXPECT_EQ(DOVeri::PI_COORDSYS_ECEF, read.coordFrame.coordSystem);
}

TEST_F(EntityCreationTest, LobTypeReadsBackRelativeOrAbsolute)
{
  const uint64_t host = platform("host");
  // The store keeps only relative or absolute, so an unknown type has to settle on one of them: it
  // reads back as absolute.
  const DOVeri::PILobHeader unknown("lob", 0, DOVeri::PI_LOB_TYPE_UNKNOWN);
  const uint64_t id = api.createLobGroup(host, &unknown);
  DOVeri::PILobHeader read;
  EXPECT_EQ(0, api.getHeader(id, &read));
  EXPECT_EQ(DOVeri::PI_LOB_TYPE_ABSOLUTE, read.type);
  const DOVeri::PILobHeader relative("renamed", 5, DOVeri::PI_LOB_TYPE_RELATIVE);
  // An update changes the type, the name and the original id of the existing group; the id
  // returned by the creation stays valid.
  api.updateHeader(id, &relative);
  EXPECT_EQ(0, api.getHeader(id, &read));
  EXPECT_EQ(DOVeri::PI_LOB_TYPE_RELATIVE, read.type);
  EXPECT_EQ("renamed", read.description);
  EXPECT_EQ(5u, read.originalID);
}

TEST_F(EntityCreationTest, HeaderOfAnUnknownEntityWarnsAndFails)
{
  DOVeri::PIBeamHeader read;
  EXPECT_EQ(1, api.getHeader(99, &read));
  // The cast picks the overload for beams, which a bare nullptr could not do. Both the id and the
  // header are bad here, and only the missing header is reported.
  api.updateHeader(99, static_cast<const DOVeri::PIBeamHeader*>(nullptr));
  EXPECT_EQ((std::vector<std::string>{"getHeader(): beam does not exist.\n"}), server.texts("warning"));
  EXPECT_EQ((std::vector<std::string>{"updateHeader(): beam header is NULL.\n"}), server.texts("error"));
}

TEST_F(EntityCreationTest, BeamHeaderUpdatesKeepTheTargetAndTheHost)
{
  const uint64_t host = platform("host");
  const uint64_t id = beam(host, DOVeri::PIBeamHeader("b"));
  // The target argument is 0 and the host is no part of the header at all. The elevation offset is
  // left unset while the azimuth offset is given.
  const DOVeri::PIBeamHeader update("renamed", 9, 0.5, DOVeri::PI_INVALID_DOUBLE, 1.0, 0.5, 0,
                                    DOVeri::PI_BEAMTYPE_BODY_AXIS, true);
  api.updateHeader(id, &update);
  DOVeri::PIBeamHeader read;
  EXPECT_EQ(0, api.getHeader(id, &read));
  EXPECT_EQ("renamed", read.description);
  EXPECT_EQ(9u, read.originalID);
  EXPECT_EQ(0.5, read.azimuthOffset);
  EXPECT_EQ(1.0, read.horizontalBeamWidth);
  EXPECT_EQ(DOVeri::PI_BEAMTYPE_BODY_AXIS, read.beamType);
  EXPECT_TRUE(read.missileOffset);
  // An update rewrites the beam's header values but must leave its place under the platform alone.
  EXPECT_EQ(host, api.getObjectHost(id));
}

TEST_F(EntityCreationTest, AddProjectorFindsItsHostByNamePlatformsFirst)
{
  // A platform and a beam share one name, so the lookup has to choose; the platform must win.
  const uint64_t platformId = platform("shared");
  const uint64_t host = platform("host");
  beam(host, DOVeri::PIBeamHeader("shared"));
  unsigned long id = 0;
  // Here 1 means success and 0 failure, the reverse of the header calls used beside it.
  EXPECT_EQ(1, api.addProjector("lamp", "shared", &id));
  EXPECT_EQ(platformId, api.getObjectHost(id));
  DOVeri::PIProjectorHeader read;
  EXPECT_EQ(0, api.getHeader(id, &read));
  EXPECT_EQ("lamp", read.name);
  // An empty name matches nothing and is treated as an unknown host, not as a request for a
  // projector without one.
  EXPECT_EQ(0, api.addProjector("lamp", "", &id));
  EXPECT_EQ((std::vector<std::string>{"addProjector(): Host name does not match any platform or beam name.\n"}),
            server.texts("error"));
}

TEST_F(EntityCreationTest, AliasAndTimeBoundsOfAnEntity)
{
  // The first point lies at 5.0 and the one added below at 9.0, which gives the entity two
  // different time bounds.
  const uint64_t id = platform("host", 5.0);
  const DOVeri::PIPlatformPoint later(9.0, DOVeri::PIPoint(0.5, 0.25, 1000.0), DOVeri::PI_INVALID_POINT,
                                      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_COORDSYS_LLA);
  api.addDataPoint(id, &later);
  EXPECT_EQ(0, api.setObjectAlias(id, "Eagle"));
  EXPECT_EQ("Eagle", api.getObjectAlias(id));
  EXPECT_EQ(5.0, api.getEarliestTime(id));
  EXPECT_EQ(9.0, api.getLatestTime(id));
  // An unknown id answers 1, where success answers 0.
  EXPECT_EQ(1, api.setObjectAlias(99, "x"));
  const DOVeri::PICustomRenderingHeader rendering("r");
  const uint64_t renderingId = api.createCustomRendering(0, &rendering);
  // The rendering has no data of its own, so its earliest time is the invalid value. Its latest
  // time still comes out as 9.0, the time of the platform's last point.
  EXPECT_EQ(DOVeri::PI_INVALID_DOUBLE, api.getEarliestTime(renderingId));
  EXPECT_EQ(9.0, api.getLatestTime(renderingId));
}

}
