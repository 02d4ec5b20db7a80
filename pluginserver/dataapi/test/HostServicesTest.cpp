// What the data calls use of the host's services: the unit contexts (the time format plug-ins read and
// set, the label units of new entities), the main view that a new origin centres, the viewports that go
// with a deleted scenario, the projectors of the scene, the observer of data-table units, and the callsign mapping and preference
// rules a platform creation goes through.

#include <gtest/gtest.h>
#include <osg/Image>
#include <osg/MatrixTransform>
#include <osgEarth/Viewpoint>
#include "core/time/Angle.h"
#include "pluginserver/dataapi/DiscnManager.h"
#include "kelData/NullPrefRulesManager.h"
#include "kelVis/EyePosition.h"
#include "kelVis/NullEyePositionManager.h"
#include "kelVis/ProjectorNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "pluginserver/dataapi/DataTableUnitsChangeObserver.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "pluginserver/dispatch/test/RecordingApiContext.h"
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitRegistry.h"

namespace
{

constexpr double DEGREES_PER_RADIAN = kelCore::RAD2DEG;

// The fixture base supplies the data API, the store, the scenario and the recording server. The
// unit registry exists from the start but is unknown to the API until a test calls
// setUnitRegistry, so the same fixture serves tests with and without one.
class HostServicesTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  // A context comes into being the first time its name is asked for, and the same name gives the
  // same context afterwards. Tests rely on both: they set values before the API has touched the
  // context, and later read back what the API wrote.
  UTILS::UnitContext& context(const char* name) { return *units.getOrCreateContext(name); }

  UTILS::UnitRegistry units;
};

TEST_F(HostServicesTest, TheTimeFormatIsTheHudContexts)
{
  EXPECT_EQ(kelCore::TIMEFORMAT_ORDINAL, api.clockGetTimeFormat()) << "without a unit registry";
  // This has no result to check; the call only has to return normally. The value is also unlike
  // any used below, so it could not be mistaken for a later setting.
  api.clockSetTimeFormat(kelCore::TIMEFORMAT_MINUTES);  // nothing to set

  api.setUnitRegistry(&units);
  // The format is written to the context and read through the API, then written through the API
  // and read from the context. Checking both directions shows that the API keeps no format of its
  // own beside the context.
  context("HUD").setTimeFormat(kelCore::TIMEFORMAT_DTG);
  EXPECT_EQ(kelCore::TIMEFORMAT_DTG, api.clockGetTimeFormat());
  api.clockSetTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  EXPECT_EQ(kelCore::TIMEFORMAT_SECONDS, context("HUD").timeFormat());
  EXPECT_EQ(kelCore::TIMEFORMAT_SECONDS, api.clockGetTimeFormat());
}

