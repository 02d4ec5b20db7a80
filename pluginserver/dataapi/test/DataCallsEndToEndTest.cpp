// A plug-in's data calls made with the client library, through the plug-in server's dispatcher, into the
// scenario data over a real memory store: for each family the answer the plug-in gets and what the store
// then holds.

#include <cmath>
#include <gtest/gtest.h>
#include "core/geodesy/CoordinateConverter.h"
#include "kelData/CategoryDataSlice.h"
#include "kelData/GenericDataSlice.h"
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/TableColumnIterator.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginserver/dataapi/PluginUtils.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/dispatch/test/DispatchingPluginServer.h"
#include "pluginserver/server/PluginClientData.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchHome.h"

using DOVeri::UniqueID_t;
using DOVeri::PI_INVALID_POINT;
using DOVeri::PIPoint;
using PIServerTest::Announcement;

namespace
{

using PIServerTest::ALT;
using PIServerTest::LAT;
using PIServerTest::LON;

// Lets a test act as a plug-in: the DOVeri calls go through the dispatcher and the context to the
// fixture's data API, and the test then looks into the store, the scenario and the recording
// server directly. The fixture is a base class, so its API is built before the context that points
// to it and destroyed after it.
class DataCallsEndToEndTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  DataCallsEndToEndTest()
  {
    // The context shares the data API without owning it.
    context.setDoVeri(std::shared_ptr<PIServer::DoVeriApi>(&api, [](PIServer::DoVeriApi*) {}));
    // Must come before the first DOVeri call, which needs a context and a plug-in to be served
    // for.
    dispatcher.serve(context, plugin);
    // The fake scenario starts out in file mode. It is put back to uninitialised, so that the
    // client's call below is what initialises it.
    scenario.mode = 0;
    DOVeri::initializeScenario("flight.asi");
    // Removes what initialising announced, so that the tests can compare the whole list of
    // announcements.
    server.clear();
  }

  // Makes a platform through the client library. Its first point, at time 0.0 at the shared test
  // position, counts in later point totals, and its creation is announced to the server.
  uint64_t clientPlatform(const std::string& name)
  {
    const DOVeri::PIPlatformHeader header(name, 0, "ship.ive");
    const DOVeri::PIPlatformPoint point(0.0, PIPoint(LAT, LON, ALT), PI_INVALID_POINT, PI_INVALID_POINT,
                                        PI_INVALID_POINT, DOVeri::PI_COORDSYS_LLA);
    return DOVeri::createPlatform(&header, &point);
  }

  /// Made before the server, which writes its plug-in registry there.
  kelTest::ScratchHome home;
  // Declared before the context, which takes its address.
  PIServerTest::DispatchingPluginServer dispatcher;
  PIServer::PluginApiContext context{&dispatcher};
  PluginClientData plugin{"reader.so"};
  kelData::DataStore::Transaction txn;
};

TEST_F(DataCallsEndToEndTest, TheScenarioIsInitialisedFromThePlugin)
{
  EXPECT_TRUE(DOVeri::isScenarioInitialized());
  EXPECT_EQ("flight.asi", scenario.fileName);
  DOVeri::setDescription("Exercise");
  // Checked on both sides, first in the store and then through the client, so that a setter and
  // getter that merely agreed with each other would not pass.
  EXPECT_EQ("Exercise", store.scenarioProperties(&txn)->description());
  EXPECT_EQ("Exercise", DOVeri::getDescription());
}