TEST_F(HostServicesTest, NewEntitiesTakeTheLabelUnitsOfTheEntityDefaults)
{
  api.setUnitRegistry(&units);
  UTILS::UnitContext& defaults = context("Entity Defaults");
  units.setGlobalMirror(&defaults, false);
  defaults.setCoordinateSystem(kelCore::COORD_SYS_ECEF);
  defaults.setVerticalDatum(kelCore::VERTDATUM_MSL);
  defaults.setMagneticVariance(kelCore::MAGVAR_WMM);
  defaults.setGeodeticUnits(UTILS::CU_DEGREES_MINUTES);
  defaults.setDistanceUnits(UTILS::CU_KILOMETERS);
  defaults.setAltitudeUnits(UTILS::CU_FEET);
  defaults.setAngleUnits(UTILS::CU_DEGREES);
  defaults.setSpeedUnits(UTILS::CU_KNOTS);
  // Each precision gets a different number, so a value copied into the wrong label field fails the
  // test. Time takes 1 and the generic precision 4, which must arrive in timeprecision() and
  // precision().
  defaults.setGeodeticPrecision(5);
  defaults.setDistancePrecision(6);
  defaults.setAltitudePrecision(7);
  defaults.setAnglePrecision(8);
  defaults.setSpeedPrecision(9);
  defaults.setTimePrecision(1);
  defaults.setGenericPrecision(4);

  const uint64_t id = platform("labelled");
  const DOVeri::PILobHeader lobHeader("bearings");
  const uint64_t lob = api.createLobGroup(id, &lobHeader);
  // A platform and a LOB group are created by different calls, yet both must start with the same
  // label units. The check goes through the common preferences, which serve either kind of entity.
  for (const uint64_t entity : {id, lob})
  {
    // The transaction is declared before the labels reference that is read through it, so it stays
    // open for as long as the reference is in use. Each entity gets a fresh one.
    kelData::DataStore::Transaction txn;
    const kelData::LabelPrefs& labels = store.commonPrefs(entity, &txn)->labelprefs();
    // The context and the stored preferences use separate enumerations, so these lines check a
    // translation and not a plain copy: kelCore::COORD_SYS_ECEF, for example, has to become
    // kelData::ECEF.
    EXPECT_EQ(kelData::ECEF, labels.coordinatesystem());
    EXPECT_EQ(kelData::VD_MSL, labels.verticaldatum());
    EXPECT_EQ(kelData::MV_WMM, labels.magneticvariance());
    EXPECT_EQ(kelData::GEODETIC_DEGREES_MINUTES, labels.geodeticunits());
    EXPECT_EQ(kelData::UNITS_KILOMETERS, labels.distanceunits());
    EXPECT_EQ(kelData::UNITS_FEET, labels.altitudeunits());
    EXPECT_EQ(kelData::UNITS_DEGREES, labels.angleunits());
    EXPECT_EQ(kelData::UNITS_KNOTS, labels.speedunits());
    EXPECT_EQ(5, labels.geodeticprecision());
    EXPECT_EQ(6, labels.distanceprecision());
    EXPECT_EQ(7, labels.altitudeprecision());
    EXPECT_EQ(8, labels.angleprecision());
    EXPECT_EQ(9, labels.speedprecision());
    EXPECT_EQ(1, labels.timeprecision());
    EXPECT_EQ(4, labels.precision());
  }
}

TEST_F(HostServicesTest, WithoutAUnitRegistryTheLabelUnitsStayUnset)
{
  const uint64_t id = platform("plain");
  kelData::DataStore::Transaction txn;
  const kelData::LabelPrefs& labels = store.commonPrefs(id, &txn)->labelprefs();
  // Presence is tested, not the value, because an unset field still reads as its default.
  // Comparing values could not tell "never written" from "written with the default".
  EXPECT_FALSE(labels.has_distanceunits());
  EXPECT_FALSE(labels.has_coordinatesystem());
  EXPECT_FALSE(labels.has_precision());
}

/// An eye-position manager that holds one saved eye position.
class OneEyePosition : public kelVis::NullEyePositionManager
{
public:
  // assign() replaces whatever the caller's vector held, leaving exactly one entry. The pointer is
  // still owned by the member below, so it is valid only while this manager lives.
  void getEyePositions(std::vector<kelVis::EyePosition*>& eyePositions) const override
  {
    eyePositions.assign(1, saved.get());
  }
  osg::ref_ptr<kelVis::EyePosition> saved = new kelVis::EyePosition("saved");
};

// Starts from the conditions under which a new origin moves the view: a main view is set, and an
// eye-position manager is present that holds no saved position. Each test then changes one of
// these and watches whether the view follows.
class OriginCentringTest : public HostServicesTest
{
protected:
  OriginCentringTest()
  {
    // These values are in degrees and metres: latitude 10, longitude 20, altitude 0, heading 30,
    // pitch -45, range 1,000,000. Tests that expect no movement look for the latitude of 10, and
    // the centring test expects heading, pitch and range to survive.
    view->lookAt(10.0, 20.0, 0.0, 30.0, -45.0, 1.0e6, 0.0);
    api.setMainView(view.get());
    api.setEyePositionManager(std::make_shared<kelVis::NullEyePositionManager>());
  }