TEST_F(DataCallsEndToEndTest, EveryKindOfEntityIsCreatedOnItsHost)
{
  // The ids are used as hosts further down: the platform carries the beam, the bearings and the
  // laser, and the beam carries the gate and the projector.
  const uint64_t platform = clientPlatform("Ship 1");
  const DOVeri::PIBeamHeader beamHeader("radar", 4);
  const DOVeri::PIBeamPoint beamPoint(1.0, 0.5, 0.1, 2000.0);
  const uint64_t beam = DOVeri::createBeam(platform, &beamHeader, &beamPoint, true);
  const DOVeri::PIGateHeader gateHeader("gate");
  const DOVeri::PIGatePoint gatePoint(1.0, 0.5, 0.1, 0.2, 0.2, 100.0, 300.0);
  const uint64_t gate = DOVeri::createGate(beam, &gateHeader, &gatePoint, true);
  const DOVeri::PILobHeader lobHeader("bearings");
  const uint64_t lob = DOVeri::createLob(platform, &lobHeader);
  const DOVeri::PILaserHeader laserHeader("laser", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
  const uint64_t laser = DOVeri::createLaser(platform, &laserHeader, 8);
  const DOVeri::PIProjectorHeader projectorHeader("lamp", 9);
  const uint64_t projector = DOVeri::createProjector(beam, &projectorHeader);
  const DOVeri::PICustomRenderingHeader renderingHeader("shape", "shapes", 10);
  // Host 0 makes the rendering stand alone; the table below expects 0 back as its host.
  const uint64_t rendering = DOVeri::createCustomRendering(0, &renderingHeader);

  // What the store must hold for each new entity. Id, kind, host and name go through the same
  // checks, so a new kind needs just one more row.
  const struct
  {
    uint64_t id;
    kelData::ObjectType type;
    uint64_t host;
    const char* name;
  } expected[] = {
    {platform, kelData::PLATFORM, 0, "Ship 1"}, {beam, kelData::BEAM, platform, "radar"},
    {gate, kelData::GATE, beam, "gate"},        {lob, kelData::LOB_GROUP, platform, "bearings"},
    {laser, kelData::LASER, platform, "laser"}, {projector, kelData::PROJECTOR, beam, "lamp"},
    {rendering, kelData::CUSTOM_RENDERING, 0, "shape"},
  };
  for (const auto& e : expected)
  {
    // A failed creation would give id 0; the test stops there, since the later lookups would say
    // nothing useful.
    ASSERT_NE(0u, e.id) << e.name;
    EXPECT_EQ(e.type, store.objectTypeOf(e.id)) << e.name;
    EXPECT_EQ(e.host, store.entityHostId(e.id)) << e.name;
    EXPECT_EQ(e.name, store.commonPrefs(e.id, &txn)->name()) << e.name;
    // The client's answer has to agree with the store's host, which was checked two lines earlier.
    EXPECT_EQ(e.host, DOVeri::getObjectHost(e.id)) << e.name;
  }
  // The point passed to the create call is stored once, as the first update, with no separate
  // addDataPoint().
  EXPECT_EQ(1u, store.beamUpdateSlice(beam)->numItems());
  EXPECT_EQ(1u, store.gateUpdateSlice(gate)->numItems());
  EXPECT_EQ(8u, store.laserProperties(laser, &txn)->originalid());
  EXPECT_EQ("shapes", store.customRenderingProperties(rendering, &txn)->renderer());
  EXPECT_EQ(DOVeri::PI_OBJECT_LOB, DOVeri::getObjectType(lob));
  EXPECT_EQ(beam, DOVeri::findBeam("radar"));

  std::vector<UniqueID_t> ids;
  // The count covers entities of all seven kinds, with or without a host.
  EXPECT_EQ(7, DOVeri::getObjectList(&ids));
  EXPECT_EQ(1, DOVeri::getGateList(beam, &ids));
  // The list still held seven ids from the call before. It now holds the gate alone, so the call
  // replaces the contents instead of appending.
  EXPECT_EQ(std::vector<UniqueID_t>{gate}, ids);
  // One event per entity, in the order of creation. The list is compared whole, so it also shows
  // that the lookups and lists above announce nothing.
  EXPECT_EQ((std::vector<Announcement>{{PI_APPEVENT_ADDPLATFORM, platform},
                                       {PI_APPEVENT_ADDBEAM, beam},
                                       {PI_APPEVENT_ADDGATE, gate},
                                       {PI_APPEVENT_ADDLOB, lob},
                                       {PI_APPEVENT_ADDLASER, laser},
                                       {PI_APPEVENT_ADDPROJECTOR, projector},
                                       {PI_APPEVENT_ADDCUSTOMRENDERING, rendering}}),
            server.announcements);
}

// Gives the same place in seven coordinate systems, one point each, and expects the same
// earth-fixed position in the store and the same latitude, longitude and altitude back.
TEST_F(DataCallsEndToEndTest, PointsInEachCoordinateSystemAreStoredEarthFixedAndReadBackConverted)
{
  const uint64_t platform = clientPlatform("Ship 1");
  kelCore::CoordinateConverter converter;
  // The same origin as the frame sent with each point below; with another one the local
  // coordinates would describe a different place.
  converter.setReferenceOrigin(LAT, LON, ALT);
  // Set off from the origin in all three coordinates, so that swapped axes or a wrong sign in a
  // local system would show.
  const kelCore::Coordinate place(kelCore::COORD_SYS_LLA, kelCore::Vec3(LAT + 0.002, LON + 0.001, 900.0));
  kelCore::Coordinate ecef;
  // The expected stored position, worked out once because it does not depend on the system the
  // point is given in.
  converter.convert(place, ecef, kelCore::COORD_SYS_ECEF);
  const DOVeri::PICoordSystem_t systems[] = {DOVeri::PI_COORDSYS_NED, DOVeri::PI_COORDSYS_NWU,
                                             DOVeri::PI_COORDSYS_ENU, DOVeri::PI_COORDSYS_LLA,
                                             DOVeri::PI_COORDSYS_ECEF, DOVeri::PI_COORDSYS_XEAST,
                                             DOVeri::PI_COORDSYS_GTP};
  // The points get times 10.0 to 16.0, later than the platform's first point at 0.0.
  double time = 10.0;
  for (const DOVeri::PICoordSystem_t system : systems)
  {
    kelCore::Coordinate given;
    // Expresses the place in the system under test, to be sent as a plug-in would send it.
    converter.convert(place, given, PIServer::PluginUtils::convert(system));
    const DOVeri::PICoordReferenceFrame frame(system, PIPoint(LAT, LON, ALT));
    const DOVeri::PIPlatformPoint point(time, PIPoint(given.position()[0], given.position()[1], given.position()[2]),
                                        PI_INVALID_POINT, PI_INVALID_POINT, PI_INVALID_POINT, frame);
    ASSERT_EQ(0, DOVeri::addDataPoint(platform, &point)) << system;

    kelData::DataStore::PlatformUpdateSlice::Iterator last(*store.platformUpdateSlice(platform));
    // Times rise with each pass, so the last update is the one just added.
    last.toBack();
    const kelData::PlatformUpdate* stored = last.previous();
    EXPECT_EQ(time, stored->time());
    EXPECT_NEAR(ecef.position()[0], stored->x(), 1e-6) << system;
    EXPECT_NEAR(ecef.position()[1], stored->y(), 1e-6) << system;
    EXPECT_NEAR(ecef.position()[2], stored->z(), 1e-6) << system;

    // Read back in LLA, the client's default frame.
    DOVeri::PIPlatformPoint read;
    // The inclusive read finds the point at exactly this time; PI_RETRIEVE_PREVIOUS would pass
    // over it and give the one from the pass before.
    ASSERT_EQ(0, DOVeri::getDataPoint(platform, time, &read, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE)) << system;
    // The angles are in radians, where 1e-12 is a few micrometres on the ground, so this is about
    // as strict as the 1e-6 metres used for the altitude.
    EXPECT_NEAR(LAT + 0.002, read.position.x, 1e-12) << system;
    EXPECT_NEAR(LON + 0.001, read.position.y, 1e-12) << system;
    EXPECT_NEAR(900.0, read.position.z, 1e-6) << system;
    time += 1.0;
  }
  // Seven points from the loop and the one the platform was created with.
  EXPECT_EQ(8, DOVeri::getNumberDataPoints(platform));

  std::vector<DOVeri::PIPlatformPoint> points;
  // Both ends count, so this returns the third and fourth points, given in ENU at 12.0 and in LLA
  // at 13.0. The frame asks for earth-fixed positions, which both must match whatever they were
  // given in.
  EXPECT_EQ(0, DOVeri::getDataPoints(platform, 12.0, 13.0, &points, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)));
  ASSERT_EQ(2u, points.size());
  EXPECT_NEAR(ecef.position()[2], points[0].position.z, 1e-6);

  DOVeri::PIPlatformPoint none;
  // The last point is at 16.0, so nothing follows 100.0. A platform read answers 1 for that, where
  // the beam read in the child point tests answers 2.
  EXPECT_EQ(1, DOVeri::getDataPoint(platform, 100.0, &none, DOVeri::PI_RETRIEVE_NEXT));
  // The time is good but the position is the invalid marker, so the point is refused. The single
  // warning expected below belongs to this call; the read that found nothing adds none.
  const DOVeri::PIPlatformPoint invalid(20.0, PI_INVALID_POINT);
  EXPECT_EQ(1, DOVeri::addDataPoint(platform, &invalid));
  EXPECT_EQ((std::vector<std::string>{"addDataPoint(): invalid data point.\n"}), server.texts("warning"));
}

TEST_F(DataCallsEndToEndTest, HeadersAreWrittenAndReadBack)
{
  const uint64_t platform = clientPlatform("Ship 1");
  // One header is split up in the store: the name goes to the preferences and the original id to
  // the properties, which is why both are checked.
  const DOVeri::PIPlatformHeader renamed("Ship 2", 55, "frigate.ive");
  DOVeri::updateHeader(platform, &renamed);
  EXPECT_EQ("Ship 2", store.platformPrefs(platform, &txn)->commonprefs().name());
  EXPECT_EQ(55u, store.platformProperties(platform, &txn)->originalid());
  DOVeri::PIPlatformHeader read;
  EXPECT_EQ(0, DOVeri::getHeader(platform, &read));
  EXPECT_EQ("frigate.ive", read.iconName);
  EXPECT_EQ(55u, DOVeri::getOriginalId(platform));
  DOVeri::PIBeamHeader missing;
  // The platform exists, but a beam header cannot be read from it.
  EXPECT_NE(0, DOVeri::getHeader(platform, &missing));
  // The alias is kept in the common preferences next to the name and does not replace it.
  EXPECT_EQ(0, DOVeri::setObjectAlias(platform, "Flagship"));
  EXPECT_EQ("Flagship", store.commonPrefs(platform, &txn)->alias());
}