  /// The latitude and longitude the view looks at, in degrees.
  std::pair<double, double> focus() const
  {
    // The viewpoint is kept in a local because the focal point is read out of it twice. In the
    // focal point x is the longitude and y the latitude, so they are swapped here to give latitude
    // first.
    const osgEarth::Viewpoint now = view->getViewpoint();
    return {now.focalPoint()->y(), now.focalPoint()->x()};
  }

  osg::ref_ptr<kelVis::View> view = new kelVis::View;
};

TEST_F(OriginCentringTest, ANewOriginIsLookedAtFromTheSameHeadingPitchAndRange)
{
  osg::ref_ptr<osg::MatrixTransform> node = new osg::MatrixTransform;
  // Tethering to a plain transform gives the origin call something to undo. A camera that stayed
  // tethered would go on following the node instead of looking at the new origin.
  view->tetherCamera(node, view->getViewpoint(), 0.0);
  api.setOriginLLA(0.5, 0.25, 100.0);
  EXPECT_EQ(nullptr, view->getCameraTether()) << "the camera is untethered first";
  const osgEarth::Viewpoint now = view->getViewpoint();
  EXPECT_NEAR(0.5 * DEGREES_PER_RADIAN, now.focalPoint()->y(), 1e-9);
  EXPECT_NEAR(0.25 * DEGREES_PER_RADIAN, now.focalPoint()->x(), 1e-9);
  EXPECT_NEAR(100.0, now.focalPoint()->z(), 1e-9);
  EXPECT_NEAR(30.0, now.heading()->as(osgEarth::Units::DEGREES), 1e-9);
  EXPECT_NEAR(-45.0, now.pitch()->as(osgEarth::Units::DEGREES), 1e-9);
  // The tolerance is wider than for the angles because of the size of the number: near 1.0e6
  // adjacent doubles are about 1.2e-10 apart, so 1e-9 would leave room for only a few rounding
  // steps.
  EXPECT_NEAR(1.0e6, now.range()->as(osgEarth::Units::METERS), 1e-6);

  // A call that sets one coordinate must take the others from the stored origin. After this the
  // view looks at about -5.73 degrees latitude, still at the 14.32 degrees longitude that came
  // from 0.25 radians above.
  api.setLatitudeOrigin(-0.1);
  EXPECT_NEAR(-0.1 * DEGREES_PER_RADIAN, focus().first, 1e-9);
  EXPECT_NEAR(0.25 * DEGREES_PER_RADIAN, focus().second, 1e-9) << "with the stored longitude";
  api.setLongitudeOrigin(0.2);
  EXPECT_NEAR(0.2 * DEGREES_PER_RADIAN, focus().second, 1e-9);
  api.setAltitudeOrigin(50.0);
  EXPECT_NEAR(50.0, view->getViewpoint().focalPoint()->z(), 1e-9);
}

TEST_F(OriginCentringTest, TheViewStaysWithSavedEyePositionsWithoutAManagerOrForTheTangentPlane)
{
  // The view and the empty manager are still in place here, so it is the kind of call alone that
  // leaves the view at latitude 10: offsets of the tangent plane do not centre it.
  api.setTangentPlaneOffsets(100.0, 200.0, 0.5);
  EXPECT_NEAR(10.0, focus().first, 1e-9);

  // One saved eye position is enough to keep the view where it is, although the same origin call
  // moves it when the manager has none.
  api.setEyePositionManager(std::make_shared<OneEyePosition>());
  api.setOriginLLA(0.5, 0.25, 100.0);
  EXPECT_NEAR(10.0, focus().first, 1e-9);

  // Without a manager the API cannot learn whether eye positions are saved, and the view is left
  // alone, just as if there were some.
  api.setEyePositionManager(nullptr);
  api.setOriginLLA(0.5, 0.25, 100.0);
  EXPECT_NEAR(10.0, focus().first, 1e-9);
  EXPECT_DOUBLE_EQ(0.5, api.getLatitudeOrigin()) << "the origin is stored all the same";
}