TEST_F(DataCallsEndToEndTest, AProjectorAddedByNameIsNamedAndHostedAsTheClientSays)
{
  const uint64_t host = clientPlatform("Carrier");
  UniqueID_t projector = 0;
  // The host is given by name, not by id. Success is 1 here, unlike the 0 of addDataPoint(), and
  // the new id comes back through the last argument.
  EXPECT_EQ(1, DOVeri::addProjector("Carrier", "Searchlight", &projector));
  ASSERT_NE(0u, projector);
  EXPECT_EQ(host, store.entityHostId(projector));
  EXPECT_EQ("Searchlight", store.projectorPrefs(projector, &txn)->commonprefs().name());
}

TEST_F(DataCallsEndToEndTest, BeamAndGatePointsAndTargetsReachTheStore)
{
  const uint64_t platform = clientPlatform("Ship 1");
  const uint64_t other = clientPlatform("Ship 2");
  const DOVeri::PIBeamHeader header("radar");
  const DOVeri::PIBeamPoint first(1.0, 0.5, 0.1, 2000.0);
  const uint64_t beam = DOVeri::createBeam(platform, &header, &first, true);
  const DOVeri::PIBeamPoint second(2.0, 0.6, 0.2, 2500.0);
  // The second point; the first was stored by createBeam(), so the interval read below returns two
  // in time order.
  EXPECT_EQ(0, DOVeri::addDataPoint(beam, &second));
  std::vector<DOVeri::PIBeamPoint> points;
  EXPECT_EQ(0, DOVeri::getDataPoints(beam, 0.0, 5.0, &points));
  ASSERT_EQ(2u, points.size());
  EXPECT_EQ(2500.0, points[1].length);
  // The target holds from 3.0 on, so asking at 4.0 gives it although nothing was set for that
  // time.
  DOVeri::setTarget(beam, other, 3.0);
  EXPECT_EQ(other, DOVeri::getTarget(beam, 4.0));
  const DOVeri::PILobHeader lobHeader("bearings");
  const uint64_t lob = DOVeri::createLob(platform, &lobHeader);
  const DOVeri::PILobPoint bearing(2.0, 1.0, 0.0, 9000.0);
  EXPECT_EQ(0, DOVeri::addDataPoint(lob, &bearing));
  EXPECT_EQ(1u, store.lobGroupUpdateSlice(lob)->numItems());
}

TEST_F(DataCallsEndToEndTest, TrackValidityAndLaserMaximumRangesReachTheStoreAndComeBack)
{
  const uint64_t platform = clientPlatform("Ship 1");
  // The status applies from its time on: at 6.0 the track is valid, and at 4.0, before any status
  // was set, it counts as invalid.
  DOVeri::setTrackingStatus(platform, DOVeri::PI_TRACKING_STATUS_VALID, 5.0);
  EXPECT_EQ(DOVeri::PI_TRACKING_STATUS_VALID, DOVeri::getTrackingStatus(platform, 6.0));
  EXPECT_EQ(DOVeri::PI_TRACKING_STATUS_INVALID, DOVeri::getTrackingStatus(platform, 4.0));
  // The status is stored as a platform command that changes a preference, not as a data point, and
  // a valid track is written as 0.
  EXPECT_EQ(0, store.platformCommandSlice(platform)->lower_bound(0.0).next()->updateprefs().trackvalidity());

  const DOVeri::PILaserHeader header("laser", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
  const uint64_t laser = DOVeri::createLaser(platform, &header, 0);
  EXPECT_EQ(0, DOVeri::addLaserMaxRangeDataPoint(laser, 2.0, 1200.0));
  // The id of a platform is refused with 1, and this is the call that leaves the error checked at
  // the end.
  EXPECT_EQ(1, DOVeri::addLaserMaxRangeDataPoint(platform, 2.0, 1200.0));
  // The maximum range is also kept as a preference command, at its own time, so it is looked up
  // among the laser's commands and not among its updates.
  EXPECT_EQ(1200.0, store.laserCommandSlice(laser)->lower_bound(0.0).next()->updateprefs().maxrange());
  std::vector<std::pair<double, double>> ranges;
  EXPECT_EQ(0, DOVeri::getLaserMaxRange(laser, 0.0, 10.0, &ranges));
  // Each pair is a time and the range that was set at it.
  EXPECT_EQ((std::vector<std::pair<double, double>>{{2.0, 1200.0}}), ranges);
  EXPECT_EQ((std::vector<std::string>{"addLaserMaxRangeDataPoint(): object is not a laser.\n"}), server.texts("error"));
}

TEST_F(DataCallsEndToEndTest, CategoryAndGenericDataAreStoredAndTheCallbacksHearOfChanges)
{
  // Static because the lambda below may not capture anything if it is to be passed as a plain
  // function pointer.
  static int calls = 0;
  const uint64_t platform = clientPlatform("Ship 1");
  DOVeri::regCBCategoryDataChange(platform, [](UniqueID_t, void*) { ++calls; }, nullptr);
  // A static keeps its value when the test runs again in the same process, so the count starts
  // from zero here.
  calls = 0;
  // The blanks after the category and before the value are there on purpose: both texts must come
  // back trimmed.
  const DOVeri::PICategoryDataPoint category(5.0, "Affiliation ", " Friendly");
  EXPECT_EQ(0, DOVeri::addCategoryData(platform, &category));
  // Adding one value calls the registered call-back once, before addCategoryData() has returned to
  // the plug-in.
  EXPECT_EQ(1, calls);
  std::vector<DOVeri::PICategoryDataPoint> categories;
  EXPECT_EQ(1, DOVeri::retrieveAllCategoryData(platform, &categories));
  EXPECT_EQ("Affiliation", categories[0].category);
  EXPECT_EQ("Friendly", categories[0].value);

  const DOVeri::PIGenericDataPoint generic(6.0, -1.0, "Mission", "Patrol");
  EXPECT_EQ(0, DOVeri::createGenericData(platform, &generic));
  EXPECT_EQ(1u, store.genericDataSlice(platform)->numItems());
  std::vector<DOVeri::PIGenericDataPoint> generics;
  // The value was set at 6.0 and still holds at 7.0, the time asked for.
  EXPECT_EQ(0, DOVeri::getDataPoints(platform, 7.0, &generics));
  ASSERT_EQ(1u, generics.size());
  EXPECT_EQ("Patrol", generics[0].data);
  // Removal goes by the key and takes the stored entry out of the slice, which is empty
  // afterwards.
  EXPECT_EQ(0, DOVeri::deleteGenericData(platform, "Mission"));
  EXPECT_EQ(0u, store.genericDataSlice(platform)->numItems());
}

// A null point reaches the host, which refuses it with its own answer and line: the plug-in is not told that
// a value was stored or removed.
TEST_F(DataCallsEndToEndTest, ANullCategoryPointIsRefusedByTheHost)
{
  const uint64_t platform = clientPlatform("Ship 1");
  server.clear();
  // Catches what is written through the notify stream from here on. It has to stay empty: the
  // refusals belong on the server's console, and nothing is to be reported twice.
  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, DOVeri::addCategoryData(platform, nullptr));
  EXPECT_EQ(1, DOVeri::removeCategoryData(platform, nullptr));
  EXPECT_EQ((std::vector<std::string>{"addCategoryData(): Must provide a data point.\n",
                                      "removeCategoryData(): data point is NULL.\n"}),
            server.texts("error"));
  EXPECT_EQ("", capture.text());
  // The refused calls must leave no empty entry behind.
  EXPECT_EQ(0u, store.categoryDataSlice(platform)->numItems());
}