TEST_F(OriginCentringTest, ADestroyedViewIsNoLongerMoved)
{
  // The API was handed a plain pointer, and this drops the fixture's reference to the view. The
  // origin call has to notice that the view is gone and still store the longitude, which reads
  // back in radians as it was given.
  view = nullptr;
  api.setOriginLLA(0.5, 0.25, 100.0);
  EXPECT_DOUBLE_EQ(0.25, api.getLongitudeOrigin());
}

TEST_F(HostServicesTest, DeletingTheScenarioDeletesEveryViewportUnlessTurnedOff)
{
  // This local hides the fixture's context() helper for the rest of the test. It records the
  // operations the API asks of the host, so the deletion can be seen without real viewports.
  PIServerTest::RecordingApiContext context;
  api.setPluginApi(&context);
  api.deleteScenario();
  ASSERT_EQ(1u, context.log.operations().size());
  EXPECT_EQ("deleteAllViewports", context.log.operations()[0].name);

  // The recorded log is not cleared, so a count that stays at 1 after the second deletion means
  // that nothing was added. The scenario is initialised again first so that there is one to
  // delete.
  api.setDeleteAllViewportsOnDeleteScenario(false);
  scenario.initScenario("again.asi", false, 0, DOVeri::PINetworkProtocol_t(0), "");
  api.deleteScenario();
  EXPECT_EQ(1u, context.log.operations().size());
}

TEST_F(HostServicesTest, ATextureIdIsShownOnlyOnAProjectorOfTheScene)
{
  const uint64_t host = platform("host");
  const DOVeri::PIProjectorHeader header("lamp");
  const uint64_t projector = api.createProjector(host, &header);
  // This call returns 1 for success and 0 for refusal. Without a scene there is nowhere to look
  // for the projector's node, so even a valid projector is refused.
  EXPECT_EQ(0, api.setProjectorRasterID(projector, 5)) << "without a scene";

  osg::ref_ptr<kelVis::ScenarioManager> scene = new kelVis::ScenarioManager;
  // The projector was created before the scene was bound to the store, so binding has to bring in
  // entities that already exist. The call below succeeds only if the projector is found in the
  // scene.
  scene->bind(&store);
  api.setScenarioManager(scene.get());
  // Drops the messages gathered so far, because the expected list below is compared as a whole and
  // must hold only the refusal for the platform id.
  server.clear();
  EXPECT_EQ(1, api.setProjectorRasterID(projector, 5)) << "no image provider: nothing to do";
  EXPECT_EQ(0, api.setProjectorRasterID(host, 5));
  EXPECT_EQ((std::vector<std::string>{"setProjectorRasterID(): Could not find projector.\n"}), server.texts("error"));

  // The scene is unbound from the store before its last reference here is released. The API was
  // given only a plain pointer, and must treat the destroyed scene as no scene at all.
  scene->unbind(&store);
  scene = nullptr;
  EXPECT_EQ(0, api.setProjectorRasterID(projector, 5)) << "a scene that is gone counts as none";
}

/// Registers one texture, of id 7.
class OneTexture : public PIServer::DoVeriImpl::ImageForTextureId
{
public:
  // The lookup is const, so the list of ids asked for is mutable. It lets a test prove that the
  // provider was not consulted, which a return value alone cannot show.
  int isValidTextureId(int64_t textureId) const override
  {
    asked.push_back(textureId);
    return textureId == 7;
  }
  // Agrees with isValidTextureId(): 7 gives the image and any other id gives null. The caller
  // receives a plain pointer, and the image stays owned by this provider.
  osg::Image* imageForTextureId(int64_t textureId) const override { return textureId == 7 ? image.get() : nullptr; }

  osg::ref_ptr<osg::Image> image = new osg::Image;
  mutable std::vector<int64_t> asked;
};