TEST_F(DataCallsEndToEndTest, RemovalAndFlushesAreAnnouncedToThePlugins)
{
  const uint64_t platform = clientPlatform("Ship 1");
  server.clear();
  // Flushing drops the platform's points but keeps the platform, which is still there to be
  // removed below.
  EXPECT_EQ(0, DOVeri::flushEntityData(platform, DOVeri::FLUSH_TSPI));
  EXPECT_EQ(0u, store.platformUpdateSlice(platform)->numItems());
  DOVeri::removeEntity(platform, true);
  EXPECT_EQ(kelData::NONE, store.objectTypeOf(platform));
  // The removal is announced in three events, after that of the flush. Plug-ins hear
  // PI_APPEVENT_REMOVEOBJECT before PI_APPEVENT_PRE_REMOVEOBJECT, an order the names do not
  // suggest.
  EXPECT_EQ((std::vector<Announcement>{{PI_APPEVENT_FLUSHDATA, platform},
                                       {PI_APPEVENT_REMOVEOBJECT, platform},
                                       {PI_APPEVENT_PRE_REMOVEOBJECT, platform},
                                       {PI_APPEVENT_POST_REMOVEOBJECT, platform}}),
            server.announcements);
}

TEST_F(DataCallsEndToEndTest, DataTablesTakeRowsThatAreWalkedAndIterated)
{
  const uint64_t platform = clientPlatform("Ship 1");
  const std::vector<std::string> names{"Speed", "State"};
  const std::vector<UTILS::VariableType_t> types{UTILS::VariableType_t(10), UTILS::VariableType_t(11)};
  // Starts at -1, so that comparing it with the stored table's id shows that the call has filled
  // it in.
  DataTableId_t table = -1;
  ASSERT_EQ(1, DOVeri::addDataTable(platform, "Status", &names, &types, &table));
  // The table is looked up in the store by owner and name, without the id the client was given, so
  // the two can be compared.
  kelData::DataTable* stored = store.dataTableManager().findTable(platform, "Status");
  ASSERT_NE(nullptr, stored);
  EXPECT_EQ(table, stored->tableId());
  for (const auto& [time, speed, state] : {std::tuple{1.0, 12.5, "cruise"}, {2.0, 30.0, "dash"}})
  {
    // The row lives for one pass only, yet its values are read back after the loop, so the table
    // has to hold them itself.
    DataTableRowT row;
    row.time = time;
    // Cells go in by column index, in the order of the names above: 0 is Speed and 1 is State.
    row.addCell(0, new DataTableCellTyped<double>(speed));
    row.addCell(1, new DataTableCellTyped<std::string>(state));
    EXPECT_EQ(1, DOVeri::addDataTableRow(table, &row));
  }
  EXPECT_EQ(2u, stored->rowCount());
  // One number for each column, in column order; the row is added without building a row object or
  // cells.
  const double dense[] = {40.0, 0.0};
  EXPECT_EQ(1, DOVeri::addDataTableRowArrayToNullLessTable(table, 3.0, dense));

  // Collects the first column of each row it is given. It returns true to let the walk go on to
  // the next row.
  class Speeds : public PerDataTableRowFunctor
  {
  public:
    bool operator()(const DataTableRowT& row) override
    {
      double speed = 0.0;
      row.getCell(0, speed);
      seen.push_back(speed);
      return true;
    }
    std::vector<double> seen;
  } speeds;
  // Both ends of the range count: the rows at 2.0 and 3.0 are visited and the one at 1.0 is left
  // out.
  EXPECT_EQ(1, DOVeri::forEachDataTableRow(table, 2.0, 3.0, &speeds));
  EXPECT_EQ((std::vector<double>{30.0, 40.0}), speeds.seen);

  {
    // Kept in a block of its own, so that the iterator is gone before the table it walks is
    // removed below.
    DOVeri::TableColumnIterator iterator;
    // Starts in the State column at time 2.0, so the first value read is that of the second row,
    // "dash".
    ASSERT_EQ(1, DOVeri::getDataTableColumnValueIterator(table, 1, 2.0, &iterator));
    std::string state;
    EXPECT_EQ(1, DOVeri::getDataTableCellValue(table, 1, &iterator, &state));
    EXPECT_EQ("dash", state);
  }
  EXPECT_TRUE(server.texts("error").empty());
  EXPECT_EQ(1, DOVeri::removeDataTable(table));
  EXPECT_EQ(nullptr, store.dataTableManager().getTable(table));
}