TEST_F(HostServicesTest, ATextureIdOnAProjectorIsLookedUpWithTheImageProvider)
{
  const uint64_t host = platform("host");
  const DOVeri::PIProjectorHeader header("lamp");
  const uint64_t projector = api.createProjector(host, &header);
  osg::ref_ptr<kelVis::ScenarioManager> scene = new kelVis::ScenarioManager;
  scene->bind(&store);
  api.setScenarioManager(scene.get());
  auto textures = std::make_shared<OneTexture>();
  api.setImageForTextureId(textures);
  server.clear();

  // Two different refusals follow. Id 8 on a real projector reaches the provider and fails there,
  // whereas id 7 would be valid but is set on a platform. As only 8 is in the asked list, the
  // second call stopped before any texture lookup.
  EXPECT_EQ(0, api.setProjectorRasterID(projector, 8));
  EXPECT_EQ(0, api.setProjectorRasterID(host, 7)) << "the projector is looked for first";
  EXPECT_EQ(std::vector<int64_t>{8}, textures->asked);
  EXPECT_EQ((std::vector<std::string>{"setProjectorRasterID(): Could not find texture ID.\n",
                                      "setProjectorRasterID(): Could not find projector.\n"}),
            server.texts("error"));
  auto* node = scene->find<kelVis::ProjectorNode>(projector);
  // The node is dereferenced from here on, so a missing one must end the test and not merely be
  // counted as a failure.
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getImage(), nullptr);

  // A registered texture's image is cast by the projector, itself, not a copy; nothing is stored.
  server.clear();
  EXPECT_EQ(1, api.setProjectorRasterID(projector, 7));
  EXPECT_EQ(node->getImage(), textures->image.get());
  EXPECT_TRUE(server.texts("error").empty());
  {
    // The inner block closes the transaction before the API is called again. The empty raster file
    // shows that the image reached the node without passing through the stored preferences.
    kelData::DataStore::Transaction txn;
    EXPECT_EQ("", store.projectorPrefs(projector, &txn)->rasterfile());
  }

  // Id 8 was refused while the provider was set. With no provider it is no longer checked, so the
  // same call now reports success and the projector keeps the image of texture 7.
  api.setImageForTextureId(nullptr);
  EXPECT_EQ(1, api.setProjectorRasterID(projector, 8)) << "without a provider there is nothing to do";
  EXPECT_EQ(node->getImage(), textures->image.get()) << "and nothing changes";
  scene->unbind(&store);
}

/// Keeps the columns whose units changed.
class UnitsLog : public PIServer::DataTableUnitsChangeObserver
{
public:
  void onUnitsChange(long tableId, long columnId) override { changes.emplace_back(tableId, columnId); }
  std::vector<std::pair<long, long>> changes;
};

TEST_F(HostServicesTest, TheUnitsObserverHearsOfEveryColumnWhoseUnitChanged)
{
  UnitsLog log;
  api.setDTUnitsChangeObserver(&log);
  const std::vector<std::string> names{"Range", "Speed", "Depth"};
  // The three columns share one type, since only their units matter here. They are numbered from 0
  // in the order of the names, so Range is 0, Speed 1 and Depth 2.
  const std::vector<UTILS::VariableType_t> types(3, UTILS::VariableType_t(10));
  long table = 0;
  ASSERT_EQ(1, api.addDataTable(0, "Units", &names, &types, &table));
  // This local hides the fixture's unit registry. Speed is given unit 0, which a new column
  // already has, so of the three only columns 0 and 2 change and are announced.
  const std::vector<UTILS::UnitType_t> units{UTILS::CU_KILOMETERS, UTILS::UnitType_t(0), UTILS::CU_FEET};
  EXPECT_EQ(1, api.setDataTableColumnUnits(table, &units));
  EXPECT_EQ((std::vector<std::pair<long, long>>{{table, 0}, {table, 2}}), log.changes)
    << "an unchanged unit is not announced";
  // Setting the same units again still succeeds, but no column changes, so the list keeps its two
  // entries.
  EXPECT_EQ(1, api.setDataTableColumnUnits(table, &units));
  EXPECT_EQ(2u, log.changes.size());
}