TEST_F(DataCallsEndToEndTest, DataTableOutputsThatThePluginPassesAsNullAreSkipped)
{
  const uint64_t platform = clientPlatform("Ship 1");
  const std::vector<std::string> names{"Speed"};
  const std::vector<UTILS::VariableType_t> types{UTILS::VariableType_t(10)};
  DataTableId_t table = -1;
  ASSERT_EQ(1, DOVeri::addDataTable(platform, "Status", &names, &types, &table));
  // With no place to put the id, the call still answers whether the table exists.
  EXPECT_EQ(1, DOVeri::findDataTable(platform, "Status", nullptr));
  // The missing id output does not stop the column from being added: the table goes from one
  // column to two, and the new one can be found by its name.
  EXPECT_EQ(0, DOVeri::addDataTableColumn(table, nullptr, "Heading", UTILS::VariableType_t(10)));
  EXPECT_EQ(2u, store.dataTableManager().getTable(table)->columnCount());
  EXPECT_EQ(1, DOVeri::findDataTableColumn(table, "Heading", nullptr));
  EXPECT_EQ(1, DOVeri::getDataTableNumColumns(table, nullptr));
  // Leaving out an output is allowed, so none of the calls so far may have written an error.
  EXPECT_TRUE(server.texts("error").empty());
  // A functor is an input and cannot be left out: the walk is refused with 0 and an error.
  EXPECT_EQ(0, DOVeri::forEachDataTableRow(table, -1.0, -1.0, nullptr));
  EXPECT_EQ((std::vector<std::string>{"forEachDataTableRow(): per data table row functor is NULL.\n"}),
            server.texts("error"));
}

TEST_F(DataCallsEndToEndTest, BulkPointsWithoutAContainerAreAnsweredByTheStore)
{
  const uint64_t platform = clientPlatform("Ship 1");
  // The casts choose between the three overloads, as a bare nullptr would fit more than one. The
  // call for a single platform answers -1, the two for many platforms answer 1.
  EXPECT_EQ(-1, DOVeri::addDataPoints(platform, static_cast<const std::vector<DOVeri::PIPlatformPoint>*>(nullptr)));
  EXPECT_EQ(1, DOVeri::addDataPoints(static_cast<const std::vector<DOVeri::PIPlatformPointAndID_t>*>(nullptr)));
  EXPECT_EQ(1, DOVeri::addDataPoints(static_cast<const DOVeri::PIPlatformIDPointMap_t*>(nullptr)));
  // One error per call, in call order. The map overload has its own wording, which shows that the
  // third call reached it.
  EXPECT_EQ((std::vector<std::string>{"addDataPoints(): data points are NULL or empty.\n",
                                      "addDataPoints(): data points are NULL or empty.\n",
                                      "addDataPoints(): data map is NULL or empty.\n"}),
            server.texts("error"));
}

}