/// Maps one callsign to a platform already held.
class OneCallsign : public PIServer::DiscnManager
{
public:
  int loadDiscnFile(const std::string&) override { return 1; }
  // An id of 0 means that the callsign is not mapped, and platform creation then goes on to make a
  // new platform.
  uint64_t getId(const std::string& name) override { return name == callsign ? id : 0; }
  std::string callsign;
  uint64_t id = 0;
};

/// Preference rules that count the entities they are applied to.
class CountingRules : public kelData::NullPrefRulesManager
{
public:
  int applyRules(kelData::ObjectId id) override
  {
    // Keeps the ids and not just a count, so a test can tell which entity the rules reached as
    // well as how often.
    applied.push_back(id);
    return 0;
  }
  bool rulesEnabled() const override { return enabled; }
  std::vector<uint64_t> applied;
  bool enabled = true;
};

TEST_F(HostServicesTest, ACallsignMappedToAnExistingPlatformRefillsThatPlatform)
{
  const uint64_t existing = platform("original", 10.0);
  const DOVeri::PIPlatformPoint later(20.0, DOVeri::PIPoint(0.5, 0.25, 2000.0), DOVeri::PI_INVALID_POINT,
                                      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
                                      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  // The platform now holds two points, at 10 and 20 seconds. Both must be gone after the mapped
  // creation, so finding one point at 30 rules out both appending and keeping the old data.
  ASSERT_EQ(0, api.addDataPoint(existing, &later));
  OneCallsign discn;
  discn.callsign = "alias";
  discn.id = existing;
  CountingRules rules;
  api.setDiscnManager(&discn);
  api.setPrefRulesManager(&rules);
  // Removes the announcements made while the platform was set up, since the list of announcements
  // is compared exactly further down.
  server.clear();

  const DOVeri::PIPlatformHeader header("alias", 7, "ship");
  const DOVeri::PIPlatformPoint point(30.0, DOVeri::PIPoint(0.1, 0.2, 5.0), DOVeri::PI_INVALID_POINT,
                                      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
                                      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  EXPECT_EQ(existing, api.createPlatform(&header, &point));
  EXPECT_EQ(1, api.getNumberDataPoints(existing)) << "the old points are gone, the new one is stored";
  EXPECT_DOUBLE_EQ(30.0, api.getEarliestTime(existing));
  std::vector<unsigned long> platforms;
  EXPECT_EQ(1, api.getPlatformList(&platforms));
  kelData::DataStore::Transaction txn;
  EXPECT_EQ("original", store.platformPrefs(existing, &txn)->commonprefs().name()) << "the header is not applied";
  EXPECT_EQ(std::vector<uint64_t>{existing}, rules.applied);
  // One mapped creation is expected to announce the flush of the existing platform twice, and
  // nothing else. A change in how the flush is carried out will show up here as a different count.
  const std::vector<PIServerTest::Announcement> flushes{{PI_APPEVENT_FLUSHDATA, existing},
                                                         {PI_APPEVENT_FLUSHDATA, existing}};
  EXPECT_EQ(flushes, server.announcements) << "no new platform is announced";

  rules.enabled = false;
  EXPECT_EQ(existing, api.createPlatform(&header, &point));
  EXPECT_EQ(1u, rules.applied.size()) << "disabled rules are not applied";

  // getId() gives 0 for this callsign, so an ordinary creation follows. The rules are still
  // disabled from the step before, which is why their count stays at 1 for the new platform too.
  const DOVeri::PIPlatformHeader other("other");
  const uint64_t made = api.createPlatform(&other, &point);
  EXPECT_NE(existing, made) << "any other callsign makes a new platform";
  EXPECT_EQ(1u, rules.applied.size());
}

}
